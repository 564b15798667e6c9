#!/usr/bin/env python3
"""skiffmated under adverse conditions: its own binary replaced or removed while it runs (a
package upgrade), links in a watched folder to files elsewhere, and SIGTERM while it waits
on something that never comes."""

import os
import shutil
import signal
import stat
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from daemon_harness import DaemonTestCase, SKIFFMATED, copy_in, fixture_appimage  # noqa: E402


def action_programs(entry):
    """The programs the entry's actions start: Skiffmate's helper programs."""
    with open(entry) as f:
        lines = f.read().splitlines()
    group = None
    found = []
    for line in lines:
        if line.startswith("["):
            group = line
        elif group and group.startswith("[Desktop Action") and line.startswith("Exec="):
            found.append(line[len("Exec="):].split(" ")[0])
    return sorted(found)


class OwnBinary(DaemonTestCase):
    def test_survives_its_binary_replaced_and_removed(self):
        # a copy laid out as in the build tree, beside the helper programs and translations
        build = os.path.dirname(os.path.dirname(os.path.dirname(SKIFFMATED)))
        program = os.path.join(self.home.root, "tree", "bin", "daemon", "skiffmated")
        os.makedirs(os.path.dirname(program))
        os.symlink(os.path.join(build, "bin", "ui"), os.path.join(self.home.root, "tree", "bin", "ui"))
        os.symlink(os.path.join(build, "i18n"), os.path.join(self.home.root, "tree", "i18n"))
        shutil.copy2(SKIFFMATED, program)
        os.makedirs(self.home.applications)
        before = os.path.join(self.home.applications, "Before.AppImage")
        shutil.copyfile(fixture_appimage(), before)
        daemon = self.start_ready_daemon(program=program)
        self.assertIntegrated(before)
        expected = action_programs(self.home.entries()[before])
        self.assertTrue(expected)
        for helper in expected:
            self.assertTrue(os.access(helper, os.X_OK), helper)

        steps = [
            # an upgrade or reinstall: the new file is renamed over the running one
            ("replaced", lambda: (shutil.copy2(SKIFFMATED, program + ".new"), os.rename(program + ".new", program))),
            # the package removed
            ("removed", lambda: os.unlink(program)),
        ]
        for label, step in steps:
            with self.subTest(label):
                step()
                self.assertTrue(os.readlink("/proc/%d/exe" % daemon.process.pid).endswith(" (deleted)"))
                app = os.path.join(self.home.applications, "After-%s.AppImage" % label)
                copy_in(fixture_appimage(), app)
                self.assertIntegrated(app)
                daemon.wait_for("refreshing desktop caches", start=daemon.wait_for("integrated " + app))
                self.assertEqual(action_programs(self.home.entries()[app]), expected)
                self.assertIsNone(daemon.process.poll(), daemon.log())
        self.assertEqual(daemon.count("Warning|Error|exception"), 0, daemon.log())
        self.assertEqual(daemon.stop(), 0)


if __name__ == "__main__":
    unittest.main()
