"""Exact bytes of the log lines, from a C build and a C++ build of the logging module."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402

# the C build carries the preload tag, the C++ build the interpreter's
PROBES = {
    "preload": bt.required_env("BINFMT_LOG_PROBE_C"),
    "interpreter": bt.required_env("BINFMT_LOG_PROBE_CXX"),
}


def log(component, calls, debug=None):
    argv = [PROBES[component]]
    for i, call in enumerate(calls):
        if i:
            argv.append("--")
        argv.extend(call)
    env = bt.clean_env(DEBUG=debug)
    done = subprocess.run(argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, check=True, timeout=60)
    return done.stderr


class Logging(unittest.TestCase):
    def test_lines(self):
        long_argument = "".join(chr(ord("a") + i % 26) for i in range(9000))
        long_format = "%s" + "x" * 6000 + "\n"
        # (calls, DEBUG, expected bytes after each component prefix is put in front)
        cases = [
            ([("error", "failed to detect runtime size\n")], None, "{p}ERROR: failed to detect runtime size\n"),
            ([("warning", "could not find preload library, creating new temporary file for it\n")], None,
             "{p}WARNING: could not find preload library, creating new temporary file for it\n"),
            ([("message", "Usage: %s <AppImage file> [args...]\n", "binfmt-bypass-interpreter")], None,
             "{p}Usage: binfmt-bypass-interpreter <AppImage file> [args...]\n"),
            ([("debug", "child exited normally with code %d\n", "i:3")], "1",
             "{p}DEBUG: child exited normally with code 3\n"),
            ([("debug", "child exited normally with code %d\n", "i:3")], "", "{p}DEBUG: child exited normally with code 3\n"),
            ([("debug", "child exited normally with code %d\n", "i:3")], None, ""),
            ([("error", "readlink failed on %s: %s\n", "%s%d%n%%", "100%")], None,
             "{p}ERROR: readlink failed on %s%d%n%%: 100%\n"),
            ([("error", "value %s\n", long_argument)], None, "{p}ERROR: value " + long_argument + "\n"),
            ([("warning", long_format, "start")], None, "{p}WARNING: start" + "x" * 6000 + "\n"),
            ([("warning", "open line, "), ("message", "continued\n")], None,
             "{p}WARNING: open line, {p}continued\n"),
            ([("message", "%ld and %d\n", "l:-9223372036854775807", "i:-5")], None,
             "{p}-9223372036854775807 and -5\n"),
            # the signal handler's path: composed on the stack, one write
            ([("debug-signal-safe", "forwarding signal %d to subprocess %ld\n", "i:15", "l:4242")], "",
             "{p}DEBUG: forwarding signal 15 to subprocess 4242\n"),
            ([("debug-signal-safe", "forwarding signal %d to subprocess %ld\n", "i:15", "l:4242")], None, ""),
            ([("error-signal-safe", "signal %d received but no subprocess created yet, shutting down\n", "i:2")],
             None, "{p}ERROR: signal 2 received but no subprocess created yet, shutting down\n"),
            ([("error-signal-safe", "%s kept: 100%% %d\n", "%d%s", "i:-2147483648")], None,
             "{p}ERROR: %d%s kept: 100% -2147483648\n"),
        ]
        for component in PROBES:
            prefix = "[skiffmate-binfmt-bypass/%s] " % component
            for calls, debug, expected in cases:
                with self.subTest(component=component, calls=calls[0][:2], debug=debug):
                    self.assertEqual(log(component, calls, debug).decode(), expected.replace("{p}", prefix))


if __name__ == "__main__":
    unittest.main()
