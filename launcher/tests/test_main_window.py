"""The main window: "Skiffmate" without arguments under Xvfb, answered by the window probe, in a
throwaway home with AppImages integrated by skiffmate-cli. Its table shows what
"skiffmate-cli list --json" shows; its actions are checked on disk (entries, trash); the daemon
switch starts and stops the real daemon, through a recording systemctl or directly."""
import concurrent.futures
import hashlib
import json
import os
import signal
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import launcher_testing as lt  # noqa: E402
from test_languages import UpdateServer, locale_available  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures"))
from signing_keys import GnupgHome  # noqa: E402

CLI = lt.required_env("SKIFFMATE_CLI")
DAEMON = os.path.join(os.path.dirname(CLI), "..", "daemon", "skiffmated")

# name, version of the fixtures; "Gone" is integrated, then its file is deleted
FIXTURES = [("Zeta Tool", "3.1"), ("alpha editor", "0.9"), ("Mid Viewer", "12"), ("Gone", "1.0")]
BROKEN_ENTRY = "[Desktop Entry]\nType=Application\nName=Broken\n"


def sha256(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class MainWindow(lt.TempDirTestCase):
    def home_with(self, fixtures, update_information=None, more=None):
        """more: further fixture builder arguments by name (signing)."""
        home = self.new_home()
        paths = {}
        update_information = update_information or {}
        more = more or {}

        def make(fixture):
            name, version = fixture
            return lt.make_appimage(os.path.join(home.path, name.replace(" ", "") + ".AppImage"), name=name,
                                    version=version, update_information=update_information.get(name),
                                    extra_arguments=more.get(name, ()))
        # hundreds are made a few at a time, and integrated by one command as a user would
        with concurrent.futures.ThreadPoolExecutor(max_workers=6) as pool:
            sources = list(pool.map(make, fixtures))
        if sources:
            done = lt.run([CLI, "integrate"] + sources, env=home.env(probe=False))
            self.assertEqual(done.returncode, 0, done.stderr.decode())
        # the menu names carry the version: "Name (version)"
        for entry in self.cli_list(home):
            paths[entry["name"].rpartition(" (")[0]] = entry["path"]
        if "Gone" in paths:
            os.unlink(paths["Gone"])
        # an entry of ours that launches nothing: neither lists it
        os.makedirs(os.path.join(home.data, "applications"), exist_ok=True)
        with open(os.path.join(home.data, "applications", "appimagekit_broken.desktop"), "w") as f:
            f.write(BROKEN_ENTRY)
        return home, paths

    def cli_list(self, home):
        done = lt.run([CLI, "list", "--json"], env=home.env(probe=False))
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        return json.loads(done.stdout)

    def open_window(self, home, answers, screenshots=None, **env):
        self.addCleanup(self.stop_daemon, home)
        done = lt.run([lt.LAUNCHER], env=home.env(answers=answers, screenshots=screenshots,
                                                  QT_QPA_PLATFORMTHEME="generic", XDG_CURRENT_DESKTOP=None, **env))
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertNotIn(b"Warning", done.stderr)
        windows = home.windows()
        self.assertEqual(windows[0]["class"], "MainWindow", windows)
        self.assertFalse([w for w in windows if "error" in w], windows)
        return windows

    def stop_daemon(self, home):
        pid = home.daemon_pid()
        if pid:
            os.kill(pid, signal.SIGTERM)

    def rows(self, window):
        return window["values"]["appImageTable"]

    def test_rows_equal_the_command_line_list(self):
        for fixtures in ([], FIXTURES):
            with self.subTest(count=len(fixtures)):
                home, _ = self.home_with(fixtures)
                listed = self.cli_list(home)
                window = self.open_window(home, ["close"], screenshots="main-%d" % len(fixtures))[0]
                rows = self.rows(window)
                # sorted by name, case aside; what the command line lists, row for row
                expected = sorted(listed, key=lambda e: e["name"].lower())
                self.assertEqual([(r[0], r[1], r[2]) for r in rows],
                                 [(e["name"], e["version"], e["path"]) for e in expected])
                for row, entry in zip(rows, expected):
                    self.assertEqual(row[4], "not checked" if entry["exists"] else "file missing")
                    self.assertEqual(row[3] != "", entry["exists"])
                self.assertEqual(bool(window["labels"]["emptyLabel"]), not fixtures)
                self.assertEqual((window["cut"], window["missingGlyphs"]), ([], []))

    def test_filter(self):
        home, _ = self.home_with(FIXTURES[:3])
        windows = self.open_window(home, ["set:filterEdit=EDIT|record|set:filterEdit=|record|close"])
        filtered, unfiltered = windows[1], windows[2]
        self.assertEqual([r[0] for r in self.rows(filtered)], ["alpha editor (0.9)"])
        self.assertEqual(len(self.rows(unfiltered)), 3)

    def test_follows_changes_made_meanwhile(self):
        # the command line takes the only AppImage out of the menu while the window is open
        home, paths = self.home_with(FIXTURES[:1])
        env = home.env(answers=["wait:emptyLabel=No AppImages|record|close"])
        window = subprocess.Popen([lt.LAUNCHER], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        try:
            # until the window has shown itself; the test's own limit ends a window that never does
            while not home.windows() and window.poll() is None:
                time.sleep(0.05)
            self.assertEqual([r[0] for r in self.rows(home.windows()[0])], ["Zeta Tool (3.1)"])
            done = lt.run([CLI, "unintegrate", paths["Zeta Tool"]], env=home.env(probe=False))
            self.assertEqual(done.returncode, 0, done.stderr.decode())
            self.assertEqual(window.wait(120), 0, window.stderr.read().decode())
        finally:
            window.kill()
            window.wait()
        self.assertEqual(self.rows(home.windows()[1]), [])

    def test_remove_from_menu_and_delete(self):
        home, paths = self.home_with(FIXTURES)
        answers = ["select:appImageTable=Mid Viewer (12)|removeFromMenuButton|record|"
                   "select:appImageTable=Zeta Tool (3.1)|deleteButton|record|"
                   "select:appImageTable=Gone (1.0)|deleteButton|record|close",
                   "Move to the trash"]
        windows = self.open_window(home, answers, screenshots="main-actions")
        after_remove, question, after_delete, after_gone = windows[1], windows[2], windows[3], windows[4]
        # out of the menu: the entry is gone, the file stays
        self.assertEqual([r[0] for r in self.rows(after_remove)], ["alpha editor (0.9)", "Gone (1.0)", "Zeta Tool (3.1)"])
        self.assertTrue(os.path.exists(paths["Mid Viewer"]))
        # and it stays out: marked for the daemon, as skiffmate-cli unintegrate marks it
        with open(os.path.join(home.data, "skiffmate", "unintegrated")) as f:
            self.assertIn(paths["Mid Viewer"], f.read())
        # deleted: asked first, then the file is in the trash and its entry gone
        self.assertEqual((question["class"], question["default"]), ("QMessageBox", "Cancel"))
        self.assertIn(paths["Zeta Tool"], question["text"])
        self.assertEqual([r[0] for r in self.rows(after_delete)], ["alpha editor (0.9)", "Gone (1.0)"])
        self.assertFalse(os.path.exists(paths["Zeta Tool"]))
        trash = os.path.join(home.data, "Trash", "files")
        self.assertEqual(os.listdir(trash), [os.path.basename(paths["Zeta Tool"])])
        # a missing file: nothing to ask, its stale entry goes
        self.assertEqual([r[0] for r in self.rows(after_gone)], ["alpha editor (0.9)"])
        self.assertEqual([e["name"] for e in self.cli_list(home)], ["alpha editor (0.9)"])

    def test_open_containing_folder(self):
        # the desktop's opener, a recording stand-in on PATH, gets the AppImage's folder
        home, paths = self.home_with(FIXTURES[:1])
        log = os.path.join(home.path, "xdg-open.log")
        with open(os.path.join(home.bin, "xdg-open"), "w") as f:
            f.write('#!/bin/sh\necho "$@" >> "%s"\n' % log)
        os.chmod(os.path.join(home.bin, "xdg-open"), 0o755)
        self.open_window(home, ["select:appImageTable=Zeta Tool (3.1)|openFolderButton|close"])
        # the opener runs detached and may write after the window has closed
        deadline = time.monotonic() + 30
        while not os.path.exists(log) and time.monotonic() < deadline:
            time.sleep(0.05)
        with open(log) as f:
            self.assertEqual(f.read().splitlines(), ["file://" + os.path.dirname(paths["Zeta Tool"])])

    def test_check_for_updates_now(self):
        server = UpdateServer(self.tmp + "/server-%d" % os.getpid())
        self.addCleanup(server.stop)
        home, _ = self.home_with([("Skiff Demo", "1.0"), ("Plain", "1.0")],
                                 update_information={"Skiff Demo": server.update_information})
        windows = self.open_window(home, ["checkButton|wait:checkLabel=Updates are available: 1|record|close"],
                                   screenshots="main-checked")
        rows = {r[0]: r[4] for r in self.rows(windows[1])}
        self.assertEqual(rows, {"Skiff Demo (1.0)": "update available: Demo-2.0.AppImage", "Plain (1.0)": "no update information"})

    def test_check_results_in_german(self):
        # The words for a check's result come from the updater's one home for them.
        if not locale_available("de_DE.UTF-8"):
            self.skipTest("locale de_DE.UTF-8 is not installed")
        server = UpdateServer(self.tmp + "/server-de-%d" % os.getpid())
        self.addCleanup(server.stop)
        home, _ = self.home_with([("Skiff Demo", "1.0"), ("Plain", "1.0")],
                                 update_information={"Skiff Demo": server.update_information})
        windows = self.open_window(home, ["checkButton|wait:checkLabel=Aktualisierungen verfügbar: 1|record|close"],
                                   LANG="de_DE.UTF-8", LC_ALL="de_DE.UTF-8", LANGUAGE="de")
        rows = {r[0]: r[4] for r in self.rows(windows[1])}
        self.assertEqual(rows, {"Skiff Demo (1.0)": "Aktualisierung verfügbar: Demo-2.0.AppImage",
                                "Plain (1.0)": "keine Aktualisierungsinformationen"})

    def test_check_through_a_release_source(self):
        # no update information, a GitHub release source set for it: checked like its own, and
        # updated in the row through it
        server = UpdateServer(self.tmp + "/source-server-%d" % os.getpid())
        self.addCleanup(server.stop)
        base = server.update_information.split("|", 1)[1].rpartition("/")[0]
        offered = os.path.join(server.www, "Demo-2.0.AppImage")
        releases = os.path.join(server.www, "github", "repos", "o", "plain", "releases")
        os.makedirs(releases)
        with open(os.path.join(releases, "index.json"), "w") as f:
            json.dump([{"tag_name": "v2.0", "draft": False, "prerelease": False,
                        "assets": [{"name": "Plain-2.0-x86_64.AppImage", "size": os.path.getsize(offered),
                                    "browser_download_url": base + "/Demo-2.0.AppImage"}]}], f)
        home, paths = self.home_with([("Plain", "1.0")])
        api = {"SKIFFMATE_GITHUB_API_URL": base + "/github"}
        done = lt.run([CLI, "source", "set", paths["Plain"], "github:o/plain"], env=home.env(probe=False, **api))
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        windows = self.open_window(home, ["checkButton|wait:checkLabel=Updates are available: 1|record|"
                                          "select:appImageTable=Plain (1.0)|updateButton|"
                                          "wait:appImageTable=updated to|record|close"], **api)
        self.assertEqual({r[0]: r[4] for r in self.rows(windows[1])}, {"Plain (1.0)": "update available: v2.0"})
        listed = self.cli_list(home)
        self.assertEqual([e["version"] for e in listed], ["2.0"])
        self.assertEqual(self.rows(windows[2])[0][1:5], ["2.0", listed[0]["path"], self.rows(windows[2])[0][3],
                                                         "updated to 2.0"])
        self.assertEqual(sha256(listed[0]["path"]), sha256(offered))

    def test_update_in_the_row(self):
        # the server sends the new version slowly, so that the row's progress can be seen and
        # the update cancelled half-way
        server = UpdateServer(self.tmp + "/server-row-%d" % os.getpid(),
                              options=["--fault-only", ".AppImage", "--delay", "0.3"])
        self.addCleanup(server.stop)
        missing = server.update_information.replace("Demo.AppImage.zsync", "Missing.AppImage.zsync")
        home, paths = self.home_with([("Skiff Demo", "1.0"), ("Plain", "1.0"), ("Broken Feed", "1.0")],
                                     update_information={"Skiff Demo": server.update_information,
                                                         "Broken Feed": missing})
        before = {name: sha256(path) for name, path in paths.items()}
        answers = ["select:appImageTable=Skiff Demo (1.0)|updateButton|wait:appImageTable=updating… |"
                   "cancelUpdateButton|wait:appImageTable=update cancelled|record|"
                   "updateButton|wait:appImageTable=updating… |shot:progress|record|"
                   "wait:appImageTable=updated to|shot:updated|record|"
                   "select:appImageTable=Broken Feed (1.0)|updateButton|wait:appImageTable=update failed|shot:failed|record|close"]
        windows = self.open_window(home, answers, screenshots="main-row-update")
        cancelled, progress, updated, failed = (self.by_name(w) for w in windows[1:5])
        # cancelled: the row says so, the button comes back
        self.assertEqual(cancelled["Skiff Demo (1.0)"][4], "update cancelled")
        # the progress in the row, as a share of the new file
        self.assertRegex(progress["Skiff Demo (1.0)"][4], r"^updating… \d+%$")
        # updated: the row names the new version, at the integrated name the new file got, as
        # the command line lists it
        listed = {e["name"]: e for e in self.cli_list(home)}
        new_path = listed["Skiff Demo (2.0)"]["path"]
        self.assertEqual(updated["Skiff Demo (2.0)"][1:5], ["2.0", new_path, updated["Skiff Demo (2.0)"][3], "updated to 2.0"])
        self.assertEqual(os.path.dirname(new_path), home.destination)
        self.assertFalse(os.path.exists(paths["Skiff Demo"]))
        with open(os.path.join(server.www, "Demo-2.0.AppImage"), "rb") as f:
            self.assertEqual(sha256(new_path), hashlib.sha256(f.read()).hexdigest())
        paths["Skiff Demo"] = new_path
        # the previous version kept once, out of the way, as after any update
        kept = os.listdir(os.path.join(home.data, "skiffmate", "previous-versions"))
        self.assertEqual(len(kept), 1, kept)
        # a feed that fails: the row says so, the file is as it was
        self.assertEqual(failed["Broken Feed (1.0)"][4], "update failed")
        self.assertEqual(sha256(paths["Broken Feed"]), before["Broken Feed"])
        self.assertEqual(sha256(paths["Plain"]), before["Plain"])
        # nothing half-written is left beside the AppImages, and the list agrees with the table
        self.assertEqual(sorted(os.listdir(home.destination)), sorted(os.path.basename(p) for p in paths.values()))
        listed = self.cli_list(home)
        self.assertEqual(sorted((e["name"], e["version"], e["path"]) for e in listed),
                         sorted((r[0], r[1], r[2]) for r in self.rows(windows[4])))

    def test_closing_cancels_the_update(self):
        # closed while the row's update downloads: the update is cancelled, the window goes once
        # it has ended, and the AppImage, its entry and its folder are as they were
        server = UpdateServer(self.tmp + "/server-close-%d" % os.getpid(),
                              options=["--fault-only", ".AppImage", "--delay", "0.3"])
        self.addCleanup(server.stop)
        home, paths = self.home_with([("Skiff Demo", "1.0")], update_information={"Skiff Demo": server.update_information})
        before = sha256(paths["Skiff Demo"])
        self.open_window(home, ["select:appImageTable=Skiff Demo (1.0)|updateButton|wait:appImageTable=updating… |close"])
        self.assertEqual(sha256(paths["Skiff Demo"]), before)
        self.assertEqual(os.listdir(home.destination), [os.path.basename(paths["Skiff Demo"])])
        self.assertEqual([(e["name"], e["path"]) for e in self.cli_list(home)], [("Skiff Demo (1.0)", paths["Skiff Demo"])])

    def test_update_signed_by_another_key(self):
        # the installed version is signed by one key, the offered one by another: the window
        # asks, as every window does; No keeps the file as it was, Yes takes the new key
        gnupg = GnupgHome(self.tmp + "/gnupg-key-change-%d" % os.getpid())
        self.addCleanup(gnupg.stop)
        server = UpdateServer(self.tmp + "/server-key-change-%d" % os.getpid(), offered=gnupg.signing("B"))
        self.addCleanup(server.stop)
        home, paths = self.home_with([("Skiff Demo", "1.0")], update_information={"Skiff Demo": server.update_information},
                                     more={"Skiff Demo": gnupg.signing("A")})
        before = sha256(paths["Skiff Demo"])
        update = "select:appImageTable=Skiff Demo (1.0)|updateButton|"
        windows = self.open_window(home, [update + "wait:appImageTable=update refused|shot:refused|record|close", "No"],
                                   screenshots="main-key-change")
        question = windows[1]
        self.assertEqual((question["class"], question["default"], question["markup"]), ("QMessageBox", "No", False))
        self.assertIn(gnupg.keys["A"], question["text"])
        self.assertIn(gnupg.keys["B"], question["text"])
        row = self.rows(windows[2])[0]
        self.assertEqual(row[4:], ["update refused: signed by another key", "signed by " + gnupg.keys["A"][-16:]])
        self.assertEqual(sha256(paths["Skiff Demo"]), before)
        self.assertEqual(os.listdir(home.destination), [os.path.basename(paths["Skiff Demo"])])

        windows = self.open_window(self.reopen(home), [update + "wait:appImageTable=updated to|"
                                                       "wait:appImageTable=signed by " + gnupg.keys["B"][-16:] +
                                                       "|record|close", "Yes"])
        row = self.rows(windows[2])[0]
        self.assertEqual(row[4:], ["updated to 2.0", "signed by " + gnupg.keys["B"][-16:]])
        listed = self.cli_list(home)
        self.assertEqual([(e["name"], e["signature"]) for e in listed], [("Skiff Demo (2.0)", "signed by " + gnupg.keys["B"])])
        with open(os.path.join(server.www, "Demo-2.0.AppImage"), "rb") as f:
            self.assertEqual(sha256(listed[0]["path"]), hashlib.sha256(f.read()).hexdigest())

    def by_name(self, window):
        return {r[0]: r for r in self.rows(window)}

    def test_signature_column(self):
        gnupg = GnupgHome(self.tmp + "/gnupg-%d" % os.getpid())
        self.addCleanup(gnupg.stop)
        home, paths = self.home_with([("Signed Tool", "1.0"), ("Forged Tool", "1.0"), ("Plain", "1.0"), ("Gone", "1.0")],
                                     more={"Signed Tool": gnupg.signing("A"),
                                           "Forged Tool": gnupg.signing("A", "--sign-fault", "other-bytes")})
        # read off the window's thread, one after the other: each state shows once it is known
        windows = self.open_window(home, ["wait:appImageTable=signed by|wait:appImageTable=signature invalid|"
                                          "wait:appImageTable=unsigned|record|close"], screenshots="main-signatures")
        rows = self.by_name(windows[1])
        listed = {e["name"]: e["signature"] for e in self.cli_list(home)}
        self.assertEqual(listed["Signed Tool (1.0)"], "signed by " + gnupg.keys["A"])
        # the short form: the last 16 digits of the fingerprint, as gpg's long key ID
        expected = {name: ("signed by " + signature[-16:] if signature.startswith("signed by ") else signature)
                    for name, signature in listed.items()}
        self.assertEqual({name: row[5] for name, row in rows.items()}, expected)
        self.assertEqual(rows["Gone (1.0)"][5], "")
        self.assertEqual((windows[1]["cut"], windows[1]["missingGlyphs"]), ([], []))

    def test_two_hundred_appimages(self):
        # 200 integrated AppImages: three with an update on the local server, one whose feed is
        # gone, one whose file is gone; the window in four languages
        server = UpdateServer(self.tmp + "/server-200-%d" % os.getpid())
        self.addCleanup(server.stop)
        missing = server.update_information.replace("Demo.AppImage.zsync", "Missing.AppImage.zsync")
        fixtures = [("App %03d" % i, "1.%d" % i) for i in range(200)]
        information = {"App 010": server.update_information, "App 100": server.update_information,
                       "App 199": server.update_information, "App 050": missing}
        home, paths = self.home_with(fixtures, update_information=information)
        os.unlink(paths["App 007"])
        listed = self.cli_list(home)
        self.assertEqual(len(listed), 200)
        windows = self.open_window(home, ["checkButton|wait:checkLabel=Updates are available: 3|shot:checked|record|close"],
                                   screenshots="main-200")
        rows = self.rows(windows[1])
        expected = sorted(listed, key=lambda e: e["name"].lower())
        self.assertEqual([(r[0], r[1], r[2], r[5]) for r in rows],
                         [(e["name"], e["version"], e["path"], e["signature"]) for e in expected])
        updates = {r[0].rpartition(" (")[0]: r[4] for r in rows}
        self.assertEqual({name: state for name, state in updates.items() if state != "no update information"},
                         {"App 010": "update available: Demo-2.0.AppImage",
                          "App 100": "update available: Demo-2.0.AppImage",
                          "App 199": "update available: Demo-2.0.AppImage",
                          "App 050": "check failed", "App 007": "file missing"})
        self.assertEqual((windows[1]["cut"], windows[1]["missingGlyphs"]), ([], []))
        for language, locale, direction in (("de", "de_DE.UTF-8", "LTR"), ("ja", "ja_JP.UTF-8", "LTR"),
                                            ("ar", "ar_EG.UTF-8", "RTL")):
            with self.subTest(language=language):
                if not locale_available(locale):
                    self.skipTest("locale %s is not installed" % locale)
                window = self.open_window(self.reopen(home), ["checkButton|changed:checkLabel|shot:checked|record|close"],
                                          screenshots="main-200-" + language,
                                          LANG=locale, LC_ALL=locale, LANGUAGE=language)[1]
                self.assertEqual((window["direction"], window["applicationDirection"]), (direction, direction))
                self.assertEqual((window["cut"], window["missingGlyphs"]), ([], []))
                self.assertEqual(len(self.rows(window)), 200)

    def test_daemon_switch_with_user_manager(self):
        # a stand-in user manager that runs the real daemon as its unit: off, on, off, on again,
        # each as the daemon's instance lock tells it
        home, _ = self.home_with([])
        home.write_config("[Skiffmate]\nenable_daemon = false\n")
        home.set_user_manager(True, daemon=DAEMON)
        on = self.open_window(home, ["settingsButton|wait:daemonLabel=Daemon: running|record|close",
                                     "check:enableDaemonCheckBox|Save"], screenshots="main-daemon-unit-on")
        self.assertEqual(home.systemctl_calls(), ["--user start skiffmated.service"])
        pid = home.daemon_pid()
        self.assertIsNotNone(pid)
        self.assertEqual(pid, home.unit_daemon_pid(), "started through the user manager, not directly")
        self.assertEqual(on[0]["labels"]["daemonLabel"], "Daemon: switched off")
        self.assertEqual(on[2]["labels"]["daemonLabel"], "Daemon: running (process %d)" % pid)
        off = self.open_window(self.reopen(home), ["settingsButton|wait:daemonLabel=Daemon: switched off|record|close",
                                                   "uncheck:enableDaemonCheckBox|Save"])
        self.assertEqual(home.systemctl_calls(), ["--user start skiffmated.service", "--user stop skiffmated.service"])
        self.assertEqual(off[0]["labels"]["daemonLabel"], "Daemon: running (process %d)" % pid)
        self.assertIsNone(home.daemon_pid())
        again = self.open_window(self.reopen(home), ["settingsButton|wait:daemonLabel=Daemon: running|record|close",
                                                     "check:enableDaemonCheckBox|Save"])
        self.assertEqual(len(home.systemctl_calls()), 3)
        self.assertEqual(home.daemon_pid(), home.unit_daemon_pid())
        self.assertNotEqual(home.daemon_pid(), pid)
        self.assertEqual(again[2]["labels"]["daemonLabel"], "Daemon: running (process %d)" % home.daemon_pid())

    def test_daemon_switch_recorded_by_user_manager(self):
        # what reaches the user manager, and nothing started beside it
        home, _ = self.home_with([])
        home.write_config("[Skiffmate]\nenable_daemon = false\n")
        home.set_user_manager(True)
        on = self.open_window(home, ["settingsButton|close", "check:enableDaemonCheckBox|Save"])
        self.assertEqual(home.systemctl_calls(), ["--user start skiffmated.service"])
        self.assertIsNone(home.daemon_pid(), "started through the user manager, not directly")
        self.assertEqual(on[0]["labels"]["daemonLabel"], "Daemon: switched off")
        self.open_window(self.reopen(home), ["settingsButton|close", "uncheck:enableDaemonCheckBox|Save"])
        self.assertEqual(home.systemctl_calls(), ["--user start skiffmated.service", "--user stop skiffmated.service"])

    def test_daemon_switch_without_user_manager(self):
        home, _ = self.home_with([])
        home.write_config("[Skiffmate]\nenable_daemon = false\n")
        # on: started directly; the window shows it running once it holds its instance lock
        on = self.open_window(home, ["settingsButton|wait:daemonLabel=Daemon: running|record|close",
                                     "check:enableDaemonCheckBox|Save"], screenshots="main-daemon-on")
        self.assertEqual(home.systemctl_calls(), ["--user start skiffmated.service"])
        pid = home.daemon_pid()
        self.assertIsNotNone(pid)
        self.assertEqual(os.path.basename(os.readlink("/proc/%d/exe" % pid)), "skiffmated")
        self.assertEqual(on[2]["labels"]["daemonLabel"], "Daemon: running (process %d)" % pid)
        # off: the daemon ends, and the window says so
        off = self.open_window(self.reopen(home), ["settingsButton|wait:daemonLabel=Daemon: switched off|record|close",
                                                   "uncheck:enableDaemonCheckBox|Save"])
        self.assertEqual(off[0]["labels"]["daemonLabel"], "Daemon: running (process %d)" % pid)
        self.assertIsNone(home.daemon_pid())
        # on again, and the button that starts a daemon that is switched on but not running
        self.open_window(self.reopen(home), ["settingsButton|wait:daemonLabel=Daemon: running|close",
                                             "check:enableDaemonCheckBox|Save"])
        self.assertIsNotNone(home.daemon_pid())
        self.stop_daemon(home)

    def test_destination_change_moves_integrated_appimages(self):
        home, paths = self.home_with(FIXTURES[:3])
        new_destination = os.path.join(home.path, "New Apps")
        os.makedirs(new_destination)
        # the name "Mid Viewer" would get there is taken: that one stays where it is
        occupied = os.path.join(new_destination, os.path.basename(paths["Mid Viewer"]))
        with open(occupied, "w") as f:
            f.write("someone else's\n")
        os.chmod(occupied, 0o444)
        windows = self.open_window(home, ["settingsButton|record|close", "set:destinationEdit=" + new_destination + "|Save",
                                          "Yes", "close"], screenshots="main-destination")
        question, warning, after = windows[2], windows[3], windows[4]
        self.assertEqual((question["class"], question["name"], question["default"]), ("QMessageBox", "moveQuestion", "Yes"))
        self.assertIn(": 3\n", question["text"])
        self.assertIn(home.destination, question["text"])
        self.assertIn(new_destination, question["text"])
        self.assertEqual(warning["class"], "QMessageBox")
        self.assertIn(paths["Mid Viewer"], warning["text"])
        self.assertEqual((question["cut"], warning["cut"]), ([], []))

        listed = {e["name"].rpartition(" (")[0]: e["path"] for e in self.cli_list(home)}
        self.assertEqual(sorted(listed), sorted(paths))
        for name, old in paths.items():
            if name == "Mid Viewer":
                self.assertEqual(listed[name], old)
                self.assertTrue(os.path.exists(old))
                continue
            self.assertEqual(listed[name], os.path.join(new_destination, os.path.basename(old)))
            self.assertTrue(os.path.exists(listed[name]))
            self.assertFalse(os.path.exists(old))
        with open(occupied) as f:
            self.assertEqual(f.read(), "someone else's\n")
        self.assertEqual(sorted(r[2] for r in self.rows(after)), sorted(listed.values()))

    def test_destination_change_declined_moves_nothing(self):
        # declined, and the question whole in German and Arabic
        for language, locale, save, no in (("en", "C.UTF-8", "Save", "No"), ("de", "de_DE.UTF-8", "Speichern", "Nein"),
                                           ("ar", "ar_EG.UTF-8", "احفظ", "لا")):
            with self.subTest(language=language):
                if not locale_available(locale):
                    self.skipTest("locale %s is not installed" % locale)
                home, paths = self.home_with(FIXTURES[:1])
                new_destination = os.path.join(home.path, "New Apps")
                windows = self.open_window(home, ["settingsButton|close",
                                                  "set:destinationEdit=" + new_destination + "|" + save, no],
                                           screenshots="main-destination-" + language,
                                           LANG=locale, LC_ALL=locale, LANGUAGE=language)
                question = windows[2]
                self.assertEqual(question["name"], "moveQuestion")
                self.assertIn(": 1\n", question["text"])
                self.assertEqual((question["cut"], question["missingGlyphs"]), ([], []))
                self.assertEqual([e["path"] for e in self.cli_list(home)], [paths["Zeta Tool"]])
                self.assertEqual(os.listdir(new_destination), [])

    def reopen(self, home):
        os.unlink(home.probe_report)
        return home

    def test_languages(self):
        # the window in German, Japanese and Arabic: translated, mirrored for Arabic, every text
        # whole and drawable
        home, _ = self.home_with(FIXTURES)
        for language, locale, direction in (("de", "de_DE.UTF-8", "LTR"), ("ja", "ja_JP.UTF-8", "LTR"),
                                            ("ar", "ar_EG.UTF-8", "RTL")):
            with self.subTest(language=language):
                if not locale_available(locale):
                    self.skipTest("locale %s is not installed" % locale)
                if os.path.exists(home.probe_report):
                    self.reopen(home)
                window = self.open_window(home, ["close"], screenshots="main-" + language,
                                          LANG=locale, LC_ALL=locale, LANGUAGE=language)[0]
                self.assertEqual((window["direction"], window["applicationDirection"]), (direction, direction))
                self.assertEqual((window["cut"], window["missingGlyphs"]), ([], []))
                self.assertNotIn("not checked", [r[4] for r in self.rows(window)])


if __name__ == "__main__":
    unittest.main()
