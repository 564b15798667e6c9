"""Shared tooling of the interpreter's tests: fixture AppImages, runs, report parsing."""
import os
import signal
import subprocess
import sys
import time


def required_env(name):
    value = os.environ.get(name)
    if not value:
        raise RuntimeError("environment variable %s is not set; run the tests through ctest" % name)
    return value


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "fixtures"))
import fixture_runtimes  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "support"))
import common_testing  # noqa: E402

# Exit status that CTest reads as "skipped" (SKIP_RETURN_CODE of the tests).
SKIP_EXIT_CODE = 77

RUNTIME_VARIANTS = fixture_runtimes.VARIANTS
# skips a (sub)test of a variant this kernel cannot execute (i386 where IA-32 emulation is missing)
skip_unless_runnable = fixture_runtimes.skip_unless_runnable
run_i386_through_qemu_where_needed = fixture_runtimes.run_i386_through_qemu_where_needed
i386_emulated = fixture_runtimes.i386_emulated
is_32bit = fixture_runtimes.is_32bit
without_emulation_noise = fixture_runtimes.without_emulation_noise

# Variables of the surroundings that would change what the interpreter or runtime does.
_SCRUBBED = ("DEBUG", "LD_PRELOAD", "SKIFFMATE_DISABLE", "SKIFFMATE_LAUNCHED", "TARGET_APPIMAGE", "REDIRECT_APPIMAGE",
             "FIXTURE_EXIT_CODE", "FIXTURE_REPORT")


def runtime_path(variant):
    return required_env("FIXTURE_RUNTIME_" + variant.upper())


def clean_env(**changes):
    return common_testing.with_changes({k: v for k, v in os.environ.items() if k not in _SCRUBBED}, changes)


def make_appimage(variant, directory, name="app.AppImage", *extra):
    output = os.path.join(directory, name)
    subprocess.run([required_env("PYTHON3"), required_env("FIXTURE_MAKE_APPIMAGE"),
                    "--runtime", runtime_path(variant), "--output", output] + list(extra),
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    os.chmod(output, 0o755)
    return output


def write_file(path, data, mode=0o755):
    with open(path, "wb") as f:
        f.write(data)
    os.chmod(path, mode)
    return path


def read_file(path):
    with open(path, "rb") as f:
        return f.read()


class Report:
    """The test runtime's "key=value" lines."""

    def __init__(self, text):
        self.values = {}
        for line in text.splitlines():
            key, sep, value = line.partition("=")
            if sep and key not in self.values:
                self.values[key] = value

    def __getitem__(self, key):
        return self.values[key]

    def get(self, key, default=None):
        return self.values.get(key, default)

    @property
    def argv(self):
        return [self.values["argv[%d]" % i] for i in range(int(self.values["argc"]))]


def run(argv, env=None, cwd=None):
    """Runs argv to its end; a generous limit only guards against hangs."""
    done = subprocess.run(argv, env=env if env is not None else clean_env(), cwd=cwd,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)
    done.stderr = without_emulation_noise(done.stderr)
    return done


def wait_for(condition, what, limit=60.0):
    """Polls until condition() is true; the limit only guards against hangs."""
    deadline = time.monotonic() + limit
    while not condition():
        if time.monotonic() > deadline:
            raise AssertionError("gave up waiting for " + what)
        time.sleep(0.01)


def wait_for_report(path):
    """The test runtime's report at path, once it is whole (its last line written)."""
    wait_for(lambda: os.path.exists(path) and b"LD_PRELOAD_after=" in read_file(path), "the runtime's report")
    return Report(read_file(path).decode())


def terminated(process, timeout=120):
    """Ends a running process with SIGTERM and returns its standard error; a process that
    does not end in time is killed."""
    try:
        process.send_signal(signal.SIGTERM)
        _, err = process.communicate(timeout=timeout)
        return err
    finally:
        if process.poll() is None:
            process.kill()
            process.wait()


def process_state(pid):
    """The state letter of /proc/<pid>/stat, or None when the process is gone."""
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().rsplit(")", 1)[1].split()[0]
    except (FileNotFoundError, ProcessLookupError):
        return None


def parent_pid(pid):
    with open("/proc/%d/stat" % pid) as f:
        return int(f.read().rsplit(")", 1)[1].split()[1])


def file_identity(path):
    info = os.stat(path)
    return "%d:%d" % (info.st_dev, info.st_ino)


class TempDirTestCase(common_testing.TempDirTestCase):
    """A private directory per test class, for AppImages and copies of the interpreter."""

    prefix = "skiffmate-binfmt-test-"


def lib_line(level, message):
    return "[skiffmate-binfmt-bypass/lib] %s: %s\n" % (level, message)


def interpreter_line(level, message):
    if level is None:
        return "[skiffmate-binfmt-bypass/interpreter] %s\n" % message
    return "[skiffmate-binfmt-bypass/interpreter] %s: %s\n" % (level, message)
