"""The preload library on its own, loaded with LD_PRELOAD into a probe program (both builds)."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402

BUILDS = {
    "x86-64": (bt.required_env("BINFMT_PRELOAD_PROBE_64"), bt.required_env("BINFMT_PRELOAD_LIB_64")),
    "i386": (bt.required_env("BINFMT_PRELOAD_PROBE_32"), bt.required_env("BINFMT_PRELOAD_LIB_32")),
}
PRELOAD = "[skiffmate-binfmt-bypass/preload] "


def probe(build, args, target=None, debug=None, cwd=None, umask=-1, preload=True):
    executable, library = BUILDS[build]
    env = bt.clean_env(TARGET_APPIMAGE=target, DEBUG=debug, LD_PRELOAD=library if preload else None)
    done = subprocess.run([executable] + list(args), env=env, cwd=cwd, umask=umask, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, text=True, timeout=60)
    return done.returncode, bt.Report(done.stdout), bt.without_emulation_noise(done.stderr)


class PreloadHooks(bt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.appimage = bt.make_appimage("static64", cls.tmp)
        cls.target23 = "/" + "t" * 22

    def test_readlink(self):
        own_cwd = os.path.realpath(self.new_dir())
        # (path, len, TARGET_APPIMAGE, return value, bytes, byte behind them)
        cases = [
            ("/proc/self/exe", 4096, self.target23, "23", self.target23, "58"),
            ("/proc/self/exe", 10, self.target23, "10", self.target23[:10], "58"),
            ("/proc/self/exe", 0, self.target23, "0", "", "58"),
            ("/proc/self/exe/more", 4096, self.target23, "23", self.target23, "58"),
            ("/proc/self/cwd", 4096, self.target23, str(len(own_cwd)), own_cwd, "58"),
        ]
        for build in BUILDS:
            for path, length, target, ret, text, after in cases:
                with self.subTest(build=build, path=path, len=length):
                    bt.skip_unless_runnable(self, build)
                    status, report, err = probe(build, ["readlink", path, str(length)], target, cwd=own_cwd)
                    self.assertEqual((status, err), (0, ""))
                    self.assertEqual((report["ret"], report["text"], report["next"]), (ret, text, after))

    def test_other_names_of_the_executable_are_left_alone(self):
        for build, (executable, _) in BUILDS.items():
            with self.subTest(build=build):
                bt.skip_unless_runnable(self, build)
                status, report, _ = probe(build, ["readlink", "/proc/PID/exe", "4096"], self.target23)
                self.assertEqual((status, report["text"]), (0, os.path.realpath(executable)))

    def test_realpath(self):
        plain_dir = os.path.realpath(self.new_dir())
        missing = os.path.join(plain_dir, "missing")
        # (name, destination, ret, extra keys)
        cases = [
            ("/proc/self/exe", "null", self.appimage, {}),
            ("/proc/self/exe", "buffer", self.appimage, {"same_buffer": "1", "zero_filled": "1"}),
            (plain_dir + "/.", "buffer", plain_dir, {"same_buffer": "1"}),
            (plain_dir + "/./", "null", plain_dir, {}),
            (missing, "buffer", "NULL", {"errno": os.strerror(2)}),
            (missing, "null", "NULL", {"errno": os.strerror(2)}),
        ]
        for build in BUILDS:
            for debug in (None, "1"):
                for name, destination, ret, extra in cases:
                    with self.subTest(build=build, name=name, destination=destination, debug=debug):
                        bt.skip_unless_runnable(self, build)
                        status, report, _ = probe(build, ["realpath", name, destination], self.appimage, debug)
                        self.assertEqual((status, report["ret"]), (0, ret))
                        for key, value in extra.items():
                            self.assertEqual(report[key], value)

    def test_realpath_of_an_overlong_target_never_leaves_the_buffer_unterminated(self):
        # (TARGET_APPIMAGE length, destination, ret)
        cases = [
            (4095, "buffer", None),
            (4096, "buffer", "NULL"),
            (5000, "buffer", "NULL"),
            (5000, "null", None),
        ]
        for build in BUILDS:
            for length, destination, ret in cases:
                target = "/" + "x" * (length - 1)
                with self.subTest(build=build, length=length, destination=destination):
                    bt.skip_unless_runnable(self, build)
                    status, report, _ = probe(build, ["realpath", "/proc/self/exe", destination], target)
                    self.assertEqual((status, report["ret"]), (0, ret if ret else target))
                    if ret == "NULL":
                        self.assertEqual(report["errno"], os.strerror(36))

    def test_realpath_debug_lines_name_an_unfilled_buffer_instead_of_reading_it(self):
        missing = os.path.join(self.tmp, "missing")
        status, _, err = probe("x86-64", ["realpath", missing, "buffer"], self.appimage, debug="")
        self.assertEqual(status, 0)
        self.assertIn(PRELOAD + "DEBUG: realpath %s, (caller's buffer)\n" % missing, err)
        self.assertIn(PRELOAD + "DEBUG: realpath result: %s -> (caller's buffer, not filled), retval (null)\n"
                      % missing, err)
        self.assertNotIn("XXXX", err)

    def test_readlink_debug_lines_show_only_the_copied_bytes(self):
        for build in BUILDS:
            with self.subTest(build=build):
                bt.skip_unless_runnable(self, build)
                status, _, err = probe(build, ["readlink", "/proc/self/exe", "10"], self.target23, debug="")
                self.assertEqual(status, 0)
                self.assertIn(PRELOAD + "DEBUG: readlink /proc/self/exe, len 10\n"
                              + PRELOAD + "DEBUG: redirecting readlink to %s\n" % self.target23
                              + PRELOAD + "DEBUG: buf: %s, len: 10\n" % self.target23[:10], err)

    def test_open(self):
        for build in BUILDS:
            with self.subTest(build=build, case="redirected"):
                bt.skip_unless_runnable(self, build)
                status, report, _ = probe(build, ["open", "/proc/self/exe"], self.appimage)
                self.assertEqual((status, report["file"]), (0, bt.file_identity(self.appimage)))
            with self.subTest(build=build, case="missing file keeps errno"):
                bt.skip_unless_runnable(self, build)
                status, report, _ = probe(build, ["open", os.path.join(self.tmp, "missing")], self.appimage)
                self.assertEqual((status, report["fd"], report["errno"]), (0, "-1", os.strerror(2)))
            for umask, mode in ((0o022, "640"), (0o077, "600")):
                with self.subTest(build=build, case="O_CREAT 0640", umask=umask):
                    bt.skip_unless_runnable(self, build)
                    path = os.path.join(self.new_dir(), "created")
                    status, report, _ = probe(build, ["create", path, "0640"], self.appimage, umask=umask)
                    self.assertEqual((status, report["mode"]), (0, mode))
                    self.assertEqual(oct(os.stat(path).st_mode & 0o7777)[2:], mode)

    def test_ld_preload_is_gone_after_the_first_call(self):
        for build, (_, library) in BUILDS.items():
            for path in ("/proc/self/cwd", "/proc/self/exe"):
                with self.subTest(build=build, path=path):
                    bt.skip_unless_runnable(self, build)
                    status, report, _ = probe(build, ["environ", path], self.appimage)
                    self.assertEqual((status, report["before"], report["after"]), (0, library, "<unset>"))

    def test_missing_target(self):
        for build in BUILDS:
            for target in (None, ""):
                with self.subTest(build=build, target=target, path="ordinary"):
                    bt.skip_unless_runnable(self, build)
                    status, report, err = probe(build, ["readlink", "/proc/self/cwd", "4096"], target, cwd=self.tmp)
                    self.assertEqual((status, report["text"], err), (0, os.path.realpath(self.tmp), ""))
                with self.subTest(build=build, target=target, path="/proc/self/exe"):
                    bt.skip_unless_runnable(self, build)
                    status, report, err = probe(build, ["readlink", "/proc/self/exe", "4096"], target)
                    self.assertEqual((status, err), (255, PRELOAD + "ERROR: $TARGET_APPIMAGE not set\n"))
                    self.assertIsNone(report.get("ret"))

    def test_relative_target(self):
        work = self.new_dir()
        os.symlink(self.appimage, os.path.join(work, "link.AppImage"))
        bt.write_file(os.path.join(work, "plain.AppImage"), b"not a link", 0o644)
        warning = PRELOAD + "WARNING: $TARGET_APPIMAGE value is not absolute, trying to make it absolute\n"
        for build in BUILDS:
            with self.subTest(build=build, target="symbolic link"):
                bt.skip_unless_runnable(self, build)
                status, report, err = probe(build, ["readlink", "/proc/self/exe", "4096"], "link.AppImage", cwd=work)
                self.assertEqual((status, report["text"], err), (0, self.appimage, warning))
            with self.subTest(build=build, target="regular file"):
                bt.skip_unless_runnable(self, build)
                status, _, err = probe(build, ["realpath", "/proc/self/exe", "null"], "plain.AppImage", cwd=work)
                self.assertEqual(status, 255)
                self.assertEqual(err, warning + PRELOAD + "ERROR: readlink failed on plain.AppImage: %s\n"
                                 % os.strerror(22))

    def test_eight_threads_on_first_use(self):
        # the first calls race for the one-time initialisation; repeated to give a race a chance
        for build in BUILDS:
            with self.subTest(build=build):
                bt.skip_unless_runnable(self, build)
                for _ in range(40):
                    status, report, err = probe(build, ["threads", "8"], self.target23)
                    self.assertEqual((status, report["ok"], report["after"], err), (0, "8", "<unset>", ""))

    def test_exports_exactly_the_three_hooks(self):
        for build, (_, library) in BUILDS.items():
            with self.subTest(build=build):
                bt.skip_unless_runnable(self, build)
                done = subprocess.run(["nm", "-D", "--defined-only", library], stdout=subprocess.PIPE, text=True,
                                      check=True)
                names = sorted(line.split()[-1] for line in done.stdout.splitlines() if line.strip())
                self.assertEqual(names, ["open", "readlink", "realpath"])
                done = subprocess.run(["readelf", "-d", library], stdout=subprocess.PIPE, text=True, check=True)
                self.assertIn("Library soname: [%s]" % os.path.basename(library), done.stdout)


if __name__ == "__main__":
    bt.run_i386_through_qemu_where_needed()
    unittest.main()
