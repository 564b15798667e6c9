#!/usr/bin/env python3
"""skiffmate-cli's command line: help and version, usage errors and their exit status, and
the completion scripts loaded into a real bash, and into interactive bash, zsh and fish on a
pseudo-terminal."""

import importlib.util
import os
import subprocess
import unittest

from cli_testing import Home, run_cli

COMMANDS = ["integrate", "unintegrate", "remove", "list", "check", "update", "rollback", "source", "cleanup", "status"]


class UsageTest(unittest.TestCase):
    def setUp(self):
        self.home = Home()

    def tearDown(self):
        self.home.cleanup()

    def test_version_and_main_help(self):
        version = run_cli(self.home, "--version")
        self.assertEqual(version.returncode, 0)
        self.assertRegex(version.stdout, r"^skiffmate-cli \d+\.\d+\.\d+\n$")
        for args in (["--help"], ["-h"], ["help"]):
            with self.subTest(args):
                result = run_cli(self.home, *args)
                self.assertEqual(result.returncode, 0)
                for command in COMMANDS:
                    self.assertIn("  " + command + " ", result.stdout)
                for code in ("0", "1", "2", "100", "130"):
                    self.assertRegex(result.stdout, r"\n  %s +\S" % code)

    def test_help_of_each_command(self):
        for command in COMMANDS:
            for args in ([command, "--help"], ["help", command]):
                with self.subTest(args):
                    result = run_cli(self.home, *args)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertTrue(result.stdout.startswith("Usage: skiffmate-cli %s [options]" % command),
                                    result.stdout)
                    self.assertIn("Exit status:", result.stdout)
                    self.assertNotIn("--help-all", result.stdout)
        self.assertIn("  100  ", run_cli(self.home, "check", "--help").stdout)

    def test_usage_errors_exit_2(self):
        cases = [
            [],
            ["frobnicate"],
            ["--frobnicate"],
            ["list", "--frobnicate"],
            ["list", "extra"],
            ["status", "extra"],
            ["cleanup", "extra"],
            ["integrate"],
            ["unintegrate"],
            ["remove", "--yes"],
            ["check"],
            ["update"],
            ["update", "--all", "x.AppImage"],
            ["check", "--jobs", "0", "x.AppImage"],
            ["check", "--jobs", "many", "x.AppImage"],
            ["update", "--jobs"],
        ]
        for args in cases:
            with self.subTest(args):
                result = run_cli(self.home, *args)
                self.assertEqual(result.returncode, 2, result.stdout + result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertTrue(result.stderr.strip(), "a usage error says what is wrong")

    def complete(self, line):
        """What bash offers after typing line (words split at blanks) and Tab."""
        script = os.environ["CLI_COMPLETION_SCRIPT"]
        words = line.split(" ")
        program = ('source "$0"; COMP_WORDS=("$@"); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); '
                   'COMP_LINE="$*"; COMP_POINT=${#COMP_LINE}; _skiffmate_cli; printf "%s\\n" "${COMPREPLY[@]}"')
        result = subprocess.run(["bash", "--norc", "--noprofile", "-c", program, script] + words,
                                cwd=self.home.home, text=True, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.assertEqual(result.returncode, 0, result.stderr)
        return sorted(filter(None, result.stdout.splitlines()))

    def test_bash_completion(self):
        os.makedirs(self.home.path("Apps"))
        for name in ("One.AppImage", "two.appimage", "notes.txt"):
            open(self.home.path(name), "w").close()
        cases = [
            ("skiffmate-cli ", COMMANDS + ["--help", "--version", "help"]),
            ("skiffmate-cli u", ["unintegrate", "update"]),
            ("skiffmate-cli check --", ["--all", "--help", "--jobs", "--json", "--verbose"]),
            ("skiffmate-cli remove -", ["--help", "--verbose", "--yes"]),
            ("skiffmate-cli update --jobs ", ["1", "16", "2", "4", "8"]),
            ("skiffmate-cli help st", ["status"]),
            ("skiffmate-cli integrate ", ["Apps", "One.AppImage", "two.appimage"]),
            ("skiffmate-cli list ", []),
            ("skiffmate-cli update --a", ["--all", "--allow-key-change"]),
            ("skiffmate-cli source ", ["clear", "set", "show"]),
            ("skiffmate-cli source set One.AppImage g", ["github:", "gitlab:"]),
            ("skiffmate-cli source show ", ["Apps", "One.AppImage", "two.appimage"]),
        ]
        for line, expected in cases:
            with self.subTest(line):
                offered = [word for word in self.complete(line) if not word.startswith(".")]
                self.assertEqual(offered, sorted(expected))
        # complete(1) knows the function for the program.
        registered = subprocess.run(["bash", "--norc", "-c", 'source "$0"; complete -p skiffmate-cli',
                                     os.environ["CLI_COMPLETION_SCRIPT"]], text=True, stdout=subprocess.PIPE)
        self.assertIn("-F _skiffmate_cli skiffmate-cli", registered.stdout)


    def test_completion_in_interactive_shells(self):
        # a TAB typed into each shell, with the completion loaded as its startup files would
        spec = importlib.util.spec_from_file_location("shell_completion", os.environ["SHELL_COMPLETION_HELPER"])
        shells = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(shells)
        for name in ("One.AppImage", "Other.txt"):
            open(self.home.path(name), "w").close()
        cases = [
            ("skiffmate-cli up", "skiffmate-cli update "),
            ("skiffmate-cli check --a", "skiffmate-cli check --all "),
            ("skiffmate-cli remove --y", "skiffmate-cli remove --yes "),
            ("skiffmate-cli help st", "skiffmate-cli help status "),
            ("skiffmate-cli list --j", "skiffmate-cli list --json "),
            ("skiffmate-cli so", "skiffmate-cli source "),
            ("skiffmate-cli source sh", "skiffmate-cli source show "),
            ("skiffmate-cli update --allow", "skiffmate-cli update --allow-key-change "),
            ("skiffmate-cli source set One.AppImage gith", "skiffmate-cli source set One.AppImage github:"),
            # only AppImages are offered as files
            ("skiffmate-cli integrate O", "skiffmate-cli integrate One.AppImage "),
        ]
        for shell in ("bash", "zsh", "fish"):
            for line, expected in cases:
                with self.subTest(shell=shell, line=line):
                    self.assertEqual(shells.complete(shell, line, os.environ["CLI_COMPLETION_DIR"], cwd=self.home.home),
                                     expected)


if __name__ == "__main__":
    unittest.main(verbosity=2)
