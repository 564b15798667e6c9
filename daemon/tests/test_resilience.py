#!/usr/bin/env python3
"""skiffmated under adverse conditions: its own binary replaced or removed while it runs (a
package upgrade), links in a watched folder to files elsewhere, and SIGTERM while it waits
on something that never comes."""

import fcntl
import glob
import os
import re
import shutil
import signal
import stat
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from daemon_testing import (DaemonTestCase, SKIFFMATED, child_processes, copy_in, fixture_appimage,  # noqa: E402
                            wait_until)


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


class Links(DaemonTestCase):
    def test_links_never_change_files_outside_the_watched_directories(self):
        """A link in a watched directory is integrated when its file can be run already; the
        daemon makes no file outside the watched directories executable."""
        outside = os.path.join(self.home.root, "elsewhere")
        os.makedirs(outside)
        os.makedirs(self.home.applications)
        daemon = self.start_ready_daemon()
        # label, where the link's file lies, its mode, integrated, mode afterwards
        cases = [
            ("outside, not executable", outside, 0o644, False, 0o644),
            ("outside, executable", outside, 0o750, True, 0o750),
            ("outside, read-only for all", outside, 0o444, False, 0o444),
            ("in the watched directory", self.home.applications, 0o644, True, 0o755),
        ]
        for label, directory, mode, integrated, mode_after in cases:
            with self.subTest(label):
                name = label.replace(" ", "").replace(",", "-")
                target = os.path.join(directory, "." + name + ".AppImage" if directory == self.home.applications
                                      else name + ".AppImage")
                shutil.copyfile(fixture_appimage(), target)
                os.chmod(target, mode)
                link = os.path.join(self.home.applications, "Link-" + name + ".AppImage")
                os.symlink(target, link)
                if integrated:
                    self.assertIntegrated(link)
                else:
                    daemon.wait_for(re.escape(link) + " links to " + re.escape(target) + ", which is not executable")
                    self.assertNotIn(link, self.home.entries())
                self.assertEqual(stat.S_IMODE(os.stat(target).st_mode), mode_after)
        self.assertIsNone(daemon.process.poll())


class Signals(DaemonTestCase):
    def lock_is_free(self):
        with open(os.path.join(self.home.runtime, "skiffmated.lock"), "a") as f:
            try:
                fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)
            except BlockingIOError:
                return False
            fcntl.flock(f, fcntl.LOCK_UN)
            return True

    def test_signal_while_the_configuration_file_is_a_fifo(self):
        """A FIFO in the configuration file's place may hold whoever opens it for reading;
        a signal still ends the daemon and frees its instance lock."""
        for sig in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(signal.Signals(sig).name):
                config = os.path.join(self.home.config, "skiffmate.cfg")
                if os.path.lexists(config):
                    os.unlink(config)
                os.mkfifo(config)
                daemon = self.start_daemon()

                def state():
                    # The kernel names where a waiting thread sleeps: opening a FIFO that no
                    # writer opens never returns. A daemon that refuses the FIFO gets going.
                    try:
                        with open("/proc/%d/wchan" % daemon.process.pid) as f:
                            if f.read() == "wait_for_partner":
                                return "waiting on the FIFO"
                    except FileNotFoundError:
                        return "ended"
                    return daemon.count("initial scan finished") and "running"

                where = wait_until(state, what="the daemon to wait on the FIFO or to run")
                daemon.process.send_signal(sig)
                status = daemon.process.wait(timeout=15)
                print(signal.Signals(sig).name, "while", where, "->", status)
                self.assertIn(status, (0, -sig), daemon.log())
                self.assertTrue(self.lock_is_free())
                daemon.close()


# Stands in for the libappimage helper: passes every request to the real helper and its
# answers back, but dies (SIGKILL) once the real helper has done the registration asked for,
# before the answer reaches the daemon: the staging directory is then fully written.
DYING_HELPER = r"""#!/usr/bin/env python3
import os, signal, socket, struct, subprocess, sys
real = os.path.join(os.path.dirname(os.path.abspath(__file__)), "real-helper")
daemon = socket.socket(fileno=os.dup(3))
ours, theirs = socket.socketpair()
os.dup2(theirs.fileno(), 3)
child = subprocess.Popen([real], pass_fds=(3,))
theirs.close()
os.close(3)

def read_exact(sock, n):
    data = b""
    while len(data) < n:
        chunk = sock.recv(n - len(data))
        if not chunk:
            sys.exit(0)
        data += chunk
    return data

def read_message(sock):
    count, = struct.unpack("=I", read_exact(sock, 4))
    raw = struct.pack("=I", count)
    fields = []
    for _ in range(count):
        length_bytes = read_exact(sock, 4)
        length, = struct.unpack("=I", length_bytes)
        field = read_exact(sock, length)
        raw += length_bytes + field
        fields.append(field)
    return fields, raw

while True:
    request, raw = read_message(daemon)
    ours.sendall(raw)
    while True:
        reply, raw = read_message(ours)
        if reply[0] == b"result" and request[0] == b"registerInDataHome":
            os.kill(os.getpid(), signal.SIGKILL)
        daemon.sendall(raw)
        if reply[0] == b"result":
            break
"""


class LibAppImageHelper(DaemonTestCase):
    """The daemon's libappimage helper process that cannot start or dies during a burst."""

    def private_library(self):
        # The integration library and its private folder copied: the library finds its
        # helper beside itself (by its real path), so the copy gets the stand-ins.
        shared = os.path.join(os.path.dirname(os.path.dirname(SKIFFMATED)), "shared")
        lib = os.path.join(self.home.root, "lib")
        private = os.path.join(lib, "skiffmate")
        os.makedirs(private)
        shutil.copy(os.path.realpath(os.path.join(shared, "libskiffmate-shared.so")),
                    os.path.join(lib, "libskiffmate-shared.so.0"))
        for module in glob.glob(os.path.join(shared, "skiffmate", "*.so")):
            shutil.copy(module, private)
        self.real_helper = os.path.join(shared, "skiffmate", "skiffmate-libappimage-helper")
        self.helper = os.path.join(private, "skiffmate-libappimage-helper")
        self.tmp = os.path.join(self.home.root, "tmp")
        os.makedirs(self.tmp)
        return ("env", "LD_LIBRARY_PATH=" + lib, "TMPDIR=" + self.tmp)

    def place_helper(self, text=None):
        if os.path.exists(self.helper):
            os.remove(self.helper)
        if text is None:
            shutil.copy(self.real_helper, self.helper)
            return
        shutil.copy(self.real_helper, os.path.join(os.path.dirname(self.helper), "real-helper"))
        with open(self.helper, "w") as f:
            f.write(text)
        os.chmod(self.helper, 0o755)

    def assertNothingHalfWritten(self):
        self.assertEqual(os.listdir(self.tmp), [])
        self.assertEqual(self.home.integration_files(), [])

    def test_helper_that_cannot_start_or_dies_leaves_nothing_and_the_next_burst_works(self):
        wrapper = self.private_library()
        cases = [
            ("missing", None, r"\[Skiffmate\] Warning: the libappimage helper could not be started: .*"
                              r"skiffmate-libappimage-helper: No such file or directory"),
            ("killed after registering", DYING_HELPER,
             r"\[Skiffmate\] Warning: the libappimage helper ended during \"registerInDataHome\" for .*"
             r"Dies1.AppImage: it was ended by signal 9 \(Killed\); the operation failed"),
        ]
        daemon = self.start_ready_daemon(wrapper=wrapper)
        for index, (what, helper, warning) in enumerate(cases):
            with self.subTest(what):
                if helper is not None:
                    self.place_helper(helper)
                start = len(daemon.lines)
                appimage = os.path.join(self.home.applications, "Dies%d.AppImage" % index)
                copy_in(fixture_appimage(), appimage)
                daemon.wait_for(warning, start=start)
                daemon.wait_for("Warning: could not integrate " + re.escape(appimage), start=start)
                # the helper goes with the burst
                wait_until(lambda: child_processes(daemon.process.pid) == [], what="the helper ended")
                self.assertNothingHalfWritten()
                self.assertIsNone(daemon.process.poll())
                # gone before the next case: a later burst would try it again, with that case's helper
                os.remove(appimage)
        # the next burst has a helper of its own
        self.place_helper()
        start = len(daemon.lines)
        appimage = os.path.join(self.home.applications, "Works.AppImage")
        copy_in(fixture_appimage(), appimage)
        self.assertIntegrated(appimage)
        self.assertEqual([line for line in daemon.lines[start:] if "Warning" in line], [])
        self.assertEqual(os.listdir(self.tmp), [])
        wait_until(lambda: child_processes(daemon.process.pid) == [], what="the helper ended")
        self.assertEqual(daemon.stop(), 0)


if __name__ == "__main__":
    unittest.main()
