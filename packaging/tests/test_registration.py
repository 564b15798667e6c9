"""Registration with the system, as installed into a temporary prefix holding a blank: the
desktop entries and the daemon's unit pass their validators and start the installed programs,
their quoting holds for other special characters too, the binfmt.d lines register in a private
binfmt_misc instance and send a plainly executed AppImage to /usr/bin/Skiffmate, and
skiffmate-binfmt registers, reports and unregisters, also beside a competing handler."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

# the list of languages, read as the build reads it
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "i18n"))
import catalogues  # noqa: E402

SKIP = 77
INSIDE = "--inside-private-namespace"
BUILD_DIR = os.environ["SKIFFMATE_BUILD_DIR"]
SOURCE_DIR = os.environ["SKIFFMATE_SOURCE_DIR"]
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
        # a blank in the prefix: every file naming an installed program must quote it
        cls.prefix = os.path.join(cls.tmp, "install prefix")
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

    def started_program(self, start, program):
        """What start() made of program: the path and arguments a recording stand-in put in
        its place received."""
        report = os.path.join(self.tmp, "started")
        if os.path.exists(report):
            os.unlink(report)
        real = program + ".real"
        os.rename(program, real)
        try:
            with open(program, "w") as f:
                f.write(STUB)
            os.chmod(program, 0o755)
            done = start(dict(os.environ, LAUNCHER_REPORT=report))
            self.assertEqual(done.returncode, 0, done.stderr)
            deadline = time.monotonic() + 10
            while not os.path.exists(report) and time.monotonic() < deadline:
                time.sleep(0.05)
            with open(report) as f:
                return f.read().splitlines()
        finally:
            os.replace(real, program)

    def gio_launch(self, entry, program, *files):
        return self.started_program(lambda env: run(["gio", "launch", entry] + list(files), env=env), program)

    def systemd_verify(self, unit):
        runtime = tempfile.mkdtemp(dir=self.tmp)
        return run(["systemd-analyze", "verify", "--man=no", "--user", unit],
                   env=dict(os.environ, XDG_RUNTIME_DIR=runtime))

    def test_desktop_entries(self):
        applications = os.path.join(self.prefix, "share", "applications")
        launcher = os.path.join(self.prefix, "bin", "Skiffmate")
        for name in ("skiffmate.desktop", "skiffmate-settings.desktop"):
            with self.subTest(entry=name):
                path = os.path.join(applications, name)
                done = run(["desktop-file-validate", path])
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))
                with open(path) as f:
                    text = f.read()
                self.assertIn("Icon=Skiffmate\n", text)
                if name == "skiffmate.desktop":
                    self.assertIn('Exec="%s" %%f\n' % launcher, text)
                    self.assertIn("NoDisplay=true\n", text)
                    self.assertIn("MimeType=application/vnd.appimage;application/x-iso9660-appimage;\n", text)
                    # a file manager opening an AppImage whose name has blanks too
                    opened = os.path.join(self.tmp, "My App.AppImage")
                    self.assertEqual(self.gio_launch(path, launcher, opened), [launcher, opened])
                else:
                    self.assertIn('Exec="%s"\n' % launcher, text)
                    self.assertNotIn("NoDisplay", text)
                    self.assertEqual(self.gio_launch(path, launcher), [launcher])
                keys = set(re.findall(r"^([A-Za-z]+\[[A-Za-z_@]+\])=.+$", text, re.MULTILINE))
                for language in catalogues.read_languages()[0]:
                    for key in ("Name", "GenericName", "Comment", "Keywords"):
                        self.assertIn("%s[%s]" % (key, language), keys)
        self.assertTrue(os.path.isfile(os.path.join(self.prefix, "share/icons/hicolor/scalable/apps/Skiffmate.svg")))
        self.assertTrue(os.access(os.path.join(self.prefix, PRIVATE_LIBDIR, "remove"), os.X_OK))

    def test_daemon_start_files(self):
        daemon = os.path.join(self.prefix, "bin", "skiffmated")
        autostart = os.path.join(self.prefix, "etc", "xdg", "autostart", "skiffmated.desktop")
        done = run(["desktop-file-validate", autostart])
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))
        self.assertEqual(self.gio_launch(autostart, daemon), [daemon])
        unit = os.path.join(self.prefix, "lib", "systemd", "user", "skiffmated.service")
        with open(unit) as f:
            self.assertIn('ExecStart="%s"\n' % daemon, f.read())
        done = self.systemd_verify(unit)
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))

    def test_exec_quoting_rules(self):
        # the quoting helpers with each character either reader treats specially, in a
        # directory name: the desktop entry validates and starts that program; the unit
        # verifies (systemd-analyze checks that its program exists), or, for the characters
        # systemd never accepts in a program path, the install step refuses it
        script = os.path.join(self.tmp, "quote.cmake")
        with open(script, "w") as f:
            f.write('include("%s/cmake/SkiffmateExecQuoting.cmake")\n'
                    'skiffmate_desktop_exec_program(exec "${PROGRAM}")\n'
                    'file(WRITE "${OUT}.desktop" "[Desktop Entry]\\nType=Application\\nName=Probe\\n'
                    'Exec=${exec} %%f\\n")\n'
                    'skiffmate_systemd_exec_program(exec_start "${PROGRAM}")\n'
                    'file(WRITE "${OUT}.service" "[Unit]\\nDescription=Probe\\n\\n[Service]\\n'
                    'ExecStart=${exec_start} --flag\\n")\n' % SOURCE_DIR)
        # (directory name, a unit can start it)
        cases = [("plain", True), ("two words", True), ("dollar$HOME", True), ("back`quote", True),
                 ("semi;colon", True), ("hash#mark", True), ("tilde~", True), ("per%cent", True),
                 ('double"quote', False), ("single'quote", False), ("back\\slash", False), ("tab\tstop", False)]
        for index, (name, unit) in enumerate(cases):
            with self.subTest(directory=name):
                directory = os.path.join(self.tmp, "quoting", name)
                os.makedirs(directory)
                program = os.path.join(directory, "program")
                open(program, "w").close()
                os.chmod(program, 0o755)
                out = os.path.join(self.tmp, "quoting", "probe%d" % index)
                done = run(["cmake", "-DPROGRAM=" + program, "-DOUT=" + out, "-P", script])
                self.assertEqual(done.returncode != 0, not unit, done.stderr)
                if not unit:
                    self.assertIn("systemd cannot start a program whose path holds quotes", done.stderr)
                done = run(["desktop-file-validate", out + ".desktop"])
                self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))
                # GIO refuses a program path holding "%" however it is written
                if "%" not in name:
                    self.assertEqual(self.gio_launch(out + ".desktop", program, "/a file"), [program, "/a file"])
                if unit:
                    done = self.systemd_verify(out + ".service")
                    self.assertEqual((done.returncode, done.stdout, done.stderr), (0, "", ""))
                else:
                    self.assertFalse(os.path.exists(out + ".service"))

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
                         "no other handler for AppImages is registered\n" +
                         "".join("AppImages of type %s are run by no handler, not by Skiffmate\n" % n[-1]
                                 for n in NAMES))

        done = run([self.binfmt, "register"])
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        done = run([self.binfmt, "register"])  # again: replaces its own lines
        self.assertEqual((done.returncode, done.stderr), (0, ""))
        done = run([self.binfmt, "status"])
        self.assertEqual(done.returncode, 0)
        self.assertEqual(done.stdout, "".join("%s: enabled, interpreter %s\n" % (n, self.interpreter) for n in NAMES)
                         + "no other handler for AppImages is registered\n"
                         + "".join("AppImages of type %s are run by %s\n" % (n[-1], n) for n in NAMES))

        # competing handlers: by magic at offset 8, by extension; one for Windows programs is none
        with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
            f.write(":other-appimage:M:8:AI\\x02::/bin/true:")
        with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
            f.write(":other-extension:E::AppImage::/bin/true:")
        with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
            f.write(":not-appimage:M::MZ::/bin/true:")
        done = run([self.binfmt, "status"])
        # registered after Skiffmate's, the extension handler takes both types
        self.assertEqual(done.returncode, 1)
        self.assertIn("AppImages of type 2 are run by other-extension (interpreter /bin/true), not by Skiffmate\n",
                      done.stdout)
        competing = sorted(re.findall(r"another handler for AppImages is registered: (\S+) \(interpreter /bin/true\)",
                                      done.stdout))
        self.assertEqual(competing, ["other-appimage", "other-extension"])
        done = run([self.binfmt, "register"])
        self.assertEqual(done.returncode, 0)
        self.assertEqual(done.stderr.count("[Skiffmate] Warning: another handler for AppImages is registered"), 2)
        # registered again, Skiffmate's lines are the newest: the kernel tries them first
        done = run([self.binfmt, "status"])
        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertIn("AppImages of type 1 are run by skiffmate-appimage-type1\n", done.stdout)

        done = run([self.binfmt, "unregister"])
        self.assertEqual(done.returncode, 0)
        for name in NAMES:
            self.assertFalse(os.path.exists(os.path.join(BINFMT_MISC, name)))
        self.assertEqual(run([self.binfmt, "bogus"]).returncode, 2)


    def test_handler_the_kernel_uses(self):
        """status names the handler the kernel gives AppImages to, as an AppImage executed
        in the same instance shows: the most recently registered enabled one that matches."""
        report = os.path.join(self.tmp, "competitor-report")
        competitor = os.path.join(self.tmp, "competitor")
        with open(competitor, "w") as f:
            f.write("#!/bin/sh\necho competitor > '%s'\n" % report)
        os.chmod(competitor, 0o755)
        by_magic = ":other-appimage:M:8:AI\\x02::%s:" % competitor
        unrelated = ":not-appimage:M::MZ::%s:" % competitor
        appimage = os.path.join(self.tmp, "kernel-choice.AppImage")
        subprocess.run([os.environ["PYTHON3"], os.environ["FIXTURE_MAKE_APPIMAGE"], "--runtime",
                        os.environ["FIXTURE_RUNTIME_STATIC64"], "--output", appimage], check=True)
        os.chmod(appimage, 0o755)
        ours_first = [self.binfmt, by_magic]
        # (case, what happens in order, exit status, who runs type 2)
        cases = [
            ("Skiffmate's alone", [self.binfmt], 0, "skiffmate-appimage-type2"),
            ("another registered after", ours_first, 1, "other-appimage"),
            ("another registered before", [by_magic, self.binfmt], 0, "skiffmate-appimage-type2"),
            ("another after, disabled", ours_first + ["0>other-appimage"], 0, "skiffmate-appimage-type2"),
            ("an unrelated one after", [self.binfmt, unrelated], 0, "skiffmate-appimage-type2"),
            ("binfmt_misc disabled", [self.binfmt, "0>status"], 1, None),
        ]
        for case, steps, status, runner in cases:
            with self.subTest(case):
                self.tearDown()
                for step in steps:
                    if step == self.binfmt:
                        self.assertEqual(run([self.binfmt, "register"]).returncode, 0)
                    elif ">" in step:
                        value, name = step.split(">")
                        with open(os.path.join(BINFMT_MISC, name), "w") as f:
                            f.write(value)
                    else:
                        with open(os.path.join(BINFMT_MISC, "register"), "w") as f:
                            f.write(step)
                done = run([self.binfmt, "status"])
                with open(os.path.join(BINFMT_MISC, "status"), "w") as f:
                    f.write("1")
                self.assertEqual(done.returncode, status, done.stdout)
                if runner is None:
                    self.assertIn("AppImages of type 2 are run by no handler, not by Skiffmate\n", done.stdout)
                    continue
                line = re.search(r"AppImages of type 2 are run by (\S+)(.*)\n", done.stdout)
                self.assertEqual(line.group(1), runner, done.stdout)
                self.assertEqual(line.group(2) == "", runner.startswith("skiffmate-"))
                # the kernel agrees: the competitor or Skiffmate's interpreter (and its launcher) runs
                if os.path.exists(report):
                    os.unlink(report)
                env = {k: v for k, v in os.environ.items() if k not in ("SKIFFMATE_DISABLE", "SKIFFMATE_LAUNCHED")}
                env["LAUNCHER_REPORT"] = os.path.join(self.tmp, "launcher-report")
                ran = run([appimage], env=env)
                self.assertEqual(os.path.exists(report), runner == "other-appimage", ran.stderr)
                self.assertEqual(ran.returncode, 0 if runner == "other-appimage" else 9, ran.stderr)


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
