#!/usr/bin/env python3
"""Ctrl-C and SIGTERM in the middle of a write: integrating an AppImage from another file
system (skiffmate-cli integrate, and the launcher's and the daemon's road through the shared
probe) and rewriting a desktop entry or icon. A preloaded library raises the signal at the
first write into the watched directory, after part of the data; afterwards nothing half-done
may be left: no cut-off AppImage, entry or icon, no temporary file, and the next run works."""

import os
import shutil
import signal
import subprocess
import unittest

from cli_testing import Home, make_appimage, run_cli

PRELOAD = os.environ.get("INTERRUPT_WRITES_PRELOAD", "")
PROBE = os.environ.get("SHARED_PROBE", "")


def namespaces_available():
    probe = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"], stderr=subprocess.DEVNULL)
    return probe.returncode == 0


def interrupted_env(home, directory, signal_number):
    env = home.env(LD_PRELOAD=PRELOAD, INTERRUPT_WRITES_DIR=directory,
                   INTERRUPT_WRITES_SIGNAL=str(signal_number), _FORCE_HEADLESS="1", QT_QPA_PLATFORM="offscreen")
    # A sanitizer build accepts a library preloaded ahead of its runtime.
    env["ASAN_OPTIONS"] = (env.get("ASAN_OPTIONS", "") + ":verify_asan_link_order=0").lstrip(":")
    return env


def files_below(directory):
    found = []
    for root, _dirs, files in os.walk(directory):
        found += [os.path.relpath(os.path.join(root, f), directory) for f in files]
    return sorted(found)


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


class InterruptedCopyTest(unittest.TestCase):
    """The AppImage lies on a tmpfs of its own (a private mount namespace), so that it is
    copied into the destination, not renamed."""

    def setUp(self):
        if not namespaces_available():
            self.skipTest("no private user and mount namespace on this machine")
        self.home = Home()
        self.fixture = make_appimage(os.path.join(self.home.root, "fixture", "Tool.AppImage"), payload_size=1 << 20)
        self.downloads = self.home.path("Downloads")
        os.makedirs(self.downloads)
        os.makedirs(self.home.destination)

    def tearDown(self):
        self.home.cleanup()

    def run_from_other_file_system(self, command, env):
        """Runs command with the fixture copied to Downloads/Tool.AppImage on a fresh tmpfs;
        the exit status as the shell saw it, and whether the source was intact afterwards."""
        script = ('mount -t tmpfs tmpfs "$1" && cp "$2" "$1/Tool.AppImage" || exit 99\n'
                  'shift 2\n"$@"\nstatus=$?\n'
                  'cmp -s "$FIXTURE" "$DOWNLOADS/Tool.AppImage" && echo SOURCE-INTACT\nexit $status\n')
        env = dict(env, FIXTURE=self.fixture, DOWNLOADS=self.downloads)
        argv = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", self.downloads,
                self.fixture] + command
        return subprocess.run(argv, env=env, text=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)

    def test_interrupted_copy_leaves_nothing_in_the_destination(self):
        source = os.path.join(self.downloads, "Tool.AppImage")
        target = os.path.join(self.home.destination, "Tool_copy.AppImage")
        roads = [
            ("skiffmate-cli integrate", [os.environ["SKIFFMATE_CLI"], "integrate", source]),
            ("launcher and daemon road", [PROBE, "integrate", source, target]),
        ]
        for road, command in roads:
            for number in (signal.SIGINT, signal.SIGTERM):
                with self.subTest(road=road, signal=number.name):
                    env = interrupted_env(self.home, self.home.destination, int(number))
                    result = self.run_from_other_file_system(command, env)
                    self.assertEqual(result.returncode, 128 + int(number), result.stdout + result.stderr)
                    self.assertIn("SOURCE-INTACT", result.stdout)
                    self.assertEqual(files_below(self.home.destination), [])
                    self.assertEqual(self.home.entries(), [])

        # Nothing in the way of the next, uninterrupted run.
        result = self.run_from_other_file_system(roads[0][1], self.home.env())
        self.assertEqual(result.returncode, 0, result.stderr)
        integrated = files_below(self.home.destination)
        self.assertEqual(len(integrated), 1, integrated)
        self.assertEqual(read_bytes(os.path.join(self.home.destination, integrated[0])), read_bytes(self.fixture))
        self.assertEqual(len(self.home.entries()), 1)


class InterruptedEntryTest(unittest.TestCase):
    """Refreshing the entry of an integrated AppImage, interrupted while the entry or an icon
    is written: the old entry and icons stay whole."""

    def setUp(self):
        self.home = Home()
        source = make_appimage(self.home.path("Downloads", "Tool.AppImage"), update_info="zsync|http://127.0.0.1/t")
        result = run_cli(self.home, "integrate", source)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.integrated = os.path.join(self.home.destination, os.listdir(self.home.destination)[0])

    def tearDown(self):
        self.home.cleanup()

    def test_interrupted_rewrite_keeps_the_old_files(self):
        applications = os.path.join(self.home.data, "applications")
        icons = os.path.join(self.home.data, "icons", "hicolor", "48x48", "apps")
        before = {d: {f: read_bytes(os.path.join(d, f)) for f in os.listdir(d) if f.startswith("appimagekit_")}
                  for d in (applications, icons)}
        self.assertEqual(len(before[applications]), 1)
        self.assertEqual(len(before[icons]), 1)

        for directory in (applications, icons):
            for number in (signal.SIGINT, signal.SIGTERM):
                with self.subTest(directory=os.path.basename(directory), signal=number.name):
                    env = interrupted_env(self.home, directory, int(number))
                    result = run_cli(self.home, "integrate", self.integrated, env=env)
                    self.assertEqual(result.returncode, -int(number), result.stderr)
                    for checked, files in before.items():
                        now = {f: read_bytes(os.path.join(checked, f))
                               for f in os.listdir(checked) if not f.endswith(".cache")}
                        self.assertEqual(now, files)

        result = run_cli(self.home, "integrate", self.integrated)
        self.assertEqual(result.returncode, 0, result.stderr)
        entries = self.home.entries()
        self.assertEqual(len(entries), 1)
        validation = subprocess.run(["desktop-file-validate", os.path.join(applications, entries[0])],
                                    text=True, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.assertEqual(validation.stdout, "")


if __name__ == "__main__":
    unittest.main()
