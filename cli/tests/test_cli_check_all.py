#!/usr/bin/env python3
"""skiffmate-cli check --all over many integrated AppImages on one update server on
127.0.0.1: several checks at once print exactly what one at a time prints, and they share
a bounded number of connections to the server, reused from check to check."""

import json
import os
import re
import shutil
import sys
import time
import unittest
import urllib.request

from cli_testing import HomeWithServerTest, make_appimage, required_env, run_cli, zsyncmake

sys.path.insert(0, os.path.dirname(required_env("FIXTURE_MAKE_APPIMAGE")))
from make_appimage import set_update_information  # noqa: E402


def without_elapsed(text):
    """libcurl's reasons say how long a refused connection took ("after 2 ms"), which varies."""
    return re.sub(r"after \d+ ms", "after some ms", text)


def server_stats(server):
    opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
    with opener.open(server.url + "/__stats") as answer:
        return json.load(answer)


class CheckAllTest(HomeWithServerTest):
    def test_parallel_checks_print_what_sequential_checks_print_over_few_reused_connections(self):
        www = self.server.root
        downloads = self.home.path("Downloads")
        old = make_appimage(os.path.join(downloads, "Tool.AppImage"), version="1.0",
                            update_info="zsync|" + "x" * 200, payload_size=50_000, name="Tool")
        new = make_appimage(os.path.join(www, "Tool-2.0.AppImage"), version="2.0", payload_size=90_000,
                            seed=2, name="Tool")
        zsyncmake(new, os.path.join(www, "new.zsync"), "Tool-2.0.AppImage")
        # Copies, each naming a control file of its own: a newer version, a missing control
        # file, an unreachable server.
        paths = []
        for i in range(16):
            path = os.path.join(downloads, "Tool%02d.AppImage" % i)
            shutil.copyfile(old, path)
            os.chmod(path, 0o755)
            if i % 4 != 2:
                shutil.copyfile(os.path.join(www, "new.zsync"), os.path.join(www, "c%02d.zsync" % i))
            url = "http://127.0.0.1:9/c.zsync" if i == 5 else "%s/c%02d.zsync" % (self.server.url, i)
            set_update_information(path, "zsync|" + url)
            paths.append(path)
        os.remove(old)
        self.assertEqual(run_cli(self.home, "integrate", *paths).returncode, 0)

        sequential = run_cli(self.home, "check", "--all", "--jobs", "1")
        self.assertEqual(sequential.returncode, 1, sequential.stderr)
        self.assertEqual(len(sequential.stdout.splitlines()), 16)
        self.assertIn("update-available", sequential.stdout)
        self.assertIn("failed", sequential.stdout)
        # More jobs each time: the most connections open at once so far is this run's.
        for jobs in (1, 3, 5):
            with self.subTest(jobs=jobs):
                self.wait_until_closed()
                before = server_stats(self.server)
                parallel = run_cli(self.home, "check", "--all", "--jobs", str(jobs))
                after = server_stats(self.server)
                self.assertEqual((parallel.returncode, without_elapsed(parallel.stdout), without_elapsed(parallel.stderr)),
                                 (sequential.returncode, without_elapsed(sequential.stdout),
                                  without_elapsed(sequential.stderr)))
                # 15 checks ask this server, over at most one connection per job, each reused.
                self.assertEqual(after["requests"] - before["requests"], 15)
                self.assertLessEqual(after["connections"] - before["connections"], jobs)
                self.assertLessEqual(after["max_open_connections"], jobs)
                json_sequential = run_cli(self.home, "check", "--all", "--json", "--jobs", "1")
                json_parallel = run_cli(self.home, "check", "--all", "--json", "--jobs", str(jobs))
                self.assertEqual(json_parallel.stdout, json_sequential.stdout)

    def wait_until_closed(self):
        """The server notices that the last program's connections closed a moment after it
        ended."""
        for _ in range(200):
            if server_stats(self.server)["open_connections"] == 0:
                return
            time.sleep(0.05)
        self.fail("connections stay open after the program ended")

if __name__ == "__main__":
    unittest.main()
