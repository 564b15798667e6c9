"""Job control of an AppImage run through the interpreter, in an interactive shell on a real
pseudo-terminal: when the runtime stops, the interpreter stops with it, the shell gets the
terminal back, "fg" resumes both, and the exit status mapping stays. Once with the launcher
disabled, once with a launcher installed whose rules need no question (the interpreter runs
the AppImage itself then)."""
import os
import pty
import re
import select
import shutil
import signal
import sys
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402

INTERPRETER = bt.required_env("BINFMT_INTERPRETER")
INTERPRETER_TEST_LAUNCHER = bt.required_env("BINFMT_INTERPRETER_TEST_LAUNCHER")
LAUNCHER = bt.required_env("BINFMT_TEST_LAUNCHER_PATH")
PROMPT = "skiffmate-prompt$ "


def wait_until_continued(*pids):
    """Waits until every one of the processes runs again: neither stopped nor gone."""
    bt.wait_for(lambda: all(bt.process_state(pid) not in ("T", None) for pid in pids), "the job to continue")


class InteractiveShell:
    """bash -i as the session leader of a new pseudo-terminal, with job control."""

    def __init__(self, env):
        self.pid, self.master = pty.fork()
        if self.pid == 0:
            os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)
        self.output = ""
        self.expect(re.escape(PROMPT))

    def send(self, data):
        os.write(self.master, data.encode())

    def expect(self, pattern, limit=60.0):
        """Reads until pattern (a regular expression) shows; returns the match. The limit only
        guards against hangs."""
        deadline = time.monotonic() + limit
        while True:
            match = re.search(pattern, self.output)
            if match:
                self.output = self.output[match.end():]
                return match
            left = deadline - time.monotonic()
            if left <= 0:
                raise AssertionError("gave up waiting for %r; the terminal shows %r" % (pattern, self.output))
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                try:
                    self.output += os.read(self.master, 4096).decode(errors="replace")
                except OSError:  # EIO: the shell has gone
                    raise AssertionError("the shell ended; the terminal shows %r" % self.output)

    def close(self):
        try:
            os.kill(self.pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
        os.waitpid(self.pid, 0)
        os.close(self.master)


class JobControl(bt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.appimages = {v: bt.make_appimage(v, cls.tmp, v + ".AppImage") for v in ("static64", "dyn64")}

    def interpreter_and_env(self, variant, **env):
        return INTERPRETER, self.appimages[variant], bt.clean_env(SKIFFMATE_DISABLE="1", **env)

    def start_job(self, variant):
        """A shell running the AppImage in the foreground; returns (shell, interpreter, runtime)."""
        report = os.path.join(self.new_dir(), "report")
        interpreter, appimage, env = self.interpreter_and_env(variant, FIXTURE_REPORT=report, PS1=PROMPT, TERM="dumb",
                                                              HISTFILE="/dev/null")
        shell = InteractiveShell(env)
        self.addCleanup(shell.close)
        # the command alone: bash would run the rest of a list as soon as the job stops
        shell.send("'%s' '%s' --sleep=600\n" % (interpreter, appimage))
        runtime = int(bt.wait_for_report(report)["pid"])
        interpreter = bt.parent_pid(runtime)
        return shell, interpreter, runtime

    def test_stopped_runtime_stops_the_job_and_fg_resumes_it(self):
        # how the runtime is stopped: by the terminal, or by a signal to it alone
        stops = [
            ("Ctrl-Z", lambda shell, runtime: shell.send("\x1a")),
            ("SIGSTOP to the runtime", lambda shell, runtime: os.kill(runtime, signal.SIGSTOP)),
            ("SIGTSTP to the runtime", lambda shell, runtime: os.kill(runtime, signal.SIGTSTP)),
        ]
        for variant in self.appimages:
            for name, stop in stops:
                with self.subTest(variant=variant, stop=name):
                    shell, interpreter, runtime = self.start_job(variant)
                    stop(shell, runtime)
                    # the shell announces the stopped job and reads commands again
                    shell.expect(r"\[1\]\+\s+Stopped.*--sleep=600")
                    shell.expect(re.escape(PROMPT))
                    self.assertEqual((bt.process_state(interpreter), bt.process_state(runtime)), ("T", "T"))
                    shell.send("echo \"back $((6 * 7))\"\n")
                    shell.expect(r"back 42")
                    shell.expect(re.escape(PROMPT))

                    shell.send("fg\n")
                    wait_until_continued(interpreter, runtime)
                    # the terminal is the job's again: Ctrl-C ends the runtime, whose end by
                    # SIGINT becomes the interpreter's status as before
                    shell.send("\x03")
                    shell.expect(re.escape(PROMPT))
                    shell.send("echo \"status=$?\"\n")
                    shell.expect(r"status=2\b")
                    shell.expect(re.escape(PROMPT))
                    self.assertIsNone(bt.process_state(runtime))

    def test_stopped_job_can_be_continued_in_the_background(self):
        shell, interpreter, runtime = self.start_job("dyn64")
        shell.send("\x1a")
        shell.expect(r"\[1\]\+\s+Stopped.*--sleep=600")
        shell.expect(re.escape(PROMPT))
        shell.send("bg\n")
        wait_until_continued(interpreter, runtime)
        # a job in the background: the shell takes commands while it runs, and its end by
        # SIGTERM becomes the status "wait" reports
        shell.send("echo \"running $((6 * 7))\"\n")
        shell.expect(r"running 42")
        shell.send("kill -TERM %d; wait %%1; echo \"waited=$?\"\n" % runtime)
        shell.expect(r"waited=15\b")


class JobControlAfterTheLaunchRules(JobControl):
    """The same with a launcher installed: the AppImages lie in the destination of a user who
    has a display, so the interpreter applies the launcher's rules and runs them itself. The
    launcher, were it started, would record that and end at once."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.home = os.path.join(cls.tmp, "home")
        os.makedirs(os.path.join(cls.home, ".config"))
        bt.write_file(os.path.join(cls.home, ".config", "skiffmate.cfg"), b"[Skiffmate]\n", 0o644)
        destination = os.path.join(cls.home, "Applications")
        os.makedirs(destination)
        for variant, path in list(cls.appimages.items()):
            cls.appimages[variant] = shutil.copy(path, destination)
        cls.launcher_report = os.path.join(cls.tmp, "launcher-started")
        os.makedirs(os.path.dirname(LAUNCHER), exist_ok=True)
        bt.write_file(LAUNCHER, b"#!/bin/sh\ntouch '%s'\nexit 9\n" % cls.launcher_report.encode(), 0o755)

    @classmethod
    def tearDownClass(cls):
        if os.path.lexists(LAUNCHER):
            os.unlink(LAUNCHER)
        super().tearDownClass()

    def tearDown(self):
        self.assertFalse(os.path.exists(self.launcher_report), "the launcher was started")

    def interpreter_and_env(self, variant, **env):
        return INTERPRETER_TEST_LAUNCHER, self.appimages[variant], bt.clean_env(
            HOME=self.home, XDG_CONFIG_HOME=None, XDG_DATA_HOME=None, DISPLAY="remote.invalid:0", **env)


if __name__ == "__main__":
    unittest.main()
