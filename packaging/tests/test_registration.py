"""Registration with the system, as installed into a temporary prefix: the desktop entries pass
desktop-file-validate, the binfmt.d lines register in a private binfmt_misc instance and send a
plainly executed AppImage to /usr/bin/Skiffmate, and skiffmate-binfmt registers, reports and
unregisters, also beside a competing handler."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

# the list of languages, read as the build reads it
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "i18n"))
import catalogues  # noqa: E402

SKIP = 77
INSIDE = "--inside-private-namespace"
BUILD_DIR = os.environ["SKIFFMATE_BUILD_DIR"]
BINFMT_MISC = "/proc/sys/fs/binfmt_misc"
PRIVATE_LIBDIR = "lib/x86_64-linux-gnu/skiffmate"
NAMES = ("skiffmate-appimage-type1", "skiffmate-appimage-type2")

# records that it was started, and with what
STUB = "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$LAUNCHER_REPORT\"\nexit 9\n"


def run(argv, **kwargs):
    return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120, **kwargs)


class Registration(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="skiffmate-registration-")
        cls.prefix = os.path.join(cls.tmp, "prefix")
        done = run(["cmake", "--install", BUILD_DIR, "--prefix", cls.prefix])
        assert done.returncode == 0, done.stderr
        cls.binfmt = os.path.join(cls.prefix, PRIVATE_LIBDIR, "skiffmate-binfmt")
        cls.interpreter = os.path.join(cls.prefix, PRIVATE_LIBDIR, "binfmt-bypass-interpreter")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def tearDown(self):
        for name in os.listdir(BINFMT_MISC):
            if name not in ("register", "status"):
                with open(os.path.join(BINFMT_MISC, name), "w") as f:
                    f.write("-1")

    def test_desktop_entries(self):
        applications = os.path.join(self.prefix, "share", "applications")
        for name in ("skiffmate.desktop", "skiffmate-settings.desktop"):
            with self.subTest(entry=name):
                path = os.path.join(applications, name)
                done = run(["desktop-file-validate", path])
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))
                with open(path) as f:
                    text = f.read()
                self.assertIn("Icon=Skiffmate\n", text)
                launcher = os.path.join(self.prefix, "bin", "Skiffmate")
                if name == "skiffmate.desktop":
                    self.assertIn("Exec=%s %%f\n" % launcher, text)
                    self.assertIn("NoDisplay=true\n", text)
                    self.assertIn("MimeType=application/vnd.appimage;application/x-iso9660-appimage;\n", text)
                else:
                    self.assertIn("Exec=%s\n" % launcher, text)
                    self.assertNotIn("NoDisplay", text)
                keys = set(re.findall(r"^([A-Za-z]+\[[A-Za-z_@]+\])=.+$", text, re.MULTILINE))
                for language in catalogues.read_languages()[0]:
                    for key in ("Name", "GenericName", "Comment", "Keywords"):
                        self.assertIn("%s[%s]" % (key, language), keys)
        self.assertTrue(os.path.isfile(os.path.join(self.prefix, "share/icons/hicolor/scalable/apps/Skiffmate.svg")))
        self.assertTrue(os.access(os.path.join(self.prefix, PRIVATE_LIBDIR, "remove"), os.X_OK))

    def conf_lines(self):
        with open(os.path.join(self.prefix, "lib", "binfmt.d", "skiffmate.conf")) as f:
            return [line for line in f.read().splitlines() if line and not line.startswith("#")]

    def test_binfmt_d_lines(self):
        lines = self.conf_lines()
        self.assertEqual(len(lines), 2)
        for line, name, kind in zip(lines, NAMES, ("1", "2")):
            with self.subTest(name=name):
                fields = line.split(":")
                self.assertEqual(fields, ["", name, "M", "0", "\\x7fELF\\x00\\x00\\x00\\x00AI\\x0" + kind,
                                          "\\xff\\xff\\xff\\xff\\x00\\x00\\x00\\x00\\xff\\xff\\xff",
                                          self.interpreter, ""])
                with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
                    f.write(line)
                with open(os.path.join(BINFMT_MISC, name)) as f:
                    entry = f.read()
                self.assertIn("interpreter %s\nflags: \noffset 0\n" % self.interpreter, entry)
                self.assertIn("magic 7f454c460000000041490%s\nmask ffffffff00000000ffffff\n" % kind, entry)
        # a plainly executed AppImage reaches the launcher, with its path and arguments
        report = os.path.join(self.tmp, "launcher-report")
        appimage = os.path.join(self.tmp, "plain.AppImage")
        subprocess.run([os.environ["PYTHON3"], os.environ["FIXTURE_MAKE_APPIMAGE"], "--runtime",
                        os.environ["FIXTURE_RUNTIME_STATIC64"], "--output", appimage], check=True)
        os.chmod(appimage, 0o755)
        env = {k: v for k, v in os.environ.items() if k not in ("SKIFFMATE_DISABLE", "SKIFFMATE_LAUNCHED")}
        env["LAUNCHER_REPORT"] = report
        done = run([appimage, "a", "b c"], env=env)
        self.assertEqual(done.returncode, 9, done.stderr)
        with open(report) as f:
            self.assertEqual(f.read().splitlines(), ["/usr/bin/Skiffmate", appimage, "a", "b c"])

    def test_skiffmate_binfmt(self):
        done = run([self.binfmt, "status"])
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout, "".join("%s: not registered\n" % n for n in NAMES) +
                         "no other handler for AppImages is registered\n")

        done = run([self.binfmt, "register"])
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        done = run([self.binfmt, "register"])  # again: replaces its own lines
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        done = run([self.binfmt, "status"])
        self.assertEqual(done.returncode, 0)
        self.assertEqual(done.stdout, "".join("%s: enabled, interpreter %s\n" % (n, self.interpreter) for n in NAMES)
                         + "no other handler for AppImages is registered\n")

        # competing handlers: by magic at offset 8, by extension; one for Windows programs is none
        with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
            f.write(":other-appimage:M:8:AI\\x02::/bin/true:")
        with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
            f.write(":other-extension:E::AppImage::/bin/true:")
        with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
            f.write(":not-appimage:M::MZ::/bin/true:")
        done = run([self.binfmt, "status"])
        self.assertEqual(done.returncode, 0)
        competing = sorted(re.findall(r"another handler for AppImages is registered: (\S+) \(interpreter /bin/true\)",
                                      done.stdout))
        self.assertEqual(competing, ["other-appimage", "other-extension"])
        done = run([self.binfmt, "register"])
        self.assertEqual(done.returncode, 0)
        self.assertEqual(done.stderr.count("[Skiffmate] Warning: another handler for AppImages is registered"), 2)

        done = run([self.binfmt, "unregister"])
        self.assertEqual(done.returncode, 0)
        for name in NAMES:
            self.assertFalse(os.path.exists(os.path.join(BINFMT_MISC, name)))
        self.assertEqual(run([self.binfmt, "bogus"]).returncode, 2)


def prepare():
    done = run(["mount", "-t", "binfmt_misc", "binfmt_misc", BINFMT_MISC])
    if done.returncode != 0:
        print("SKIP: binfmt_misc cannot be mounted in a user namespace here: " + done.stderr.strip())
        sys.exit(SKIP)
    scratch = tempfile.mkdtemp(prefix="skiffmate-usr-bin-")
    upper, work = os.path.join(scratch, "upper"), os.path.join(scratch, "work")
    os.makedirs(upper)
    os.makedirs(work)
    done = run(["mount", "-t", "overlay", "overlay", "-o", "lowerdir=/usr/bin,upperdir=%s,workdir=%s" % (upper, work),
                "/usr/bin"])
    if done.returncode != 0:
        print("SKIP: no overlay over /usr/bin in a private namespace here: " + done.stderr.strip())
        sys.exit(SKIP)
    with open("/usr/bin/Skiffmate", "w") as f:
        f.write(STUB)
    os.chmod("/usr/bin/Skiffmate", 0o755)


if __name__ == "__main__":
    if INSIDE not in sys.argv:
        unshare = shutil.which("unshare")
        ns = [unshare, "--user", "--map-root-user", "--mount"] if unshare else None
        if ns is None or subprocess.run(ns + ["true"], capture_output=True).returncode != 0:
            print("SKIP: no private user and mount namespace here")
            sys.exit(SKIP)
        sys.exit(subprocess.call(ns + [sys.executable, os.path.abspath(__file__), INSIDE] + sys.argv[1:]))
    sys.argv.remove(INSIDE)
    prepare()
    unittest.main()
