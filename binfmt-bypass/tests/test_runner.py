"""The interpreter running fixture AppImages end to end.

    test_runner.py direct        calls the interpreter with the AppImage path (always runs)
    test_runner.py binfmt_misc   registers the interpreter in a private binfmt_misc instance
                                 (own user and mount namespace) and executes the AppImages
                                 themselves; skipped with the reason when the machine refuses

Both modes run the same table of checks.
"""
import os
import shutil
import signal
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402
import elf_variants as ev  # noqa: E402
import fixture_runtimes  # noqa: E402

INTERPRETER = bt.required_env("BINFMT_INTERPRETER")
LIB_DIR = os.path.dirname(os.path.realpath(INTERPRETER))
PRELOAD_LIBS = {"64": os.path.join(LIB_DIR, "libbinfmt-bypass-preload.so"),
                "32": os.path.join(LIB_DIR, "libbinfmt-bypass-preload_32bit.so")}
CONTINUE_RACE_PROBE = bt.required_env("BINFMT_CONTINUE_RACE_PROBE")
INSIDE_FLAG = "--inside-namespace"
MODE = "direct"


def launch_argv(appimage, args=()):
    if MODE == "direct":
        return [INTERPRETER, appimage] + list(args)
    return [appimage] + list(args)


def runner_env(**changes):
    # a launcher installed on this machine must not take the AppImages away from the runner
    return bt.clean_env(SKIFFMATE_DISABLE="1", **changes)


def run_appimage(appimage, args=(), cwd=None, **env):
    done = bt.run(launch_argv(appimage, args), env=runner_env(**env), cwd=cwd)
    return done.returncode, bt.Report(done.stdout.decode()), done.stderr.decode()


class Runner(bt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.appimages = {v: bt.make_appimage(v, cls.tmp, v + ".AppImage") for v in bt.RUNTIME_VARIANTS}
        cls.runtime_sizes = {v: os.path.getsize(bt.runtime_path(v)) for v in bt.RUNTIME_VARIANTS}

    def test_exit_codes(self):
        # (variant, how the code is asked for, code)
        cases = [("dyn64", "argument", 3), ("static64", "argument", 3), ("dyn32", "argument", 3),
                 ("static32", "argument", 3), ("dyn64", "argument", 0), ("static64", "environment", 42),
                 ("dyn32", "environment", 255), ("static32", "argument", 1)]
        for variant, how, code in cases:
            with self.subTest(variant=variant, how=how, code=code):
                bt.skip_unless_runnable(self, variant)
                if how == "argument":
                    status, _, _ = run_appimage(self.appimages[variant], ["--exit=%d" % code])
                else:
                    status, _, _ = run_appimage(self.appimages[variant], FIXTURE_EXIT_CODE=str(code))
                self.assertEqual(status, code)

    def test_arguments_in_order(self):
        args = ["one", "", "two words", "--not-an-option-of-ours", "", "-x", "ü"]
        for variant in bt.RUNTIME_VARIANTS:
            with self.subTest(variant=variant):
                bt.skip_unless_runnable(self, variant)
                status, report, _ = run_appimage(self.appimages[variant], args)
                self.assertEqual(status, 0)
                self.assertEqual(report.argv, [self.appimages[variant]] + args)

    def test_relative_and_linked_paths(self):
        work = self.new_dir()
        shutil.copy(self.appimages["dyn64"], os.path.join(work, "app.AppImage"))
        os.mkdir(os.path.join(work, "sub"))
        os.symlink("../app.AppImage", os.path.join(work, "sub", "link.AppImage"))
        real = os.path.realpath(os.path.join(work, "app.AppImage"))
        given_paths = ["./app.AppImage", "sub/../app.AppImage", "./sub/link.AppImage"]
        if MODE == "direct":
            given_paths.append("app.AppImage")
        for given in given_paths:
            with self.subTest(path=given):
                status, report, _ = run_appimage(given, ["x"], cwd=work)
                self.assertEqual(status, 0)
                self.assertEqual(report.argv, [given, "x"])
                self.assertEqual(report["TARGET_APPIMAGE"], real)
                self.assertEqual(report["REDIRECT_APPIMAGE"], real)
                self.assertEqual(report["readlink"], real)

    def test_proc_self_exe_redirection(self):
        for variant in bt.RUNTIME_VARIANTS:
            with self.subTest(variant=variant):
                bt.skip_unless_runnable(self, variant)
                appimage = self.appimages[variant]
                status, report, _ = run_appimage(appimage)
                self.assertEqual(status, 0)
                self.assertEqual(report["TARGET_APPIMAGE"], appimage)
                self.assertEqual(report["REDIRECT_APPIMAGE"], appimage)
                self.assertEqual(report["LD_PRELOAD_after"], "<unset>")
                if variant.startswith("dyn"):
                    self.assertEqual(report["LD_PRELOAD"], PRELOAD_LIBS[variant[-2:]])
                    self.assertEqual(report["readlink"], appimage)
                    self.assertEqual(report["realpath"], appimage)
                    self.assertEqual(report["open"], "%s size=%d" % (bt.file_identity(appimage),
                                                                      os.path.getsize(appimage)))
                else:
                    # nothing is preloaded: the runtime sees its in-memory copy (qemu-i386
                    # answers that question itself for the program it runs)
                    self.assertEqual(report["LD_PRELOAD"], "<unset>")
                    if not (bt.is_32bit(variant) and bt.i386_emulated()):
                        self.assertEqual(report["readlink"], "/memfd:runtime (deleted)")
                    self.assertTrue(report["open"].endswith(" size=%d" % self.runtime_sizes[variant]))

    def test_ld_preload_of_the_surroundings(self):
        foreign = "/nonexistent/libforeign.so"
        for variant in bt.RUNTIME_VARIANTS:
            with self.subTest(variant=variant):
                bt.skip_unless_runnable(self, variant)
                status, report, _ = run_appimage(self.appimages[variant], LD_PRELOAD=foreign)
                self.assertEqual(status, 0)
                # replaced, not extended, for a dynamic loader; untouched for a static runtime
                expected = PRELOAD_LIBS[variant[-2:]] if variant.startswith("dyn") else foreign
                self.assertEqual(report["LD_PRELOAD"], expected)

    def test_signals_reach_the_child_and_its_end_becomes_the_status(self):
        for variant in ("static64", "dyn32"):
            with self.subTest(variant=variant):
                bt.skip_unless_runnable(self, variant)
                self.check_signals(variant)

    def check_signals(self, variant):
        appimage = self.appimages[variant]
        report_path = os.path.join(self.new_dir(), "report")
        # A process group of its own in this session: the kernel discards SIGTSTP sent to an
        # orphaned process group, which is what CI runners and setsid give the whole test run.
        process = subprocess.Popen(launch_argv(appimage, ["--sleep=600"]), env=runner_env(FIXTURE_REPORT=report_path),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, process_group=0)
        try:
            child = int(bt.wait_for_report(report_path)["pid"])

            # the runtime is the interpreter's own child: binfmt_misc was not entered again
            self.assertEqual(bt.parent_pid(child), process.pid)

            # the child runs the in-memory copy: the runtime alone, magic blanked
            executed = executed_image(child, variant)
            original = bt.read_file(appimage)[:self.runtime_sizes[variant]]
            self.assertEqual(len(executed), len(original))
            self.assertEqual(executed[8:11], b"\0\0\0")
            self.assertEqual(original[8:11], b"AI\x02")
            self.assertEqual(executed[:8] + executed[11:], original[:8] + original[11:])

            # stop and continue are passed on; a stopped child does not end the wait. The job
            # counts as stopped once the interpreter has stopped too: a SIGCONT sent in the
            # instant before that is, for the kernel, one that came before the stop.
            process.send_signal(signal.SIGTSTP)
            bt.wait_for(lambda: (bt.process_state(child), bt.process_state(process.pid)) == ("T", "T"),
                        "the child and the interpreter to stop")
            self.assertIsNone(process.poll())
            process.send_signal(signal.SIGCONT)
            bt.wait_for(lambda: bt.process_state(child) not in ("T", None), "the child to continue")
        finally:
            err = bt.terminated(process)
        self.assertEqual(process.returncode, 15)
        self.assertIn(bt.lib_line("ERROR", "child exited with code 15"), err.decode())

    def test_a_continue_that_comes_before_the_stop_is_seen_is_kept(self):
        # The interpreter learns of the runtime's stop only after a SIGCONT for the job is
        # already waiting: stopping itself then would discard that SIGCONT for good.
        process, runtime = self.start_sleeping("static64")
        process.send_signal(signal.SIGSTOP)
        bt.wait_for(lambda: bt.process_state(process.pid) == "T", "the interpreter to stop")
        os.kill(runtime, signal.SIGSTOP)
        bt.wait_for(lambda: bt.process_state(runtime) == "T", "the runtime to stop")
        process.send_signal(signal.SIGCONT)  # resumes the interpreter with SIGCHLD and SIGCONT waiting
        bt.wait_for(lambda: bt.process_state(runtime) not in ("T", None), "the runtime to continue", limit=10)
        bt.wait_for(lambda: bt.process_state(process.pid) not in ("T", None), "the interpreter to run on", limit=10)
        process.send_signal(signal.SIGTERM)
        _, err = process.communicate(timeout=120)
        self.assertEqual(process.returncode, signal.SIGTERM)

    def test_a_continue_while_the_interpreter_stops_with_the_runtime_is_kept(self):
        # The SIGCONT for the job comes after the runtime stopped, while the interpreter is on
        # its way to stopping too: a stop signal sent after it would discard it and leave both
        # stopped. The probe sends it at each system call of the interpreter in that window,
        # one run each, and then SIGTERM, which must end the job.
        report = os.path.join(self.new_dir(), "report")
        for stop in ("SIGSTOP", "SIGTSTP"):
            for point in range(64):
                with self.subTest(stop=stop, point=point):
                    done = subprocess.run([CONTINUE_RACE_PROBE, stop, str(point)]
                                          + launch_argv(self.appimages["static64"], ["--sleep=600"]),
                                          env=runner_env(FIXTURE_REPORT=report), stdout=subprocess.PIPE,
                                          stderr=subprocess.PIPE, text=True, timeout=120)
                    if done.returncode == bt.SKIP_EXIT_CODE:
                        self.skipTest(done.stdout.strip())
                    if done.returncode == 3:  # the interpreter's own stop: the window ends
                        break
                    self.assertEqual((done.returncode, done.stdout), (0, "ended with 15\n"), done.stderr)
            # the window has system calls to try
            self.assertGreater(point, 3)
            self.assertEqual(done.returncode, 3)

    def start_sleeping(self, variant, preexec_fn=None):
        """The AppImage running with --sleep=600 in a process group of its own; returns the
        interpreter's Popen and the runtime's process id."""
        report_path = os.path.join(self.new_dir(), "report")
        process = subprocess.Popen(launch_argv(self.appimages[variant], ["--sleep=600"]),
                                   env=runner_env(FIXTURE_REPORT=report_path), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.PIPE, process_group=0, preexec_fn=preexec_fn)
        self.addCleanup(stop_process, process)
        return process, int(bt.wait_for_report(report_path)["pid"])

    def test_each_forwarded_signal_reaches_the_child(self):
        # (signal sent to the interpreter, a SIGCHLD of somebody else's sent before it): the
        # runtime ends by the signal; a SIGCHLD that is not about the child does not end the wait
        cases = [(signal.SIGHUP, False), (signal.SIGINT, False), (signal.SIGUSR1, False), (signal.SIGUSR2, True),
                 (signal.SIGPIPE, False), (signal.SIGALRM, False), (signal.SIGTERM, True), (signal.SIGVTALRM, False)]
        for signum, other_sigchld in cases:
            with self.subTest(signal=signum.name, other_sigchld=other_sigchld):
                process, runtime = self.start_sleeping("static64")
                if other_sigchld:
                    process.send_signal(signal.SIGCHLD)
                    # passed on and ignored there: both go on running
                    bt.wait_for(lambda: bt.process_state(runtime) not in ("T", None), "the runtime to run on")
                    self.assertIsNone(process.poll())
                process.send_signal(signum)
                _, err = process.communicate(timeout=120)
                self.assertEqual(process.returncode, signum)
                self.assertIn(bt.lib_line("ERROR", "child exited with code %d" % signum), err.decode())
                self.assertIsNone(bt.process_state(runtime))

    def test_inherited_signal_state_reaches_the_runtime(self):
        # (name, signals the interpreter is started with ignored, and with blocked): the runtime
        # gets exactly these, however the interpreter handles signals meanwhile
        cases = [("none", [], []),
                 ("background job", [signal.SIGINT, signal.SIGQUIT], []),
                 ("SIGCHLD ignored", [signal.SIGCHLD], []),
                 ("nohup and a mask", [signal.SIGHUP], [signal.SIGUSR1, signal.SIGTERM])]
        for name, ignored, blocked in cases:
            for variant in ("static64", "dyn64"):
                with self.subTest(case=name, variant=variant):
                    def set_signal_state():
                        for signum in range(1, 32):
                            if signum not in (signal.SIGKILL, signal.SIGSTOP):
                                signal.signal(signum, signal.SIG_IGN if signum in ignored else signal.SIG_DFL)
                        signal.pthread_sigmask(signal.SIG_SETMASK, blocked)

                    process, runtime = self.start_sleeping(variant, set_signal_state)
                    masks = signal_masks(runtime)
                    self.assertEqual(masks["SigIgn"], sum(1 << (s - 1) for s in ignored))
                    self.assertEqual(masks["SigBlk"], sum(1 << (s - 1) for s in blocked))
                    os.kill(runtime, signal.SIGKILL)
                    process.communicate(timeout=120)
                    self.assertEqual(process.returncode, signal.SIGKILL)

    def test_runtime_ending_at_once_with_sigchld_ignored(self):
        # the kernel would reap the child itself for a parent that ignores SIGCHLD: the exit
        # status must still be the runtime's
        for variant in ("static64", "dyn64"):
            with self.subTest(variant=variant):
                done = subprocess.run(launch_argv(self.appimages[variant], ["--exit=3"]), env=runner_env(),
                                      stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=30,
                                      preexec_fn=lambda: signal.signal(signal.SIGCHLD, signal.SIG_IGN))
                self.assertEqual(done.returncode, 3, done.stderr.decode())

    def test_child_killed_by_sigkill(self):
        status, _, err = run_appimage(self.appimages["dyn64"], ["--raise=9"])
        self.assertEqual(status, 9)
        self.assertIn(bt.lib_line("ERROR", "child exited with code 9"), err)

    def test_debug_lines_of_a_run(self):
        for variant in ("static32", "static64"):
            with self.subTest(variant=variant):
                bt.skip_unless_runnable(self, variant)
                appimage = self.appimages[variant]
                status, _, err = run_appimage(appimage, ["--exit=4"], DEBUG="")
                self.assertEqual(status, 4)
                for line in [bt.interpreter_line("DEBUG", "Welcome to Skiffmate's binfmt_misc interpreter!"),
                             bt.interpreter_line(None, "SKIFFMATE_DISABLE set, launching AppImage directly: %s"
                                                 % appimage),
                             bt.lib_line("DEBUG", "preload lib path: %s" % PRELOAD_LIBS[variant[-2:]]),
                             bt.lib_line("DEBUG", "absolute AppImage path: %s" % appimage),
                             bt.lib_line("DEBUG", "fexecve(...)"),
                             bt.lib_line("DEBUG", "child exited normally with code 4")]:
                    self.assertIn(line, err)
                # a static runtime gets no library to preload
                self.assertNotIn("library to preload", err)

    def test_broken_appimages_end_with_255(self):
        good = bt.read_file(self.appimages["dyn64"])
        runtime_size = self.runtime_sizes["dyn64"]
        # (name, contents, lines expected in this order on standard error)
        cases = [
            ("class byte 3", ev.with_class(good, 3),
             [bt.interpreter_line("ERROR", "ELF binary is neither 32-bit nor 64-bit")]),
            ("class byte 0", ev.with_class(good, 0),
             [bt.interpreter_line("ERROR", "ELF binary is neither 32-bit nor 64-bit")]),
            ("section header table past the end", ev.with_header(good, e_shoff=len(good) + 1),
             [bt.lib_line("ERROR", "failed to read ELF section header"),
              bt.lib_line("ERROR", "failed to detect runtime size")]),
            ("e_shnum 0", ev.without_sections(good),
             [bt.lib_line("ERROR", "failed to read ELF section header"),
              bt.lib_line("ERROR", "failed to detect runtime size")]),
            ("truncated header", good[:40],
             [bt.lib_line("ERROR", "failed to read ELF header"), bt.lib_line("ERROR", "failed to detect runtime size")]),
            ("runtime larger than the file", ev.with_sizes_beyond_file(good[:runtime_size]) + good[runtime_size:],
             [bt.lib_line("ERROR", "failed to set up in-memory file with patched runtime")]),
            ("runtime for another machine", ev.with_header(good, e_machine=183),
             [bt.lib_line("ERROR", "failed to execute patched runtime: %s" % os.strerror(8))]),
        ]
        for name, data, lines in cases:
            with self.subTest(case=name):
                path = bt.write_file(os.path.join(self.new_dir(), "broken.AppImage"), data)
                status, report, err = run_appimage(path)
                self.assertEqual(status, 255)
                self.assertIsNone(report.get("argc"))
                self.assertIn("".join(lines), err)

    def test_32bit_appimage_where_the_system_runs_no_32bit_programs(self):
        message = "%s is a 32-bit AppImage, and this system cannot run 32-bit programs"
        # here: the expectation follows what this machine does with i386 programs
        for variant in ("dyn32", "static32"):
            with self.subTest(where="this machine", variant=variant):
                appimage = self.appimages[variant]
                status, _, err = run_appimage(appimage, ["--exit=5"])
                if fixture_runtimes.i386_unavailable() is None:
                    self.assertEqual(status, 5)
                    self.assertNotIn("32-bit", err)
                else:
                    self.assertEqual(status, 255)
                    self.assertIn(bt.lib_line("ERROR", "failed to execute patched runtime: %s" % os.strerror(8))
                                  + bt.lib_line("ERROR", message % appimage), err)

        # a runtime the kernel refuses for its own faults is not blamed on the system
        if fixture_runtimes.i386_unavailable() is None and not bt.i386_emulated():
            with self.subTest(where="this machine", variant="static32 without program headers"):
                broken = bt.write_file(os.path.join(self.new_dir(), "broken32.AppImage"),
                                       ev.with_header(bt.read_file(self.appimages["static32"]), e_phnum=0))
                status, _, err = run_appimage(broken)
                self.assertEqual(status, 255)
                self.assertIn(bt.lib_line("ERROR", "failed to execute patched runtime: %s" % os.strerror(8)), err)
                self.assertNotIn("32-bit", err)

        # a system without IA-32 support, as a private binfmt_misc instance shows it to the
        # interpreter: every i386 program goes to a handler that is no program, which fails
        # their execution with "Exec format error" just as such a kernel does
        results = fixture_runtimes.run_without_i386_support(
            self.new_dir(), [[INTERPRETER, self.appimages[v], "--exit=4"] for v in ("dyn32", "static32", "dyn64")],
            runner_env())
        for variant, (status, err) in zip(("dyn32", "static32"), results):
            with self.subTest(where="no IA-32 support", variant=variant):
                self.assertEqual(status, 255)
                self.assertTrue(err.endswith(bt.lib_line("ERROR", "failed to execute patched runtime: %s"
                                                         % os.strerror(8))
                                             + bt.lib_line("ERROR", message % self.appimages[variant])), err)
        with self.subTest(where="no IA-32 support", variant="dyn64"):
            self.assertEqual(results[2][0], 4)
            self.assertNotIn("ERROR", results[2][1])

    def test_runtime_larger_than_the_file_is_not_copied(self):
        good = bt.read_file(self.appimages["dyn64"])
        runtime_size = self.runtime_sizes["dyn64"]
        path = bt.write_file(os.path.join(self.new_dir(), "claims.AppImage"),
                             ev.with_sizes_beyond_file(good[:runtime_size]) + good[runtime_size:])
        status, _, err = run_appimage(path)
        self.assertEqual(status, 255)
        self.assertRegex(err, r"\[skiffmate-binfmt-bypass/lib\] ERROR: AppImage %s ends before its runtime of "
                              r"\d+ bytes\n" % path)

    def test_direct_call_errors(self):
        if MODE != "direct":
            self.skipTest("only a direct call can name a missing file or none")
        missing = os.path.join(self.tmp, "missing.AppImage")
        status, _, err = run_appimage(missing)
        self.assertEqual(status, 255)
        self.assertIn(bt.lib_line("ERROR", "could not open file") + bt.lib_line("ERROR", "failed to detect runtime size"),
                      err)

        done = bt.run([INTERPRETER], env=runner_env())
        self.assertEqual(done.returncode, 255)
        self.assertEqual(done.stderr.decode(),
                         bt.interpreter_line(None, "Usage: %s <AppImage file> [args...]" % INTERPRETER))

    def test_files_that_are_not_regular_are_refused_without_blocking(self):
        if MODE != "direct":
            self.skipTest("binfmt_misc only starts the interpreter for files that can be executed")
        fifo = os.path.join(self.new_dir(), "fifo.AppImage")
        os.mkfifo(fifo)
        # (name, path): a FIFO without a writer, a directory, a character device
        cases = [("FIFO", fifo), ("directory", self.new_dir()), ("character device", "/dev/zero")]
        for name, path in cases:
            with self.subTest(case=name):
                # a short limit: opening a FIFO for reading would wait for a writer forever
                done = subprocess.run([INTERPRETER, path], env=runner_env(), stdout=subprocess.PIPE,
                                      stderr=subprocess.PIPE, timeout=20)
                self.assertEqual(done.returncode, 255)
                self.assertEqual(done.stdout, b"")
                self.assertIn(bt.lib_line("ERROR", "AppImage %s is not a regular file" % path), done.stderr.decode())


def executed_image(pid, variant):
    """The program file the process runs: its exe link, or under qemu-i386 (whose own file
    that link names) the in-memory copy it keeps open."""
    path = "/proc/%d/exe" % pid
    if bt.is_32bit(variant) and bt.i386_emulated():
        fd_dir = "/proc/%d/fd" % pid
        path = next(os.path.join(fd_dir, n) for n in os.listdir(fd_dir)
                    if os.readlink(os.path.join(fd_dir, n)) == "/memfd:runtime (deleted)")
    with open(path, "rb") as f:
        return f.read()


def stop_process(process):
    """Ends the interpreter and its runtime, the process group the interpreter leads."""
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.communicate()


def signal_masks(pid):
    """The "SigIgn" and "SigBlk" masks of /proc/PID/status as numbers."""
    with open("/proc/%d/status" % pid) as f:
        fields = dict(line.rstrip("\n").split(":\t", 1) for line in f if ":\t" in line)
    return {key: int(fields[key], 16) for key in ("SigIgn", "SigBlk")}


def enter_private_binfmt_misc():
    """Re-runs this program in its own user and mount namespace; exits with its status."""
    unshare = shutil.which("unshare")
    if unshare is None:
        print("SKIP: unshare(1) is not installed")
        sys.exit(bt.SKIP_EXIT_CODE)
    ns = [unshare, "--user", "--map-root-user", "--mount"]
    probe = subprocess.run(ns + ["true"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if probe.returncode != 0:
        print("SKIP: this machine refuses a private user and mount namespace: " + probe.stdout.strip())
        sys.exit(bt.SKIP_EXIT_CODE)
    sys.exit(subprocess.call(ns + [sys.executable, os.path.abspath(__file__), "binfmt_misc", INSIDE_FLAG]
                             + sys.argv[1:]))


def register_interpreter():
    """Mounts a binfmt_misc instance of this namespace and registers the interpreter for
    type-2 AppImages ("AI\\x02" at offset 8)."""
    mount_point = "/proc/sys/fs/binfmt_misc"
    done = subprocess.run(["mount", "-t", "binfmt_misc", "binfmt_misc", mount_point],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        print("SKIP: binfmt_misc cannot be mounted in a user namespace here: " + done.stdout.strip())
        sys.exit(bt.SKIP_EXIT_CODE)
    # the same instance serves the i386 runtimes where the kernel cannot run them
    fixture_runtimes.register_qemu_i386_where_needed(mount_point)
    try:
        with open(os.path.join(mount_point, "register"), "w") as f:
            f.write(":skiffmate-test-appimage:M:8:AI\\x02::%s:" % INTERPRETER)
    except OSError as e:
        print("SKIP: the private binfmt_misc instance refuses a registration: %s" % e)
        sys.exit(bt.SKIP_EXIT_CODE)


if __name__ == "__main__":
    args = sys.argv[1:]
    if args and args[0] in ("direct", "binfmt_misc"):
        MODE = args.pop(0)
    inside = INSIDE_FLAG in args
    args = [a for a in args if a != INSIDE_FLAG]
    sys.argv = [sys.argv[0]] + args
    if MODE == "binfmt_misc":
        if not inside:
            enter_private_binfmt_misc()
        register_interpreter()
    else:
        bt.run_i386_through_qemu_where_needed()
    unittest.main()
