"""Pieces the daemon tests share: a throwaway home, fixture AppImages, the daemon as a
child process whose log lines can be waited for, and a look at the menu entries."""

import glob
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import time
import unittest

SKIFFMATED = os.environ.get("SKIFFMATED", "")
DEFAULT_TIMEOUT = 20.0


def unescape_entry_value(value):
    """A desktop entry's string value as meant: \\s, \\n, \\t, \\r and \\\\ decoded."""
    return re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(m.group(1), m.group(1)), value)


class Home:
    """A home directory of its own, with the XDG directories inside it."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="skiffmated-test-")
        self.home = os.path.join(self.root, "home")
        self.config = os.path.join(self.home, ".config")
        self.data = os.path.join(self.home, ".local", "share")
        self.state = os.path.join(self.home, ".local", "state")
        self.runtime = os.path.join(self.root, "runtime")
        self.applications = os.path.join(self.home, "Applications")
        self.bin = os.path.join(self.root, "bin")
        for path in (self.home, self.config, self.data, self.bin):
            os.makedirs(path, exist_ok=True)
        os.makedirs(self.runtime, mode=0o700, exist_ok=True)
        self.cache_log = os.path.join(self.root, "cache-refreshes.log")
        # A recording stand-in for the desktop database tool: one line per refresh.
        recorder = os.path.join(self.bin, "update-desktop-database")
        with open(recorder, "w") as f:
            f.write("#!/bin/sh\necho \"$@\" >> '%s'\n" % self.cache_log)
        os.chmod(recorder, 0o755)

    def environment(self):
        env = dict(os.environ)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "_FORCE_HEADLESS"):
            env.pop(name, None)
        env.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "PATH": self.bin + os.pathsep + env.get("PATH", "/usr/bin:/bin"),
            "QT_QPA_PLATFORM": "offscreen",
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
            "LANGUAGE": "",
        })
        return env

    def write_config(self, text):
        path = os.path.join(self.config, "skiffmate.cfg")
        tmp = path + ".new"
        with open(tmp, "w") as f:
            f.write(text)
        os.rename(tmp, path)

    def cache_refreshes(self):
        if not os.path.exists(self.cache_log):
            return 0
        with open(self.cache_log) as f:
            return len(f.readlines())

    def entries(self):
        """AppImage path -> desktop entry path, for every entry libappimage wrote."""
        result = {}
        for entry in glob.glob(os.path.join(self.data, "applications", "appimagekit_*.desktop")):
            try:
                with open(entry, encoding="utf-8", errors="replace") as f:
                    lines = f.readlines()
            except FileNotFoundError:
                continue  # removed by the daemon since the listing
            for line in lines:
                if line.startswith("TryExec="):
                    result[unescape_entry_value(line[len("TryExec="):].rstrip("\n"))] = entry
        return result

    def icons(self):
        return glob.glob(os.path.join(self.data, "icons", "**", "appimagekit_*"), recursive=True)

    def integration_files(self):
        """Every file below the data directory whose name carries libappimage's prefix."""
        return sorted(glob.glob(os.path.join(self.data, "**", "appimagekit_*"), recursive=True))

    def cleanup(self):
        subprocess.run(["chmod", "-R", "u+rwX", self.root], check=False)
        shutil.rmtree(self.root, ignore_errors=True)


_fixture_dir = None
_fixtures = {}


def fixture_appimage(name="Fixture", version="1.0", update_info=None, payload_size=0, svg_icon=False):
    """A fixture AppImage built once per distinct set of arguments; callers copy it."""
    global _fixture_dir
    key = (name, version, update_info, payload_size, svg_icon)
    if key in _fixtures:
        return _fixtures[key]
    if _fixture_dir is None:
        _fixture_dir = tempfile.mkdtemp(prefix="skiffmated-fixtures-")
    out = os.path.join(_fixture_dir, "%d.AppImage" % len(_fixtures))
    command = [os.environ.get("PYTHON3", "python3"), os.environ["FIXTURE_MAKE_APPIMAGE"],
               "--runtime", os.environ["FIXTURE_RUNTIME_DYN64"], "--output", out,
               "--name", name, "--version", version, "--payload-size", str(payload_size)]
    if update_info:
        command += ["--update-info", update_info]
    if svg_icon:
        command.append("--svg-icon")
    subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
    _fixtures[key] = out
    return out


def copy_in(source, target):
    """Copies through a hidden name and renames into place, as a download tool does."""
    tmp = os.path.join(os.path.dirname(target), "." + os.path.basename(target) + ".copying")
    shutil.copyfile(source, tmp)
    os.rename(tmp, target)


class Daemon:
    """skiffmated as a child process; its standard error is collected line by line."""

    def __init__(self, home, arguments=("--verbose", "--settle-time", "300"), program=None, wrapper=()):
        self.lines = []
        self._cond = threading.Condition()
        self.process = subprocess.Popen(list(wrapper) + [program or SKIFFMATED] + list(arguments),
                                        env=home.environment(), stdin=subprocess.DEVNULL,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for raw in self.process.stderr:
            line = raw.decode("utf-8", "replace").rstrip("\n")
            with self._cond:
                self.lines.append(line)
                self._cond.notify_all()
        with self._cond:
            self._cond.notify_all()

    def wait_for(self, pattern, timeout=DEFAULT_TIMEOUT, start=0):
        """Index of the first line from start on that matches pattern; fails after timeout."""
        regex = re.compile(pattern)
        deadline = time.monotonic() + timeout
        with self._cond:
            while True:
                for index in range(start, len(self.lines)):
                    if regex.search(self.lines[index]):
                        return index
                remaining = deadline - time.monotonic()
                if remaining <= 0 or (self.process.poll() is not None and not self._reader.is_alive()):
                    raise AssertionError("no line matching %r; the daemon wrote:\n%s" % (pattern, self.log()))
                self._cond.wait(min(remaining, 0.2))

    def count(self, pattern):
        regex = re.compile(pattern)
        with self._cond:
            return sum(1 for line in self.lines if regex.search(line))

    def log(self):
        with self._cond:
            return "\n".join(self.lines)

    def open_files(self):
        """What the daemon's descriptors name now; one closed while they are listed is left out."""
        fd_dir = "/proc/%d/fd" % self.process.pid
        held = []
        for fd in os.listdir(fd_dir):
            try:
                held.append(os.readlink(os.path.join(fd_dir, fd)))
            except FileNotFoundError:
                continue
        return held

    def stop(self, sig=signal.SIGTERM, timeout=10):
        if self.process.poll() is None:
            self.process.send_signal(sig)
        status = self.process.wait(timeout=timeout)
        self.close()
        return status

    def close(self):
        self._reader.join(timeout=5)
        self.process.stderr.close()


def child_processes(pid):
    """The pids of the processes whose parent is pid."""
    children = []
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                stat = f.read()
        except OSError:
            continue
        # the fields after the command name, which is in parentheses and may hold any byte
        if int(stat[stat.rindex(")") + 2:].split()[1]) == pid:
            children.append(int(name))
    return children


def libappimage_mapped(pid):
    with open("/proc/%d/maps" % pid) as f:
        return any("/libappimage.so" in line or "skiffmate-libappimage" in line for line in f)


def wait_until(predicate, timeout=DEFAULT_TIMEOUT, what="condition"):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class DaemonTestCase(unittest.TestCase):
    def setUp(self):
        self.home = Home()
        self.daemons = []

    def tearDown(self):
        for daemon in self.daemons:
            if daemon.process.poll() is None:
                daemon.process.kill()
            daemon.process.wait()
            daemon.close()
        self.home.cleanup()

    def start_daemon(self, *arguments, **kwargs):
        daemon = Daemon(self.home, arguments or ("--verbose", "--settle-time", "300"), **kwargs)
        self.daemons.append(daemon)
        return daemon

    def start_ready_daemon(self, *arguments, **kwargs):
        daemon = self.start_daemon(*arguments, **kwargs)
        daemon.wait_for("initial scan finished")
        return daemon

    def _daemon_logs(self):
        return "\n".join("--- daemon %d:\n%s" % (index, daemon.log()) for index, daemon in enumerate(self.daemons))

    def assertIntegrated(self, path, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: path in self.home.entries(), timeout,
                   "an entry for " + path + "\n" + self._daemon_logs())

    def assertNotIntegrated(self, path, timeout=DEFAULT_TIMEOUT):
        wait_until(lambda: path not in self.home.entries(), timeout,
                   "no entry for " + path + "\n" + self._daemon_logs())
