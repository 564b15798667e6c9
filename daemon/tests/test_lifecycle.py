#!/usr/bin/env python3
"""skiffmated's life: one instance per user, the off switch, signals, quiet idling, and
one cache refresh per burst of arrivals."""

import os
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from daemon_testing import (DaemonTestCase, child_processes, copy_in, fixture_appimage,  # noqa: E402
                            libappimage_mapped, wait_until)


class Lifecycle(DaemonTestCase):
    def test_second_instance_says_so_and_ends_with_zero(self):
        first = self.start_ready_daemon()
        second = self.start_daemon("--verbose")
        self.assertEqual(second.process.wait(timeout=10), 0)
        second.wait_for(r"already running \(process %d\)" % first.process.pid)
        self.assertIsNone(first.process.poll())
        with open(os.path.join(self.home.runtime, "skiffmated.lock")) as f:
            self.assertEqual(int(f.read()), first.process.pid)
        # the lock goes with the process, however it ends
        first.process.kill()
        first.process.wait()
        third = self.start_ready_daemon()
        self.assertIsNone(third.process.poll())

    def test_switched_off_in_configuration(self):
        cases = [("false", True), ("true", False), ("0", True)]
        for value, ends in cases:
            with self.subTest(value):
                self.home.write_config("[Skiffmate]\nenable_daemon = %s\n" % value)
                daemon = self.start_daemon()
                if ends:
                    self.assertEqual(daemon.process.wait(timeout=10), 0)
                    daemon.wait_for("switched off by enable_daemon = false")
                else:
                    daemon.wait_for("initial scan finished")
                    self.assertEqual(daemon.stop(), 0)

    def test_configuration_file_that_is_no_regular_file(self):
        # A FIFO without a writer in the file's place holds nothing: the daemon warns, works with
        # the defaults (the destination ~/Applications is watched) and ends on SIGTERM.
        os.mkfifo(os.path.join(self.home.config, "skiffmate.cfg"))
        daemon = self.start_ready_daemon()
        daemon.wait_for(r"\[Skiffmate\] Warning: the configuration file .*skiffmate.cfg is not a regular file")
        appimage = os.path.join(self.home.applications, "Fifo.AppImage")
        copy_in(fixture_appimage(), appimage)
        self.assertIntegrated(appimage)
        self.assertEqual(daemon.stop(), 0)

    def test_libappimage_never_mapped_into_the_daemon(self):
        # libappimage maps librsvg, cairo and pango and cannot be unloaded: the daemon leaves
        # it to a helper process per burst, which ends with the burst. Whether an AppImage is
        # integrated and its entry current is told without libappimage at all.
        appimages = [os.path.join(self.home.applications, "Kept%d.AppImage" % index) for index in range(3)]
        first = self.start_ready_daemon()
        for appimage in appimages:
            copy_in(fixture_appimage(), appimage)
        for appimage in appimages:
            self.assertIntegrated(appimage)
        wait_until(lambda: child_processes(first.process.pid) == [], what="the helper ended with the burst")
        self.assertFalse(libappimage_mapped(first.process.pid))
        self.assertEqual(first.stop(), 0)

        daemon = self.start_daemon()
        daemon.wait_for(r"initial scan finished: 3 AppImages integrated")
        self.assertFalse(libappimage_mapped(daemon.process.pid))
        self.assertEqual(daemon.count(r"integrated .*Kept"), 0)
        copy_in(fixture_appimage(), os.path.join(self.home.applications, "New.AppImage"))
        self.assertIntegrated(os.path.join(self.home.applications, "New.AppImage"))
        os.remove(appimages[0])
        self.assertNotIntegrated(appimages[0])
        wait_until(lambda: child_processes(daemon.process.pid) == [], what="the helper ended with the burst")
        self.assertFalse(libappimage_mapped(daemon.process.pid))
        # the icon loaders' signal without the trash's GIO
        with open("/proc/%d/maps" % daemon.process.pid) as f:
            self.assertEqual([line for line in f if "libgio-2.0" in line or "skiffmate-desktopservices" in line], [])
        self.assertEqual(daemon.stop(), 0)

    def test_one_helper_for_a_burst_keeps_no_descriptors_of_the_appimages(self):
        # libappimage leaves descriptors of every AppImage it registers open; the helper that
        # serves a whole burst closes them, or a burst of many files would exhaust its
        # descriptors (here a limit of 48 for 40 AppImages).
        daemon = self.start_ready_daemon("--verbose", "--settle-time", "1000", wrapper=("prlimit", "--nofile=48:48", "--"))
        appimages = [os.path.join(self.home.applications, "Burst%d.AppImage" % index) for index in range(40)]
        fixture = fixture_appimage()
        for appimage in appimages:
            copy_in(fixture, appimage)
        for appimage in appimages:
            self.assertIntegrated(appimage)
        self.assertEqual([line for line in daemon.lines if "Warning" in line], [])
        self.assertEqual(daemon.stop(), 0)

    def test_signals_end_it_cleanly(self):
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal.Signals(sig).name):
                daemon = self.start_ready_daemon()
                # also while it is busy with a queue of arrivals
                for index in range(20):
                    copy_in(fixture_appimage(), os.path.join(self.home.applications, "Busy%d.AppImage" % index))
                daemon.wait_for("integrated ")
                daemon.process.send_signal(sig)
                self.assertEqual(daemon.process.wait(timeout=5), 0)

    def test_quiet_without_verbose_and_when_idle(self):
        daemon = self.start_daemon("--settle-time", "300")
        app = os.path.join(self.home.applications, "Quiet.AppImage")
        wait_until(lambda: os.path.isdir(self.home.applications), what="destination created")
        copy_in(fixture_appimage(), app)
        self.assertIntegrated(app)
        daemon.wait_for("integrated " + app)
        # the cache tools' own output comes before the recording stand-in runs
        wait_until(lambda: self.home.cache_refreshes() > 0, what="a cache refresh")
        time.sleep(0.2)
        lines = len(daemon.lines)
        time.sleep(1.5)
        self.assertEqual(daemon.stop(), 0)
        self.assertEqual(len(daemon.lines), lines, daemon.log())
        self.assertEqual(daemon.count("Warning"), 0, daemon.log())

    def test_one_cache_refresh_per_burst(self):
        daemon = self.start_ready_daemon("--verbose", "--settle-time", "500")
        before = self.home.cache_refreshes()
        paths = [os.path.join(self.home.applications, "Burst%02d.AppImage" % index) for index in range(30)]
        for path in paths:
            copy_in(fixture_appimage(), path)
        for path in paths:
            self.assertIntegrated(path)
        wait_until(lambda: self.home.cache_refreshes() > before, what="a cache refresh")
        time.sleep(1)
        refreshes = self.home.cache_refreshes() - before
        self.assertGreaterEqual(refreshes, 1)
        self.assertLessEqual(refreshes, 3, daemon.log())


if __name__ == "__main__":
    unittest.main()
