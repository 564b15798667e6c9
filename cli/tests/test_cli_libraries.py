#!/usr/bin/env python3
"""Which libraries skiffmate-cli loads, as the dynamic loader reports them (LD_DEBUG=files):
libappimage, and the image libraries it brings, only when a desktop entry is really
registered or removed; none during update, check, list and status. libcurl, GPGME,
libsquashfs, libcrypto, GIO and D-Bus only for the commands that use them: --version, list
and status map none. A module that is missing or not ours is reported on one warning line
and the registration fails cleanly."""

import glob
import os
import shutil
import unittest

from cli_testing import CLI, HomeWithServerTest, loaded_libraries, make_appimage, parse_json, run_cli, sha1, zsyncmake

# What libappimage brings into the program (Qt Gui would bring the last two as well; the
# program loads it no more).
LIBAPPIMAGE_ONLY = ["skiffmate-libappimage.so", "libappimage.so", "librsvg", "libcairo", "libpango",
                    "libgdk_pixbuf", "libxml2", "libboost", "libfontconfig", "libharfbuzz", "libfreetype"]


# What the modules of the updater and the integration library bring, each loaded on first need.
CURL = ["appimageupdate-curl.so", "libcurl.so", "libssl.so", "libgssapi_krb5.so", "libldap", "libssh2.so"]
GPGME = ["appimageupdate-gpgme.so", "libgpgme.so", "libassuan.so"]
SQUASHFS = ["appimageupdate-squashfs.so", "libsquashfs.so", "liblzma.so", "liblz4.so"]
CRYPTO = ["libcrypto.so"]
DESKTOP = ["skiffmate-desktopservices.so", "libgio-2.0.so", "libQt5DBus.so", "libdbus-1.so", "libsystemd.so",
           "skiffmate-iconannounce.so"]


def having(names, prefixes):
    return sorted(n for n in names if any(n.startswith(prefix) for prefix in prefixes))


class LoadedLibrariesTest(HomeWithServerTest):
    def assertNoneLoaded(self, names, what):
        found = sorted(n for n in names if any(n.startswith(prefix) for prefix in LIBAPPIMAGE_ONLY))
        self.assertEqual(found, [], what)

    def release(self, name):
        """An AppImage in Downloads whose version 2.0 the server offers."""
        update_info = "zsync|%s/%s.AppImage.zsync" % (self.server.url, name)
        old = make_appimage(self.home.path("Downloads", name + ".AppImage"), update_info=update_info,
                            payload_size=100_000, name=name)
        new = make_appimage(os.path.join(self.server.root, name + "-2.0.AppImage"), version="2.0",
                            update_info=update_info, payload_size=100_000, name=name)
        zsyncmake(new, os.path.join(self.server.root, name + ".AppImage.zsync"), name + "-2.0.AppImage")
        return old, new

    def test_update_check_list_and_status_load_no_libappimage(self):
        # Another AppImage is integrated, so the menu holds entries of libappimage's.
        integrated, _ = self.release("Menu")
        result, names = loaded_libraries(self.home, "integrate", integrated)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("skiffmate-libappimage.so", names, "registering loads the module")
        self.assertTrue(any(n.startswith("libappimage.so") for n in names), names)
        self.assertEqual(len(self.home.entries()), 1)

        old, new = self.release("Tool")
        text = self.home.path("Downloads", "notes.AppImage")
        with open(text, "w") as f:
            f.write("plain text\n")
        # The last one is refused as no AppImage before anything would need libappimage;
        # status ends with 1 unless this machine gives AppImages to Skiffmate's interpreter.
        for args, codes in ((["check", old], {100}), (["list"], {0}), (["status"], {0, 1}), (["update", old], {0}),
                            (["integrate", text], {1})):
            with self.subTest(args[0]):
                result, names = loaded_libraries(self.home, *args)
                self.assertIn(result.returncode, codes, result.stderr)
                self.assertIn("libskiffmate-shared.so.0", names, "the trace covers the program's libraries")
                self.assertNoneLoaded(names, args)
        self.assertEqual(sha1(os.path.join(self.home.path("Downloads"), "Tool-2.0.AppImage")), sha1(new))
        self.assertEqual(len(self.home.entries()), 1, "the update of a file without an entry adds none")

    def test_each_command_loads_only_the_libraries_it_needs(self):
        old, new = self.release("Tool")
        text = self.home.path("Downloads", "notes.AppImage")
        with open(text, "w") as f:
            f.write("plain text\n")
        # (arguments, exit statuses, groups loaded, groups not loaded); the fixture is unsigned.
        cases = [
            (["--version"], {0}, [], [CURL, GPGME, SQUASHFS, CRYPTO, DESKTOP]),
            (["--help"], {0}, [], [CURL, GPGME, SQUASHFS, CRYPTO, DESKTOP]),
            (["list"], {0}, [], [CURL, GPGME, SQUASHFS, CRYPTO, DESKTOP]),
            (["list", "--json"], {0}, [], [CURL, GPGME, SQUASHFS, CRYPTO, DESKTOP]),
            (["status"], {0, 1}, [], [CURL, GPGME, SQUASHFS, CRYPTO, DESKTOP]),
            (["check", old], {100}, [CURL], [GPGME, DESKTOP]),
            (["update", old], {0}, [CURL, CRYPTO], [GPGME, DESKTOP]),
            (["remove", text], {1}, [], [CURL, GPGME, SQUASHFS, DESKTOP]),
        ]
        for args, codes, loaded, absent in cases:
            with self.subTest(" ".join(args)):
                result, names = loaded_libraries(self.home, *args)
                self.assertIn(result.returncode, codes, result.stderr)
                self.assertIn("libskiffmate-shared.so.0", names, "the trace covers the program's libraries")
                for group in loaded:
                    for prefix in group[:2]:
                        self.assertTrue(having(names, [prefix]), (prefix, names))
                for group in absent:
                    self.assertEqual(having(names, group), [], args)
        self.assertEqual(sha1(self.home.path("Downloads", "Tool-2.0.AppImage")), sha1(new))

        # An AppImage really removed (to the trash, or deleted where this file system has none):
        # GIO through the desktop services module.
        result, names = loaded_libraries(self.home, "remove", "--yes", self.home.path("Downloads", "Tool-2.0.AppImage"))
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("skiffmate-desktopservices.so", names)
        self.assertTrue(having(names, ["libgio-2.0.so"]), names)
        self.assertEqual(having(names, CURL + GPGME), [])

    def test_update_of_an_integrated_appimage_renews_its_entry(self):
        old, new = self.release("Tool")
        self.assertEqual(run_cli(self.home, "integrate", old).returncode, 0)
        result, names = loaded_libraries(self.home, "update", "--all")
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertIn("skiffmate-libappimage.so", names)
        [name] = os.listdir(self.home.destination)
        updated = os.path.join(self.home.destination, name)
        self.assertRegex(name, r"^Tool-2\.0_[0-9a-f]{32}\.AppImage$")
        self.assertEqual(sha1(updated), sha1(new))
        self.assertEqual([item["path"] for item in parse_json(run_cli(self.home, "list", "--json").stdout)],
                         [updated])

    def test_missing_or_foreign_module(self):
        # The integration library alone in a directory of its own, found first through
        # LD_LIBRARY_PATH: it looks for the module beside itself, never elsewhere.
        build_library_dir = os.path.join(os.path.dirname(os.path.dirname(CLI)), "shared")
        build_library = os.path.join(build_library_dir, "libskiffmate-shared.so.0")
        # The module's place beside the library, as the build configured it.
        [build_module] = glob.glob(os.path.join(build_library_dir, "**", "skiffmate-libappimage.so"), recursive=True)
        library_dir = os.path.join(self.home.root, "lib")
        module_dir = os.path.join(library_dir, os.path.relpath(os.path.dirname(build_module), build_library_dir))
        os.makedirs(module_dir)
        shutil.copy(build_library, library_dir)
        module = os.path.join(module_dir, "skiffmate-libappimage.so")
        # A library that nothing else loads, without initialisers or sanitizer globals: a second
        # copy of one the program has loaded already would clash under AddressSanitizer.
        foreign = "/lib/x86_64-linux-gnu/libanl.so.1"
        cases = [
            ("missing", None, "skiffmate-libappimage.so: cannot open shared object file"),
            ("not a library", b"not a library\n" * 100, "skiffmate-libappimage.so: invalid ELF header"),
            ("another library", foreign, "is not the module of this build"),
        ]
        for name, content, reason in cases:
            with self.subTest(name):
                shutil.rmtree(self.home.destination, ignore_errors=True)
                if os.path.exists(module):
                    os.remove(module)
                if isinstance(content, bytes):
                    with open(module, "wb") as f:
                        f.write(content)
                elif content:
                    shutil.copy(content, module)
                source = make_appimage(self.home.path("Downloads", "Tool.AppImage"))
                env = self.home.env(LD_LIBRARY_PATH=library_dir)
                result, names = loaded_libraries(self.home, "integrate", source, env=env)
                self.assertIn(os.path.join(library_dir, "libskiffmate-shared.so.0"),
                              {os.path.join(library_dir, n) for n in names})
                self.assertEqual(result.returncode, 1, result.stderr)
                warnings = [line for line in result.stderr.splitlines()
                            if line.startswith("[Skiffmate] Warning: libappimage could not be loaded: ")]
                self.assertEqual(len(warnings), 1, result.stderr)
                self.assertIn(reason, warnings[0])
                self.assertIn("Error: Failed to register AppImage in system via libappimage",
                              result.stderr.splitlines())
                self.assertEqual(self.home.entries(), [])
                self.assertNoneLoaded(names - {"skiffmate-libappimage.so"}, "no libappimage without the module")


if __name__ == "__main__":
    unittest.main()
