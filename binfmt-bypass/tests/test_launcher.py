"""Hand-off to the Skiffmate launcher, with an interpreter built for a launcher path of the test's.

The installed interpreter uses "/usr/bin/Skiffmate"; this build differs only in that path.
"""
import hashlib
import os
import shutil
import socket
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402

INTERPRETER = bt.required_env("BINFMT_INTERPRETER_TEST_LAUNCHER")
INSTALLED_INTERPRETER = bt.required_env("BINFMT_INTERPRETER")
LAUNCHER = bt.required_env("BINFMT_TEST_LAUNCHER_PATH")

# records its argv, NUL-separated, and whether DEBUG reached it
STUB = b"""#!/bin/sh
printf '%s\\0' "$0" "$@" > "$LAUNCHER_REPORT"
printf 'DEBUG=%s' "${DEBUG-<unset>}" > "$LAUNCHER_REPORT.env"
exit 7
"""


def user_env(home, **changes):
    """The environment of a user whose home is home and who has no display; the launcher's
    rules read the configuration and desktop entries there, never the tester's."""
    changes = dict({"HOME": home, "XDG_CONFIG_HOME": None, "XDG_DATA_HOME": None, "DISPLAY": None,
                    "WAYLAND_DISPLAY": None, "_FORCE_HEADLESS": None}, **changes)
    return bt.clean_env(**changes)


def not_found(path):
    return bt.interpreter_line(None, "Skiffmate not found at %s, launching AppImage directly: %s" % (LAUNCHER, path))


def disabled(path):
    return bt.interpreter_line(None, "SKIFFMATE_DISABLE set, launching AppImage directly: %s" % path)


class LauncherHandOff(bt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.appimage = bt.make_appimage("static64", cls.tmp)

    def setUp(self):
        self.remove_launcher()
        os.makedirs(os.path.dirname(LAUNCHER), exist_ok=True)
        self.addCleanup(self.remove_launcher)
        self.report = os.path.join(self.new_dir(), "launcher-argv")

    @staticmethod
    def remove_launcher():
        if os.path.isdir(LAUNCHER) and not os.path.islink(LAUNCHER):
            shutil.rmtree(LAUNCHER)
        elif os.path.lexists(LAUNCHER):
            os.unlink(LAUNCHER)

    def install(self, kind):
        if kind == "script":
            bt.write_file(LAUNCHER, STUB, 0o755)
        elif kind == "not executable":
            bt.write_file(LAUNCHER, STUB, 0o644)
        elif kind == "directory":
            os.mkdir(LAUNCHER)
        elif kind == "broken executable":
            bt.write_file(LAUNCHER, b"\0\0\0\0not a program", 0o755)

    def start(self, path, args, cwd=None, home=None, **env):
        # a home without configuration: the very first start, which is always the launcher's
        home = home if home is not None else self.new_dir()
        done = bt.run([INTERPRETER, path] + list(args), cwd=cwd,
                      env=user_env(home, LAUNCHER_REPORT=self.report, **env))
        return done.returncode, bt.Report(done.stdout.decode()), done.stderr.decode()

    def test_launcher_gets_the_appimage(self):
        args = ["a", "", "b c", "--exit=3"]
        for given, cwd in ((self.appimage, None), ("app.AppImage", self.tmp), ("./app.AppImage", self.tmp)):
            with self.subTest(path=given):
                self.install("script")
                status, report, err = self.start(given, args, cwd=cwd, DEBUG="1")
                self.assertEqual(status, 7)
                self.assertIsNone(report.get("argc"))
                recorded = bt.read_file(self.report).split(b"\0")[:-1]
                # argv[1] exactly as received, also relative; nothing added or dropped behind it
                self.assertEqual(recorded, [LAUNCHER.encode(), given.encode()] + [a.encode() for a in args])
                self.assertEqual(bt.read_file(self.report + ".env"), b"DEBUG=1")
                self.assertIn(bt.interpreter_line("DEBUG", "Skiffmate found at %s, launching AppImage %s with it"
                                                  % (LAUNCHER, given)), err)

    def test_runner_instead_of_the_launcher(self):
        # (launcher, SKIFFMATE_DISABLE, lines in this order)
        cases = [
            ("absent", None, [not_found]),
            ("not executable", None, [not_found]),
            ("directory", None, [not_found]),
            ("script", "", [disabled]),
            ("script", "1", [disabled]),
            ("absent", "", [not_found, disabled]),
        ]
        for kind, disable, lines in cases:
            with self.subTest(launcher=kind, disable=disable):
                self.remove_launcher()
                self.install(kind)
                status, report, err = self.start(self.appimage, ["x", "", "--exit=5"], SKIFFMATE_DISABLE=disable)
                self.assertEqual(status, 5)
                self.assertEqual(report.argv, [self.appimage, "x", "", "--exit=5"])
                self.assertTrue(err.startswith("".join(line(self.appimage) for line in lines)), err)
                self.assertFalse(os.path.exists(self.report))

    def test_run_for_the_launcher(self):
        # the launcher's own run: no hand-off back to it, and the mark is gone from the
        # AppImage's environment, while SKIFFMATE_DISABLE of the user stays as it was
        for disable in (None, "1"):
            with self.subTest(disable=disable):
                self.install("script")
                status, report, err = self.start(self.appimage, ["a", "", "--list-env", "--exit=4"],
                                                 SKIFFMATE_LAUNCHED="1", SKIFFMATE_DISABLE=disable, DEBUG="1")
                self.assertEqual(status, 4)
                self.assertFalse(os.path.exists(self.report))
                self.assertEqual(report.argv, [self.appimage, "a", "", "--list-env", "--exit=4"])
                self.assertIsNone(report.get("env:SKIFFMATE_LAUNCHED"))
                self.assertEqual(report.get("env:SKIFFMATE_DISABLE"), disable)
                self.assertIn(bt.interpreter_line("DEBUG", "started by the launcher, launching AppImage directly: %s"
                                                  % self.appimage), err)
                self.assertNotIn("Skiffmate found", err)

    def test_failed_execv(self):
        self.install("broken executable")
        status, report, err = self.start(self.appimage, [])
        self.assertEqual(status, 255)
        self.assertIsNone(report.get("argc"))
        self.assertEqual(err, bt.interpreter_line("ERROR", "execv(%s, ...) failed" % LAUNCHER))


    @staticmethod
    def listening_display():
        """A local display number with a listening X socket (abstract, as X servers on Linux
        listen first) and the socket that keeps it listening."""
        for number in range(4700, 4800):
            server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                server.bind("\0/tmp/.X11-unix/X%d" % number)
            except OSError:
                server.close()
                continue
            server.listen(1)
            return ":%d" % number, server
        raise unittest.SkipTest("no free abstract X socket name")

    @staticmethod
    def silent_display():
        """A local display number on which nothing listens."""
        for number in range(4800, 4900):
            if os.path.exists("/tmp/.X11-unix/X%d" % number):
                continue
            probe = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                probe.bind("\0/tmp/.X11-unix/X%d" % number)
            except OSError:
                continue
            finally:
                probe.close()
            return ":%d" % number
        raise unittest.SkipTest("no free display number")

    def test_hand_off_only_for_a_question(self):
        # What the launcher would run without a question, the interpreter runs at once: no
        # start of the launcher. Where it would ask (or cannot tell), the hand-off is as before.
        display, server = self.listening_display()
        self.addCleanup(server.close)
        remote = "remote.invalid:0"

        def put(home, folder):
            os.makedirs(os.path.join(home, folder), exist_ok=True)
            path = os.path.join(home, folder, "app.AppImage")
            shutil.copy(self.appimage, path)
            return path

        def script(home, folder):
            return bt.write_file(os.path.join(home, "script.AppImage"), b"#!/bin/sh\nexit 0\n")

        def integrate(home, path):
            entries = os.path.join(home, ".local", "share", "applications")
            os.makedirs(entries)
            digest = hashlib.md5(("file://" + path).encode()).hexdigest()
            open(os.path.join(entries, "appimagekit_%s-app.desktop" % digest), "w").close()

        plain = "[Skiffmate]\n"
        fifo = object()
        # (case, configuration (None: none yet), folder, environment, made by, then,
        #  handed to the launcher)
        cases = [
            ("first start", None, "Applications", {}, put, None, True),
            ("question", plain, "Downloads", {"DISPLAY": display}, put, None, True),
            ("question on a remote display", plain, "Downloads", {"DISPLAY": remote}, put, None, True),
            ("not an AppImage", plain, "", {}, script, None, True),
            ("in the destination", plain, "Applications", {"DISPLAY": display}, put, None, False),
            ("in a configured destination", "[Skiffmate]\ndestination = ~/Apps\n", "Apps", {"DISPLAY": display},
             put, None, False),
            ("in a watched directory", "[skiffmated]\nadditional_directories_to_watch = /nonexistent:~/watched\n",
             "watched", {"DISPLAY": display}, put, None, False),
            ("integrated", plain, "Downloads", {"DISPLAY": display}, put, integrate, False),
            ("not asked", "[Skiffmate]\nask_to_move = false\n", "Downloads", {"DISPLAY": display}, put, None, False),
            ("no display", plain, "Downloads", {}, put, None, False),
            ("forced headless", plain, "Downloads", {"DISPLAY": remote, "_FORCE_HEADLESS": "1"}, put, None, False),
            ("no server on the display", plain, "Downloads", {"DISPLAY": self.silent_display()}, put, None, False),
            ("configuration is a FIFO", fifo, "Downloads", {}, put, None, False),
        ]
        args = ["-style", "", "b c", "--list-env", "--exit=5"]
        for case, config, folder, env, make, then, handed_off in cases:
            with self.subTest(case=case):
                self.install("script")
                if os.path.exists(self.report):
                    os.unlink(self.report)
                home = self.new_dir()
                config_file = os.path.join(home, ".config", "skiffmate.cfg")
                if config is not None:
                    os.makedirs(os.path.dirname(config_file))
                    if config is fifo:
                        os.mkfifo(config_file)
                    else:
                        bt.write_file(config_file, config.encode(), 0o644)
                path = make(home, folder)
                if then:
                    then(home, path)
                status, report, err = self.start(path, args, home=home, DEBUG="1", **env)
                if handed_off:
                    self.assertEqual(status, 7, err)
                    self.assertEqual(bt.read_file(self.report).split(b"\0")[:-1],
                                     [LAUNCHER.encode(), path.encode()] + [a.encode() for a in args])
                    self.assertIn("Skiffmate found at %s" % LAUNCHER, err)
                    continue
                self.assertEqual(status, 5, err)
                self.assertFalse(os.path.exists(self.report), "the launcher was started")
                self.assertEqual(report.argv, [path] + args)
                self.assertIsNone(report.get("env:SKIFFMATE_LAUNCHED"))
                self.assertIn(bt.interpreter_line("DEBUG", "no question needed, launching AppImage directly: %s"
                                                  % path), err)
                self.assertNotIn("Skiffmate found", err)
                warned = "[Skiffmate] Warning: the configuration file %s is not a regular file" % config_file in err
                self.assertEqual(warned, config is fifo, err)

    def test_first_start_writes_nothing(self):
        # the default configuration file is the launcher's to write
        home = self.new_dir()
        self.install("script")
        status, _, err = self.start(self.appimage, [], home=home)
        self.assertEqual(status, 7, err)
        self.assertEqual(os.listdir(home), [])


class InstalledLauncherPath(bt.TempDirTestCase):
    """The interpreter as installed, with "/usr/bin/Skiffmate" put in place by an overlay over
    /usr/bin in a private user and mount namespace."""

    SCRIPT = ("import os, subprocess, sys\n"
              "upper, work, stub, mode = sys.argv[1:5]\n"
              "subprocess.run(['mount', '-t', 'overlay', 'overlay', '-o',\n"
              "                'lowerdir=/usr/bin,upperdir=%s,workdir=%s' % (upper, work), '/usr/bin'], check=True)\n"
              "with open('/usr/bin/Skiffmate', 'wb') as f:\n"
              "    f.write(open(stub, 'rb').read())\n"
              "os.chmod('/usr/bin/Skiffmate', int(mode, 8))\n"
              "sys.exit(subprocess.run(sys.argv[5:]).returncode)\n")

    def run_with_launcher(self, mode, argv, **env):
        unshare = shutil.which("unshare")
        if unshare is None:
            self.skipTest("unshare(1) is not installed")
        upper, work = self.new_dir(), self.new_dir()
        stub = bt.write_file(os.path.join(self.new_dir(), "stub"), STUB, 0o644)
        command = [unshare, "--user", "--map-root-user", "--mount", sys.executable, "-c", self.SCRIPT,
                   upper, work, stub, mode] + argv
        done = bt.run(command, env=bt.clean_env(**env))
        if b"Traceback" in done.stderr and b"mount" in done.stderr or b"unshare failed" in done.stderr:
            self.skipTest("no overlay over /usr/bin in a private namespace here: " + done.stderr.decode()[-300:])
        return done.returncode, bt.Report(done.stdout.decode()), done.stderr.decode()

    def test_hand_off_to_usr_bin_skiffmate(self):
        appimage = bt.make_appimage("static64", self.tmp)
        report = os.path.join(self.new_dir(), "argv")
        # (mode of /usr/bin/Skiffmate, SKIFFMATE_DISABLE, launcher used)
        for mode, disable, used in (("755", None, True), ("644", None, False), ("755", "", False)):
            with self.subTest(mode=mode, disable=disable):
                if os.path.exists(report):
                    os.unlink(report)
                status, runtime, err = self.run_with_launcher(mode, [INSTALLED_INTERPRETER, appimage, "a", ""],
                                                              HOME=self.new_dir(), XDG_CONFIG_HOME=None,
                                                              LAUNCHER_REPORT=report, SKIFFMATE_DISABLE=disable)
                if used:
                    self.assertEqual(status, 7)
                    self.assertEqual(bt.read_file(report).split(b"\0")[:-1],
                                     [b"/usr/bin/Skiffmate", appimage.encode(), b"a", b""])
                else:
                    self.assertEqual(status, 0)
                    self.assertEqual(runtime.argv, [appimage, "a", ""])
                    self.assertFalse(os.path.exists(report))


if __name__ == "__main__":
    unittest.main()
