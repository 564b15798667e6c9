#!/usr/bin/env python3
"""skiffmated and removable disks: the Applications folder of a disk mounted while it runs
is integrated, unmounting removes the entries, mounting again brings them back. Runs in a
private mount namespace, so the machine's mounts stay as
they are."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from daemon_testing import DaemonTestCase, fixture_appimage  # noqa: E402

SKIPPED = 77


def run(*command):
    return subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)


def users_of(directory):
    """Processes holding something below directory, for the message of a busy unmount."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        links = ["cwd", "root"] + [os.path.join("fd", fd) for fd in os.listdir("/proc/%s/fd" % pid)] \
            if os.access("/proc/%s/fd" % pid, os.R_OK) else []
        for link in links:
            try:
                target = os.readlink("/proc/%s/%s" % (pid, link))
            except OSError:
                continue
            if target.startswith(directory):
                with open("/proc/%s/cmdline" % pid, "rb") as f:
                    found.append("%s %s: %s -> %s" % (pid, f.read().replace(b"\0", b" ")[:80], link, target))
    return found


class Disk:
    """An ext4 file system in an image file, loop-mounted; where the machine refuses loop
    devices, a directory of the root disk bind-mounted instead (the mount table then names
    the root disk's device and type, which qualify the same way)."""

    def __init__(self, root):
        self.root = root
        self.image = os.path.join(root, "disk.img")
        self.source = os.path.join(root, "disk-content")
        self.kind = None
        with open(self.image, "wb") as f:
            f.truncate(16 * 1024 * 1024)
        if run("mkfs.ext4", "-q", "-F", self.image).returncode == 0:
            probe = os.path.join(root, "probe")
            os.makedirs(probe)
            if run("mount", "-o", "loop", self.image, probe).returncode == 0:
                self.kind = "loop"
                run("umount", probe)
        if self.kind is None:
            os.makedirs(self.source)
            self.kind = "bind"

    def mount(self, mount_point):
        os.makedirs(mount_point, exist_ok=True)
        if self.kind == "loop":
            result = run("mount", "-o", "loop", self.image, mount_point)
        else:
            result = run("mount", "--bind", self.source, mount_point)
        if result.returncode != 0:
            raise AssertionError("mount failed: " + result.stdout)

    def unmount(self, mount_point):
        # the daemon may be reading a file on it at this moment
        for _ in range(50):
            if run("umount", mount_point).returncode == 0:
                return
            time.sleep(0.1)
        raise AssertionError("umount failed: " + run("umount", mount_point).stdout + "\nused by:\n" +
                             "\n".join(users_of(mount_point)))


class Mounts(DaemonTestCase):
    def test_disk_applications_follow_mount_and_unmount(self):
        disk = Disk(self.home.root)
        stick = os.path.join(self.home.root, "media", "stick")
        app = os.path.join(stick, "Applications", "OnStick.AppImage")

        # the disk carries an AppImage before the daemon starts
        disk.mount(stick)
        os.makedirs(os.path.dirname(app))
        shutil.copyfile(fixture_appimage(), app)
        os.utime(app, (time.time() - 60, time.time() - 60))
        disk.unmount(stick)
        self.assertFalse(os.path.exists(app))

        self.home.write_config("[skiffmated]\nmonitor_mounted_filesystems = true\n")
        daemon = self.start_ready_daemon()
        print("disk kind:", disk.kind)

        for round_ in range(2):
            with self.subTest("mounted", round=round_):
                disk.mount(stick)
                self.assertIntegrated(app)
            with self.subTest("unmounted", round=round_):
                disk.unmount(stick)
                self.assertNotIntegrated(app)
                daemon.wait_for("removed the menu entry of " + app)

        # a disk without an Applications folder: one made later is picked up
        disk.mount(stick)
        self.assertIntegrated(app)
        later = os.path.join(stick, "Applications")
        shutil.rmtree(later)
        self.assertNotIntegrated(app)
        os.makedirs(later)
        shutil.copyfile(fixture_appimage(), app)
        self.assertIntegrated(app)
        disk.unmount(stick)
        self.assertNotIntegrated(app)
        self.assertIsNone(daemon.process.poll())

    def test_mount_paths_with_blanks_tabs_and_backslashes(self):
        """The mount table escapes these characters; the daemon watches the real path."""
        disk = Disk(self.home.root)
        self.home.write_config("[skiffmated]\nmonitor_mounted_filesystems = true\n")
        daemon = self.start_ready_daemon()
        # name, integrated (a desktop entry cannot hold a tab: refused with a message)
        for name, integrated in (("my stick", True), ("back\\slash", True), ("both \\ here", True),
                                 ("tab\there", False)):
            with self.subTest(name):
                stick = os.path.join(self.home.root, "media", name)
                disk.mount(stick)
                app = os.path.join(stick, "Applications", "Odd.AppImage")
                os.makedirs(os.path.dirname(app), exist_ok=True)
                shutil.copyfile(fixture_appimage(), app)
                daemon.wait_for("watching " + re.escape(os.path.dirname(app)) + "$")
                if integrated:
                    self.assertIntegrated(app)
                else:
                    daemon.wait_for("control character")
                disk.unmount(stick)
                daemon.wait_for("no longer watching " + re.escape(os.path.dirname(app)) + "$")
                self.assertNotIntegrated(app)
        self.assertEqual(daemon.count(r"\\0[0-7][0-7]"), 0, daemon.log())
        self.assertIsNone(daemon.process.poll())

    def test_mounts_are_ignored_unless_configured(self):
        disk = Disk(self.home.root)
        stick = os.path.join(self.home.root, "media", "stick")
        daemon = self.start_ready_daemon()
        disk.mount(stick)
        app = os.path.join(stick, "Applications", "Ignored.AppImage")
        os.makedirs(os.path.dirname(app))
        shutil.copyfile(fixture_appimage(), app)
        marker = os.path.join(self.home.applications, "Marker.AppImage")
        shutil.copyfile(fixture_appimage(), marker)
        self.assertIntegrated(marker)
        self.assertNotIn(app, self.home.entries())
        disk.unmount(stick)
        self.assertIsNone(daemon.process.poll())


if __name__ == "__main__":
    if os.environ.get("SKIFFMATE_PRIVATE_MOUNT_NAMESPACE") != "1":
        print("skipped: must run inside a private mount namespace (tests/support/in-private-mount-namespace.sh)")
        sys.exit(SKIPPED)
    probe = tempfile.mkdtemp()
    refused = run("mount", "-t", "tmpfs", "none", probe).returncode != 0
    run("umount", probe)
    os.rmdir(probe)
    if refused:
        print("skipped: this machine refuses mounts in a private mount namespace")
        sys.exit(SKIPPED)
    unittest.main()
