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


def run_and_look_at_the_copy(interpreter, appimage, directory):
    """Runs the AppImage until its runtime has reported, then reads the library file its
    LD_PRELOAD names while it runs, and ends it with SIGTERM. Returns the interpreter's status,
    the report, its standard error and the (mode, contents) of the file seen during the run."""
    report_path = os.path.join(directory, "report")
    process = subprocess.Popen([interpreter, appimage, "--sleep=600"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.PIPE,
                               env=bt.clean_env(SKIFFMATE_DISABLE="1", DEBUG="", FIXTURE_REPORT=report_path))
    try:
        report = bt.wait_for_report(report_path)
        library = report["LD_PRELOAD"]
        seen = (stat.S_IMODE(os.stat(library).st_mode), bt.read_file(library)) if os.path.exists(library) else None
    finally:
        err = bt.terminated(process)
    return process.returncode, report, err.decode(), seen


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

    def check_removed_copy(self, path):
        self.addCleanup(lambda: os.path.exists(path) and os.unlink(path))
        self.assertRegex(path, TEMP_NAME)
        # the run has ended: the copy is gone, so that /tmp does not fill up
        self.assertFalse(os.path.exists(path), "temporary copy %s left behind" % path)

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
                status, report, err, seen = run_and_look_at_the_copy(self.interpreter_copy(*libraries),
                                                                     self.appimages[variant], self.new_dir())
                # while the runtime runs: owner-only, byte for byte the built library
                self.assertEqual(seen, (0o600, bt.read_file(image)))
                self.assertEqual(status, 15)
                self.assertIn(WARNING, err)
                self.assertEqual(DEBUG_PRELOAD.search(err).group(1), report["LD_PRELOAD"])
                # the runtime loaded it and the redirection works
                self.assertEqual(report["readlink"], self.appimages[variant])
                self.check_removed_copy(report["LD_PRELOAD"])

    def test_every_start_writes_a_new_copy_and_removes_it(self):
        interpreter = self.interpreter_copy()
        paths = set()
        for _ in range(3):
            status, report, _ = run_with(interpreter, self.appimages["dyn64"])
            self.assertEqual(status, 0)
            self.check_removed_copy(report["LD_PRELOAD"])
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

    def test_only_a_dynamic_runtime_gets_a_copy_and_none_is_left(self):
        # a copy would show only as a file in /tmp, so the runs use a private /tmp in a
        # namespace of their own
        unshare = shutil.which("unshare")
        ns = [unshare, "--user", "--map-root-user", "--mount"] if unshare else None
        if ns is None or subprocess.run(ns + ["true"], stderr=subprocess.DEVNULL).returncode != 0:
            self.skipTest("a private user and mount namespace is refused here, so /tmp cannot be private")
        # the files are read before the private /tmp hides them, and written back into it; per
        # AppImage: the exit status, the runtime's LD_PRELOAD, whether the warning of a new
        # copy was written, and what is in /tmp afterwards
        script = ("import json, os, shutil, subprocess, sys\n"
                  "blobs = [open(p, 'rb').read() for p in sys.argv[1:]]\n"
                  "subprocess.run(['mount', '-t', 'tmpfs', 'tmpfs', '/tmp'], check=True)\n"
                  "os.mkdir('/tmp/work')\n"
                  "paths = ['/tmp/work/binfmt-bypass-interpreter']\n"
                  "paths += ['/tmp/work/%d.AppImage' % i for i in range(len(blobs) - 1)]\n"
                  "for path, blob in zip(paths, blobs):\n"
                  "    open(path, 'wb').write(blob)\n"
                  "    os.chmod(path, 0o755)\n"
                  "results = []\n"
                  "for appimage in paths[1:]:\n"
                  "    done = subprocess.run([paths[0], appimage], capture_output=True, text=True)\n"
                  "    preload = [l for l in done.stdout.splitlines() if l.startswith('LD_PRELOAD=')]\n"
                  "    results.append({'status': done.returncode, 'preload': preload,\n"
                  "                    'warned': 'could not find preload library' in done.stderr,\n"
                  "                    'files': sorted(n for n in os.listdir('/tmp') if n != 'work')})\n"
                  "print(json.dumps(results))\n")
        done = subprocess.run(ns + [sys.executable, "-c", script, INTERPRETER, self.appimages["static64"],
                                    self.appimages["dyn64"]],
                              env=bt.clean_env(SKIFFMATE_DISABLE="1"), stdout=subprocess.PIPE, text=True, timeout=120,
                              check=True)
        static, dynamic = json.loads(done.stdout)
        self.assertEqual(static, {"status": 0, "preload": ["LD_PRELOAD=<unset>"], "warned": False, "files": []})
        self.assertEqual((dynamic["status"], dynamic["warned"], dynamic["files"]), (0, True, []))
        self.assertRegex(dynamic["preload"][0][len("LD_PRELOAD="):], TEMP_NAME)

if __name__ == "__main__":
    bt.run_i386_through_qemu_where_needed()
    unittest.main()
