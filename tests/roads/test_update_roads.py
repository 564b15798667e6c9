#!/usr/bin/env python3
"""Every road an update takes, with skiffmated running on the watched destination: the
update window (the desktop action), the notification's action, the "Update all" window,
skiffmate-cli update and update --all. Afterwards each application has one file and one menu entry, of the new
version; the next check finds it up to date; one previous version is kept, and the update
window's "Restore previous version" brings it back. An AppImage without an entry keeps
today's behaviour, and an AppImage taken out of the menu stays out across restarts."""

import json
import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.environ["DAEMON_TESTS"])
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import common_testing  # noqa: E402
from daemon_testing import DaemonTestCase, Home, SKIFFMATED, fixture_appimage, wait_until  # noqa: E402

CLI = os.environ["SKIFFMATE_CLI"]
UPDATE = os.environ["UPDATE_PROGRAM"]
PROBE = os.environ["UPDATE_PROBE"]
TIMEOUT = 60


class GuiHome(Home):
    """The daemon's home; the programs it starts draw on the test's X server."""

    def environment(self):
        env = super().environment()
        env["QT_QPA_PLATFORM"] = "xcb"
        env["DISPLAY"] = os.environ.get("DISPLAY", "")
        env["XDG_DATA_HOME"] = self.data
        env["XDG_CONFIG_HOME"] = self.config
        env["http_proxy"] = env["no_proxy"] = ""
        env["no_proxy"] = "127.0.0.1"
        return env


class Server(common_testing.UpdateServer):
    def publish(self, name, version, update_info):
        """Offers version of the application name; returns the file offered."""
        file_name = "%s-%s-x86_64.AppImage" % (name, version)
        path = os.path.join(self.root, file_name)
        shutil.copyfile(fixture_appimage(name=name, version=version, update_info=update_info,
                                         payload_size=100_000), path)
        subprocess.run(["zsyncmake", "-u", file_name, "-o", os.path.join(self.root, name + ".zsync"), path],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=self.root)
        return path


def sha1(path):
    return subprocess.run(["sha1sum", path], check=True, capture_output=True, text=True).stdout.split()[0]


class UpdateRoads(DaemonTestCase):
    def setUp(self):
        self.home = GuiHome()
        self.daemons = []
        self.server = Server(os.path.join(self.home.root, "www"))
        self.report = os.path.join(self.home.root, "probe.jsonl")
        screenshot_dir = os.environ.get("SCREENSHOT_DIR", self.home.root)
        os.makedirs(screenshot_dir, exist_ok=True)
        self.screenshots = os.path.join(screenshot_dir, "roads-")
        os.makedirs(self.home.applications)

    def tearDown(self):
        self.server.stop()
        super().tearDown()

    def env(self, **extra):
        env = self.home.environment()
        env.update(extra)
        return env

    def cli(self, *args):
        return subprocess.run([CLI] + list(args), env=self.env(), capture_output=True, text=True, timeout=TIMEOUT)

    def probe_env(self, **extra):
        return self.env(LD_PRELOAD=PROBE, UPDATE_PROBE_REPORT=self.report, UPDATE_PROBE_START_UPDATE="1",
                        UPDATE_PROBE_SCREENSHOTS=self.screenshots, **extra)

    def probe_events(self, kind):
        if not os.path.exists(self.report):
            return []
        with open(self.report) as f:
            return [e for e in map(json.loads, f) if e["event"] == kind]

    def install(self, name):
        """Version 1.0 of name dropped into the destination, integrated by the daemon; the
        server offers 2.0. Returns (path, sha1 of 2.0)."""
        info = "zsync|%s/%s.zsync" % (self.server.url, name)
        new = self.server.publish(name, "2.0", info)
        path = os.path.join(self.home.applications, "%s-1.0-x86_64.AppImage" % name)
        tmp = os.path.join(self.home.applications, ".incoming")
        shutil.copyfile(fixture_appimage(name=name, version="1.0", update_info=info, payload_size=100_000), tmp)
        os.chmod(tmp, 0o755)
        os.rename(tmp, path)
        # Done once the daemon says so: its entry is written in more than one step.
        self.daemons[-1].wait_for("integrated " + re.escape(path), TIMEOUT)
        self.assertIntegrated(path)
        return path, sha1(new)

    def files_of(self, name):
        return sorted(f for f in os.listdir(self.home.applications) if f.startswith(name + "-"))

    def assertOneVersion(self, name, version, expected_sha1, file_name=None):
        """Once the daemon has settled: one file of the application, under the integrated
        name (or the name given), and one entry, which starts it."""
        pattern = re.compile(r"^%s-%s-x86_64_[0-9a-f]{32}\.AppImage$" % (name, re.escape(version)))
        if file_name:
            pattern = re.compile("^" + re.escape(file_name) + "$")

        def settled():
            files = self.files_of(name)
            entries = [p for p in self.home.entries() if os.path.basename(p).startswith(name + "-")]
            return len(files) == 1 and pattern.match(files[0]) and entries == [
                os.path.join(self.home.applications, files[0])]

        wait_until(settled, TIMEOUT, "one version of %s: files %s, entries %s\n%s" % (
            name, self.files_of(name), sorted(self.home.entries()), self._daemon_logs()))
        path = os.path.join(self.home.applications, self.files_of(name)[0])
        self.assertEqual(sha1(path), expected_sha1)
        self.assertTrue(os.access(path, os.X_OK))
        return path

    def kept(self, name):
        store = os.path.join(self.home.data, "skiffmate", "previous-versions")
        return sorted(f for _, _, files in os.walk(store) for f in files if f.startswith(name + "-"))

    def assertUpToDate(self, path):
        result = self.cli("check", path)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        self.assertIn("up-to-date", result.stdout)

    def test_every_road_leaves_one_version_and_one_entry(self):
        daemon = self.start_ready_daemon()
        roads = ["Window", "Single", "All", "WindowAllA", "WindowAllB"]
        installed = {name: self.install(name) for name in roads}

        # "Update all" (the notification's action for several): one window, one button.
        window = subprocess.run([UPDATE, installed["WindowAllA"][0], installed["WindowAllB"][0]],
                                env=self.probe_env(), timeout=TIMEOUT)
        self.assertEqual(window.returncode, 0)
        [done] = self.probe_events("updateAllDone")
        self.assertEqual(done["summary"], "Updated: 2, up to date: 0, failed: 0")

        # The desktop action: the update window, its "Update" pressed as a user would.
        window = subprocess.run([UPDATE, installed["Window"][0]], env=self.probe_env(), timeout=TIMEOUT)
        self.assertEqual(window.returncode, 0)
        [done] = self.probe_events("donePage")
        self.assertTrue(done["rollbackOffered"], done)

        result = self.cli("update", installed["Single"][0])
        self.assertEqual(result.returncode, 0, result.stderr)
        result = self.cli("update", "--all")
        self.assertEqual(result.returncode, 0, result.stderr)

        for name in roads:
            with self.subTest(name):
                path = self.assertOneVersion(name, "2.0", installed[name][1])
                self.assertUpToDate(path)
                self.assertEqual(len(self.kept(name)), 1)
        again = self.cli("update", "--all")
        self.assertEqual(again.returncode, 0, again.stdout + again.stderr)
        self.assertNotIn("updated to", again.stdout)
        self.assertIsNone(daemon.process.poll())

    def test_notification_action_and_rollback_from_the_window(self):
        # The update window the action starts presses "Update", then "Restore previous version".
        base = self.home.environment
        self.home.environment = lambda: dict(
            base(), LD_PRELOAD=PROBE, UPDATE_PROBE_REPORT=self.report, UPDATE_PROBE_START_UPDATE="1",
            UPDATE_PROBE_ROLLBACK="1", UPDATE_PROBE_SCREENSHOTS=self.screenshots + "notified-")
        name = "Notified"
        first = self.start_ready_daemon()
        path, new_sha1 = self.install(name)
        old_sha1 = sha1(path)
        self.assertEqual(first.stop(), 0)
        # Checked again at the next start.
        shutil.rmtree(self.home.state, ignore_errors=True)

        recorder_log = os.path.join(self.home.root, "notifications.jsonl")
        recorder = subprocess.Popen([os.environ["NOTIFICATION_RECORDER"], recorder_log], stdout=subprocess.PIPE,
                                    text=True, env=base())
        try:
            self.assertEqual(recorder.stdout.readline().strip(), "ready")
            daemon = self.start_ready_daemon()
            shown = wait_until(lambda: os.path.exists(recorder_log) and open(recorder_log).read().strip(),
                               TIMEOUT, "a notification\n" + daemon.log())
            notification = json.loads(shown.splitlines()[0])
            subprocess.run(["gdbus", "call", "--session", "--dest", "org.freedesktop.Notifications",
                            "--object-path", "/org/freedesktop/Notifications",
                            "--method", "org.skiffmate.test.NotificationRecorder.InvokeAction",
                            str(notification["id"]), "update"], check=True, stdout=subprocess.DEVNULL)
            [rolled] = wait_until(lambda: self.probe_events("rolledBack"), TIMEOUT, "the rollback\n" + daemon.log())
            [done] = self.probe_events("donePage")
            self.assertTrue(done["rollbackOffered"])
            self.assertFalse(rolled["rollbackOffered"])
            # Back to 1.0 under its own name, with its entry; 2.0 kept in its stead.
            restored = self.assertOneVersion(name, "1.0", old_sha1, os.path.basename(path))
            self.assertIn(restored, rolled["message"])
            [kept] = self.kept(name)
            self.assertRegex(kept, r"^Notified-2\.0-x86_64_[0-9a-f]{32}\.AppImage$")
            self.assertIsNone(daemon.process.poll())
        finally:
            recorder.terminate()
            recorder.wait()
            recorder.stdout.close()

    def test_appimage_without_entry_keeps_todays_behaviour(self):
        info = "zsync|%s/Loose.zsync" % self.server.url
        new = self.server.publish("Loose", "2.0", info)
        downloads = os.path.join(self.home.home, "Downloads")
        os.makedirs(downloads)
        old = os.path.join(downloads, "Loose-x86_64.AppImage")
        shutil.copyfile(fixture_appimage(name="Loose", version="1.0", update_info=info, payload_size=100_000), old)
        before = sha1(old)
        window = subprocess.run([UPDATE, old], env=self.probe_env(), timeout=TIMEOUT)
        self.assertEqual(window.returncode, 0)
        [done] = self.probe_events("donePage")
        self.assertFalse(done["rollbackOffered"])
        self.assertEqual(sha1(os.path.join(downloads, "Loose-2.0-x86_64.AppImage")), sha1(new))
        self.assertEqual(sha1(old), before)
        self.assertEqual((self.home.entries(), self.kept("Loose")), ({}, []))

    def test_unintegrate_sticks_across_restarts(self):
        first = self.start_ready_daemon()
        path, _ = self.install("Kept")
        result = self.cli("unintegrate", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertNotIntegrated(path)
        self.assertEqual(first.stop(), 0)

        second = self.start_ready_daemon()
        second.wait_for("leaving %s out of the menu" % re.escape(path))
        self.assertNotIn(path, self.home.entries())

        result = self.cli("integrate", path)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIntegrated(path)
        self.assertEqual(second.stop(), 0)
        # Integrated again by the user: the daemon keeps it, also after a restart.
        self.start_ready_daemon()
        self.assertIn(path, self.home.entries())


if __name__ == "__main__":
    unittest.main(verbosity=2)
