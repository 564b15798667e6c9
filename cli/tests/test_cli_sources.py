#!/usr/bin/env python3
"""skiffmate-cli source set/show/clear for AppImages without update information, against a
stand-in of the GitHub release API on 127.0.0.1: check and update use the set source like
embedded update information, the source stays through an update and a rename, a stated
digest that does not match refuses the update."""

import hashlib
import json
import os
import shutil
import unittest

from cli_testing import HomeWithServerTest, make_appimage, parse_json, run_cli


def release(tag, assets, prerelease=False):
    return {"tag_name": tag, "draft": False, "prerelease": prerelease, "assets": assets}


class SourcesTest(HomeWithServerTest):
    def setUp(self):
        super().setUp()
        self.env = self.home.env(SKIFFMATE_GITHUB_API_URL=self.server.url + "/github")
        self.old = make_appimage(self.home.path("Downloads", "Tool.AppImage"), version="1.0", name="Tool")
        self.new = make_appimage(os.path.join(self.server.root, "files", "Tool-2-x86_64.AppImage"), version="2.0",
                                 name="Tool", seed=2)
        with open(self.new, "rb") as f:
            self.digest = "sha256:" + hashlib.sha256(f.read()).hexdigest()

    def publish(self, repo, releases):
        folder = os.path.join(self.server.root, "github", "repos", "o", repo, "releases")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "index.json"), "w") as f:
            json.dump(releases, f)

    def asset(self, digest=None):
        entry = {"name": "Tool-2-x86_64.AppImage", "size": os.path.getsize(self.new),
                 "browser_download_url": self.server.url + "/files/Tool-2-x86_64.AppImage"}
        if digest:
            entry["digest"] = digest
        return entry

    def cli(self, *args):
        return run_cli(self.home, *args, env=self.env)

    def test_set_check_update_rename_clear(self):
        self.publish("tool", [release("v3-beta", [], prerelease=True), release("v2", [self.asset(self.digest)])])
        self.assertEqual(self.cli("check", self.old).returncode, 1)  # no update information yet

        result = self.cli("source", "set", self.old, "github:o/tool")
        self.assertEqual(result.returncode, 0, result.stderr)
        shown = parse_json(self.cli("source", "show", "--json", self.old).stdout)
        self.assertEqual([item["source"] for item in shown], ["github:o/tool"])

        report = parse_json(self.cli("check", "--json", self.old).stdout)[0]
        self.assertEqual((report["status"], report["newVersion"], report["newFileName"]),
                         ("update-available", "v2", "Tool-2-x86_64.AppImage"))
        self.assertEqual(report["updateInformation"], "github|o|tool|")

        # Integrated, then updated: --all takes it, the new version takes the old one's place.
        self.assertEqual(self.cli("integrate", self.old).returncode, 0)
        result = self.cli("update", "--all")
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        [name] = os.listdir(self.home.destination)
        self.assertRegex(name, r"^Tool-2-x86_64_[0-9a-f]{32}\.AppImage$")
        updated = os.path.join(self.home.destination, name)
        with open(updated, "rb") as a, open(self.new, "rb") as b:
            self.assertEqual(a.read(), b.read())
        self.assertIn("the new version is not signed", result.stdout)

        # The source stays with the application: after the update and after a rename.
        renamed = os.path.join(self.home.destination, "Renamed.AppImage")
        for path in (updated, renamed):
            if path == renamed:
                shutil.move(updated, renamed)
            shown = parse_json(self.cli("source", "show", "--json", path).stdout)
            self.assertEqual([item["source"] for item in shown], ["github:o/tool"], path)
        report = parse_json(self.cli("check", "--json", renamed).stdout)[0]
        self.assertEqual(report["status"], "up-to-date")

        result = self.cli("source", "clear", renamed)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(parse_json(self.cli("check", "--json", renamed).stdout)[0]["status"],
                         "no-update-information")
        self.assertIn("No release source is set.", self.cli("source", "show").stdout)

    def test_digest_mismatch_refused(self):
        self.publish("bad", [release("v2", [self.asset("sha256:" + "0" * 64)])])
        self.assertEqual(self.cli("source", "set", self.old, "github:o/bad/Tool-*").returncode, 0)
        with open(self.old, "rb") as f:
            before = f.read()
        result = self.cli("update", self.old)
        self.assertEqual(result.returncode, 1)
        self.assertIn("SHA-256 digest", result.stderr)
        with open(self.old, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(sorted(os.listdir(os.path.dirname(self.old))), ["Tool.AppImage"])

    def test_gitlab_subgroup(self):
        # gitlab:<group>/<subgroup>/<project>: a project in a subgroup, the API asked for its
        # encoded path (the stand-in decodes it back to folders)
        folder = os.path.join(self.server.root, "gitlab", "projects", "o", "sub", "tool", "releases")
        os.makedirs(folder)
        link = {"name": "Tool-2-x86_64.AppImage", "direct_asset_url": self.server.url + "/files/Tool-2-x86_64.AppImage"}
        with open(os.path.join(folder, "index.json"), "w") as f:
            json.dump([{"tag_name": "v2", "assets": {"links": [link]}}], f)
        env = dict(self.env, SKIFFMATE_GITLAB_API_URL=self.server.url + "/gitlab")
        result = run_cli(self.home, "source", "set", self.old, "gitlab:o/sub/tool", env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        report = parse_json(run_cli(self.home, "check", "--json", self.old, env=env).stdout)[0]
        self.assertEqual((report["status"], report["updateInformation"], report["newFileName"]),
                         ("update-available", "gitlab|o/sub|tool|", "Tool-2-x86_64.AppImage"))
        result = run_cli(self.home, "update", self.old, env=env)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)
        with open(os.path.join(os.path.dirname(self.old), "Tool-2-x86_64.AppImage"), "rb") as a, \
                open(self.new, "rb") as b:
            self.assertEqual(a.read(), b.read())

    def test_usage(self):
        cases = [
            (["source", "set", self.old, "sourceforge:o/r"], 1, "no known release source"),
            (["source", "set", self.old, "github:o"], 1, "owner and a repository"),
            (["source", "set", self.old, "gitlab:o//tool"], 1, "a group and a project"),
            (["source", "set", self.old], 2, "source set takes"),
            (["source", "set", self.home.path("missing.AppImage"), "github:o/r"], 1, "no such file"),
            (["source", "clear", self.old], 1, "no release source is set"),
            (["source", "show", self.old], 1, "no release source is set"),
            (["source", "frobnicate"], 2, "unknown action"),
            (["source"], 2, "say set, show or clear"),
        ]
        for args, code, words in cases:
            with self.subTest(args=args[:2]):
                result = self.cli(*args)
                self.assertEqual(result.returncode, code, result.stderr)
                self.assertIn(words, result.stderr)


if __name__ == "__main__":
    unittest.main()
