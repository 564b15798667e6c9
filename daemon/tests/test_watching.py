#!/usr/bin/env python3
"""skiffmated against real folders in a throwaway home: what arrives is integrated once
complete, what leaves loses its entry, configuration changes are followed."""

import os
import shutil
import signal
import stat
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from daemon_testing import DaemonTestCase, copy_in, fixture_appimage, wait_until  # noqa: E402


class Watching(DaemonTestCase):
    def integrated_by_a_daemon_run(self, name):
        """An AppImage in the destination that a daemon integrated and then ended with."""
        os.makedirs(self.home.applications)
        path = os.path.join(self.home.applications, name)
        copy_in(fixture_appimage(), path)
        daemon = self.start_ready_daemon()
        self.assertIntegrated(path)
        self.assertEqual(daemon.stop(), 0)
        return path

    def test_present_at_start_integrated_made_executable_and_stale_entries_removed(self):
        os.makedirs(self.home.applications)
        app = os.path.join(self.home.applications, "Present.AppImage")
        shutil.copyfile(fixture_appimage(), app)
        os.chmod(app, 0o644)
        os.utime(app, (time.time() - 60, time.time() - 60))
        # an entry whose AppImage is gone
        applications = os.path.join(self.home.data, "applications")
        os.makedirs(applications)
        stale = os.path.join(applications, "appimagekit_0123-Gone.desktop")
        with open(stale, "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Gone\nExec=/nowhere/Gone.AppImage\n"
                    "TryExec=/nowhere/Gone.AppImage\n")

        daemon = self.start_ready_daemon()
        self.assertIn(app, self.home.entries())
        self.assertTrue(os.stat(app).st_mode & stat.S_IXUSR)
        self.assertFalse(os.path.exists(stale))
        self.assertEqual(daemon.count("integrated " + app), 1)
        # libappimage leaves descriptors of the AppImage open; the daemon must not keep them
        self.assertNotIn(app, daemon.open_files())

    def test_already_current_entries_are_left_alone_at_restart(self):
        app = self.integrated_by_a_daemon_run("Kept.AppImage")
        second = self.start_ready_daemon()
        self.assertEqual(second.count("integrated "), 0)
        self.assertIn(app, self.home.entries())

    def test_arrivals(self):
        """Each way a file can arrive, and whether it ends in the menu."""
        daemon = self.start_ready_daemon()
        outside = os.path.join(self.home.root, "outside")
        os.makedirs(outside)
        good = fixture_appimage()

        def copied(target):
            shutil.copyfile(good, target)

        def renamed_in(target):
            source = os.path.join(outside, os.path.basename(target))
            shutil.copyfile(good, source)
            os.rename(source, target)

        def download_finished(target):
            part = target + ".part"
            shutil.copyfile(good, part)
            os.rename(part, target)

        def hard_linked(target):
            source = os.path.join(outside, "linked-source")
            shutil.copyfile(good, source)
            os.link(source, target)

        def not_an_appimage(target):
            with open(target, "wb") as f:
                f.write(b"#!/bin/sh\necho no AppImage\n" * 100)

        def symlink_loop(target):
            os.symlink(target, target)

        def hidden(target):
            shutil.copyfile(good, os.path.join(os.path.dirname(target), "." + os.path.basename(target)))

        def in_progress(target):
            shutil.copyfile(good, target + ".crdownload")

        cases = [
            ("copied", copied, True),
            ("renamed in", renamed_in, True),
            ("download finished", download_finished, True),
            ("hard link", hard_linked, True),
            ("not an AppImage", not_an_appimage, False),
            ("symlink loop", symlink_loop, False),
            ("hidden", hidden, False),
            ("download in progress", in_progress, False),
        ]
        for index, (label, arrive, expected) in enumerate(cases):
            target = os.path.join(self.home.applications, "Case%d.AppImage" % index)
            arrive(target)
        # a last good file: once it is in, everything before it has been looked at
        marker = os.path.join(self.home.applications, "Marker.AppImage")
        copy_in(good, marker)
        self.assertIntegrated(marker)
        daemon.wait_for("refreshing desktop caches", start=0)

        entries = self.home.entries()
        for index, (label, arrive, expected) in enumerate(cases):
            target = os.path.join(self.home.applications, "Case%d.AppImage" % index)
            with self.subTest(label):
                self.assertEqual(target in entries, expected)
        self.assertEqual(len([p for p in entries if os.path.basename(p).startswith(".")]), 0)
        daemon.wait_for(r"Case4\.AppImage is not an AppImage")
        self.assertIsNone(daemon.process.poll())

    def test_file_written_slowly_is_integrated_only_when_complete(self):
        daemon = self.start_ready_daemon()
        with open(fixture_appimage(payload_size=200000), "rb") as source:
            data = source.read()
        target = os.path.join(self.home.applications, "Slow.AppImage")
        with open(target, "wb") as f:
            # pauses longer than the settle time, with the writer holding the file open
            for offset in range(0, len(data), len(data) // 4 + 1):
                f.write(data[offset:offset + len(data) // 4 + 1])
                f.flush()
                time.sleep(0.8)
                self.assertNotIn(target, self.home.entries())
                self.assertEqual(daemon.count("Slow.AppImage"), 0, daemon.log())
        self.assertIntegrated(target)
        daemon.wait_for("integrated " + target)
        self.assertEqual(daemon.count("integrated " + target), 1)

    def test_departures_remove_entry_and_icons(self):
        daemon = self.start_ready_daemon()
        elsewhere = os.path.join(self.home.root, "elsewhere")
        os.makedirs(elsewhere)
        cases = [
            ("deleted", lambda path: os.unlink(path)),
            ("moved out", lambda path: os.rename(path, os.path.join(elsewhere, os.path.basename(path)))),
        ]
        paths = []
        for index, (label, _) in enumerate(cases):
            path = os.path.join(self.home.applications, "Leaving%d.AppImage" % index)
            copy_in(fixture_appimage(), path)
            paths.append(path)
        for path in paths:
            self.assertIntegrated(path)
        self.assertTrue(self.home.icons())
        for (label, leave), path in zip(cases, paths):
            with self.subTest(label):
                leave(path)
                self.assertNotIntegrated(path)
                daemon.wait_for("removed the menu entry of " + path)
        wait_until(lambda: not self.home.icons(), what="icons removed")

    def test_replaced_file_is_integrated_again(self):
        daemon = self.start_ready_daemon()
        path = os.path.join(self.home.applications, "Changing.AppImage")
        copy_in(fixture_appimage(), path)
        self.assertIntegrated(path)
        first = daemon.wait_for("integrated " + path)
        copy_in(fixture_appimage(version="2.0"), path)
        daemon.wait_for("integrated " + path, start=first + 1)
        self.assertIntegrated(path)

    def test_departure_leaves_nothing_with_the_entry_prefix(self):
        """An AppImage with two icon files (PNG and SVG): all of them go with its entry."""
        daemon = self.start_ready_daemon()
        path = os.path.join(self.home.applications, "TwoIcons.AppImage")
        copy_in(fixture_appimage(name="TwoIcons", svg_icon=True), path)
        self.assertIntegrated(path)
        self.assertEqual(len(self.home.icons()), 2, self.home.icons())
        os.unlink(path)
        daemon.wait_for("removed the menu entry of " + path)
        self.assertEqual(self.home.integration_files(), [])

    def test_file_replaced_under_the_same_name(self):
        """mv or cp of another file over an integrated AppImage: one entry describing what
        the file now is, none once it is gone."""
        outside = os.path.join(self.home.root, "outside")
        os.makedirs(outside)
        other = fixture_appimage(name="Other", svg_icon=True)

        def moved_over(path):
            source = os.path.join(outside, "moved.AppImage")
            shutil.copyfile(other, source)
            # a file downloaded earlier: older than the entry written for the first one
            os.utime(source, (time.time() - 3600, time.time() - 3600))
            os.rename(source, path)

        def copied_over(path):
            shutil.copyfile(other, path)

        def not_an_appimage(path):
            with open(path, "wb") as f:
                f.write(b"no AppImage any more\n")

        cases = [("moved over", moved_over, "Other (1.0)"), ("copied over", copied_over, "Other (1.0)"),
                 ("replaced by a file that is no AppImage", not_an_appimage, None)]
        daemon = self.start_ready_daemon()
        for index, (label, replace, expected_name) in enumerate(cases):
            with self.subTest(label):
                path = os.path.join(self.home.applications, "Replaced%d.AppImage" % index)
                before = len(daemon.lines)
                copy_in(fixture_appimage(name="First"), path)
                start = daemon.wait_for("integrated " + path, start=before) + 1
                replace(path)
                if expected_name is None:
                    self.assertNotIntegrated(path)
                    daemon.wait_for("removed the menu entry of " + path, start=start)
                else:
                    daemon.wait_for("integrated " + path, start=start)
                    entries = [e for e in self.home.integration_files() if e.endswith(".desktop")]
                    self.assertEqual(len(entries), 1, entries)
                    with open(entries[0]) as f:
                        self.assertIn("\nName=%s\n" % expected_name, f.read())
                    self.assertEqual(len(self.home.icons()), 2, self.home.icons())
                os.unlink(path)
                wait_until(lambda: not self.home.integration_files(), what="nothing left of " + path)

    def test_cut_entry_is_repaired_at_start(self):
        """An entry cut off while it was written (by an older version, which wrote in place)
        is written again at the next start, though it is newer than its AppImage."""
        path = self.integrated_by_a_daemon_run("Cut.AppImage")
        entry = self.home.entries()[path]
        with open(entry) as f:
            whole = f.read()
        cut = whole[:whole.index("X-AppImage-Identifier=") + len("X-AppImage-Identifier=")]
        with open(entry, "w") as f:
            f.write(cut)
        second = self.start_ready_daemon()
        self.assertEqual(second.count("integrated " + path), 1)
        with open(self.home.entries()[path]) as f:
            self.assertEqual(f.read(), whole)

    def test_unreadable_file_is_reported_and_skipped(self):
        os.makedirs(self.home.applications)
        wrapper = ()
        if os.geteuid() == 0:
            # root reads everything: run the daemon as an ordinary user owning the home
            if not shutil.which("setpriv"):
                self.skipTest("needs setpriv to drop root")
            subprocess.run(["chown", "-R", "65534:65534", self.home.root], check=True)
            wrapper = ("setpriv", "--reuid=65534", "--regid=65534", "--clear-groups")
        locked = os.path.join(self.home.applications, "Locked.AppImage")
        shutil.copyfile(fixture_appimage(), locked)
        os.chmod(locked, 0)
        good = os.path.join(self.home.applications, "Open.AppImage")
        shutil.copyfile(fixture_appimage(), good)
        if os.geteuid() == 0:
            os.chown(locked, 65534, 65534)
            os.chown(good, 65534, 65534)
        for path in (locked, good):
            os.utime(path, (time.time() - 60, time.time() - 60))

        daemon = self.start_ready_daemon(wrapper=wrapper)
        daemon.wait_for(r"Warning: cannot read .*Locked\.AppImage")
        self.assertIn(good, self.home.entries())
        self.assertNotIn(locked, self.home.entries())

    def test_directory_created_after_start_and_configuration_changes(self):
        later = os.path.join(self.home.root, "later", "apps")
        added = os.path.join(self.home.root, "added")
        os.makedirs(added)
        self.home.write_config("[skiffmated]\nadditional_directories_to_watch = %s\n" % later)
        daemon = self.start_ready_daemon()

        # a configured directory that appears (with its parent) after the start
        os.makedirs(later)
        in_later = os.path.join(later, "Later.AppImage")
        copy_in(fixture_appimage(), in_later)
        self.assertIntegrated(in_later)

        # the destination made anew
        shutil.rmtree(self.home.applications)
        os.makedirs(self.home.applications)
        in_destination = os.path.join(self.home.applications, "Again.AppImage")
        copy_in(fixture_appimage(), in_destination)
        self.assertIntegrated(in_destination)

        # a directory added to the configuration while running is scanned and watched
        present = os.path.join(added, "Present.AppImage")
        copy_in(fixture_appimage(), present)
        self.home.write_config("[skiffmated]\nadditional_directories_to_watch = %s:%s\n" % (later, added))
        self.assertIntegrated(present)
        arriving = os.path.join(added, "Arriving.AppImage")
        copy_in(fixture_appimage(), arriving)
        self.assertIntegrated(arriving)

        # switched off while running: ends at once, cleanly
        self.home.write_config("[Skiffmate]\nenable_daemon = false\n")
        self.assertEqual(daemon.process.wait(timeout=10), 0)
        daemon.wait_for("switched off by enable_daemon = false")

    def test_many_files_that_are_no_appimages(self):
        os.makedirs(self.home.applications)
        crowded = os.path.join(self.home.root, "crowded")
        os.makedirs(crowded)
        for index in range(10000):
            with open(os.path.join(crowded, "file%05d.txt" % index), "w") as f:
                f.write("not an AppImage %d\n" % index)
        self.home.write_config("[skiffmated]\nadditional_directories_to_watch = %s\n" % crowded)
        daemon = self.start_ready_daemon("--verbose", "--settle-time", "300")
        app = os.path.join(crowded, "Real.AppImage")
        copy_in(fixture_appimage(), app)
        self.assertIntegrated(app, timeout=60)
        self.assertEqual(list(self.home.entries()), [app])
        self.assertEqual(daemon.count("Warning"), 0, daemon.log())


if __name__ == "__main__":
    unittest.main()
