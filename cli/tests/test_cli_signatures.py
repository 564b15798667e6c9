#!/usr/bin/env python3
"""skiffmate-cli and signed AppImages: keys made per run with gpg in the test's own GnuPG home,
updates from a real server on 127.0.0.1. check and list --json show the signature; update keeps
a signed AppImage to its key unless --allow-key-change is given, and says how the new version is
signed."""

import os
import unittest

from cli_testing import GnupgHome, Home, Server, make_appimage, parse_json, run_cli, zsyncmake


class SignedUpdatesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.home = Home()
        cls.gnupg = GnupgHome(cls.home.root)
        cls.server = Server(os.path.join(cls.home.root, "www"))
        cls.count = 0

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.gnupg.stop()
        cls.home.cleanup()

    def versions(self, installed, offered):
        """An installed version 1 and version 2 on the server, each signed as given (None: unsigned)."""
        SignedUpdatesTest.count += 1
        name = "Signed%d" % self.count
        info = "zsync|%s/%s.AppImage.zsync" % (self.server.url, name)
        old = make_appimage(self.home.path("Apps", name + ".AppImage"), version="1.0", update_info=info,
                            name=name, payload_size=100_000,
                            extra=self.gnupg.signing(installed) if installed else ())
        new = make_appimage(os.path.join(self.server.root, name + ".AppImage"), version="2.0", update_info=info,
                            name=name, payload_size=100_000, seed=2,
                            extra=self.gnupg.signing(offered) if offered else ())
        zsyncmake(new, os.path.join(self.server.root, name + ".AppImage.zsync"), name + ".AppImage")
        return old, new

    def read(self, path):
        with open(path, "rb") as f:
            return f.read()

    def test_check_shows_the_installed_signature(self):
        signed, _ = self.versions("A", "A")
        unsigned, _ = self.versions(None, None)
        report = parse_json(run_cli(self.home, "check", "--json", signed, unsigned).stdout)
        self.assertEqual([item["signature"] for item in report], ["signed by " + self.gnupg.keys["A"], "unsigned"])

    def test_update_rules(self):
        keys = self.gnupg.keys
        cases = [
            # installed, offered, extra arguments, updated, words in the output
            ("A", "A", [], True, "the new version is signed by " + keys["A"]),
            ("A", "B", [], False, "--allow-key-change"),
            ("A", None, [], False, "is not signed"),
            ("A", "B", ["--allow-key-change"], True, "the new version is signed by " + keys["B"]),
            (None, "A", [], True, "the new version is signed by " + keys["A"]),
            (None, None, [], True, "the new version is not signed"),
        ]
        for installed, offered, extra, updated, words in cases:
            with self.subTest(installed=installed, offered=offered, extra=extra):
                old, new = self.versions(installed, offered)
                before = self.read(old)
                result = run_cli(self.home, "update", *extra, old)
                self.assertEqual(result.returncode, 0 if updated else 1, result.stdout + result.stderr)
                self.assertIn(words, result.stdout if updated else result.stderr)
                self.assertEqual(self.read(old), self.read(new) if updated else before)
                self.assertFalse([f for f in os.listdir(os.path.dirname(old)) if ".part" in f])

    def test_list_json_shows_the_signature(self):
        old, _ = self.versions("B", "B")
        self.assertEqual(run_cli(self.home, "integrate", old).returncode, 0)
        listed = [item for item in parse_json(run_cli(self.home, "list", "--json").stdout)
                  if os.path.basename(item["path"]).startswith("Signed%d" % self.count)]
        self.assertEqual([item["signature"] for item in listed], ["signed by " + self.gnupg.keys["B"]])


if __name__ == "__main__":
    unittest.main()
