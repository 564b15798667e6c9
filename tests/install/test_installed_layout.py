#!/usr/bin/env python3
"""Installs the build into a temporary prefix (once directly, once through DESTDIR) and runs
the installed programs from there, with no LD_LIBRARY_PATH: the update helper, the
interpreter with the installed preload libraries, and a program built outside this project
against the installed integration library.

Environment: INSTALL_BUILD_DIR, INSTALL_CMAKE, INSTALL_PROBE_SOURCE, INSTALL_DE_CATALOGUE
(ui.de.ts), INSTALL_PROBE_CXX_FLAGS (the sanitizer flags of a sanitized build) and the fixture
variables."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.environ["FIXTURE_MAKE_APPIMAGE"]))
import fixture_runtimes  # noqa: E402

# the list of languages, read as the build reads it
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "i18n"))
import catalogues  # noqa: E402

PRIVATE_LIBDIR = "lib/x86_64-linux-gnu/skiffmate"
PRIVATE_DATADIR = "share/skiffmate"
NO_TRANSLATIONS = "Translation directory could not be found"
NO_LIBRARY_BESIDE = "could not find preload library"


def clean_environment(**extra):
    env = {k: v for k, v in os.environ.items()
           if k not in ("LD_LIBRARY_PATH", "LD_PRELOAD", "DEBUG", "SKIFFMATE_DISABLE") and not k.startswith("LC_")}
    env.update(extra)
    return env


def run(argv, **kwargs):
    return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=300, **kwargs)


def needed_libraries(program):
    """The program's DT_NEEDED entries as readelf prints them."""
    return run(["readelf", "-d", program]).stdout


def german_translation(source_text):
    for message in ElementTree.parse(os.environ["INSTALL_DE_CATALOGUE"]).iter("message"):
        if message.findtext("source") == source_text:
            return message.findtext("translation")
    raise AssertionError("no German translation of %r" % source_text)


class Installation:
    """One installed tree: root is where prefix's files really are."""

    def __init__(self, scratch, destdir):
        if destdir:
            self.prefix = "/opt/skiffmate-install-test"
            destdir_path = os.path.join(scratch, "destdir")
            self.root = destdir_path + self.prefix
            env = clean_environment(DESTDIR=destdir_path)
        else:
            self.prefix = os.path.join(scratch, "prefix")
            self.root = self.prefix
            env = clean_environment()
            env.pop("DESTDIR", None)
        result = run([os.environ["INSTALL_CMAKE"], "--install", os.environ["INSTALL_BUILD_DIR"],
                      "--prefix", self.prefix], env=env)
        if result.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + result.stdout + result.stderr)
        self.libdir = os.path.join(self.root, PRIVATE_LIBDIR)
        self.datadir = os.path.join(self.root, PRIVATE_DATADIR)

    def path(self, *parts):
        return os.path.join(self.root, *parts)


class InstalledLayoutTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="skiffmate-install-")
        cls.installations = {"prefix": Installation(cls.scratch, False),
                             "DESTDIR": Installation(cls.scratch, True)}
        cls.appimages = {}
        for variant in ("dyn64", "dyn32", "static64"):
            path = os.path.join(cls.scratch, "Installed-%s.AppImage" % variant)
            subprocess.run([os.environ["PYTHON3"], os.environ["FIXTURE_MAKE_APPIMAGE"],
                            "--runtime", os.environ["FIXTURE_RUNTIME_" + variant.upper()], "--output", path],
                           check=True, stdout=subprocess.DEVNULL)
            cls.appimages[variant] = path

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_layout(self):
        expected = [
            (PRIVATE_LIBDIR, ["binfmt-bypass-interpreter", "libbinfmt-bypass-preload.so",
                              "libbinfmt-bypass-preload_32bit.so", "update", "skiffmate-launcher-ui", "libappimageupdate.so",
                              "libappimageupdate-qt.so", "skiffmate-libappimage.so",
                              "skiffmate-libappimage-helper", "skiffmate-desktopservices.so", "skiffmate-iconannounce.so"]),
            (PRIVATE_DATADIR + "/l10n", [name % language for language in catalogues.read_languages()[0]
                                         for name in ("ui.%s.qm", "desktopfiles.%s.json")]),
            (PRIVATE_DATADIR + "/fallback-icons", ["dialog-ok.svg", "dialog-cancel.svg", "window-close.svg"]),
        ]
        for name, installation in self.installations.items():
            for directory, files in expected:
                for f in files:
                    with self.subTest(installation=name, file=f):
                        self.assertTrue(os.path.isfile(installation.path(directory, f)),
                                        "%s/%s missing" % (directory, f))
            with self.subTest(installation=name, file="executables"):
                for f in ("binfmt-bypass-interpreter", "update", "skiffmate-launcher-ui", "skiffmate-libappimage-helper"):
                    self.assertTrue(os.access(installation.path(PRIVATE_LIBDIR, f), os.X_OK))
            with self.subTest(installation=name, file="integration library and its package"):
                found = [os.path.relpath(os.path.join(d, f), installation.root)
                         for d, _, fs in os.walk(installation.root) for f in fs]
                for library in ("shared", "shared-widgets", "i18n"):
                    self.assertTrue(any(re.search(r"(^|/)libskiffmate-%s\.so$" % library, f) for f in found), found)
                for header in ("shared.h", "configuration.h", "workflow.h", "translationmanager.h", "sharedwidgets.h",
                               "messageboxes.h", "appimageinfo.h"):
                    self.assertTrue(any(f.endswith("include/skiffmate/" + header) for f in found), found)
                self.assertFalse([f for f in found if f.endswith("_p.h")])
                self.assertTrue(any(f.endswith("cmake/Skiffmate/SkiffmateConfig.cmake") for f in found), found)

    def test_update_version(self):
        for name, installation in self.installations.items():
            with self.subTest(installation=name):
                result = run([installation.path(PRIVATE_LIBDIR, "update"), "--version"],
                             env=clean_environment(QT_QPA_PLATFORM="offscreen"))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertRegex(result.stdout, r"^update version \S+")

    def test_update_translations(self):
        # Without a path the program shows its help with the path argument, in German from
        # Skiffmate's own catalogue, and ends with 1.
        german = german_translation("Path to AppImage")
        for name, installation in self.installations.items():
            with self.subTest(installation=name):
                result = run([installation.path(PRIVATE_LIBDIR, "update")],
                             env=clean_environment(QT_QPA_PLATFORM="offscreen", LANG="de_DE.UTF-8",
                                                   LANGUAGE="de"))
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertNotIn(NO_TRANSLATIONS, result.stderr)
                self.assertIn(german, result.stdout + result.stderr)

    def test_cli_registers_through_installed_libappimage_module(self):
        # The integration library loads libappimage from the private library directory, found
        # from its own place.
        for name, installation in self.installations.items():
            with self.subTest(installation=name):
                home = os.path.join(self.scratch, "home-" + name)
                source = os.path.join(home, "Tool.AppImage")
                os.makedirs(home)
                shutil.copy2(self.appimages["static64"], source)
                env = clean_environment(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"),
                                        XDG_CONFIG_HOME=os.path.join(home, "config"))
                result = run([installation.path("bin", "skiffmate-cli"), "integrate", source], env=env)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertNotIn("libappimage could not be loaded", result.stderr)
                entries = os.listdir(os.path.join(home, "data", "applications"))
                self.assertEqual(len([e for e in entries if e.startswith("appimagekit_")]), 1, entries)

    def test_interpreter_uses_installed_preload_library(self):
        cases = [("dyn64", "libbinfmt-bypass-preload.so"), ("dyn32", "libbinfmt-bypass-preload_32bit.so"),
                 ("static64", None)]
        for name, installation in self.installations.items():
            for variant, library in cases:
                with self.subTest(installation=name, runtime=variant):
                    fixture_runtimes.skip_unless_runnable(self, variant)
                    result = run([installation.path(PRIVATE_LIBDIR, "binfmt-bypass-interpreter"),
                                  self.appimages[variant], "--exit=7"], env=clean_environment())
                    self.assertEqual(result.returncode, 7, result.stderr)
                    # no temporary copy: the one beside the installed interpreter is used
                    self.assertNotIn(NO_LIBRARY_BESIDE, result.stderr)
                    report = dict(line.split("=", 1) for line in result.stdout.splitlines() if "=" in line)
                    expected = installation.path(PRIVATE_LIBDIR, library) if library else "<unset>"
                    self.assertEqual(report["LD_PRELOAD"], expected)
                    self.assertEqual(report["TARGET_APPIMAGE"], os.path.realpath(self.appimages[variant]))
                    if library:
                        self.assertEqual(report["readlink"], os.path.realpath(self.appimages[variant]))

    def test_outside_program_links_installed_library(self):
        for name, installation in self.installations.items():
            with self.subTest(installation=name):
                build = os.path.join(self.scratch, "probe-build-" + name)
                env = clean_environment()
                configure = run([os.environ["INSTALL_CMAKE"], "-S", os.environ["INSTALL_PROBE_SOURCE"], "-B", build,
                                 "-DCMAKE_PREFIX_PATH=" + installation.root,
                                 "-DCMAKE_CXX_FLAGS=" + os.environ.get("INSTALL_PROBE_CXX_FLAGS", "")], env=env)
                self.assertEqual(configure.returncode, 0, configure.stdout + configure.stderr)
                compiled = run([os.environ["INSTALL_CMAKE"], "--build", build], env=env)
                self.assertEqual(compiled.returncode, 0, compiled.stdout + compiled.stderr)
                probe = os.path.join(build, "skiffmate-install-probe")
                # A terminal program on the integration library alone needs no Qt Gui or Widgets.
                self.assertNotRegex(needed_libraries(probe), r"libQt5(Gui|Widgets)")
                widgets_probe = os.path.join(build, "skiffmate-install-widgets-probe")
                self.assertRegex(needed_libraries(widgets_probe), r"libskiffmate-shared-widgets\.so")
                result = run([widgets_probe, self.appimages["static64"]],
                             env=clean_environment(QT_QPA_PLATFORM="offscreen"))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, "name=Fixture\nicon=read\n")

                # A program in prefix/bin and one beside update in the private library directory.
                places = [(installation.path("bin"), installation.libdir),
                          (installation.libdir, installation.libdir)]
                for directory, expected_libdir in places:
                    os.makedirs(directory, exist_ok=True)
                    placed = os.path.join(directory, "skiffmate-install-probe")
                    shutil.copy2(probe, placed)
                    try:
                        result = run([placed], env=clean_environment(QT_QPA_PLATFORM="offscreen"))
                    finally:
                        os.unlink(placed)
                    self.assertEqual(result.returncode, 0, result.stderr)
                    answers = dict(line.split("=", 1) for line in result.stdout.splitlines())
                    self.assertEqual(os.path.realpath(answers["privateLibDirPath"]), expected_libdir, directory)
                    self.assertEqual(os.path.realpath(answers["pathToPrivateDataDirectory"]), installation.datadir,
                                     directory)
                    self.assertEqual(os.path.realpath(answers["translationDir"]),
                                     os.path.join(installation.datadir, "l10n"), directory)

    def test_pkg_config_builds_outside_program(self):
        for name, installation in self.installations.items():
            with self.subTest(installation=name):
                pc_files = [os.path.join(d, f) for d, _, fs in os.walk(installation.root) for f in fs
                            if f.endswith(".pc")]
                self.assertEqual(sorted(os.path.basename(f) for f in pc_files),
                                 ["skiffmate-appimageupdate-qt.pc", "skiffmate-appimageupdate.pc",
                                  "skiffmate-shared-widgets.pc", "skiffmate-shared.pc"])
                env = clean_environment(PKG_CONFIG_PATH=os.path.dirname(pc_files[0]))
                relocate = []
                flags = run(["pkg-config", "--cflags", "--libs"] + relocate +
                            ["skiffmate-shared", "skiffmate-appimageupdate"], env=env)
                self.assertEqual(flags.returncode, 0, flags.stderr)
                # Neither compiled against nor linked: the library's headers use Qt Core only.
                self.assertNotRegex(flags.stdout, r"-lQt5(Gui|Widgets)|Qt(Gui|Widgets)\b")
                qt_flags = run(["pkg-config", "--cflags", "--libs"] + relocate + ["skiffmate-appimageupdate-qt"],
                               env=env)
                self.assertEqual(qt_flags.returncode, 0, qt_flags.stderr)
                widgets_flags = run(["pkg-config", "--cflags", "--libs", "skiffmate-shared-widgets"], env=env)
                self.assertEqual(widgets_flags.returncode, 0, widgets_flags.stderr)
                widgets_program = os.path.join(self.scratch, "pkgconfig-widgets-probe-" + name)
                compiled = run(["c++", "-std=c++17"] + os.environ.get("INSTALL_PROBE_CXX_FLAGS", "").split() +
                               [os.path.join(os.environ["INSTALL_PROBE_SOURCE"], "widgets_probe.cpp"),
                                "-o", widgets_program] + widgets_flags.stdout.split(), env=env)
                self.assertEqual(compiled.returncode, 0, compiled.stdout + compiled.stderr)
                result = run([widgets_program], env=clean_environment(QT_QPA_PLATFORM="offscreen"))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout, "name=Tool.AppImage\nicon=none\n")
                program = os.path.join(self.scratch, "pkgconfig-probe-" + name)
                compiled = run(["c++", "-std=c++17"] + os.environ.get("INSTALL_PROBE_CXX_FLAGS", "").split() +
                               [os.path.join(os.environ["INSTALL_PROBE_SOURCE"], "pkgconfig_probe.cpp"),
                                "-o", program] + flags.stdout.split(), env=env)
                self.assertEqual(compiled.returncode, 0, compiled.stdout + compiled.stderr)
                result = run([program, self.appimages["static64"]], env=clean_environment(QT_QPA_PLATFORM="offscreen"))
                self.assertEqual(result.returncode, 0, result.stderr)
                answers = dict(line.split("=", 1) for line in result.stdout.splitlines())
                self.assertEqual(answers["check"], "no update information")

    def test_manual_pages_and_completion(self):
        for name, installation in self.installations.items():
            pages = []
            for section in ("man1", "man8"):
                folder = installation.path("share", "man", section)
                pages += sorted(os.path.join(folder, page) for page in os.listdir(folder)) if os.path.isdir(folder) else []
            with self.subTest(installation=name):
                # every program installed: those on the search path, the helpers behind the menu
                # entries' actions under the package's name, and the binfmt_misc ones (section 8)
                self.assertEqual([os.path.basename(page) for page in pages],
                                 ["Skiffmate.1", "skiffmate-cli.1", "skiffmate-remove.1", "skiffmate-update.1",
                                  "skiffmated.1", "binfmt-bypass-interpreter.8", "skiffmate-binfmt.8"])
                for completion in (("bash-completion", "completions", "skiffmate-cli"),
                                   ("zsh", "vendor-completions", "_skiffmate-cli"),
                                   ("fish", "vendor_completions.d", "skiffmate-cli.fish")):
                    self.assertTrue(os.path.isfile(installation.path("share", *completion)), completion)
            for path in pages:
                page = os.path.basename(path)
                with self.subTest(installation=name, page=page):
                    result = run(["man", "--warnings", "-l", path],
                                 env=clean_environment(MANWIDTH="80", LANG="C.UTF-8", MAN_DISABLE_SECCOMP="1"))
                    self.assertEqual(result.returncode, 0, result.stderr)
                    self.assertEqual(result.stderr, "", "no warnings")
                    self.assertIn(page[:-2].upper(), result.stdout.upper())


if __name__ == "__main__":
    unittest.main(verbosity=2)
