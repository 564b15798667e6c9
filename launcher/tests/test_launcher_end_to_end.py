"""The launcher end to end: fixture AppImages executed plainly in a private namespace whose
binfmt_misc instance has the interpreter registered by skiffmate-binfmt and whose
/usr/bin/Skiffmate is the built launcher; the dialog is answered by the window probe."""
import hashlib
import os
import re
import socket
import stat
import subprocess
import sys
import tempfile
import threading

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import launcher_testing as lt  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures"))
import fixture_runtimes  # noqa: E402
from signing_keys import GnupgHome  # noqa: E402

ARGS = ["one", "", "two words", "-style", "--list-env", "--exit=7"]

# the configuration file a first start writes
DEFAULT_CONFIG = ("[Skiffmate]\n# ask_to_move = true\n# destination = ~/Applications\n# enable_daemon = true\n\n\n"
                  "[skiffmated]\n# additional_directories_to_watch = ~/otherApplications:/even/more/applications\n"
                  "# monitor_mounted_filesystems = false\n")


class LauncherEndToEnd(lt.TempDirTestCase):
    def execute(self, home, path, args=ARGS, cwd=None, **env):
        """Executes the AppImage plainly, as a user or program would."""
        return lt.run([path] + list(args), env=home.env(**env), cwd=cwd)

    def assert_ran(self, home, done, argv0, args=ARGS, status=7):
        report = lt.report_values(home.fixture_report)
        self.assertIsNotNone(report, done.stderr.decode())
        self.assertEqual(done.returncode, status, done.stderr.decode())
        self.assertEqual(report["argv"], [argv0] + list(args))
        environment = {k[4:].partition("=")[0] for k in report if k.startswith("env:")}
        # nothing of the launcher's run reaches the application: later AppImages it starts go
        # through the launcher again
        for name in ("SKIFFMATE_LAUNCHED", "SKIFFMATE_DISABLE", "LD_PRELOAD", "QT_XCB_GL_INTEGRATION"):
            # a user's own choice of OpenGL integration (the sanitized runs set one) is kept
            if name not in os.environ:
                self.assertNotIn(name, environment)
        self.assertEqual(report["TARGET_APPIMAGE"], os.path.realpath(argv0 if os.path.isabs(argv0)
                                                                       else os.path.join(done.cwd, argv0)))
        return report

    def assert_not_ran(self, home):
        self.assertFalse(os.path.exists(home.fixture_report))

    def dialog(self, home):
        windows = home.windows()
        self.assertEqual([w["class"] for w in windows], ["LauncherDialog"], windows)
        return windows[0]

    def test_answers_of_the_dialog(self):
        # (answer, exit status, integrated afterwards)
        cases = [("integrateButton", 7, True), ("runOnceButton", 7, False), ("cancelButton", 0, False),
                 ("close", 0, False)]
        for answer, status, integrated in cases:
            with self.subTest(answer=answer):
                home = self.new_home()
                appimage = lt.make_appimage(os.path.join(home.path, "Fixture.AppImage"), version="2.5")
                done = self.execute(home, appimage, answers=[answer], screenshots="launcher-" + answer)
                done.cwd = None
                self.assertEqual(done.returncode, status, done.stderr.decode())
                dialog = self.dialog(home)
                self.assertEqual(dialog["labels"]["nameLabel"], "Fixture")
                self.assertEqual(dialog["labels"]["versionLabel"], "Version 2.5")
                self.assertTrue(dialog["labels"]["iconLabel.hasPixmap"])
                moved = os.listdir(home.destination) if os.path.isdir(home.destination) else []
                if integrated:
                    self.assertEqual(len(moved), 1)
                    target = os.path.join(home.destination, moved[0])
                    self.assertEqual(dialog["labels"]["destinationLabel"], target)
                    self.assertFalse(os.path.exists(appimage))
                    self.assertTrue(os.stat(target).st_mode & stat.S_IXUSR)
                    self.assertEqual(len(home.desktop_entries()), 1)
                    self.assert_ran(home, done, target)
                    # integrated now: the next run asks nothing
                    os.unlink(home.fixture_report)
                    again = self.execute(home, target, answers=["cancelButton"], probe=False)
                    again.cwd = None
                    self.assert_ran(home, again, target)
                    self.assertEqual(len(home.windows()), 1)
                else:
                    self.assertEqual(moved, [])
                    self.assertTrue(os.path.exists(appimage))
                    self.assertEqual(home.desktop_entries(), [])
                    if status == 7:
                        self.assert_ran(home, done, appimage)
                    else:
                        self.assert_not_ran(home)

    def test_signature_state_in_the_question(self):
        # The state is filled in after the window is shown, on a thread of its own: the window
        # keeps its size, and a check still reading when the user answers is stopped and
        # leaves no GnuPG home behind.
        keys = GnupgHome(self.tmp, names=("A",))
        self.addCleanup(keys.stop)
        fingerprint = keys.keys["A"]

        def tampered(path):
            # one byte of the image's padding at the end, which the signature covers
            with open(path, "r+b") as f:
                f.seek(-1, os.SEEK_END)
                self.assertEqual(f.read(1), b"\0")
                f.seek(-1, os.SEEK_END)
                f.write(b"\1")

        def grown(path):
            # 4 GiB of hole appended: the check reads for seconds, the user answers at once
            os.truncate(path, os.path.getsize(path) + (4 << 30))

        # (name, signed, change, answer steps, label at the end)
        cases = [
            ("signed", True, None, "wait:signatureLabel=Signature: signed", "Signature: signed by " + fingerprint),
            ("unsigned", False, None, "wait:signatureLabel=Signature: unsigned", "Signature: unsigned"),
            ("tampered", True, tampered, "wait:signatureLabel=Signature: signature invalid",
             "Signature: signature invalid"),
            ("answered while checking", True, grown, "", "Signature: checking..."),
        ]
        for name, signed, change, wait, final in cases:
            with self.subTest(name):
                home = self.new_home()
                tmpdir = os.path.join(home.path, "tmp")
                os.makedirs(tmpdir)
                appimage = lt.make_appimage(os.path.join(home.path, "Fixture.AppImage"),
                                            extra_arguments=keys.signing("A") if signed else ())
                if change:
                    change(appimage)
                steps = "|".join(step for step in (wait, "record", "shot:signature", "cancelButton") if step)
                done = self.execute(home, appimage, answers=[steps], screenshots="launcher-signature-" +
                                    name.replace(" ", "-"), TMPDIR=tmpdir)
                self.assertEqual(done.returncode, 0, done.stderr.decode())
                [shown, answered] = home.windows()
                self.assertEqual(shown["class"], "LauncherDialog")
                self.assertIn(shown["labels"]["signatureLabel"], ("Signature: checking...", final))
                self.assertEqual(answered["labels"]["signatureLabel"], final)
                # no jump in size when the line is filled in, and nothing of it cut off
                self.assertEqual(answered["size"], shown["size"])
                self.assertEqual(answered["cut"], [], answered)
                self.assertEqual(os.listdir(tmpdir), [])
                self.assert_not_ran(home)

    def test_first_paint_reads_nothing_in_proportion_to_the_appimage(self):
        # The integrated name's digest of an AppImage that stores none is computed from the
        # whole file, the signature is checked over it: both only after the window's first paint.
        # A hole of 512 MiB at the end makes any earlier reading of the whole file show in the
        # bytes the process had read when the paint began.
        home = self.new_home()
        appimage = lt.make_appimage(os.path.join(home.path, "Fixture.AppImage"))
        os.truncate(appimage, os.path.getsize(appimage) + (512 << 20))
        stored = lt.make_appimage(os.path.join(home.path, "Stored.AppImage"),
                                  extra_arguments=["--digest-md5", "0123456789abcdef0123456789abcdef"])
        os.truncate(stored, os.path.getsize(stored) + (512 << 20))
        pending = os.path.join(home.destination, "Fixture_\u2026.AppImage")
        named = re.escape(home.destination) + r"/Fixture_[0-9a-f]{32}\.AppImage"
        # (case, AppImage, answer, exit status); the last integrates under the name the second saw
        cases = [
            ("answered at once", appimage, "cancelButton", 0),
            ("name filled in", appimage, "waitgone:destinationLabel=\u2026|record|shot:named|cancelButton", 0),
            ("stored digest", stored, "cancelButton", 0),
            ("integrated at once", appimage, "integrateButton", 7),
        ]
        names = []
        for case, path, answer, status in cases:
            with self.subTest(case):
                for report in (home.probe_report, home.fixture_report):
                    if os.path.exists(report):
                        os.unlink(report)
                done = self.execute(home, path, answers=[answer],
                                    screenshots="launcher-digest-" + case.replace(" ", "-"))
                done.cwd = None
                self.assertEqual(done.returncode, status, done.stderr.decode())
                shown, *later = home.windows()
                self.assertLess(shown["readBeforePaint"], 64 << 20, shown)
                label = shown["labels"]["destinationLabel"]
                if path == stored:
                    self.assertEqual(label, os.path.join(home.destination,
                                                         "Stored_0123456789abcdef0123456789abcdef.AppImage"))
                else:
                    self.assertTrue(label == pending or re.fullmatch(named, label), label)
                if later:
                    # the name filled in where room was kept for it: nothing moved, nothing cut
                    self.assertRegex(later[0]["labels"]["destinationLabel"], "^%s$" % named)
                    self.assertEqual(later[0]["size"], shown["size"])
                    self.assertEqual(later[0]["cut"], [], later[0])
                    names.append(later[0]["labels"]["destinationLabel"])
                if status == 7:
                    # "Integrate and run" waited for the name the window was going to show
                    self.assertEqual(os.listdir(home.destination), [os.path.basename(names[0])])
                    self.assert_ran(home, done, names[0])
                else:
                    self.assert_not_ran(home)

    def test_first_start_writes_the_configuration(self):
        home = self.new_home()
        appimage = lt.make_appimage(os.path.join(home.path, "a.AppImage"))
        self.assertFalse(os.path.exists(home.config_file))
        done = self.execute(home, appimage, answers=["cancelButton"])
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        with open(home.config_file) as f:
            self.assertEqual(f.read(), DEFAULT_CONFIG)

    def test_runs_without_question(self):
        # Each no-question case runs the AppImage without loading Qt, libappimage or the
        # integration library in any program of the run; the dynamically linked runtime shows
        # that the trace sees what is loaded.
        def in_destination(home):
            os.makedirs(home.destination)
            return os.path.join(home.destination, "a.AppImage"), {}

        def in_watched_directory(home):
            watched = os.path.join(home.path, "watched")
            os.makedirs(watched)
            home.write_config("[skiffmated]\nadditional_directories_to_watch = /nonexistent:%s\n" % watched)
            return os.path.join(watched, "a.AppImage"), {}

        def in_configured_destination(home):
            elsewhere = os.path.join(home.path, "elsewhere")
            os.makedirs(elsewhere)
            home.write_config("[Skiffmate]\ndestination = %s\n" % elsewhere)
            return os.path.join(elsewhere, "a.AppImage"), {}

        def in_destination_through_a_link(home):
            real = os.path.join(home.path, "real")
            os.makedirs(real)
            os.symlink(real, os.path.join(home.path, "link"))
            home.write_config("[Skiffmate]\ndestination = ~/link/\n")
            return os.path.join(real, "a.AppImage"), {}

        def integrated(home):
            # an entry by libappimage's naming rule: "appimagekit_" and the MD5 of the file URI
            path = os.path.join(home.path, "a.AppImage")
            entries = os.path.join(home.data, "applications")
            os.makedirs(entries)
            digest = hashlib.md5(("file://" + path).encode()).hexdigest()
            open(os.path.join(entries, "appimagekit_%s-a.desktop" % digest), "w").close()
            return path, {}

        def not_asked(home):
            home.write_config("[Skiffmate]\nask_to_move = false\n")
            return os.path.join(home.path, "a.AppImage"), {}

        def headless(home):
            return os.path.join(home.path, "a.AppImage"), {"headless": True}

        def no_display(home):
            return os.path.join(home.path, "a.AppImage"), {"DISPLAY": None}

        def no_server_on_display(home):
            return os.path.join(home.path, "a.AppImage"), {"DISPLAY": ":99"}

        for case in (in_destination, in_watched_directory, in_configured_destination, in_destination_through_a_link,
                     integrated, not_asked, headless, no_display, no_server_on_display):
            with self.subTest(case=case.__name__):
                home = self.new_home()
                path, env = case(home)
                lt.make_appimage(path, runtime="dyn64")
                done, libraries = lt.run_traced([path] + ARGS, home.env(probe=False, **env),
                                                os.path.join(home.path, "trace"))
                done.cwd = None
                self.assert_ran(home, done, path)
                self.assertIn("libc.so.6", libraries)
                self.assertEqual(lt.windowed_libraries(libraries), [])
                self.assertEqual(home.desktop_entries(), [e for e in home.desktop_entries() if case is integrated])
                self.assertTrue(os.path.exists(path))

    def test_configuration_file_that_is_no_regular_file(self):
        # a FIFO in the configuration file's place holds neither the launcher nor the windowed
        # part: the defaults apply (a question, or none where none is asked), with a warning
        for mode, answers in (("headless", None), ("question", ["runOnceButton"])):
            with self.subTest(mode=mode):
                home = self.new_home()
                os.makedirs(home.config)
                os.mkfifo(home.config_file)
                path = lt.make_appimage(os.path.join(home.path, "a.AppImage"))
                done = self.execute(home, path, answers=answers, headless=mode == "headless",
                                    probe=mode == "question")
                done.cwd = None
                self.assert_ran(home, done, path)
                self.assertIn(b"[Skiffmate] Warning: the configuration file %s is not a regular file"
                              % home.config_file.encode(), done.stderr)
                self.assertEqual(len(home.windows()), 0 if mode == "headless" else 1)

    def test_question_needs_the_windowed_part(self):
        # the counterpart of the trace above: the question loads Qt, so the trace would see it;
        # but no libappimage (the name and icon come from the updater's image reader), no
        # OpenGL stack (the window is plain widgets) and no xhost (the display is checked in
        # the process)
        home = self.new_home()
        marker = os.path.join(home.path, "xhost-started")
        with open(os.path.join(home.bin, "xhost"), "w") as f:
            f.write("#!/bin/sh\ntouch '%s'\n" % marker)
        os.chmod(os.path.join(home.bin, "xhost"), 0o755)
        path = lt.make_appimage(os.path.join(home.path, "q.AppImage"), runtime="dyn64", version="4.2")
        done, libraries = lt.run_traced([path] + ARGS, home.env(answers=["runOnceButton"]),
                                        os.path.join(home.path, "trace"))
        done.cwd = None
        self.assert_ran(home, done, path)
        dialog = self.dialog(home)
        self.assertEqual((dialog["labels"]["nameLabel"], dialog["labels"]["versionLabel"]), ("Fixture", "Version 4.2"))
        self.assertTrue(dialog["labels"]["iconLabel.hasPixmap"])
        self.assertIn("libQt5Widgets.so.5", libraries)
        self.assertEqual(sorted(n for n in libraries if re.match(r"(skiffmate-)?libappimage\.so", n)), [])
        # Qt Gui itself links the OpenGL dispatch libraries; the driver (Mesa's GLX, a DRI
        # driver, LLVM) is what the platform loads for OpenGL
        self.assertEqual(sorted(n for n in libraries if re.match(r"libGLX_|libEGL_|libLLVM|\w+_dri\.so", n)), [])
        self.assertFalse(os.path.exists(marker))

    def test_display_that_refuses_the_connection(self):
        # An X socket that listens but closes every connection: the launcher cannot tell it
        # from a display, the windowed part can (as xhost could, and Qt would abort on it), so
        # the AppImage runs without a question, as headless.
        server = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        for number in range(4900, 5000):
            try:
                server.bind("\0/tmp/.X11-unix/X%d" % number)
                break
            except OSError:
                continue
        else:
            self.skipTest("no free abstract X socket name")
        server.listen(8)
        stopped = threading.Event()

        def refuse():
            while not stopped.is_set():
                try:
                    connection, _ = server.accept()
                except OSError:
                    return
                connection.close()

        thread = threading.Thread(target=refuse, daemon=True)
        thread.start()
        try:
            home = self.new_home()
            path = lt.make_appimage(os.path.join(home.path, "r.AppImage"))
            done = self.execute(home, path, answers=["cancelButton"], DISPLAY=":%d" % number)
            done.cwd = None
            self.assert_ran(home, done, path)
            self.assertEqual(home.windows(), [])
        finally:
            stopped.set()
            server.shutdown(socket.SHUT_RDWR)
            server.close()

    def test_arguments_reach_the_appimage_unchanged(self):
        # Words that Qt would take as its own options, and bytes of every kind, reach the
        # AppImage in order, with and without a display and whether or not a window is shown;
        # its exit status is kept; the question window is not changed by them.
        qss = "x.qss"
        table = [["-platform", "bogus"], ["-platform", "xcb"], ["-display", ":40"], ["-style", "fusion"],
                 ["-reverse"], ["-qwindowtitle", "x"], ["-geometry", "10x10"], ["-stylesheet", qss], ["--help"],
                 ["--version"], ["-"], ["--"], [""], [" ", "  a  b "], ["line\nbreak"],
                 [os.fsdecode(b"\xff\xfe-not-utf-8")], ["-platform", "bogus", "--exit=5"]]
        for args in table:
            status = 5 if "--exit=5" in args else 0
            for mode in ("question", "integrated", "headless"):
                with self.subTest(args=args, mode=mode):
                    home = self.new_home()
                    with open(os.path.join(home.path, qss), "w") as f:
                        f.write("QWidget { background: red; }")
                    if mode == "integrated":
                        os.makedirs(home.destination)
                        path = lt.make_appimage(os.path.join(home.destination, "a.AppImage"))
                    else:
                        path = lt.make_appimage(os.path.join(home.path, "a.AppImage"))
                    env = home.env(answers=["runOnceButton"], headless=mode == "headless",
                                   probe=mode == "question")
                    done = lt.run([path] + args, env=env, cwd=home.path)
                    self.assertEqual(done.returncode, status, done.stderr.decode(errors="replace"))
                    # the report's argument lines, compared as bytes (a line break in an
                    # argument continues its line)
                    with open(home.fixture_report, "rb") as f:
                        report = f.read()
                    argv = [path] + args
                    expected = b"argc=%d\n" % len(argv) + b"".join(
                        b"argv[%d]=%s\n" % (i, os.fsencode(a)) for i, a in enumerate(argv))
                    self.assertEqual(report.split(b"\n", 1)[1][:len(expected)], expected)
                    windows = home.windows()
                    if mode == "question":
                        self.assertEqual([w["class"] for w in windows], ["LauncherDialog"])
                        self.assertEqual(windows[0]["title"], "Run AppImage")
                        self.assertEqual(windows[0]["labels"]["nameLabel"], "Fixture")
                    else:
                        self.assertEqual(windows, [])

    def test_kinds_of_appimages(self):
        # (runtime, type, how it is given)
        cases = [("static64", 2, "absolute"), ("dyn64", 2, "absolute"), ("dyn64", 1, "absolute"),
                 ("dyn64", 1, "relative"), ("static64", 2, "relative"), ("static64", 2, "./relative")]
        for runtime, appimage_type, given in cases:
            with self.subTest(runtime=runtime, type=appimage_type, given=given):
                home = self.new_home()
                appimage = lt.make_appimage(os.path.join(home.path, "k.AppImage"), runtime, appimage_type)
                path = {"absolute": appimage, "relative": "k.AppImage", "./relative": "./k.AppImage"}[given]
                # a bare relative name is not looked up on PATH when it is given to the launcher
                argv = [lt.LAUNCHER, path] if given == "relative" else [path]
                done = lt.run(argv + ARGS, env=home.env(answers=["runOnceButton"]), cwd=home.path)
                done.cwd = home.path
                report = self.assert_ran(home, done, path)
                self.assertEqual(report["LD_PRELOAD"] != "<unset>", runtime.startswith("dyn"))
                self.assertEqual(report["readlink"] if runtime.startswith("dyn") else appimage,
                                 os.path.realpath(appimage))

    def test_not_executable_appimage_from_a_file_manager(self):
        # file managers start "Skiffmate %f"; the AppImage need not be executable
        for answer in ("runOnceButton", "integrateButton"):
            with self.subTest(answer=answer):
                home = self.new_home()
                appimage = lt.make_appimage(os.path.join(home.path, "n.AppImage"), mode=0o644)
                done = lt.run([lt.LAUNCHER, appimage] + ARGS, env=home.env(answers=[answer]))
                done.cwd = None
                if answer == "runOnceButton":
                    self.assert_ran(home, done, appimage)
                    self.assertEqual(stat.S_IMODE(os.stat(appimage).st_mode), 0o644)
                else:
                    target = os.path.join(home.destination, os.listdir(home.destination)[0])
                    self.assert_ran(home, done, target)
                    self.assertTrue(os.stat(target).st_mode & stat.S_IXUSR)

    def test_files_that_cannot_be_run(self):
        home = self.new_home()
        fifo = os.path.join(home.path, "fifo.AppImage")
        os.mkfifo(fifo)
        directory = os.path.join(home.path, "dir.AppImage")
        os.mkdir(directory)
        text = os.path.join(home.path, "text.AppImage")
        with open(text, "w") as f:
            f.write("#!/bin/sh\necho not an AppImage\n")
        elf = os.path.join(home.path, "plain-elf")
        with open(elf, "wb") as f, open(lt.required_env("FIXTURE_RUNTIME_STATIC64"), "rb") as runtime:
            f.write(runtime.read())
        cases = [(fifo, "Not a regular file: " + fifo), (directory, "Not a regular file: " + directory),
                 (text, "Not an AppImage: " + text), (elf, "Not an AppImage: " + elf),
                 (os.path.join(home.path, "missing"), "Cannot open %s: No such file or directory"
                  % os.path.join(home.path, "missing"))]
        for path, message in cases:
            with self.subTest(path=os.path.basename(path), headless=True):
                done = lt.run([lt.LAUNCHER, path], env=home.env(headless=True))
                self.assertEqual(done.returncode, 1)
                self.assertEqual(done.stderr.decode(), "Error: %s\n" % message)
                self.assert_not_ran(home)
        with self.subTest(path="fifo", headless=False):
            done = lt.run([lt.LAUNCHER, fifo], env=home.env(answers=["OK"], screenshots="launcher-error"))
            self.assertEqual(done.returncode, 1)
            box = home.windows()[-1]
            self.assertEqual((box["class"], box["title"], box["text"]), ("QMessageBox", "Error",
                                                                        "Not a regular file: " + fifo))

    def test_32bit_appimage_where_the_system_runs_no_32bit_programs(self):
        home = self.new_home()
        appimage = lt.make_appimage(os.path.join(home.path, "Old.AppImage"), runtime="dyn32")
        message = "%s is a 32-bit AppImage, and this system cannot run 32-bit programs." % appimage
        # this machine: the expectation follows what it does with i386 programs
        with self.subTest(where="this machine"):
            done = lt.run([lt.LAUNCHER, appimage, "--exit=7"], env=home.env(headless=True))
            if fixture_runtimes.i386_unavailable() is None:
                self.assertEqual(done.returncode, 7, done.stderr.decode())
            else:
                self.assertEqual((done.returncode, done.stderr.decode()), (1, "Error: %s\n" % message))
            os.path.exists(home.fixture_report) and os.unlink(home.fixture_report)

        # a system without IA-32 support, as a binfmt_misc instance of a namespace of its own
        # shows it: every i386 program goes to a handler that is no program. Said before
        # anything is asked (the message box shows the same text as files that cannot be run).
        with self.subTest(where="no IA-32 support"):
            results = fixture_runtimes.run_without_i386_support(home.path, [[lt.LAUNCHER, appimage, "--exit=7"]],
                                                                home.env(headless=True))
            self.assertEqual(results, [[1, "Error: %s\n" % message]])
            self.assert_not_ran(home)
            self.assertEqual(home.desktop_entries(), [])

    def test_integrate_and_run_leaves_the_applications_output_alone(self):
        # the application's standard output carries only what it writes itself: libappimage's
        # lines about the icons it extracts and the cache tools' reports stay off it, and show
        # on standard error only with DEBUG set
        for debug in (None, "1"):
            with self.subTest(DEBUG=debug):
                home = self.new_home()
                appimage = lt.make_appimage(os.path.join(home.path, "Fixture.AppImage"))
                done = self.execute(home, appimage, args=["--exit=0"], answers=["integrateButton"],
                                    FIXTURE_REPORT=None, DEBUG=debug)
                self.assertEqual(done.returncode, 0, done.stderr.decode())
                self.assertEqual(len(home.desktop_entries()), 1)
                out = done.stdout.decode()
                self.assertTrue(out.startswith("pid="), out)
                self.assertEqual([line for line in out.splitlines() if not re.match(r"[\w:\[\]]+=", line)], [])
                err = done.stderr.decode()
                if debug:
                    self.assertRegex(err, r"\[libappimage\] Extracting usr/share/icons/\S+ to ")
                else:
                    self.assertNotIn("Extracting", err)
                    self.assertNotIn("does not exist", err)

    def test_failed_integration_offers_a_run(self):
        # a destination that cannot be created: the move and the copy fail, the user is told,
        # then asked whether to run the AppImage once all the same
        for last_answer, status in (("Run once", 7), ("Cancel", 1)):
            with self.subTest(answer=last_answer):
                home = self.new_home()
                home.write_config("[Skiffmate]\ndestination = /proc/no/such/dir\n")
                appimage = lt.make_appimage(os.path.join(home.path, "f.AppImage"))
                done = self.execute(home, appimage,
                                    answers=["integrateButton", "OK", "OK", last_answer])
                done.cwd = None
                windows = home.windows()
                self.assertEqual([w["class"] for w in windows], ["LauncherDialog"] + ["QMessageBox"] * 3)
                self.assertEqual(windows[-1]["text"],
                                 "The AppImage could not be integrated. Do you want to run it once anyway?")
                if status == 7:
                    self.assert_ran(home, done, appimage)
                else:
                    self.assertEqual(done.returncode, 1)
                    self.assert_not_ran(home)
                self.assertTrue(os.path.exists(appimage))

    def test_incomplete_appimage_is_not_offered(self):
        # a download cut off in its file system image: said so, never moved
        home = self.new_home()
        appimage = lt.make_appimage(os.path.join(home.path, "Cut.AppImage"))
        with open(appimage, "r+b") as f:
            f.truncate(os.path.getsize(appimage) - 8192)
        done = self.execute(home, appimage, answers=["OK"], screenshots="launcher-incomplete")
        self.assertEqual(done.returncode, 1, done.stderr.decode())
        windows = home.windows()
        self.assertEqual([(w["class"], w["title"]) for w in windows], [("QMessageBox", "Error")])
        self.assertEqual(windows[0]["text"], "The AppImage %s is incomplete: its file system image does not lie "
                         "within the file, perhaps because the download was cut off." % appimage)
        self.assertTrue(os.path.exists(appimage))
        self.assertFalse(os.path.exists(home.destination) and os.listdir(home.destination))
        self.assert_not_ran(home)

    def test_integration_failing_after_the_move_puts_the_file_back(self):
        home = self.new_home()
        appimage = lt.make_appimage(os.path.join(home.path, "Back.AppImage"))
        # the entry cannot be written: a file where the applications directory belongs
        os.makedirs(home.data)
        with open(os.path.join(home.data, "applications"), "w") as f:
            f.write("not a directory\n")
        done = self.execute(home, appimage, answers=["integrateButton", "OK", "OK", "Cancel"],
                            screenshots="launcher-moved-back")
        self.assertEqual(done.returncode, 1, done.stderr.decode())
        windows = home.windows()
        self.assertEqual([(w["class"], w["title"]) for w in windows],
                         [("LauncherDialog", windows[0]["title"]), ("QMessageBox", "Error"),
                          ("QMessageBox", "Warning"), ("QMessageBox", "Warning")])
        self.assertTrue(windows[1]["text"].startswith("Failed to load desktop file:\n"), windows[1]["text"])
        self.assertEqual(windows[2]["text"],
                         "The AppImage was not integrated and has been moved back to %s." % appimage)
        self.assertTrue(os.path.exists(appimage))
        self.assertEqual(os.listdir(home.destination), [])
        self.assertEqual(home.icons(), [])
        self.assert_not_ran(home)


def prepare():
    lt.mount_private_binfmt_misc()
    done = subprocess.run([lt.required_env("SKIFFMATE_BINFMT"), "register"], stdout=subprocess.PIPE,
                          stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        lt.skip("the private binfmt_misc instance refuses the registration: " + done.stdout.strip())
    lt.install_launcher_as_usr_bin_skiffmate(tempfile.mkdtemp(prefix="skiffmate-usr-bin-"))


if __name__ == "__main__":
    lt.main_in_private_namespace(prepare)
