"""Tooling of the launcher's and the remove program's tests: fixture AppImages, a throwaway
home, the window probe, and the private namespace in which binfmt_misc and /usr/bin/Skiffmate
are the test's own."""
import fcntl
import glob
import json
import re
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
import common_testing  # noqa: E402

SKIP_EXIT_CODE = 77
INSIDE_FLAG = "--inside-private-namespace"


def required_env(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError("environment variable %s is not set; run the tests through ctest" % name)
    return value


LAUNCHER = required_env("SKIFFMATE_LAUNCHER")
PROBE = required_env("WINDOW_PROBE")
SCREENSHOTS = required_env("SCREENSHOT_DIR")

# variables of the surroundings that would change what is tested
_SCRUBBED = ("DEBUG", "XDG_STATE_HOME", "LD_PRELOAD", "SKIFFMATE_DISABLE", "SKIFFMATE_LAUNCHED", "TARGET_APPIMAGE",
             "REDIRECT_APPIMAGE", "FIXTURE_EXIT_CODE", "FIXTURE_REPORT", "_FORCE_HEADLESS", "XDG_CONFIG_HOME",
             "XDG_DATA_HOME", "WINDOW_PROBE_ANSWERS", "WINDOW_PROBE_REPORT", "WINDOW_PROBE_SCREENSHOTS")


def make_appimage(path, runtime="static64", appimage_type=2, name="Fixture", version="1.0", mode=0o755,
                  update_information=None, extra_arguments=()):
    """extra_arguments: further arguments of the fixture builder (signing)."""
    extra = (["--update-info", update_information] if update_information else []) + list(extra_arguments)
    subprocess.run([required_env("PYTHON3"), required_env("FIXTURE_MAKE_APPIMAGE"),
                    "--runtime", required_env("FIXTURE_RUNTIME_" + runtime.upper()), "--output", path,
                    "--type", str(appimage_type), "--name", name, "--version", version] + extra,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.chmod(path, mode)
    return path


def report_values(path):
    """The fixture runtime's "key=value" lines; None when it did not run."""
    if not os.path.exists(path):
        return None
    values = {}
    with open(path) as f:
        for line in f.read().splitlines():
            key, sep, value = line.partition("=")
            if sep and key not in values:
                values[key] = value
    values["argv"] = [values["argv[%d]" % i] for i in range(int(values["argc"]))]
    return values


class Home:
    """A throwaway home with its own configuration and data directories."""

    def __init__(self, root):
        self.path = tempfile.mkdtemp(prefix="home-", dir=root)
        self.config = os.path.join(self.path, ".config")
        self.data = os.path.join(self.path, ".local", "share")
        self.destination = os.path.join(self.path, "Applications")
        self.probe_report = os.path.join(self.path, "probe.jsonl")
        self.fixture_report = os.path.join(self.path, "fixture-report")
        # the daemon's instance lock lies here, never in the machine's own runtime directory
        self.runtime = os.path.join(self.path, "runtime")
        os.mkdir(self.runtime, 0o700)
        # A recording systemctl: the windows never reach the machine's user manager. It
        # answers as a user manager after set_user_manager(True), else as when none runs; given
        # the daemon program, it starts and stops it as the user unit would.
        self.bin = os.path.join(self.path, "bin")
        os.mkdir(self.bin)
        self.systemctl_log = os.path.join(self.path, "systemctl.log")
        self.user_manager = os.path.join(self.path, "user-manager")
        self.unit_pid = os.path.join(self.path, "unit.pid")
        with open(os.path.join(self.bin, "systemctl"), "w") as f:
            f.write('#!/bin/sh\necho "$*" >> "%s"\n[ -e "%s" ] || exit 1\ndaemon=$(cat "%s")\n'
                    '[ -n "$daemon" ] || exit 0\ncase "$2" in\n'
                    '  start) setsid "$daemon" </dev/null >/dev/null 2>&1 & echo $! > "%s" ;;\n'
                    '  stop) [ -e "%s" ] && kill "$(cat "%s")" ;;\nesac\nexit 0\n'
                    % (self.systemctl_log, self.user_manager, self.user_manager, self.unit_pid, self.unit_pid,
                       self.unit_pid))
        os.chmod(os.path.join(self.bin, "systemctl"), 0o755)

    @property
    def config_file(self):
        return os.path.join(self.config, "skiffmate.cfg")

    def write_config(self, text):
        os.makedirs(self.config, exist_ok=True)
        with open(self.config_file, "w") as f:
            f.write(text)

    def desktop_entries(self):
        return sorted(glob.glob(os.path.join(self.data, "applications", "appimagekit_*.desktop")))

    def icons(self):
        return sorted(glob.glob(os.path.join(self.data, "icons", "**", "appimagekit_*"), recursive=True))

    def set_user_manager(self, answers, daemon=""):
        """daemon: the program the stand-in runs as skiffmated.service; empty: it only records."""
        if answers:
            with open(self.user_manager, "w") as f:
                f.write(daemon)
        elif os.path.exists(self.user_manager):
            os.unlink(self.user_manager)

    def unit_daemon_pid(self):
        """The process the stand-in user manager started last, or None."""
        if not os.path.exists(self.unit_pid):
            return None
        with open(self.unit_pid) as f:
            return int(f.read().strip())

    def systemctl_calls(self):
        if not os.path.exists(self.systemctl_log):
            return []
        with open(self.systemctl_log) as f:
            return f.read().splitlines()

    def daemon_pid(self):
        """The process id in the daemon's instance lock while it holds the lock, else None."""
        path = os.path.join(self.runtime, "skiffmated.lock")
        try:
            fd = os.open(path, os.O_RDONLY | os.O_CLOEXEC | os.O_NONBLOCK)
        except FileNotFoundError:
            return None
        try:
            try:
                fcntl.flock(fd, fcntl.LOCK_SH | fcntl.LOCK_NB)
            except BlockingIOError:
                return int(os.pread(fd, 32, 0).decode().strip() or 0)
            fcntl.flock(fd, fcntl.LOCK_UN)
            return None
        finally:
            os.close(fd)

    def windows(self):
        if not os.path.exists(self.probe_report):
            return []
        with open(self.probe_report) as f:
            return [json.loads(line) for line in f if line.strip()]

    def env(self, answers=None, screenshots=None, headless=False, probe=True, **changes):
        """probe: the window probe is preloaded. Only the windowed part loads it (and removes
        LD_PRELOAD then); the launcher itself is static, and passes LD_PRELOAD on as it is."""
        env = {k: v for k, v in os.environ.items() if k not in _SCRUBBED}
        env.update(HOME=self.path, XDG_CONFIG_HOME=self.config, XDG_DATA_HOME=self.data,
                   FIXTURE_REPORT=self.fixture_report, WINDOW_PROBE_REPORT=self.probe_report,
                   LANG="C.UTF-8", LC_ALL="C.UTF-8", LANGUAGE="en", XDG_RUNTIME_DIR=self.runtime,
                   PATH=self.bin + os.pathsep + os.environ["PATH"])
        if probe:
            env["LD_PRELOAD"] = PROBE
        if answers is not None:
            env["WINDOW_PROBE_ANSWERS"] = ";".join(answers)
        if screenshots:
            os.makedirs(SCREENSHOTS, exist_ok=True)
            env["WINDOW_PROBE_SCREENSHOTS"] = os.path.join(SCREENSHOTS, screenshots + "-")
        if headless:
            env["_FORCE_HEADLESS"] = "1"
        return common_testing.with_changes(env, changes)


def run(argv, env, cwd=None, stdin=subprocess.DEVNULL):
    """Runs argv to its end; the limit only guards against hangs."""
    return subprocess.run(argv, env=env, cwd=cwd, stdin=stdin, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=120)


def run_traced(argv, env, trace_dir, cwd=None):
    """run(), and the base names of every library the dynamic loader loaded in any program of
    the run (LD_DEBUG=files into files of its own, so the programs' output stays apart)."""
    shutil.rmtree(trace_dir, ignore_errors=True)
    os.makedirs(trace_dir)
    done = run(argv, dict(env, LD_DEBUG="files", LD_DEBUG_OUTPUT=os.path.join(trace_dir, "run")), cwd=cwd)
    names = set()
    for report in glob.glob(os.path.join(trace_dir, "run.*")):
        with open(report, errors="replace") as f:
            names.update(os.path.basename(m) for m in re.findall(r"\bfile=(\S+)\s+\[", f.read()))
    return done, names


def windowed_libraries(names):
    """What only the windowed part brings: Qt, libappimage, the integration library."""
    return sorted(n for n in names if re.match(r"lib(Qt5|appimage|skiffmate-shared|rsvg|cairo)", n))


class TempDirTestCase(common_testing.TempDirTestCase):
    prefix = "skiffmate-launcher-test-"

    def new_home(self):
        return Home(self.tmp)


def enter_private_namespace():
    """Re-runs this program in its own user and mount namespace; exits with its status."""
    unshare = shutil.which("unshare")
    if unshare is None:
        print("SKIP: unshare(1) is not installed")
        sys.exit(SKIP_EXIT_CODE)
    ns = [unshare, "--user", "--map-root-user", "--mount"]
    probe = subprocess.run(ns + ["true"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if probe.returncode != 0:
        print("SKIP: this machine refuses a private user and mount namespace: " + probe.stdout.strip())
        sys.exit(SKIP_EXIT_CODE)
    sys.exit(subprocess.call(ns + [sys.executable, os.path.abspath(sys.argv[0]), INSIDE_FLAG] + sys.argv[1:]))


def skip(reason):
    print("SKIP: " + reason)
    sys.exit(SKIP_EXIT_CODE)


def mount_private_binfmt_misc():
    done = subprocess.run(["mount", "-t", "binfmt_misc", "binfmt_misc", "/proc/sys/fs/binfmt_misc"],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        skip("binfmt_misc cannot be mounted in a user namespace here: " + done.stdout.strip())


def install_launcher_as_usr_bin_skiffmate(scratch, launcher=LAUNCHER):
    """/usr/bin/Skiffmate becomes a link to the given launcher, through an overlay over /usr/bin."""
    upper, work = os.path.join(scratch, "upper"), os.path.join(scratch, "work")
    os.makedirs(upper)
    os.makedirs(work)
    done = subprocess.run(["mount", "-t", "overlay", "overlay", "-o",
                           "lowerdir=/usr/bin,upperdir=%s,workdir=%s" % (upper, work), "/usr/bin"],
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        skip("no overlay over /usr/bin in a private namespace here: " + done.stdout.strip())
    os.symlink(launcher, "/usr/bin/Skiffmate")


def main_in_private_namespace(prepare):
    """Runs the unittest main inside a private namespace, after prepare()."""
    inside = INSIDE_FLAG in sys.argv
    sys.argv = [a for a in sys.argv if a != INSIDE_FLAG]
    if not inside:
        enter_private_namespace()
    prepare()
    unittest.main()
