"""Tooling of skiffmate-cli's tests: a throwaway home, fixture AppImages, update servers on
127.0.0.1, and runs of the program through pipes or a real pseudo-terminal."""

import glob
import json
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures"))
from signing_keys import GnupgHome  # noqa: E402,F401  (the signature tests take it from here)
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
import common_testing  # noqa: E402

CLI = os.environ.get("SKIFFMATE_CLI", "")


def required_env(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError("environment variable %s is not set; run the tests through ctest" % name)
    return value


class Home:
    """A throwaway home directory with its own XDG directories."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="skiffmate-cli-test-")
        self.home = os.path.join(self.root, "home")
        self.data = os.path.join(self.home, ".local", "share")
        self.config = os.path.join(self.home, ".config")
        self.runtime = os.path.join(self.root, "run")
        for d in (self.home, self.data, self.config, self.runtime):
            os.makedirs(d, exist_ok=True)
        os.chmod(self.runtime, 0o700)
        self.destination = os.path.join(self.home, "Applications")

    def env(self, **extra):
        env = {k: v for k, v in os.environ.items()
               if not k.startswith(("XDG_", "LC_")) and k not in ("DISPLAY", "WAYLAND_DISPLAY", "LANGUAGE")}
        env.update(HOME=self.home, XDG_DATA_HOME=self.data, XDG_CONFIG_HOME=self.config,
                   XDG_RUNTIME_DIR=self.runtime, LANG="C.UTF-8", TERM="xterm",
                   http_proxy="", https_proxy="", HTTP_PROXY="", HTTPS_PROXY="", ALL_PROXY="",
                   no_proxy="127.0.0.1")
        env.update(extra)
        return env

    def path(self, *parts):
        return os.path.join(self.home, *parts)

    def entries(self):
        applications = os.path.join(self.data, "applications")
        if not os.path.isdir(applications):
            return []
        return sorted(f for f in os.listdir(applications) if f.startswith("appimagekit_") and f.endswith(".desktop"))

    def cleanup(self):
        shutil.rmtree(self.root, ignore_errors=True)


def make_appimage(output, version="1.0", update_info=None, payload_size=0, seed=1, name="Fixture", app_type=2,
                  extra=()):
    os.makedirs(os.path.dirname(output), exist_ok=True)
    argv = [required_env("PYTHON3"), required_env("FIXTURE_MAKE_APPIMAGE"),
            "--runtime", required_env("FIXTURE_RUNTIME_DYN64"), "--output", output,
            "--version", version, "--name", name, "--type", str(app_type), "--seed", str(seed)]
    if update_info:
        argv += ["--update-info", update_info]
    if payload_size:
        argv += ["--payload-size", str(payload_size)]
    argv += list(extra)
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.chmod(output, 0o755)
    return output


def zsyncmake(new_file, control_file, url):
    subprocess.run(["zsyncmake", "-o", control_file, "-u", url, new_file], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


class Server(common_testing.UpdateServer):
    """tests/support/update_server.py on a free port."""


class HomeTest(unittest.TestCase):
    """A test case with a fresh home; the update servers it starts stop with it."""

    def setUp(self):
        self.home = Home()
        self.servers = []

    def tearDown(self):
        for server in self.servers:
            server.stop()
        self.home.cleanup()

    def start_server(self, *options, folder="www"):
        """An update server serving folder of the home."""
        server = Server(os.path.join(self.home.root, folder), *options)
        self.servers.append(server)
        return server


class HomeWithServerTest(HomeTest):
    """A test case with a fresh home and an update server serving its "www" folder."""

    def setUp(self):
        super().setUp()
        self.server = self.start_server()


def run_cli(home, *args, env=None, input_text=None, timeout=120):
    """A run with standard input, output and error on pipes."""
    return subprocess.run([CLI] + list(args), env=env or home.env(), input=input_text, text=True,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout,
                          stdin=None if input_text is not None else subprocess.DEVNULL)


def loaded_libraries(home, *args, env=None):
    """A run on pipes, and the base names of every library the dynamic loader loaded for it
    (LD_DEBUG=files, into files of its own so the program's output stays apart)."""
    trace = os.path.join(home.root, "ld-debug")
    shutil.rmtree(trace, ignore_errors=True)
    os.makedirs(trace)
    env = dict(env or home.env(), LD_DEBUG="files", LD_DEBUG_OUTPUT=os.path.join(trace, "run"))
    result = run_cli(home, *args, env=env)
    names = set()
    for report in glob.glob(os.path.join(trace, "run.*")):
        with open(report, errors="replace") as f:
            names.update(os.path.basename(m) for m in re.findall(r"\bfile=(\S+)\s+\[", f.read()))
    return result, names


class PtyRun:
    """skiffmate-cli on a real pseudo-terminal: standard input, output and error all on it."""

    def __init__(self, home, *args, env=None, columns=100):
        self.master, slave = pty.openpty()
        import fcntl
        import struct
        import termios
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 30, columns, 0, 0))
        self.process = subprocess.Popen([CLI] + list(args), env=env or home.env(), stdin=slave, stdout=slave,
                                        stderr=slave, close_fds=True, start_new_session=True)
        os.close(slave)
        self.output = b""

    def read_until(self, predicate, timeout=60):
        deadline = time.monotonic() + timeout
        while not predicate(self.output):
            remaining = deadline - time.monotonic()
            if remaining <= 0:
                raise AssertionError("timed out; terminal showed:\n" + self.text())
            ready, _, _ = select.select([self.master], [], [], min(remaining, 0.2))
            if ready:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    chunk = b""
                if not chunk:
                    if self.process.poll() is not None:
                        raise AssertionError("program ended; terminal showed:\n" + self.text())
                    continue
                self.output += chunk
        return self.output

    def send(self, text):
        os.write(self.master, text.encode())

    def finish(self, timeout=60):
        deadline = time.monotonic() + timeout
        while self.process.poll() is None and time.monotonic() < deadline:
            ready, _, _ = select.select([self.master], [], [], 0.1)
            if ready:
                try:
                    self.output += os.read(self.master, 65536)
                except OSError:
                    break
        code = self.process.wait(timeout=max(1, deadline - time.monotonic()))
        try:
            while True:
                ready, _, _ = select.select([self.master], [], [], 0.05)
                if not ready:
                    break
                chunk = os.read(self.master, 65536)
                if not chunk:
                    break
                self.output += chunk
        except OSError:
            pass
        os.close(self.master)
        return code

    def interrupt(self):
        # As the terminal does for Ctrl-C: SIGINT to the foreground process group.
        os.killpg(self.process.pid, signal.SIGINT)

    def text(self):
        return self.output.decode("utf-8", "replace")


def read_text(path):
    with open(path) as f:
        return f.read()


def parse_json(text):
    return json.loads(text)


def sha1(path):
    import hashlib
    with open(path, "rb") as f:
        return hashlib.sha1(f.read()).hexdigest()
