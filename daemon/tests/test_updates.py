#!/usr/bin/env python3
"""skiffmated's update notifications against real update servers on 127.0.0.1 and a
notification server of the test's own on a private session bus: found updates are told
once per interval, with an action that starts the update program; none or a server that is
down tell nothing."""

import json
import os
import re
import shutil
import socket
import stat
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
import common_testing  # noqa: E402
from daemon_testing import DaemonTestCase, SKIFFMATED, copy_in, fixture_appimage, wait_until  # noqa: E402

APP = "App-x86_64.AppImage"


def closed_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Server(common_testing.UpdateServer):
    """tests/support/update_server.py serving a directory."""

    def __init__(self, *options, name="skiffmated-server"):
        root = os.path.join(os.environ.get("TMPDIR", "/tmp"), "%s-%d" % (name, os.getpid()))
        shutil.rmtree(root, ignore_errors=True)
        super().__init__(root, *options)

    def publish(self, appimage):
        """Makes appimage the version the server offers."""
        target = os.path.join(self.root, APP)
        shutil.copyfile(appimage, target)
        subprocess.run(["zsyncmake", "-u", APP, "-o", target + ".zsync", target], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=self.root)

    def requests(self):
        return self.stats()["requests"]

    def stop(self):
        super().stop()
        shutil.rmtree(self.root, ignore_errors=True)


class Updates(DaemonTestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = Server()
        cls.v1 = fixture_appimage(update_info="zsync|" + cls.server.address(APP + ".zsync"))
        cls.v2 = fixture_appimage(version="2.0")
        cls.unreachable = fixture_appimage(
            update_info="zsync|http://127.0.0.1:%d/%s.zsync" % (closed_port(), APP))

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def setUp(self):
        super().setUp()
        self.record = os.path.join(self.home.root, "notifications.jsonl")
        self.recorder = subprocess.Popen([os.environ["NOTIFICATION_RECORDER"], self.record],
                                         stdout=subprocess.PIPE, text=True)
        self.assertEqual(self.recorder.stdout.readline().strip(), "ready")
        os.makedirs(self.home.applications)

    def tearDown(self):
        super().tearDown()
        self.recorder.terminate()
        self.recorder.wait()
        self.recorder.stdout.close()

    def notifications(self):
        if not os.path.exists(self.record):
            return []
        with open(self.record) as f:
            return [json.loads(line) for line in f]

    def place(self, source, name=APP):
        path = os.path.join(self.home.applications, name)
        shutil.copyfile(source, path)
        os.utime(path, (time.time() - 60, time.time() - 60))
        return path

    def checked_daemon(self, **kwargs):
        daemon = self.start_ready_daemon(**kwargs)
        daemon.wait_for("update check finished")
        return daemon

    def test_outcomes(self):
        """What a round of checks tells the user, by what the server says."""
        cases = [
            # label, installed AppImages, offered version, notified, summary, text in the body
            ("update found", [(lambda: self.v1, APP)], lambda: self.v2, True, "Update available", "Fixture"),
            ("several updates", [(lambda: self.v1, APP), (lambda: self.v1, "Second.AppImage")],
             lambda: self.v2, True, "Updates available", "Fixture"),
            ("up to date", [(lambda: self.v1, APP)], lambda: self.v1, False, None, None),
            ("server down", [(lambda: self.unreachable, APP)], lambda: self.v2, False, None, None),
            ("no update information", [(lambda: self.v2, APP)], lambda: self.v2, False, None, None),
        ]
        for label, installed, offered, notified, summary, text in cases:
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                self.server.publish(offered())
                for source, name in installed:
                    self.place(source(), name)
                daemon = self.checked_daemon()
                if not notified:
                    time.sleep(0.5)
                    self.assertEqual(self.notifications(), [], daemon.log())
                    if label == "server down":
                        daemon.wait_for(r"Warning: update check failed for .*" + APP)
                    if label == "up to date":
                        daemon.wait_for(APP + " is up to date")
                    continue
                shown = wait_until(self.notifications, what="a notification")
                self.assertEqual(len(shown), 1)
                self.assertEqual(shown[0]["summary"], summary)
                self.assertIn(text, shown[0]["body"])
                self.assertIn("update", shown[0]["actions"])
                self.assertEqual(shown[0]["app_name"], "Skiffmate")

    def sourced_appimage(self):
        """Version 1.0 of "Sourced", which carries no update information, with a GitHub release
        source set for it whose stand-in offers 2.0 (the daemon reads the API's address from
        the environment it inherits)."""
        plain = fixture_appimage(name="Sourced", version="1.0")
        newer = fixture_appimage(name="Sourced", version="2.0")
        files = os.path.join(self.server.root, "files")
        os.makedirs(files, exist_ok=True)
        shutil.copyfile(newer, os.path.join(files, "Sourced-2-x86_64.AppImage"))
        releases = os.path.join(self.server.root, "github", "repos", "o", "sourced", "releases")
        os.makedirs(releases, exist_ok=True)
        with open(os.path.join(releases, "index.json"), "w") as f:
            json.dump([{"tag_name": "v2", "draft": False, "prerelease": False,
                        "assets": [{"name": "Sourced-2-x86_64.AppImage", "size": os.path.getsize(newer),
                                    "browser_download_url": self.server.address("files/Sourced-2-x86_64.AppImage")}]}],
                      f)
        store = os.path.join(self.home.data, "skiffmate", "release-sources.json")
        os.makedirs(os.path.dirname(store), exist_ok=True)
        with open(store, "w") as f:
            json.dump({"version": 1, "sources": [{"key": "desktop:sourced.desktop", "source": "github:o/sourced"}]}, f)
        os.environ["SKIFFMATE_GITHUB_API_URL"] = self.server.address("github")
        self.addCleanup(os.environ.pop, "SKIFFMATE_GITHUB_API_URL", None)
        return plain

    def test_release_source_counts_as_update_information(self):
        """An AppImage without update information whose release source was set is checked
        like any other: its update is notified."""
        self.place(self.sourced_appimage(), "Sourced.AppImage")
        self.checked_daemon()
        shown = wait_until(self.notifications, what="a notification")
        self.assertEqual(shown[0]["summary"], "Update available")
        self.assertEqual(shown[0]["body"], "Sourced 2 is available; you have 1.0")

    def test_notification_bodies(self):
        """Applications named as their menu entries name them, with their versions."""
        cases = [
            (["Notepad"], "Update available", "Notepad 2.0 is available; you have 1.0"),
            (["Notepad", "Krita"], "Updates available", "Updates for Krita and Notepad"),
            (["Notepad", "Krita", "GIMP", "Inkscape", "Blender"], "Updates available",
             "Updates for Blender, GIMP and 3 more"),
        ]
        for names, summary, body in cases:
            with self.subTest(len(names)):
                self.tearDown()
                self.setUp()
                for name in names:
                    info = "zsync|" + self.server.address(name + ".zsync")
                    offered = "%s-2.0-x86_64.AppImage" % name
                    target = os.path.join(self.server.root, offered)
                    shutil.copyfile(fixture_appimage(name=name, version="2.0", update_info=info), target)
                    subprocess.run(["zsyncmake", "-u", offered, "-o", os.path.join(self.server.root, name + ".zsync"),
                                    target], check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    self.place(fixture_appimage(name=name, update_info=info), "%s-1.0.AppImage" % name)
                self.checked_daemon()
                [shown] = wait_until(self.notifications, what="a notification")
                self.assertEqual((shown["summary"], shown["body"]), (summary, body))

    def test_markup_and_length(self):
        """What AppImages put into a notification (the names their menu entries show) reaches
        the server as text: the body, which servers read as markup, escaped; its length
        bounded however many and however long the names are."""
        self.server.publish(self.v2)
        marked = 'Tom & Jerry <b>x <img src="x.png">'
        long_names = ["%d-%s" % (n, "L" * 200) for n in range(6)]
        info = "zsync|" + self.server.address(APP + ".zsync")
        for label, names in (("markup", [marked]), ("long names", long_names + [marked])):
            with self.subTest(label):
                self.tearDown()
                self.setUp()
                for index, name in enumerate(names):
                    self.place(fixture_appimage(name=name, update_info=info), "App%d.AppImage" % index)
                self.checked_daemon()
                body = wait_until(self.notifications, what="a notification")[0]["body"]
                self.assertNotIn("<", body)
                self.assertNotIn(">", body)
                self.assertEqual(re.findall(r"&(?!amp;|lt;|gt;)", body), [])
                self.assertLessEqual(len(body), 1000)
                if label == "markup":
                    # As the menu entry names it (whose writer may drop the tags), escaped.
                    self.assertIn("Tom &amp; Jerry", body)
                else:
                    self.assertIn("\u2026", body)

    def test_interval_is_kept_across_restarts(self):
        self.server.publish(self.v2)
        self.place(self.v1)
        first = self.checked_daemon()
        wait_until(self.notifications, what="a notification")
        self.assertEqual(first.stop(), 0)
        requests = self.server.requests()
        state = os.path.join(self.home.state, "skiffmate", "skiffmated-update-checks.json")
        self.assertTrue(os.path.exists(state))

        # within the interval: no check, nothing told again
        second = self.start_ready_daemon()
        second.wait_for("next update check at")
        time.sleep(1)
        self.assertEqual(self.server.requests(), requests)
        self.assertEqual(len(self.notifications()), 1)
        self.assertEqual(second.count("checking .* for updates"), 0)
        self.assertEqual(second.stop(), 0)

        # a day later: checked and told again
        with open(state, "w") as f:
            json.dump({"lastCheck": "2020-01-01T00:00:00Z"}, f)
        third = self.checked_daemon()
        wait_until(lambda: len(self.notifications()) == 2, what="a second notification")
        self.assertGreater(self.server.requests(), requests)
        self.assertEqual(third.stop(), 0)

        # a short interval from the configuration: checked again while running
        self.home.write_config("[skiffmated]\nupdate_check_interval = 0.001\n")
        fourth = self.start_ready_daemon()
        fourth.wait_for("Warning: update_check_interval must be")
        self.home.write_config("[skiffmated]\nupdate_check_interval = 0.01\n")
        fourth.wait_for("next update check at")

    def test_signal_during_a_stalled_check(self):
        """A server that stops answering in the middle of the control file holds the check;
        SIGTERM cancels it and the daemon still ends at once, without a notification."""
        stalled = Server("--stall-after", "20", name="skiffmated-stalled")
        try:
            stalled.publish(self.v2)
            self.place(fixture_appimage(update_info="zsync|" + stalled.address(APP + ".zsync")))
            daemon = self.start_ready_daemon()
            daemon.wait_for("checking 1 AppImages for updates")
            wait_until(lambda: stalled.requests() > 0, what="the check's request")
            time.sleep(0.5)
            # the client would wait 60 s for a stalled server on its own
            self.assertEqual(daemon.stop(timeout=5), 0)
            self.assertEqual(self.notifications(), [])
        finally:
            stalled.stop()

    def test_endless_control_files(self):
        """Servers whose control file never ends: each check stops after a bounded amount,
        the round ends, nothing is told, the daemon runs on."""
        bound = 32 * 1024 * 1024 + 8 * 1024 * 1024  # the library's limit, and what sockets buffer
        for kind in ("header", "records"):
            with self.subTest(kind):
                self.tearDown()
                self.setUp()
                endless = Server("--fault-only", ".zsync", "--endless-control-file", kind, name="skiffmated-endless")
                try:
                    for index in range(3):
                        self.place(fixture_appimage(update_info="zsync|" + endless.address("%d.zsync" % index)),
                                   "Endless%d.AppImage" % index)
                    daemon = self.checked_daemon()
                    stats = endless.stats()
                    with open("/proc/%d/status" % daemon.process.pid) as f:
                        peak = [line.split(":")[1].strip() for line in f if line.startswith("VmHWM")]
                    print(kind, "sent", stats["bytes_sent"], "bytes for", stats["requests"], "checks; peak", peak)
                    self.assertEqual(stats["requests"], 3)
                    self.assertLessEqual(stats["bytes_sent"], 3 * bound)
                    self.assertEqual(daemon.count("Warning: update check failed for .*Endless"), 3, daemon.log())
                    self.assertEqual(self.notifications(), [])
                    self.assertIsNone(daemon.process.poll())
                    self.assertEqual(daemon.stop(), 0)
                finally:
                    endless.stop()

    def test_switched_off(self):
        self.server.publish(self.v2)
        self.place(self.v1)
        requests = self.server.requests()
        self.home.write_config("[skiffmated]\ncheck_for_updates = false\n")
        daemon = self.start_ready_daemon()
        daemon.wait_for("update checks are switched off")
        time.sleep(1)
        self.assertEqual(self.server.requests(), requests)
        self.assertEqual(self.notifications(), [])

    def test_action_starts_the_update_program(self):
        """The notification's action starts <private lib dir>/update with the AppImage; a
        recording stand-in takes its place in an installed layout."""
        prefix = os.path.join(self.home.root, "prefix")
        bindir = os.path.join(prefix, "bin")
        libdir = os.path.join(prefix, "lib", "x86_64-linux-gnu", "skiffmate")
        os.makedirs(bindir)
        os.makedirs(libdir)
        program = os.path.join(bindir, "skiffmated")
        shutil.copy2(SKIFFMATED, program)
        started = os.path.join(self.home.root, "update-started")
        runs = os.path.join(self.home.root, "update-runs")
        with open(os.path.join(libdir, "update"), "w") as f:
            f.write("#!/bin/sh\nfor a in \"$@\"; do printf '%%s|%%s\\n' \"$a\" \"${_FORCE_HEADLESS-unset}\" >> '%s'; done\n"
                    "echo run >> '%s'\n" % (started, runs))
        os.chmod(os.path.join(libdir, "update"), 0o755)

        self.server.publish(self.v2)
        # one of them updated through the release source set for it
        apps = [self.place(self.v1), self.place(self.v1, "Other App.AppImage"),
                self.place(self.sourced_appimage(), "Sourced.AppImage")]
        daemon = self.checked_daemon(program=program)
        shown = wait_until(self.notifications, what="a notification")[0]
        subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications",
                        "--object-path", "/org/freedesktop/Notifications",
                        "--method", "org.skiffmate.test.NotificationRecorder.InvokeAction",
                        str(shown["id"]), "update"], check=True, stdout=subprocess.DEVNULL)
        wait_until(lambda: os.path.exists(runs), what="update started")
        with open(started) as f:
            lines = sorted(line.rstrip("\n") for line in f)
        # One program for all: its "Update all" window.
        self.assertEqual(lines, sorted(app + "|unset" for app in apps))
        with open(runs) as f:
            self.assertEqual(f.read(), "run\n")
        daemon.wait_for("started the update of")
        self.assertIsNone(daemon.process.poll())


if __name__ == "__main__":
    unittest.main()
