"""Where the child finds the preload library, and the temporary copy when it is missing."""
import json
import os
import re
import shutil
import stat
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402
import elf_variants as ev  # noqa: E402

INTERPRETER = bt.required_env("BINFMT_INTERPRETER")
LIB_64 = bt.required_env("BINFMT_PRELOAD_LIB_64")
LIB_32 = bt.required_env("BINFMT_PRELOAD_LIB_32")
TEMP_NAME = re.compile(r"^/tmp/skiffmate-preload-[A-Za-z0-9]{6}\.so$")
WARNING = bt.lib_line("WARNING", "could not find preload library, creating new temporary file for it")
DEBUG_PRELOAD = re.compile(r"\[skiffmate-binfmt-bypass/lib\] DEBUG: library to preload: (.*)\n")


def run_with(interpreter, appimage, *args):
    done = bt.run([interpreter, appimage] + list(args), env=bt.clean_env(SKIFFMATE_DISABLE="1", DEBUG=""))
    return done.returncode, bt.Report(done.stdout.decode()), done.stderr.decode()


class Provisioning(bt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.appimages = {v: bt.make_appimage(v, cls.tmp, v + ".AppImage") for v in bt.RUNTIME_VARIANTS}

    def interpreter_copy(self, *libraries):
        directory = self.new_dir()
        copy = os.path.join(directory, "binfmt-bypass-interpreter")
        shutil.copy2(INTERPRETER, copy)
        for library in libraries:
            shutil.copy2(library, directory)
        return copy

    def check_temporary_copy(self, path, library):
        self.addCleanup(lambda: os.path.exists(path) and os.unlink(path))
        self.assertRegex(path, TEMP_NAME)
        # left behind after a successful start, owner-only, byte for byte the built library
        info = os.stat(path)
        self.assertEqual(stat.S_IMODE(info.st_mode), 0o600)
        self.assertEqual(bt.read_file(path), bt.read_file(library))

    def test_library_next_to_the_interpreter(self):
        link_dir = self.new_dir()
        link = os.path.join(link_dir, "interpreter-link")
        os.symlink(INTERPRETER, link)
        real_dir = os.path.dirname(os.path.realpath(INTERPRETER))
        # a symlinked interpreter looks next to its real file, as "/proc/self/exe" names it
        for interpreter in (INTERPRETER, link):
            for variant, name in (("dyn64", "libbinfmt-bypass-preload.so"),
                                  ("dyn32", "libbinfmt-bypass-preload_32bit.so")):
                with self.subTest(interpreter=interpreter, variant=variant):
                    bt.skip_unless_runnable(self, variant)
                    status, report, err = run_with(interpreter, self.appimages[variant])
                    self.assertEqual(status, 0)
                    self.assertEqual(report["LD_PRELOAD"], os.path.join(real_dir, name))
                    self.assertNotIn(WARNING, err)

    def test_temporary_copy_when_the_library_is_missing(self):
        # (libraries next to the copy of the interpreter, AppImage, image expected in the copy)
        cases = [
            ((), "dyn64", LIB_64),
            ((), "dyn32", LIB_32),
            ((LIB_64,), "dyn32", LIB_32),
            ((LIB_32,), "dyn64", LIB_64),
        ]
        for libraries, variant, image in cases:
            with self.subTest(libraries=[os.path.basename(x) for x in libraries], variant=variant):
                bt.skip_unless_runnable(self, variant)
                status, report, err = run_with(self.interpreter_copy(*libraries), self.appimages[variant])
                self.assertEqual(status, 0)
                self.assertIn(WARNING, err)
                self.check_temporary_copy(report["LD_PRELOAD"], image)
                self.assertEqual(DEBUG_PRELOAD.search(err).group(1), report["LD_PRELOAD"])
                # the runtime loaded it and the redirection works
                self.assertEqual(report["readlink"], self.appimages[variant])

    def test_every_start_writes_a_new_copy(self):
        interpreter = self.interpreter_copy()
        paths = set()
        for _ in range(3):
            status, report, _ = run_with(interpreter, self.appimages["dyn64"])
            self.assertEqual(status, 0)
            self.check_temporary_copy(report["LD_PRELOAD"], LIB_64)
            paths.add(report["LD_PRELOAD"])
        self.assertEqual(len(paths), 3)

    def test_copy_is_removed_when_the_runtime_cannot_be_executed(self):
        good = bt.read_file(self.appimages["dyn64"])
        broken = bt.write_file(os.path.join(self.new_dir(), "other-machine.AppImage"), ev.with_header(good, e_machine=183))
        status, _, err = run_with(self.interpreter_copy(), broken)
        self.assertEqual(status, 255)
        self.assertIn(WARNING, err)
        self.assertIn(bt.lib_line("ERROR", "failed to execute patched runtime: %s" % os.strerror(8)), err)
        path = DEBUG_PRELOAD.search(err).group(1)
        self.assertRegex(path, TEMP_NAME)
        self.assertFalse(os.path.exists(path))

    def test_static_runtime_still_gets_a_copy(self):
        # the copy is written before the runtime is inspected; it shows only as a new file in
        # /tmp, so this case runs with a private /tmp in its own namespace
        unshare = shutil.which("unshare")
        ns = [unshare, "--user", "--map-root-user", "--mount"] if unshare else None
        if ns is None or subprocess.run(ns + ["true"], stderr=subprocess.DEVNULL).returncode != 0:
            self.skipTest("a private user and mount namespace is refused here, so /tmp cannot be private")
        # the files are read before the private /tmp hides them, and written back into it
        script = ("import json, os, shutil, subprocess, sys\n"
                  "blobs = [open(p, 'rb').read() for p in sys.argv[1:3]]\n"
                  "subprocess.run(['mount', '-t', 'tmpfs', 'tmpfs', '/tmp'], check=True)\n"
                  "os.mkdir('/tmp/work')\n"
                  "paths = ['/tmp/work/binfmt-bypass-interpreter', '/tmp/work/static.AppImage']\n"
                  "for path, blob in zip(paths, blobs):\n"
                  "    open(path, 'wb').write(blob)\n"
                  "    os.chmod(path, 0o755)\n"
                  "done = subprocess.run(paths, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)\n"
                  "files = {n: [os.stat('/tmp/' + n).st_mode & 0o777, os.path.getsize('/tmp/' + n)]\n"
                  "         for n in os.listdir('/tmp') if n != 'work'}\n"
                  "print(json.dumps({'status': done.returncode, 'files': files}))\n")
        done = subprocess.run(ns + [sys.executable, "-c", script, INTERPRETER, self.appimages["static64"]],
                              env=bt.clean_env(SKIFFMATE_DISABLE="1"), stdout=subprocess.PIPE, text=True, timeout=120,
                              check=True)
        result = json.loads(done.stdout)
        self.assertEqual(result["status"], 0)
        self.assertEqual(len(result["files"]), 1)
        name, (mode, size) = next(iter(result["files"].items()))
        self.assertRegex("/tmp/" + name, TEMP_NAME)
        self.assertEqual((mode, size), (0o600, os.path.getsize(LIB_64)))

if __name__ == "__main__":
    unittest.main()
