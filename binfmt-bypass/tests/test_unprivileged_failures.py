"""Runner failures that need another user to provoke: a refused fork() and an AppImage path
that realpath() cannot resolve. Runs as root, which drops to an unused user id for the run."""
import os
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402

INTERPRETER = bt.required_env("BINFMT_INTERPRETER")
# a user id no process of this machine runs under, so that its process count starts at zero
UNUSED_ID = "54321"


class UnprivilegedFailures(bt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        if os.geteuid() != 0:
            raise unittest.SkipTest("needs root to run the interpreter as another user")
        for tool in ("setpriv", "prlimit"):
            if shutil.which(tool) is None:
                raise unittest.SkipTest("%s(1) is not installed" % tool)
        super().setUpClass()
        os.chmod(cls.tmp, 0o755)

    def as_other_user(self, argv, cwd, limits=()):
        command = (["prlimit"] + list(limits) if limits else []) + [
            "setpriv", "--reuid=" + UNUSED_ID, "--regid=" + UNUSED_ID, "--clear-groups"] + argv
        done = bt.run(command, cwd=cwd, env=bt.clean_env(SKIFFMATE_DISABLE="1"))
        if done.returncode in (126, 127) or b"Permission denied" in done.stderr and b"setpriv" in done.stderr:
            self.skipTest("the interpreter cannot be run as user %s here: %s" % (UNUSED_ID, done.stderr.decode()))
        return done.returncode, done.stdout.decode(), done.stderr.decode()

    def public_appimage(self):
        directory = self.new_dir()
        os.chmod(directory, 0o755)
        return bt.make_appimage("static64", directory)

    def test_refused_fork(self):
        appimage = self.public_appimage()
        # one process allowed for the user: the interpreter itself
        status, out, err = self.as_other_user([INTERPRETER, appimage], self.tmp, ["--nproc=1:1"])
        self.assertEqual(status, 255)
        self.assertEqual(out, "")
        self.assertTrue(err.endswith(bt.lib_line("ERROR", "fork() failed: %s" % os.strerror(11))), err)
        self.assertNotIn("child exited", err)

    def test_path_that_cannot_be_resolved(self):
        # the AppImage is reachable from the working directory, but a directory above it may
        # not be searched by the user, so realpath() fails
        locked = self.new_dir()
        inner = os.path.join(locked, "inner")
        os.mkdir(inner, 0o755)
        os.chmod(inner, 0o755)
        shutil.copy2(self.public_appimage(), os.path.join(inner, "app.AppImage"))
        os.chmod(locked, 0o700)
        status, out, err = self.as_other_user([INTERPRETER, "app.AppImage"], inner)
        self.assertEqual(status, 255)
        self.assertEqual(out, "")
        self.assertIn(bt.lib_line("ERROR", "could not resolve AppImage path app.AppImage: %s" % os.strerror(13)), err)


class StaticLinking(unittest.TestCase):
    def test_interpreter_is_statically_linked(self):
        done = subprocess.run(["file", "-L", INTERPRETER], stdout=subprocess.PIPE, text=True, check=True)
        self.assertIn("statically linked", done.stdout)
        self.assertNotIn("dynamically linked", done.stdout)


if __name__ == "__main__":
    unittest.main()
