#!/usr/bin/env python3
"""Stress run of the binfmt_misc interpreter on fixture AppImages.

1,000 starts in a row and 50 at once, a fifth of them hit by a signal at a random moment.
Checked: every exit status, the descriptors each runtime holds, no process left behind, and
no temporary preload library copy left behind by any start, signalled or not, of an
interpreter that has no library next to it. The copies are counted in a private /tmp (a tmpfs
in a new mount namespace); where no namespace can be made, only the copies the runs name are
checked.

Environment: STRESS_INTERPRETER, STRESS_PRELOAD_64, STRESS_PRELOAD_32 and the fixture
variables (FIXTURE_RUNTIME_*, FIXTURE_MAKE_APPIMAGE, PYTHON3)."""

import argparse
import ctypes
import glob
import os
import random
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.environ["FIXTURE_MAKE_APPIMAGE"]))
import fixture_runtimes  # noqa: E402

TEMP_PATTERN = "/tmp/skiffmate-preload-*.so"
TEMP_RE = re.compile(r"^/tmp/skiffmate-preload-[A-Za-z0-9]{6}\.so$")
RUNTIMES = fixture_runtimes.VARIANTS
SIGNALS = (signal.SIGTERM, signal.SIGINT, signal.SIGHUP, signal.SIGUSR1, signal.SIGUSR2, signal.SIGALRM)
PR_SET_CHILD_SUBREAPER = 36


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def parse_report(text):
    report, fds = {}, {}
    for line in text.splitlines():
        key, _, value = line.partition("=")
        if key.startswith("fd["):
            fds[int(key[3:-1])] = value
        else:
            report[key] = value
    return report, fds


class Stress:
    def __init__(self, work, rng, private_tmp):
        self.work = work
        self.rng = rng
        self.private_tmp = private_tmp
        self.token = "skiffmate-stress-%d-%d" % (os.getpid(), rng.randrange(1 << 30))
        # The interpreter as built, with both libraries beside it, and a copy without them.
        self.with_libs = os.environ["STRESS_INTERPRETER"]
        libless_dir = os.path.join(work, "libless")
        os.mkdir(libless_dir)
        self.libless = os.path.join(libless_dir, os.path.basename(self.with_libs))
        shutil.copy2(self.with_libs, self.libless)
        # the variants this kernel can execute (no i386 ones where IA-32 emulation is missing)
        self.runtimes = fixture_runtimes.runnable(RUNTIMES)
        self.appimages = {}
        for variant in self.runtimes:
            path = os.path.join(work, "Stress-%s.AppImage" % variant)
            subprocess.run([os.environ["PYTHON3"], os.environ["FIXTURE_MAKE_APPIMAGE"],
                            "--runtime", os.environ["FIXTURE_RUNTIME_" + variant.upper()],
                            "--output", path, "--name", "Stress", "--payload-size", "256"],
                           check=True, stdout=subprocess.DEVNULL)
            self.appimages[variant] = path
        self.known_copies = set()
        self.interpreters = []  # (pid, description) of every start, to name the owner of a stray
        self.starts = {"plain": 0, "signalled": 0, "libless plain": 0, "libless signalled": 0}
        self.outcomes = {}
        self.outcome_of = {}

    def environment(self, report=None):
        env = dict(os.environ)
        env["SKIFFMATE_STRESS_TOKEN"] = self.token
        env.pop("DEBUG", None)
        env.pop("FIXTURE_EXIT_CODE", None)
        env.pop("LD_PRELOAD", None)
        if report:
            env["FIXTURE_REPORT"] = report
        else:
            env.pop("FIXTURE_REPORT", None)
        return env

    def start(self, variant, libless, args, report=None):
        interpreter = self.libless if libless else self.with_libs
        process = subprocess.Popen([interpreter, self.appimages[variant]] + args, env=self.environment(report),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.interpreters.append((process.pid, "%s %s" % (variant, " ".join(args))))
        return process

    def temp_copies(self):
        return set(glob.glob(TEMP_PATTERN))

    # A runtime holds 0 to 2 only: the in-memory runtime and the temporary library copy are
    # close-on-exec, and nothing else of the interpreter may leak into it.
    def check_fds(self, fds, what):
        extra = {fd: target for fd, target in fds.items() if fd > 2}
        check(not extra, "%s: descriptors leaked into the runtime: %r" % (what, extra))

    def check_report(self, report, fds, variant, libless, what, ended=True):
        appimage = self.appimages[variant]
        check(report.get("TARGET_APPIMAGE") == os.path.realpath(appimage),
              "%s: TARGET_APPIMAGE is %r" % (what, report.get("TARGET_APPIMAGE")))
        if variant.startswith("dyn"):
            check(report.get("readlink") == os.path.realpath(appimage),
                  "%s: /proc/self/exe not redirected: %r" % (what, report.get("readlink")))
            preload = report.get("LD_PRELOAD", "")
            if libless:
                # a fresh copy of the library, removed once the run has ended
                check(TEMP_RE.match(preload), "%s: LD_PRELOAD is %r" % (what, preload))
                # (for runs still going, check_copies looks once they all have ended)
                check(not ended or not os.path.exists(preload), "%s: copy %s left behind" % (what, preload))
                self.known_copies.add(preload)
        else:
            check(report.get("LD_PRELOAD") == "<unset>", "%s: static runtime got LD_PRELOAD" % what)
        self.check_fds(fds, what)

    def record(self, kind, outcome, pid=None):
        if pid is not None:
            self.outcome_of[pid] = outcome
        self.outcomes.setdefault(kind, {}).setdefault(outcome, 0)
        self.outcomes[kind][outcome] += 1

    # Whatever the moment: the interpreter ended by the signal before it had a child, or
    # forwarded it (the child's death by the signal becomes the exit status), or the child
    # had already finished normally.
    def check_signalled(self, returncode, signum, exit_code, sleeping, what, pid=None):
        allowed = {-signum: "interpreter ended by the signal", signum: "signal forwarded"}
        if not sleeping:
            allowed[exit_code] = "too late, normal exit"
        check(returncode in allowed, "%s: %s gave exit status %d" % (what, signal.Signals(signum).name, returncode))
        self.record("signalled", allowed[returncode], pid)

    def in_a_row(self, count):
        for i in range(count):
            variant = self.runtimes[i % len(self.runtimes)]
            libless = i % 4 != 3
            exit_code = self.rng.randrange(0, 100)
            signalled = i % 5 == 4
            sleeping = signalled and self.rng.random() < 0.5
            what = "start %d (%s, %s)" % (i, variant, "no library beside" if libless else "library beside")
            args = ["--exit=%d" % exit_code, "--list-fds"] + (["--sleep=30"] if sleeping else [])

            process = self.start(variant, libless, args)
            if signalled:
                signum = self.rng.choice(SIGNALS)
                time.sleep(self.rng.uniform(0, 0.03 if sleeping else 0.004))
                process.send_signal(signum)
            out, err = process.communicate()
            key = ("libless " if libless else "") + ("signalled" if signalled else "plain")
            self.starts[key] += 1
            if signalled:
                self.check_signalled(process.returncode, signum, exit_code, sleeping, what, process.pid)
                continue
            check(process.returncode == exit_code, "%s: exit status %d, expected %d; stderr: %s"
                  % (what, process.returncode, exit_code, err.decode(errors="replace")))
            report, fds = parse_report(out.decode(errors="replace"))
            self.check_report(report, fds, variant, libless, what)
            if self.private_tmp:
                copies = self.temp_copies()
                check(not copies, "%s: temporary copies left behind: %r" % (what, sorted(copies)[:5]))

    def at_once(self, count):
        runs = []
        for i in range(count):
            variant = self.rng.choice(self.runtimes)
            libless = self.rng.random() < 0.7
            signalled = i % 5 == 4
            report = os.path.join(self.work, "report-%d" % i)
            process = self.start(variant, libless, ["--exit=%d" % i, "--sleep=2", "--list-fds"], report)
            runs.append((i, variant, libless, signalled, report, process))

        # Signals at random moments, from "just started" to "runtime asleep".
        pending = [(self.rng.uniform(0, 0.05), run) for run in runs if run[3]]
        begin = time.monotonic()
        for delay, run in sorted(pending, key=lambda p: p[0]):
            time.sleep(max(0.0, begin + delay - time.monotonic()))
            signum = self.rng.choice(SIGNALS)
            run[5].send_signal(signum)
            runs[run[0]] = run + (signum,)

        # While the others sleep, look at their descriptors from outside.
        for run in runs:
            i, variant, libless, signalled, report, process = run[:6]
            if signalled:
                continue
            what = "concurrent start %d (%s)" % (i, variant)
            deadline = time.monotonic() + 60
            while not (os.path.exists(report) and os.path.getsize(report) > 0) and process.poll() is None \
                    and time.monotonic() < deadline:
                time.sleep(0.01)
            text = open(report).read() if os.path.exists(report) else ""
            reported, fds = parse_report(text)
            pid = int(reported.get("pid", "0"))
            check(pid > 0, "%s: no report from the runtime" % what)
            # the runtime's own list serves when a loaded machine let it end before this look
            try:
                fds = {int(name): os.readlink("/proc/%d/fd/%s" % (pid, name))
                       for name in os.listdir("/proc/%d/fd" % pid)}
            except FileNotFoundError:
                pass
            self.check_report(reported, fds, variant, libless, what, ended=False)

        for run in runs:
            i, variant, libless, signalled, report, process = run[:6]
            out, err = process.communicate()
            key = ("libless " if libless else "") + ("signalled" if signalled else "plain")
            self.starts[key] += 1
            what = "concurrent start %d (%s)" % (i, variant)
            if signalled:
                self.check_signalled(process.returncode, run[6], i, True, what, process.pid)
            else:
                check(process.returncode == i, "%s: exit status %d; stderr: %s"
                      % (what, process.returncode, err.decode(errors="replace")))

    # Runtimes orphaned by an interpreter are re-parented to this process (a subreaper).
    def strays(self):
        found = []
        for pid in os.listdir("/proc"):
            if not pid.isdigit() or int(pid) == os.getpid():
                continue
            try:
                with open("/proc/%s/environ" % pid, "rb") as f:
                    if ("SKIFFMATE_STRESS_TOKEN=" + self.token).encode() in f.read().split(b"\0"):
                        found.append(int(pid))
            except OSError:
                pass
        while True:
            try:
                pid, _ = os.waitpid(-1, os.WNOHANG)
            except ChildProcessError:
                break
            if pid == 0:
                break
            found.append(pid)
        return [self.describe_stray(pid) for pid in found]

    def describe_stray(self, pid):
        owners = [entry for entry in self.interpreters if entry[0] < pid]
        owner = max(owners) if owners else (0, "?")
        return "%d (probably the child of interpreter %d: %s; outcome %s)" % (
            pid, owner[0], owner[1], self.outcome_of.get(owner[0], "?"))

    def check_copies(self):
        copies = self.temp_copies()
        check(not self.known_copies & copies, "copies named by runs left behind: %r"
              % sorted(self.known_copies & copies)[:5])
        if self.private_tmp:
            check(not copies, "temporary copies left behind: %r" % sorted(copies)[:5])
        return len(copies)


def run_inside(args):
    if args.private_tmp:
        subprocess.run(["mount", "-t", "tmpfs", "-o", "mode=1777", "skiffmate-stress", "/tmp"], check=True)
    seed = args.seed if args.seed is not None else random.randrange(1 << 32)
    print("random seed %d (repeat with --seed %d)" % (seed, seed), flush=True)
    rng = random.Random(seed)
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)

    work = tempfile.mkdtemp(prefix="skiffmate-stress-")
    try:
        stress = Stress(work, rng, args.private_tmp)
        began = time.monotonic()
        stress.in_a_row(args.in_a_row)
        middle = time.monotonic()
        stress.at_once(args.at_once)
        ended = time.monotonic()
        strays = stress.strays()
        check(not strays, "processes left behind: %r" % strays)
        copies = stress.check_copies()
        print("%d starts in a row in %.1f s, %d at once in %.1f s" % (args.in_a_row, middle - began, args.at_once,
                                                                      ended - middle))
        print("starts: %s" % stress.starts)
        print("signal outcomes: %s" % stress.outcomes.get("signalled", {}))
        print("temporary library copies: %d%s" % (copies, "" if args.private_tmp else " (shared /tmp: not counted)"))
        print("processes left behind: 0")
        return 0
    except Failure as failure:
        print("FAILED: %s" % failure, flush=True)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)
        if not args.private_tmp and "stress" in locals():
            # in the shared /tmp only the copies the runs named are known to be ours
            for copy in stress.known_copies:
                if os.path.exists(copy):
                    os.unlink(copy)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--in-a-row", type=int, default=1000)
    parser.add_argument("--at-once", type=int, default=50)
    parser.add_argument("--seed", type=int)
    parser.add_argument("--inside", action="store_true", help=argparse.SUPPRESS)
    parser.add_argument("--private-tmp", action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    if args.inside:
        return run_inside(args)

    forwarded = ["--in-a-row", str(args.in_a_row), "--at-once", str(args.at_once)]
    if args.seed is not None:
        forwarded += ["--seed", str(args.seed)]
    me = [sys.executable, os.path.abspath(__file__), "--inside"] + forwarded
    # A private /tmp: as root a new mount namespace is enough, otherwise a user namespace. It
    # would hide inputs that lie in /tmp themselves.
    inputs = [os.environ[name] for name in ("STRESS_INTERPRETER", "STRESS_PRELOAD_64", "STRESS_PRELOAD_32",
                                            "FIXTURE_MAKE_APPIMAGE")]
    inputs += [os.environ["FIXTURE_RUNTIME_" + variant.upper()] for variant in RUNTIMES]
    if any(os.path.realpath(path).startswith("/tmp/") for path in inputs):
        print("inputs lie in /tmp: temporary copies are checked by name only", flush=True)
        return subprocess.run(me).returncode
    for prefix in (["unshare", "--mount", "--propagation", "private"],
                   ["unshare", "--user", "--map-root-user", "--mount", "--propagation", "private"]):
        probe = subprocess.run(prefix + ["mount", "-t", "tmpfs", "tmpfs", "/mnt"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
        if probe.returncode == 0:
            return subprocess.run(prefix + me + ["--private-tmp"]).returncode
    print("no private mount namespace: temporary copies are checked by name only", flush=True)
    return subprocess.run(me).returncode


if __name__ == "__main__":
    sys.exit(main())
