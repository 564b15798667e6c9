"""The main window: "Skiffmate" without arguments under Xvfb, answered by the window probe, in a
throwaway home with AppImages integrated by skiffmate-cli. Its table shows what
"skiffmate-cli list --json" shows; its actions are checked on disk (entries, trash); the daemon
switch starts and stops the real daemon, through a recording systemctl or directly."""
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

CLI = lt.required_env("SKIFFMATE_CLI")

# name, version of the fixtures; "Gone" is integrated, then its file is deleted
FIXTURES = [("Zeta Tool", "3.1"), ("alpha editor", "0.9"), ("Mid Viewer", "12"), ("Gone", "1.0")]
BROKEN_ENTRY = "[Desktop Entry]\nType=Application\nName=Broken\n"


class MainWindow(lt.TempDirTestCase):
    def home_with(self, fixtures, update_information=None):
        home = self.new_home()
        paths = {}
        for name, version in fixtures:
            source = lt.make_appimage(os.path.join(home.path, name.replace(" ", "") + ".AppImage"), name=name,
                                      version=version, update_information=update_information.get(name)
                                      if update_information else None)
            done = lt.run([CLI, "integrate", source], env=home.env(probe=False))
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
        # no update information, a GitHub release source set for it: checked like its own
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
        windows = self.open_window(home, ["checkButton|wait:checkLabel=Updates are available: 1|record|close"], **api)
        self.assertEqual({r[0]: r[4] for r in self.rows(windows[1])}, {"Plain (1.0)": "update available: v2.0"})

    def test_daemon_switch_with_user_manager(self):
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
