#!/usr/bin/env python3
"""The Debian packages as a whole: built from the build tree with cpack, checked by lintian
and against the install rules, then installed, upgraded, removed and purged inside a private
system (tests/support/package_sandbox.py), where the installed product is used the way a
user would: the demo's story (scripts/demo-story.sh, without its pictures) runs on the
installed package and its outcomes are checked.

Environment: PACKAGE_BUILD_DIR, PACKAGE_CPACK, PACKAGE_SANDBOX, PACKAGE_CMAKE, PACKAGE_VERSION,
PACKAGE_STORY and the fixture variables."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SKIP_EXIT_CODE = 77
PRIVATE_LIBDIR = "/usr/lib/x86_64-linux-gnu/skiffmate"
BINFMT_MISC = "/proc/sys/fs/binfmt_misc"
BINFMT_CONF = "/usr/lib/binfmt.d/skiffmate.conf"
UNIT_LINK = "/etc/systemd/user/default.target.wants/skiffmated.service"
UNIT_MASK = "/etc/systemd/user/skiffmated.service"
# Lintian warnings the package keeps, each for a reason given in packaging/debian.
EXPLAINED_WARNINGS = {
    # the integration library is versioned with the programs that use it, in one package
    "package-name-doesnt-match-sonames",
}


def run(argv, **kwargs):
    return subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, timeout=600,
                          **kwargs)


def control_field(deb, field):
    return run(["dpkg-deb", "-f", deb, field]).stdout.strip()


def deb_file_list(deb):
    done = subprocess.run(["dpkg-deb", "-c", deb], stdout=subprocess.PIPE, text=True, check=True)
    files = set()
    for line in done.stdout.splitlines():
        path = line.split(None, 5)[5].split(" -> ")[0]
        if not line.startswith("d"):
            files.add(path[1:])
    return files


class PackageTest(unittest.TestCase):
    refused = None  # why the machine refused the private system, if it did

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.mkdtemp(prefix="skiffmate-package-")
        version = os.environ["PACKAGE_VERSION"]
        built = run([os.environ["PACKAGE_CPACK"], "-G", "DEB", "-B", cls.scratch,
                     "--config", os.path.join(os.environ["PACKAGE_BUILD_DIR"], "CPackConfig.cmake")],
                    cwd=os.environ["PACKAGE_BUILD_DIR"])
        if built.returncode != 0:
            raise AssertionError("cpack failed:\n" + built.stdout)
        cls.deb = os.path.join(cls.scratch, "skiffmate_%s_amd64.deb" % version)
        cls.dev_deb = os.path.join(cls.scratch, "skiffmate-dev_%s_amd64.deb" % version)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.scratch, ignore_errors=True)

    def test_file_names(self):
        for deb in (self.deb, self.dev_deb):
            with self.subTest(deb=os.path.basename(deb)):
                self.assertTrue(os.path.isfile(deb), sorted(os.listdir(self.scratch)))

    def test_control_fields(self):
        depends = [d.strip() for d in control_field(self.deb, "Depends").split(",")]
        names = {d.split()[0] for d in depends}
        # what linking does not show, and what dpkg-shlibdeps finds
        for needed in ("qml-module-qtquick-controls2", "qml-module-qtquick-layouts", "qml-module-qtquick2",
                       "desktop-file-utils", "shared-mime-info", "init-system-helpers", "libc6",
                       "libqt5widgets5", "libqt5quickwidgets5", "libglib2.0-0", "libappimage1.0abi1",
                       "libcurl4"):
            with self.subTest(depends=needed):
                self.assertIn(needed, names)
        # the i386 preload library must not pull a second C library in
        self.assertNotIn("libc6-i386", names)
        for recommended in ("gtk-update-icon-cache", "qttranslations5-l10n"):
            self.assertIn(recommended, control_field(self.deb, "Recommends"))
        self.assertEqual(control_field(self.dev_deb, "Depends").split(",")[0],
                         "skiffmate (= %s)" % os.environ["PACKAGE_VERSION"])

    def test_contents_match_install_rules(self):
        # Every file the install rules put into a component is in that component's package.
        for component, deb in (("skiffmate", self.deb), ("dev", self.dev_deb)):
            with self.subTest(component=component):
                destdir = os.path.join(self.scratch, "install-" + component)
                done = run([os.environ["PACKAGE_CMAKE"], "--install", os.environ["PACKAGE_BUILD_DIR"],
                            "--component", component, "--prefix", "/usr"],
                           env=dict(os.environ, DESTDIR=destdir))
                self.assertEqual(done.returncode, 0, done.stdout)
                installed = {os.path.join("/", os.path.relpath(os.path.join(d, f), destdir))
                             for d, _, fs in os.walk(destdir) for f in fs}
                # the package carries manual pages compressed
                installed = {p + ".gz" if p.startswith("/usr/share/man/") else p for p in installed}
                self.assertEqual(installed, deb_file_list(deb))
        user_files = deb_file_list(self.deb)
        for development_file in ("/usr/include/skiffmate/shared.h", "/usr/lib/x86_64-linux-gnu/libskiffmate-shared.so",
                                 "/usr/include/skiffmate/sharedwidgets.h",
                                 "/usr/lib/x86_64-linux-gnu/libskiffmate-shared-widgets.so"):
            self.assertNotIn(development_file, user_files)
            self.assertIn(development_file, deb_file_list(self.dev_deb))
        # the integration library, and its part for the graphical programs
        for library in ("libskiffmate-shared.so.0", "libskiffmate-shared-widgets.so.0"):
            self.assertIn("/usr/lib/x86_64-linux-gnu/" + library, user_files)
        for needed in ("binfmt-bypass-interpreter", "libbinfmt-bypass-preload.so", "libbinfmt-bypass-preload_32bit.so",
                       "update", "libappimageupdate.so", "libappimageupdate-qt.so", "skiffmate-libappimage.so"):
            self.assertIn(os.path.join(PRIVATE_LIBDIR, needed), user_files)

    def test_lintian(self):
        if shutil.which("lintian") is None:
            self.fail("lintian is not installed (scripts/apt-packages.txt lists it)")
        done = run(["lintian", "--pedantic", self.deb, self.dev_deb])
        tags = [line for line in done.stdout.splitlines() if line[:2] in ("E:", "W:")]
        unexplained = [t for t in tags if t.startswith("E:") or t.split()[2] not in EXPLAINED_WARNINGS]
        self.assertEqual(unexplained, [], done.stdout)

    def test_installed_system(self):
        done = run([sys.executable, os.environ["PACKAGE_SANDBOX"], "--", sys.executable, os.path.abspath(__file__),
                    "--inside", self.deb, self.scratch])
        if done.returncode == SKIP_EXIT_CODE:
            PackageTest.refused = done.stdout.strip()
            self.skipTest(PackageTest.refused)
        print(done.stdout)
        self.assertEqual(done.returncode, 0, done.stdout)


# ---- inside the sandbox: root of a private system --------------------------------------------

def step(text):
    print("-- " + text, flush=True)


def dpkg(*args):
    done = run(["dpkg"] + list(args))
    if done.returncode != 0:
        raise AssertionError("dpkg %s failed:\n%s" % (" ".join(args), done.stdout))
    return done.stdout


def registered_names():
    if not os.path.exists(BINFMT_CONF):
        return []
    with open(BINFMT_CONF) as f:
        return [line.split(":")[1] for line in f if line.startswith(":")]


def binfmt_entry(name):
    try:
        with open(os.path.join(BINFMT_MISC, name)) as f:
            return f.read()
    except FileNotFoundError:
        return None


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def user_files(home):
    """What a user has of their own, which no package operation may touch."""
    found = {}
    for d, _, fs in os.walk(home):
        for f in fs:
            path = os.path.join(d, f)
            with open(path, "rb") as handle:
                found[path] = handle.read()
    return found


def users_story(scratch):
    """What a user does with the installed product: an AppImage opened and integrated, one
    dropped into ~/Applications, the daemon's update notification and the update, the
    command line's updates, an AppImage deleted from its menu entry. The story checks each
    step as it goes; here the home it leaves behind is checked once more."""
    step("a user's story: open, drop, notification and update, update --all, delete")
    home = tempfile.mkdtemp(dir=scratch, prefix="story-home-")
    done = run(["bash", os.environ["PACKAGE_STORY"], os.environ["PACKAGE_BUILD_DIR"], "", home])
    print(done.stdout, flush=True)
    check(done.returncode == 0, "the story failed")
    check("Demo finished: all 6 steps worked." in done.stdout, "the story did not finish")

    applications = os.path.join(home, "Applications")
    # Updated, each took the old version's place under its integrated name.
    seconds = glob.glob(os.path.join(applications, "Second-x86_64_*.AppImage"))
    check(len(seconds) == 1 and os.path.isfile(seconds[0]), "Second is gone: %s" % os.listdir(applications))
    second = seconds[0]
    check(os.listdir(os.path.join(home, "Downloads")) == [], "the opened AppImage was not moved")
    check(not any(name.startswith("Demo") for name in os.listdir(applications)), os.listdir(applications))
    entries = {}
    for path in glob.glob(os.path.join(home, ".local/share/applications/appimagekit_*.desktop")):
        with open(path) as f:
            entries[path] = f.read()
    check(not any("Demo" in text for text in entries.values()), "a menu entry of Demo is left")
    check(any("Exec=%s\n" % second in text for text in entries.values()), "Second has no menu entry")
    trash = os.path.join(home, ".local/share/Trash")
    trashed = os.listdir(os.path.join(trash, "files"))
    check(len(trashed) == 1 and trashed[0].startswith("Demo-x86_64_"), "Demo is not in the trash: %s" % trashed)
    with open(os.path.join(trash, "info", trashed[0] + ".trashinfo")) as f:
        check("Path=%s\n" % os.path.join(applications, trashed[0]) in f.read(), "the trash does not know where Demo was")


def installed_story(deb, scratch):
    home = tempfile.mkdtemp(dir=scratch, prefix="home-")
    os.makedirs(os.path.join(home, ".config"))
    os.makedirs(os.path.join(home, "Applications"))
    with open(os.path.join(home, ".config", "skiffmate.cfg"), "w") as f:
        f.write("[Skiffmate]\nask_to_move = false\n")
    appimage = os.path.join(home, "Applications", "Kept-x86_64.AppImage")
    subprocess.run([os.environ["PYTHON3"], os.environ["FIXTURE_MAKE_APPIMAGE"], "--runtime",
                    os.environ["FIXTURE_RUNTIME_DYN64"], "--output", appimage], check=True,
                   stdout=subprocess.DEVNULL)
    before = user_files(home)

    step("install")
    dpkg("-i", deb)
    check("install ok installed" in run(["dpkg-query", "-W", "-f=${Status}", "skiffmate"]).stdout, "not installed")
    for name in registered_names():
        entry = binfmt_entry(name)
        check(entry is not None and entry.startswith("enabled"), "binfmt_misc entry %s not registered" % name)
        check("interpreter %s/binfmt-bypass-interpreter" % PRIVATE_LIBDIR in entry, entry)
    if os.path.exists("/usr/lib/systemd/user/skiffmated.service"):
        check(os.path.islink(UNIT_LINK), "the daemon's user unit is not enabled globally")

    users_story(scratch)

    step("upgrade in place")
    dpkg("-i", deb)
    for name in registered_names():
        check(binfmt_entry(name) is not None, "binfmt_misc entry %s lost by the upgrade" % name)

    step("remove")
    names = registered_names()
    dpkg("-r", "skiffmate")
    for name in names:
        check(binfmt_entry(name) is None, "binfmt_misc entry %s left after removal" % name)
    check(not os.path.exists(PRIVATE_LIBDIR), "program files left after removal")
    check(not os.path.exists(UNIT_LINK), "the daemon's user unit is still enabled")
    check(user_files(home) == before, "removal changed the user's files")

    step("purge")
    dpkg("-P", "skiffmate")
    check(not os.path.exists("/var/lib/skiffmate"), "package state left after purge")
    for leftover in (UNIT_LINK, UNIT_MASK):
        check(not os.path.lexists(leftover), "%s left after purge" % leftover)
    check(user_files(home) == before, "purge changed the user's files")
    print("installed system: every step worked", flush=True)
    return 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["--inside"]:
        sys.exit(installed_story(sys.argv[2], sys.argv[3]))
    result = unittest.main(verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    if PackageTest.refused:
        print(PackageTest.refused)
        sys.exit(SKIP_EXIT_CODE)
