#!/usr/bin/env python3
"""skiffmate-cli integrate, unintegrate, remove, list and cleanup on real fixture AppImages in
a throwaway home, through pipes and a real pseudo-terminal."""

import configparser
import os
import subprocess
import unittest

from cli_testing import Home, PtyRun, make_appimage, parse_json, run_cli


class IntegrationCommandsTest(unittest.TestCase):
    def setUp(self):
        self.home = Home()
        self.downloads = self.home.path("Downloads")
        os.makedirs(self.downloads)

    def tearDown(self):
        self.home.cleanup()

    def appimage(self, file_name="Tool.AppImage", **kwargs):
        return make_appimage(os.path.join(self.downloads, file_name), **kwargs)

    def integrated_path(self):
        files = os.listdir(self.home.destination)
        self.assertEqual(len(files), 1, files)
        return os.path.join(self.home.destination, files[0])

    def test_integrate_moves_into_destination_and_adds_entry(self):
        source = self.appimage()
        os.chmod(source, 0o644)
        result = run_cli(self.home, "integrate", source)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.exists(source))
        target = self.integrated_path()
        self.assertRegex(os.path.basename(target), r"^Tool_[0-9a-f]{32}\.AppImage$")
        self.assertTrue(os.access(target, os.X_OK), "the integrated file is executable")
        self.assertIn(target, result.stdout)
        self.assertEqual(len(self.home.entries()), 1)

    def test_other_programs_chatter_stays_off_standard_output(self):
        # libappimage's line for every icon it extracts and the cache tools' reports are not the
        # CLI's output: none on standard output, and on standard error only with --verbose or
        # DEBUG. The cache tools are stand-ins that talk on both streams.
        tools = self.home.path("bin")
        os.makedirs(tools)
        for tool in ("gtk-update-icon-cache", "update-mime-database"):
            with open(os.path.join(tools, tool), "w") as f:
                f.write("#!/bin/sh\necho \"$0 chatter on stdout\"\necho \"$0 chatter on stderr\" >&2\n")
            os.chmod(os.path.join(tools, tool), 0o755)
        env_path = tools + os.pathsep + os.environ.get("PATH", "")
        chatter = ("Extracting", "chatter on stdout", "chatter on stderr")
        # (name, options, environment, chatter shown)
        cases = [("quiet", [], {}, False), ("--verbose", ["--verbose"], {}, True),
                 ("DEBUG", [], {"DEBUG": ""}, True)]
        for index, (name, options, extra_env, shown) in enumerate(cases):
            with self.subTest(name):
                env = self.home.env(PATH=env_path, **extra_env)
                source = self.appimage("Tool%d.AppImage" % index)
                runs = [run_cli(self.home, "integrate", *options, source, env=env)]
                target = [os.path.join(self.home.destination, n) for n in os.listdir(self.home.destination)
                          if n.startswith("Tool%d_" % index)][0]
                runs.append(run_cli(self.home, "unintegrate", *options, target, env=env))
                runs.append(run_cli(self.home, "integrate", *options, target, env=env))
                for result in runs:
                    self.assertEqual(result.returncode, 0, result.stderr)
                    for text in chatter:
                        self.assertNotIn(text, result.stdout)
                        if not shown:
                            self.assertNotIn(text, result.stderr)
                self.assertEqual(runs[0].stdout, "Integrated %s, moved to %s\n" % (source, target))
                if shown:
                    self.assertRegex(runs[0].stderr, r"\[libappimage\] Extracting usr/share/icons/\S+ to ")
                    self.assertIn("update-mime-database chatter on stdout", runs[0].stderr)
                    self.assertIn("gtk-update-icon-cache chatter on stderr", runs[0].stderr)

    def test_integrate_errors(self):
        not_appimage = os.path.join(self.downloads, "notes.AppImage")
        with open(not_appimage, "w") as f:
            f.write("plain text\n")
        cases = [
            ("missing file", [os.path.join(self.downloads, "missing.AppImage")], "no such file"),
            ("not an AppImage", [not_appimage], "not an AppImage"),
            ("directory", [self.downloads], "not an AppImage"),
        ]
        for name, args, message in cases:
            with self.subTest(name):
                result = run_cli(self.home, "integrate", *args)
                self.assertEqual(result.returncode, 1)
                self.assertIn("[Skiffmate] Error: ", result.stderr)
                self.assertIn(message, result.stderr)
                self.assertEqual(self.home.entries(), [])
        self.assertTrue(os.path.exists(not_appimage))

    def test_occupied_target_is_left_alone_unless_forced(self):
        first = self.appimage()
        self.assertEqual(run_cli(self.home, "integrate", first).returncode, 0)
        target = self.integrated_path()
        with open(target, "ab") as f:
            f.write(b"marker")
        # The same AppImage again (same digest, so the same target name).
        second = self.appimage()
        result = run_cli(self.home, "integrate", second)
        self.assertEqual(result.returncode, 1)
        self.assertIn("--force", result.stderr)
        self.assertTrue(os.path.exists(second))
        with open(target, "rb") as f:
            self.assertTrue(f.read().endswith(b"marker"), "the occupant was not touched")

        result = run_cli(self.home, "integrate", "--force", second)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.exists(second))
        with open(target, "rb") as f:
            self.assertFalse(f.read().endswith(b"marker"), "the occupant was replaced")

    def test_appimage_in_destination_stays_in_place(self):
        inside = make_appimage(os.path.join(self.home.destination, "Here.AppImage"))
        result = run_cli(self.home, "integrate", inside)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.exists(inside))
        self.assertEqual(os.listdir(self.home.destination), ["Here.AppImage"])
        self.assertEqual(len(self.home.entries()), 1)

    def test_read_only_source_is_copied(self):
        source = self.appimage()
        # A read-only bind mount in a private namespace stands for a read-only medium.
        script = ('mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"')
        argv = ["unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script, "sh", self.downloads,
                os.environ["SKIFFMATE_CLI"], "integrate", source]
        probe = subprocess.run(["unshare", "--user", "--map-root-user", "--mount", "true"],
                               stderr=subprocess.DEVNULL)
        if probe.returncode != 0:
            self.skipTest("no private user and mount namespace on this machine")
        result = subprocess.run(argv, env=self.home.env(), text=True, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, timeout=120)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.exists(source), "the original stays on the read-only medium")
        target = self.integrated_path()
        with open(source, "rb") as a, open(target, "rb") as b:
            self.assertEqual(a.read(), b.read())
        self.assertIn("copy", result.stdout)

    def test_list_json_unintegrate_and_cleanup(self):
        update_info = "zsync|http://127.0.0.1:9/Tool.AppImage.zsync"
        self.assertEqual(run_cli(self.home, "integrate", self.appimage("Tool.AppImage", version="1.5",
                                                                       update_info=update_info,
                                                                       name="Tool")).returncode, 0)
        self.assertEqual(run_cli(self.home, "integrate", self.appimage("Other.AppImage", name="Other",
                                                                       seed=2)).returncode, 0)

        result = run_cli(self.home, "list", "--json")
        self.assertEqual(result.returncode, 0, result.stderr)
        # libappimage shows the version in the name: "Tool (1.5)".
        listed = {item["name"].split(" (")[0]: item for item in parse_json(result.stdout)}
        self.assertEqual(set(listed), {"Tool", "Other"})
        for item in listed.values():
            self.assertEqual(set(item), {"path", "name", "version", "updateInformation", "desktopEntry", "exists", "signature"})
            self.assertTrue(item["exists"])
            self.assertTrue(os.path.isfile(item["desktopEntry"]))
            self.assertEqual(os.path.dirname(item["path"]), self.home.destination)
        self.assertEqual(listed["Tool"]["version"], "1.5")
        self.assertEqual(listed["Tool"]["updateInformation"], update_info)
        self.assertEqual(listed["Other"]["updateInformation"], "")

        # A FIFO under an entry's name is passed over, not waited on. (Debian's
        # update-desktop-database, run after changes, would wait on it: it goes again.)
        fifo = os.path.join(self.home.data, "applications", "appimagekit_0000-Fifo.desktop")
        os.mkfifo(fifo)
        self.assertEqual(len(parse_json(run_cli(self.home, "list", "--json", timeout=20).stdout)), 2)
        os.unlink(fifo)

        # Piped: tab-separated lines, no heading.
        plain = run_cli(self.home, "list").stdout.splitlines()
        self.assertEqual(len(plain), 2)
        self.assertTrue(all(len(line.split("\t")) == 4 for line in plain), plain)

        # unintegrate keeps the file.
        tool = listed["Tool"]["path"]
        result = run_cli(self.home, "unintegrate", tool)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertTrue(os.path.exists(tool))
        self.assertFalse(os.path.exists(listed["Tool"]["desktopEntry"]))
        again = run_cli(self.home, "unintegrate", tool)
        self.assertEqual(again.returncode, 1)
        self.assertIn("not integrated", again.stderr)

        # cleanup removes the entry of a file that is gone, with its lines.
        other = listed["Other"]
        os.unlink(other["path"])
        self.assertFalse(parse_json(run_cli(self.home, "list", "--json").stdout)[0]["exists"])
        result = run_cli(self.home, "cleanup")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("AppImage no longer exists, cleaning up resources: " + other["path"], result.stdout)
        self.assertIn("Removing desktop file: " + other["desktopEntry"], result.stdout)
        self.assertEqual(parse_json(run_cli(self.home, "list", "--json").stdout), [])

    def trash_contents(self):
        trash = os.path.join(self.home.data, "Trash")
        files = sorted(os.listdir(os.path.join(trash, "files"))) if os.path.isdir(trash) else []
        infos = {}
        if files:
            for name in os.listdir(os.path.join(trash, "info")):
                parser = configparser.ConfigParser(interpolation=None)
                parser.read(os.path.join(trash, "info", name))
                infos[name] = parser["Trash Info"]["Path"]
        return files, infos

    def integrate_one(self):
        self.assertEqual(run_cli(self.home, "integrate", self.appimage()).returncode, 0)
        return self.integrated_path()

    def test_remove_with_yes_moves_to_trash_and_removes_entry(self):
        target = self.integrate_one()
        result = run_cli(self.home, "remove", "--yes", target)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertFalse(os.path.exists(target))
        self.assertEqual(self.home.entries(), [])
        files, infos = self.trash_contents()
        self.assertEqual(files, [os.path.basename(target)])
        self.assertEqual(list(infos.values()), [target])

    def test_remove_and_unintegrate_leave_nothing_with_the_entry_prefix(self):
        """An AppImage with two icon files (PNG and SVG): every file libappimage wrote for it goes."""
        def integration_files():
            found = []
            for root, _dirs, files in os.walk(self.home.data):
                found += [os.path.join(root, f) for f in files if f.startswith("appimagekit_")]
            return sorted(found)

        for command in (["remove", "--yes"], ["unintegrate"]):
            with self.subTest(command=command[0]):
                result = run_cli(self.home, "integrate", self.appimage("Icons.AppImage", extra=["--svg-icon"]))
                self.assertEqual(result.returncode, 0, result.stderr)
                target = os.path.join(self.home.destination, [f for f in os.listdir(self.home.destination)
                                                              if f.startswith("Icons")][0])
                self.assertEqual(len([f for f in integration_files() if "/icons/" in f]), 2, integration_files())
                result = run_cli(self.home, *command, target)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(integration_files(), [])
                if os.path.exists(target):
                    os.unlink(target)

    def test_remove_refuses_without_terminal_or_yes(self):
        target = self.integrate_one()
        result = run_cli(self.home, "remove", target)
        self.assertEqual(result.returncode, 1)
        self.assertIn("--yes", result.stderr)
        self.assertTrue(os.path.exists(target))
        self.assertEqual(len(self.home.entries()), 1)

    def test_remove_asks_on_terminal(self):
        for answer, removed in (("n\n", False), ("\n", False), ("y\n", True)):
            with self.subTest(answer=answer):
                target = self.integrate_one() if not os.path.isdir(self.home.destination) or \
                    not os.listdir(self.home.destination) else self.integrated_path()
                terminal = PtyRun(self.home, "remove", target)
                terminal.read_until(lambda out: b"[y/N]" in out)
                self.assertIn("Delete this AppImage?", terminal.text())
                self.assertIn(target, terminal.text())
                terminal.send(answer)
                code = terminal.finish()
                self.assertEqual(code, 0 if removed else 1, terminal.text())
                self.assertEqual(os.path.exists(target), not removed)
                self.assertEqual(len(self.home.entries()), 0 if removed else 1)

    def test_remove_missing_file_drops_stale_entry(self):
        target = self.integrate_one()
        os.unlink(target)
        result = run_cli(self.home, "remove", "--yes", target)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("no longer exists", result.stdout)
        self.assertEqual(self.home.entries(), [])


if __name__ == "__main__":
    unittest.main(verbosity=2)
