#!/usr/bin/env python3
"""skiffmate-cli status against a private binfmt_misc instance (in a user and mount namespace
of the test's own, so the machine is never changed), a daemon's instance lock held by a
stand-in process, and a configuration file in a throwaway home."""

import fcntl
import os
import subprocess
import sys
import unittest

from cli_testing import CLI, Home, make_appimage, parse_json, run_cli

SKIP_EXIT_CODE = 77
INTERPRETER = "/opt/skiffmate/lib/x86_64-linux-gnu/skiffmate/binfmt-bypass-interpreter"
# Registration strings (binfmt-misc.rst): ours matches the ELF magic and "AI" + type at
# offset 8 through a mask, the competitor only "AI" + type at offset 8.
OURS = (r":Skiffmate-AppImage-type2:M:0:\x7fELF\x00\x00\x00\x00AI\x02"
        r":\xff\xff\xff\xff\x00\x00\x00\x00\xff\xff\xff:" + INTERPRETER + ":")
OURS_TYPE1 = OURS.replace("type2", "type1").replace(r"AI\x02", r"AI\x01")
# "=N>file" writes N into a file of the instance instead of registering
DISABLE_ALL = "=0>status"
COMPETITOR = r":appimage-type2:M:8:AI\x02::/usr/bin/appimage-run:"
UNRELATED = r":python3:M::\x6f\x0d\x0d\x0a::/usr/bin/python3:"


def in_binfmt_namespace(registrations, argv, env):
    """argv run in a new user and mount namespace with a private binfmt_misc instance."""
    script = ['mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc || exit 77']
    for r in registrations:
        target = r.split(">")[1] if r.startswith("=") else "register"
        value = r[1:].split(">")[0] if r.startswith("=") else r
        script.append("printf '%%s' '%s' > /proc/sys/fs/binfmt_misc/%s || exit 78" % (value, target))
    script.append('exec "$@"')
    return subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", "\n".join(script), "sh"]
                          + argv, env=env, text=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=120)


class StatusTest(unittest.TestCase):
    def setUp(self):
        self.home = Home()
        probe = in_binfmt_namespace([], ["true"], self.home.env())
        if probe.returncode != 0:
            self.home.cleanup()
            print("skipped: no private binfmt_misc instance on this machine: " + probe.stderr)
            sys.exit(SKIP_EXIT_CODE)

    def tearDown(self):
        self.home.cleanup()

    def status(self, registrations, *args, expected_status=None):
        result = in_binfmt_namespace(registrations, [CLI, "status"] + list(args), self.home.env())
        self.assertNotIn(result.returncode, (77, 78), result.stderr)
        if expected_status is not None:
            self.assertEqual(result.returncode, expected_status, result.stdout + result.stderr)
        return result.stdout

    def test_binfmt_registrations(self):
        cases = [
            ("nothing registered", [], [], []),
            ("ours", [OURS], ["Skiffmate-AppImage-type2"], []),
            ("ours and a competitor", [OURS, COMPETITOR, UNRELATED], ["Skiffmate-AppImage-type2"],
             ["appimage-type2"]),
            ("only a competitor", [COMPETITOR, UNRELATED], [], ["appimage-type2"]),
        ]
        for name, registrations, ours, others in cases:
            with self.subTest(name):
                report = parse_json(self.status(registrations, "--json"))["binfmtMisc"]
                self.assertTrue(report["available"])
                self.assertEqual([h["name"] for h in report["skiffmate"]], ours)
                self.assertEqual([h["name"] for h in report["others"]], others)
                for handler in report["skiffmate"]:
                    self.assertEqual(handler["interpreter"], INTERPRETER)
                    self.assertTrue(handler["enabled"])
        text = self.status([OURS, COMPETITOR])
        self.assertIn("Skiffmate-AppImage-type2: " + INTERPRETER + " (enabled)", text)
        self.assertIn("other AppImage handler appimage-type2: /usr/bin/appimage-run", text)
        self.assertIn("is not registered", self.status([COMPETITOR]))

    def test_handler_the_kernel_uses(self):
        """The kernel gives an AppImage to the most recently registered enabled handler that
        matches it: status names that one, and ends with 1 when it is not Skiffmate's."""
        both = [OURS_TYPE1, OURS]
        # (case, registrations in order, exit status, type 1's handler, type 2's handler)
        cases = [
            ("nothing registered", [], 1, None, None),
            ("ours", both, 0, "Skiffmate-AppImage-type1", "Skiffmate-AppImage-type2"),
            ("a competitor after ours", both + [COMPETITOR, UNRELATED], 1, "Skiffmate-AppImage-type1",
             "appimage-type2"),
            ("a competitor before ours", [COMPETITOR] + both, 0, "Skiffmate-AppImage-type1",
             "Skiffmate-AppImage-type2"),
            ("a competitor after ours, disabled", both + [COMPETITOR, "=0>appimage-type2"], 0,
             "Skiffmate-AppImage-type1", "Skiffmate-AppImage-type2"),
            ("only type 2 of ours", [OURS], 1, None, "Skiffmate-AppImage-type2"),
            ("binfmt_misc disabled", both + [DISABLE_ALL], 1, None, None),
        ]
        for name, registrations, status, type1, type2 in cases:
            with self.subTest(name):
                report = parse_json(self.status(registrations, "--json", expected_status=status))["binfmtMisc"]
                runs = report["runsAppImages"]
                self.assertEqual(report["enabled"], DISABLE_ALL not in registrations)
                self.assertEqual([(runs[t] or {}).get("name") for t in ("type1", "type2")], [type1, type2])
                text = self.status(registrations, expected_status=status)
                for number, handler in ((1, type1), (2, type2)):
                    if handler is None:
                        line = "AppImages of type %d are run by no handler, not by Skiffmate" % number
                    elif handler.startswith("Skiffmate"):
                        line = "AppImages of type %d are run by %s\n" % (number, handler)
                    else:
                        line = "AppImages of type %d are run by %s (/usr/bin/appimage-run), not by Skiffmate" % (
                            number, handler)
                    self.assertIn(line, text)

    def test_daemon_configuration_and_watched_directories(self):
        report = parse_json(run_cli(self.home, "status", "--json").stdout)
        self.assertEqual(report["daemon"], {"running": False, "pid": 0})
        self.assertEqual(report["launcher"]["installed"], os.access("/usr/bin/Skiffmate", os.X_OK))
        self.assertEqual(report["configuration"]["exists"], False)
        self.assertEqual(report["configuration"]["destination"], self.home.destination)
        self.assertIn(self.home.destination, [w["path"] for w in report["watchedDirectories"]])

        extra = self.home.path("More")
        os.makedirs(extra)
        with open(os.path.join(self.home.config, "skiffmate.cfg"), "w") as f:
            f.write("[Skiffmate]\ndestination = ~/Apps\n\n[skiffmated]\nadditional_directories_to_watch = %s\n"
                    % extra)
        # A stand-in holds the daemon's instance lock, with its process id in the file.
        with open(os.path.join(self.home.runtime, "skiffmated.lock"), "w") as lock:
            lock.write("4242\n")
            lock.flush()
            fcntl.flock(lock, fcntl.LOCK_EX)
            report = parse_json(run_cli(self.home, "status", "--json").stdout)
            text = run_cli(self.home, "status").stdout
        self.assertEqual(report["daemon"], {"running": True, "pid": 4242})
        self.assertIn("Daemon running: yes (process 4242)", text)
        self.assertEqual(report["configuration"]["exists"], True)
        self.assertEqual(report["configuration"]["destination"], self.home.path("Apps"))
        self.assertIn({"path": extra, "exists": True}, report["watchedDirectories"])
        self.assertIn(self.home.path("Apps"), [w["path"] for w in report["watchedDirectories"]])
        self.assertIn(extra, text)
        # The lock released: the daemon is gone.
        self.assertFalse(parse_json(run_cli(self.home, "status", "--json").stdout)["daemon"]["running"])

    def test_how_to_start_the_daemon(self):
        # not running: the one command that starts it in this session, or why it stays off
        config = os.path.join(self.home.config, "skiffmate.cfg")
        manager = os.path.join(self.home.runtime, "systemd")
        cases = [
            ("no user manager", None, False, "To start it now: setsid -f skiffmated (it also starts"),
            ("a user manager", None, True, "To start it now: systemctl --user start skiffmated (it also starts"),
            ("switched off", "[Skiffmate]\nenable_daemon = false\n", True,
             "It is switched off by enable_daemon = false in the configuration file."),
        ]
        for name, configuration, user_manager, hint in cases:
            with self.subTest(name):
                if configuration is None:
                    if os.path.exists(config):
                        os.remove(config)
                else:
                    with open(config, "w") as f:
                        f.write(configuration)
                if user_manager:
                    os.makedirs(manager, exist_ok=True)
                    open(os.path.join(manager, "private"), "w").close()
                text = run_cli(self.home, "status").stdout
                self.assertIn("Daemon running: no\n  " + hint, text)
        # running: no hint
        with open(os.path.join(self.home.runtime, "skiffmated.lock"), "w") as lock:
            lock.write("4242\n")
            lock.flush()
            fcntl.flock(lock, fcntl.LOCK_EX)
            self.assertNotIn("start it now", run_cli(self.home, "status").stdout)


    def test_configuration_file_that_is_no_regular_file(self):
        # A FIFO (no writer) or a directory in the file's place: status and integrate go on at
        # once with the defaults and one warning line each; the FIFO is left as it was.
        config = os.path.join(self.home.config, "skiffmate.cfg")
        warning = ("[Skiffmate] Warning: the configuration file %s is not a regular file; it is not read, the "
                   "default settings apply\n" % config)
        for make in (os.mkfifo, os.mkdir):
            with self.subTest(kind=make.__name__):
                make(config)
                try:
                    # (its status says whether the kernel gives AppImages to Skiffmate)
                    result = run_cli(self.home, "status", "--json", timeout=30)
                    self.assertIn(warning, result.stderr)
                    report = parse_json(result.stdout)
                    self.assertEqual(report["configuration"]["destination"], self.home.destination)

                    appimage = make_appimage(self.home.path("Tool.AppImage"))
                    result = run_cli(self.home, "integrate", appimage, timeout=30)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertIn(warning, result.stderr)
                    self.assertEqual(len(os.listdir(self.home.destination)), 1)
                    self.assertTrue(os.path.exists(config) and not os.path.isfile(config))
                finally:
                    if os.path.isdir(self.home.destination):
                        for name in os.listdir(self.home.destination):
                            os.unlink(os.path.join(self.home.destination, name))
                    (os.unlink if make is os.mkfifo else os.rmdir)(config)

if __name__ == "__main__":
    unittest.main(verbosity=2)
