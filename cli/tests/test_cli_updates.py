#!/usr/bin/env python3
"""skiffmate-cli check and update against real update servers on 127.0.0.1: zsync delta and
whole-file downloads, GitHub-style releases, the progress bar on a real pseudo-terminal, plain
lines through pipes, JSON, exit codes and Ctrl-C in the middle of an update."""

import json
import os
import re
import signal
import subprocess
import time
import unittest

from cli_testing import CLI, HomeTest, PtyRun, make_appimage, parse_json, read_text, run_cli, sha1, zsyncmake


class Release:
    """An old AppImage in a folder and, on a server, a newer one with its zsync control file."""

    def __init__(self, home, server, name="Tool", folder=None, payload_size=200_000, new_seed=1,
                 update_info=None, publish=True, offer_same=False):
        self.name = name
        folder = folder or home.path("Downloads")
        self.old = os.path.join(folder, name + ".AppImage")
        self.new_name = name + "-2.0.AppImage"
        self.update_info = update_info if update_info is not None else \
            "zsync|%s/%s.AppImage.zsync" % (server.url, name)
        make_appimage(self.old, version="1.0", update_info=self.update_info, payload_size=payload_size,
                      name=name)
        self.new = os.path.join(server.root, self.new_name)
        if offer_same:
            zsyncmake(self.old, os.path.join(server.root, name + ".AppImage.zsync"), self.new_name)
            return
        # The same payload seed: the new version differs from the old one in a few blocks only.
        make_appimage(self.new, version="2.0", update_info=self.update_info, payload_size=payload_size,
                      seed=new_seed, name=name)
        if publish:
            zsyncmake(self.new, os.path.join(server.root, name + ".AppImage.zsync"), self.new_name)

    def updated_path(self):
        return os.path.join(os.path.dirname(self.old), self.new_name)


def part_files(directory):
    return [f for f in os.listdir(directory) if ".part" in f]


class UpdateCommandsTest(HomeTest):
    def server(self, *options):
        return self.start_server(*options, folder="www-%d" % len(self.servers))

    def test_check_statuses_json_and_exit_codes(self):
        server = self.server()
        downloads = self.home.path("Downloads")
        available = Release(self.home, server, "Avail")
        current = Release(self.home, server, "Current", offer_same=True)
        plain = make_appimage(os.path.join(downloads, "Plain.AppImage"))
        down = make_appimage(os.path.join(downloads, "Down.AppImage"),
                             update_info="zsync|http://127.0.0.1:9/Down.AppImage.zsync")
        unsupported = make_appimage(os.path.join(downloads, "Pling.AppImage"),
                                    update_info="pling-v1-zsync|1234|Pling-*.AppImage")
        cases = [
            ([available.old], 100, "update-available"),
            ([current.old], 0, "up-to-date"),
            ([plain], 1, "no-update-information"),
            ([down], 1, "failed"),
            ([unsupported], 1, "unsupported"),
            ([available.old, current.old], 100, None),
            ([available.old, down], 1, None),
        ]
        for paths, code, status in cases:
            with self.subTest(paths=[os.path.basename(p) for p in paths]):
                result = run_cli(self.home, "check", "--json", *paths)
                self.assertEqual(result.returncode, code, result.stderr)
                report = parse_json(result.stdout)
                self.assertEqual([item["path"] for item in report], paths)
                if status:
                    self.assertEqual(report[0]["status"], status)
                    self.assertTrue(report[0]["message"])
        report = parse_json(run_cli(self.home, "check", "--json", available.old).stdout)[0]
        self.assertEqual(set(report), {"path", "status", "message", "updateInformation", "currentVersion",
                                       "newVersion", "newFileName", "newFileSize", "newFileDate", "signature"})
        self.assertEqual(report["newFileName"], available.new_name)
        self.assertEqual(report["newFileSize"], os.path.getsize(available.new))
        self.assertEqual(report["updateInformation"], available.update_info)
        self.assertEqual(report["currentVersion"], "1.0")
        # Checking downloads nothing.
        self.assertFalse(os.path.exists(available.updated_path()))

        # Piped: tab-separated path, status, versions; the reason of a failure on stderr.
        result = run_cli(self.home, "check", available.old, down)
        lines = [line.split("\t") for line in result.stdout.splitlines()]
        self.assertEqual([line[:2] for line in lines], [[available.old, "update-available"], [down, "failed"]])
        self.assertIn(down, result.stderr)

    def test_check_table_on_terminal(self):
        server = self.server()
        release = Release(self.home, server)
        terminal = PtyRun(self.home, "check", release.old)
        code = terminal.finish()
        self.assertEqual(code, 100, terminal.text())
        text = terminal.text()
        self.assertIn("APPIMAGE", text)
        self.assertIn("update available", text)
        self.assertIn(release.new_name, text)

    def publish(self, server, release, version, seed):
        """Puts a newer version of the release on the server, under a name of its own."""
        name = "%s-%s.AppImage" % (release.name, version)
        path = os.path.join(server.root, name)
        make_appimage(path, version=version, update_info=release.update_info, payload_size=400_000, seed=seed,
                      name=release.name)
        zsyncmake(path, os.path.join(server.root, release.name + ".AppImage.zsync"), name)
        return path

    def assert_one_version(self, name, version, expected_sha1):
        """One file of the application in the destination, under the integrated name, with
        the one menu entry pointing at it; returns its path."""
        files = [f for f in os.listdir(self.home.destination) if f.startswith(name + "-")]
        self.assertEqual(len(files), 1, files)
        self.assertRegex(files[0], r"^%s-%s_[0-9a-f]{32}\.AppImage$" % (name, re.escape(version)))
        path = os.path.join(self.home.destination, files[0])
        self.assertEqual(sha1(path), expected_sha1)
        self.assertTrue(os.access(path, os.X_OK))
        listed = parse_json(run_cli(self.home, "list", "--json").stdout)
        self.assertEqual([item["path"] for item in listed], [path])
        [entry] = self.home.entries()
        self.assertIn(path, read_text(os.path.join(self.home.data, "applications", entry)))
        return path

    def kept_versions(self):
        store = os.path.join(self.home.data, "skiffmate", "previous-versions")
        if not os.path.isdir(store):
            return []
        return sorted(os.path.join(root, f) for root, _, files in os.walk(store) for f in files)

    def test_update_of_integrated_appimage_takes_its_place(self):
        server = self.server()
        release = Release(self.home, server, payload_size=400_000)
        self.assertEqual(run_cli(self.home, "integrate", release.old).returncode, 0)
        [first] = os.listdir(self.home.destination)
        integrated = os.path.join(self.home.destination, first)
        before = sha1(integrated)

        result = run_cli(self.home, "update", "--all")
        self.assertEqual(result.returncode, 0, result.stderr)
        new_path = self.assert_one_version("Tool", "2.0", sha1(release.new))
        # Named as the menu names it, with its versions and files.
        self.assertIn("Tool 1.0 (%s): updated to 2.0, now at %s (" % (integrated, new_path), result.stdout)
        reused = int(result.stdout.split("% reused")[0].rsplit("(", 1)[1])
        self.assertGreater(reused, 50, result.stdout)
        self.assertEqual(part_files(self.home.destination), [])
        # The previous version, once, out of the destination, unchanged.
        [kept] = self.kept_versions()
        self.assertEqual((os.path.basename(kept), sha1(kept)), (first, before))
        self.assertIn("kept as " + kept, result.stdout)

        again = run_cli(self.home, "update", "--all")
        self.assertEqual(again.returncode, 0, again.stderr)
        self.assertIn("already up to date", again.stdout)
        check = run_cli(self.home, "check", "--all")
        self.assertEqual(check.returncode, 0, check.stdout + check.stderr)

        # A second update keeps only the newest previous version.
        third = self.publish(server, release, "3.0", seed=3)
        result = run_cli(self.home, "update", new_path)
        self.assertEqual(result.returncode, 0, result.stderr)
        newest = self.assert_one_version("Tool", "3.0", sha1(third))
        [kept] = self.kept_versions()
        self.assertEqual(sha1(kept), sha1(release.new))

        # Rollback brings 2.0 back with its entry and keeps 3.0 in its stead; twice returns to 3.0.
        result = run_cli(self.home, "rollback", newest)
        self.assertEqual(result.returncode, 0, result.stderr)
        restored = self.assert_one_version("Tool", "2.0", sha1(release.new))
        self.assertEqual([sha1(k) for k in self.kept_versions()], [sha1(third)])
        self.assertIn(restored, result.stdout)
        self.assertEqual(run_cli(self.home, "rollback", restored).returncode, 0)
        self.assert_one_version("Tool", "3.0", sha1(third))

    def test_rollback_without_previous_version(self):
        server = self.server()
        release = Release(self.home, server)
        self.assertEqual(run_cli(self.home, "integrate", release.old).returncode, 0)
        [name] = os.listdir(self.home.destination)
        cases = [
            (os.path.join(self.home.destination, name), "No previous version"),
            (self.home.path("missing.AppImage"), "not an AppImage"),
        ]
        for path, text in cases:
            with self.subTest(text):
                result = run_cli(self.home, "rollback", path)
                self.assertEqual(result.returncode, 1, result.stdout)
                self.assertIn(text, result.stderr)
        self.assertEqual(run_cli(self.home, "rollback").returncode, 2)
        self.assertEqual(len(self.home.entries()), 1)

    def test_update_of_appimage_not_integrated_keeps_both(self):
        server = self.server()
        release = Release(self.home, server)
        before = sha1(release.old)
        result = run_cli(self.home, "update", release.old)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(sha1(release.updated_path()), sha1(release.new))
        self.assertEqual(sha1(release.old), before)
        self.assertEqual((self.home.entries(), self.kept_versions()), ([], []))

    def test_whole_file_and_github_updates(self):
        whole_server = self.server("--ignore-range")
        whole = Release(self.home, whole_server, "Whole", folder=self.home.path("a"))

        github_server = self.server()
        update_info = "gh-releases-zsync|skiff|tool|latest|Hub-*.AppImage.zsync"
        hub = Release(self.home, github_server, "Hub", folder=self.home.path("b"), update_info=update_info,
                      publish=False)
        zsyncmake(hub.new, os.path.join(github_server.root, "Hub-2.0.AppImage.zsync"), hub.new_name)
        releases = os.path.join(github_server.root, "repos", "skiff", "tool", "releases")
        os.makedirs(releases)
        with open(os.path.join(releases, "latest.json"), "w") as f:
            json.dump({"tag_name": "v2.0", "draft": False, "prerelease": False,
                       "assets": [{"name": "Hub-2.0.AppImage.zsync",
                                   "browser_download_url": "@BASE_URL@/Hub-2.0.AppImage.zsync"}]}, f)
        env = self.home.env(SKIFFMATE_GITHUB_API_URL=github_server.url)

        check = parse_json(run_cli(self.home, "check", "--json", hub.old, env=env).stdout)[0]
        self.assertEqual((check["status"], check["newVersion"]), ("update-available", "v2.0"))

        result = run_cli(self.home, "update", "--jobs", "2", whole.old, hub.old, env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        for release in (whole, hub):
            with self.subTest(release.name):
                self.assertEqual(sha1(release.updated_path()), sha1(release.new))
                self.assertTrue(os.path.exists(release.old))
        whole_line = [line for line in result.stdout.splitlines() if line.startswith(whole.old)][0]
        self.assertIn("(0% reused", whole_line, "the server sent the whole file")

    def test_update_exit_codes(self):
        server = self.server()
        current = Release(self.home, server, "Current", offer_same=True)
        plain = make_appimage(self.home.path("Downloads", "Plain.AppImage"))
        cases = [
            ([current.old], 0, "already up to date"),
            ([plain], 1, "no update information"),
            ([self.home.path("missing.AppImage")], 1, "no such file"),
        ]
        for paths, code, text in cases:
            with self.subTest(text):
                result = run_cli(self.home, "update", *paths)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertIn(text, result.stdout + result.stderr)
        for args in (["update"], ["update", "--all", plain], ["check", "--jobs", "17", plain]):
            with self.subTest(args):
                self.assertEqual(run_cli(self.home, *args).returncode, 2)

    def test_progress_bar_on_terminal(self):
        # A slow server and a new version that shares little with the old one: the bar shows.
        server = self.server("--delay", "0.1")
        release = Release(self.home, server, payload_size=1_500_000, new_seed=7)
        terminal = PtyRun(self.home, "update", release.old, columns=120)
        terminal.read_until(lambda out: b"% reused" in out and b"/s" in out and b"[" in out)
        code = terminal.finish(timeout=120)
        self.assertEqual(code, 0, terminal.text())
        self.assertIn("\x1b[", terminal.text(), "the bar is redrawn in place")
        self.assertIn("updated to", terminal.text())
        self.assertEqual(sha1(release.updated_path()), sha1(release.new))

    def test_interrupt_cancels_cleanly(self):
        server = self.server("--delay", "0.3")
        release = Release(self.home, server, payload_size=2_000_000, new_seed=9)
        folder = os.path.dirname(release.old)
        before = sha1(release.old)
        process = subprocess.Popen([CLI, "update", release.old], env=self.home.env(), stdin=subprocess.DEVNULL,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        deadline = time.monotonic() + 60
        while not part_files(folder):
            self.assertLess(time.monotonic(), deadline, "the download never started")
            if process.poll() is not None:
                self.fail("ended before it was interrupted: %r" % (process.communicate(),))
            time.sleep(0.05)
        time.sleep(0.3)
        process.send_signal(signal.SIGINT)
        stdout, stderr = process.communicate(timeout=30)
        self.assertEqual(process.returncode, 130, stdout + stderr)
        self.assertIn("interrupted", stderr)
        self.assertEqual(sha1(release.old), before)
        self.assertEqual(part_files(folder), [])
        self.assertFalse(os.path.exists(release.updated_path()))

    def test_interrupt_on_terminal(self):
        server = self.server("--delay", "0.3")
        release = Release(self.home, server, payload_size=2_000_000, new_seed=11)
        terminal = PtyRun(self.home, "update", release.old)
        terminal.read_until(lambda out: b"% reused" in out)
        terminal.interrupt()
        self.assertEqual(terminal.finish(timeout=30), 130, terminal.text())
        self.assertEqual(part_files(os.path.dirname(release.old)), [])
        self.assertFalse(os.path.exists(release.updated_path()))


if __name__ == "__main__":
    unittest.main(verbosity=2)
