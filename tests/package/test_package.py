#!/usr/bin/env python3
"""The Debian packages as a whole: built from the build tree with cpack, checked by lintian
and against the install rules, then installed, upgraded, removed and purged inside a private
system (tests/support/package_sandbox.py), where the installed product is used the way a
user would: the demo's story (scripts/demo-story.sh, without its pictures) runs on the
installed package and its outcomes are checked.

Inside, a user's desktop session without a desktop environment (X display, session bus, no
systemd user manager, then a stand-in for one) shows what installing does for a user at
once: the daemon running, xdg-open asking through the launcher, manual pages, completion,
AppStream metadata; after an upgrade the daemon runs the new program, after removal the menu
entries start their AppImages without Skiffmate's actions.

Environment: PACKAGE_BUILD_DIR, PACKAGE_CPACK, PACKAGE_SANDBOX, PACKAGE_CMAKE, PACKAGE_VERSION,
PACKAGE_STORY, PACKAGE_SHELL_COMPLETION and the fixture variables."""

import fcntl
import glob
import importlib.util
import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

SKIP_EXIT_CODE = 77
PRIVATE_LIBDIR = "/usr/lib/x86_64-linux-gnu/skiffmate"
BINFMT_MISC = "/proc/sys/fs/binfmt_misc"
BINFMT_CONF = "/usr/lib/binfmt.d/skiffmate.conf"
UNIT_LINK = "/etc/systemd/user/default.target.wants/skiffmated.service"
UNIT_MASK = "/etc/systemd/user/skiffmated.service"
DAEMON = "/usr/bin/skiffmated"
AUTOSTART = "/etc/xdg/autostart/skiffmated.desktop"
# the systemd user manager's stand-in: records what it is asked and starts the unit's program
STAND_IN_SYSTEMCTL = "/usr/local/bin/systemctl"
SYSTEMCTL_RECORD = "/var/tmp/skiffmate-test-systemctl"
STAND_IN_SYSTEMCTL_SCRIPT = """#!/bin/sh
echo "$*" >> %s
case "$*" in
    "--user --quiet is-enabled skiffmated.service") exit 0 ;;
    "--user start skiffmated.service") exec setsid -f %s < /dev/null > /dev/null 2>&1 ;;
esac
exit 1
""" % (SYSTEMCTL_RECORD, DAEMON)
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


def readme_install_commands(readme):
    """The command blocks of the README's Install section: the one after "As root" and the one
    after "As a user with sudo", each a list of lines."""
    with open(readme) as f:
        text = f.read()
    section = text.split("\n## Install\n", 1)[1].split("\n## ", 1)[0]
    variants = {}
    lead = None
    block = []
    previous = ""
    for line in section.splitlines() + [""]:
        if line.startswith("    "):
            block.append(line[4:])
        elif line.strip():
            if not previous.strip():
                # a paragraph's first line names the block that follows it
                lead = "root" if line.startswith("As root") else "sudo" if line.startswith("As a user with sudo") \
                    else None
        elif block:
            if lead is not None and lead not in variants:
                variants[lead] = block
            block = []
            lead = None
        previous = line
    return variants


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
                       "update", "libappimageupdate.so", "libappimageupdate-qt.so", "skiffmate-libappimage.so",
                       "skiffmate-libappimage-helper", "skiffmate-desktopservices.so", "skiffmate-iconannounce.so"):
            self.assertIn(os.path.join(PRIVATE_LIBDIR, needed), user_files)

    def test_lintian(self):
        if shutil.which("lintian") is None:
            self.fail("lintian is not installed (scripts/apt-packages.txt lists it)")
        done = run(["lintian", "--pedantic", self.deb, self.dev_deb])
        tags = [line for line in done.stdout.splitlines() if line[:2] in ("E:", "W:")]
        unexplained = [t for t in tags if t.startswith("E:") or t.split()[2] not in EXPLAINED_WARNINGS]
        self.assertEqual(unexplained, [], done.stdout)

    def test_readme_install(self):
        # The README's Install commands, copied from it, run as they stand in a private system,
        # once as root and once as a user with sudo. The product build they start is the one
        # this test made already: a stand-in cmake on the search path hands over its packages
        # and keeps the arguments it was given.
        variants = readme_install_commands(os.path.join(os.environ["PACKAGE_SOURCE_DIR"], "README.md"))
        self.assertEqual(sorted(variants), ["root", "sudo"])
        for name, commands in sorted(variants.items()):
            with self.subTest(variant=name):
                done = run([sys.executable, os.environ["PACKAGE_SANDBOX"], "--", sys.executable,
                            os.path.abspath(__file__), "--readme", name, self.scratch] + commands)
                if done.returncode == SKIP_EXIT_CODE:
                    self.skipTest(done.stdout.strip())
                self.assertEqual(done.returncode, 0, done.stdout)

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



def wait_until(condition, what, seconds=60):
    """Polls for an outcome; the bound only keeps a broken run from hanging."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return
        time.sleep(0.1)
    raise AssertionError("timed out waiting: " + what)


def make_appimage(path, executable=True):
    subprocess.run([os.environ["PYTHON3"], os.environ["FIXTURE_MAKE_APPIMAGE"], "--runtime",
                    os.environ["FIXTURE_RUNTIME_DYN64"], "--output", path], check=True, stdout=subprocess.DEVNULL)
    if not executable:
        os.chmod(path, 0o644)


def daemon_pids():
    found = []
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                if os.readlink("/proc/%s/exe" % entry).split(" (deleted)")[0] == DAEMON:
                    found.append(int(entry))
            except OSError:
                pass
    return found


def process_environment(pid):
    with open("/proc/%d/environ" % pid, "rb") as f:
        items = [item.decode(errors="replace") for item in f.read().split(b"\0") if item]
    return dict(item.split("=", 1) for item in items if "=" in item)


class Session:
    """A user's desktop session without a desktop environment: an X display, a session bus
    and a process of the session (the window manager's place) holding their variables, in
    the user's home (root's, in this private system). No systemd user manager runs unless
    one is given: then its socket is in the runtime directory, and the stand-in systemctl
    answers for it."""

    def __init__(self, home):
        self.home = home
        self.runtime = tempfile.mkdtemp(prefix="runtime-", dir=os.path.dirname(home))
        os.chmod(self.runtime, 0o700)
        self.processes = []
        display_pipe = os.pipe()
        self.processes.append(subprocess.Popen(
            # the private system's X sockets are its own: a display number of its own (the demo
            # story's is :20), no lock file in the machine's /tmp; no reset when the last client
            # leaves, as a desktop's server, or the next program may find it resetting
            ["Xvfb", ":10", "-displayfd", str(display_pipe[1]), "-nolock", "-noreset", "-screen", "0", "1024x768x24",
             "-nolisten", "tcp"],
            pass_fds=[display_pipe[1]], env={"PATH": "/usr/bin:/bin"}, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL))
        os.close(display_pipe[1])
        with os.fdopen(display_pipe[0]) as f:
            display = f.readline().strip()
        self.env = {"HOME": home, "USER": "root", "LOGNAME": "root", "LANG": "C.UTF-8",
                    "PATH": "/usr/local/bin:/usr/bin:/bin", "DISPLAY": ":" + display,
                    "XDG_RUNTIME_DIR": self.runtime, "QT_QPA_PLATFORM": "xcb"}
        bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address"], env=self.env,
                               stdout=subprocess.PIPE, text=True)
        self.processes.append(bus)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        self.processes.append(subprocess.Popen(["sleep", "infinity"], env=self.env))

    def with_user_manager(self):
        os.makedirs(os.path.join(self.runtime, "systemd"), exist_ok=True)
        self.manager = socket.socket(socket.AF_UNIX)
        self.manager.bind(os.path.join(self.runtime, "systemd", "private"))
        with open(STAND_IN_SYSTEMCTL, "w") as f:
            f.write(STAND_IN_SYSTEMCTL_SCRIPT)
        os.chmod(STAND_IN_SYSTEMCTL, 0o755)

    def daemon(self):
        """The process id of the session's daemon, told by its instance lock, or None."""
        try:
            with open(os.path.join(self.runtime, "skiffmated.lock")) as lock:
                try:
                    fcntl.flock(lock, fcntl.LOCK_SH | fcntl.LOCK_NB)
                    return None
                except BlockingIOError:
                    return int(lock.read().strip() or 0) or None
        except FileNotFoundError:
            return None

    def run(self, argv, **kwargs):
        return subprocess.run(argv, env=self.env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                              timeout=120, **kwargs)

    def window(self, title):
        """The ids of the windows with the title; xdotool's complaints are no window."""
        found = subprocess.run(["xdotool", "search", "--name", title], env=self.env, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, timeout=120)
        return [word for word in found.stdout.split() if word.isdigit()]

    def end(self):
        for process in reversed(self.processes):
            process.kill()
            process.wait()


def set_root_home(home):
    """The private system's passwd names the session's home as root's, as a user's is named."""
    with open("/etc/passwd") as f:
        lines = f.read().splitlines(True)
    with open("/etc/passwd", "w") as f:
        for line in lines:
            fields = line.split(":")
            if fields[0] == "root":
                fields[5] = home
            f.write(":".join(fields))


def menu_entries(home):
    found = {}
    for path in glob.glob(os.path.join(home, ".local/share/applications/appimagekit_*.desktop")):
        with open(path) as f:
            found[path] = f.read()
    return found


def entry_value(text, key, group="Desktop Entry"):
    current = None
    for line in text.splitlines():
        if line.startswith("["):
            current = line.strip("[]")
        elif current == group and line.startswith(key + "="):
            return line[len(key) + 1:]
    return None


def check_daemon_started(session, how):
    step("the daemon runs for the user at once, " + how)
    wait_until(lambda: session.daemon() is not None, "a daemon in the session")
    pid = session.daemon()
    environment = process_environment(pid)
    check(environment.get("DBUS_SESSION_BUS_ADDRESS") == session.env["DBUS_SESSION_BUS_ADDRESS"],
          "the daemon is not on the session's bus: %r" % environment)
    check(os.readlink("/proc/%d/exe" % pid) == DAEMON, "the daemon does not run the installed program")
    status = session.run(["skiffmate-cli", "status"]).stdout
    check("Daemon running: yes (process %d)" % pid in status, status)
    return pid


def check_xdg_open(session, appimage):
    step("xdg-open without a desktop environment: the launcher asks")
    env = dict(session.env)
    env.pop("XDG_CURRENT_DESKTOP", None)
    opener = subprocess.Popen(["xdg-open", appimage], env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              text=True)
    try:
        # xdg-open's scripts start some hundred programs: on a machine loaded with parallel
        # builds that once took longer than a minute
        wait_until(lambda: session.window("Run AppImage") or opener.poll() is not None, "the launcher's question",
                   seconds=300)
        if not session.window("Run AppImage"):
            opener.kill()
            launchers = run(["ps", "-eo", "pid,args"]).stdout
            raise AssertionError("xdg-open did not show the launcher: %s\n%s" % (opener.communicate()[0], launchers))
        # "Cancel": nothing is integrated, the AppImage stays where it was
        for launcher in [pid for pid in os.listdir("/proc") if pid.isdigit()]:
            try:
                # the launcher, or its windowed part in the private directory
                exe = os.readlink("/proc/%s/exe" % launcher)
                if exe == "/usr/bin/Skiffmate" or exe.startswith(PRIVATE_LIBDIR + "/"):
                    os.kill(int(launcher), signal.SIGTERM)
            except OSError:
                pass
        opener.wait(timeout=60)
    finally:
        if opener.poll() is None:
            opener.kill()
    check(os.path.exists(appimage), "the AppImage opened with xdg-open is gone")
    mailcap = session.run(["run-mailcap", "--norun", "--action=view", "application/vnd.appimage:" + appimage])
    check("/usr/bin/Skiffmate " in mailcap.stdout, "mailcap does not name the launcher: " + mailcap.stdout)


def check_manual_pages():
    step("a manual page for every installed program")
    listed = run(["dpkg", "-L", "skiffmate"]).stdout.split()
    programs = [p for p in listed if (p.startswith("/usr/bin/") or p.startswith(PRIVATE_LIBDIR + "/"))
                and os.path.isfile(p) and os.access(p, os.X_OK) and ".so" not in os.path.basename(p)]
    check(len(programs) >= 7, programs)
    for program in programs:
        name = os.path.basename(program)
        # the helpers under the package's name; the launcher's windowed part in the launcher's
        # page, the daemon's libappimage helper in the daemon's
        page = {"update": "skiffmate-update", "remove": "skiffmate-remove",
                "skiffmate-launcher-ui": "Skiffmate", "skiffmate-libappimage-helper": "skiffmated"}.get(name, name)
        shown = subprocess.run(["man", "--warnings", "-P", "cat", page], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                               text=True, env=dict(os.environ, MANWIDTH="80", LANG="C.UTF-8", MAN_DISABLE_SECCOMP="1"))
        check(shown.returncode == 0 and shown.stderr == "" and page.upper() in shown.stdout.upper(),
              "man %s: %s" % (page, shown.stderr))


def check_completion():
    step("completion: skiffmate-cli up<TAB> in bash, zsh and fish")
    spec = importlib.util.spec_from_file_location("shell_completion", os.environ["PACKAGE_SHELL_COMPLETION"])
    shells = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(shells)
    for shell in ("bash", "zsh", "fish"):
        line = shells.complete(shell, "skiffmate-cli up")
        check(line == "skiffmate-cli update ", "%s completed to %r" % (shell, line))


def check_appstream():
    step("AppStream metadata valid")
    files = [p for p in run(["dpkg", "-L", "skiffmate"]).stdout.split() if p.startswith("/usr/share/metainfo/")
             and p.endswith(".metainfo.xml")]
    check(len(files) == 1, files)
    done = run(["appstreamcli", "validate", "--no-net", "--explain"] + files)
    check(done.returncode == 0 and "W:" not in done.stdout and "E:" not in done.stdout, done.stdout)


def check_removed_entries(home, appimage):
    step("after removal: the menu entry starts its AppImage, without Skiffmate's actions")
    entries = [text for text in menu_entries(home).values() if "Exec=%s" % appimage in text]
    check(len(entries) == 1, "no single entry for %s" % appimage)
    text = entries[0]
    check(not any(key in text for key in ("Skiffmate-Remove-AppImage", "Skiffmate-Update-AppImage", "Actions=",
                                          "/skiffmate/")),
          "Skiffmate's actions are left:\n" + text)
    valid = run(["desktop-file-validate", [p for p, t in menu_entries(home).items() if t == text][0]])
    check(valid.returncode == 0 and "error" not in valid.stdout, valid.stdout)
    started = run(entry_value(text, "Exec").split()[:1])
    check(started.returncode == 0, "the AppImage did not start from its entry: " + started.stdout)
    with open(AUTOSTART) as f:
        autostart = f.read()
    tryexec = entry_value(autostart, "TryExec")
    check(tryexec == DAEMON and not os.path.exists(tryexec), "sessions would start a daemon that is gone")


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

    # A user in a desktop session without a user manager, with an AppImage dropped into
    # ~/Applications and one downloaded, before the package is there.
    session_home = tempfile.mkdtemp(dir=scratch, prefix="session-home-")
    set_root_home(session_home)
    dropped = os.path.join(session_home, "Applications", "Dropped-x86_64.AppImage")
    downloaded = os.path.join(session_home, "Downloads", "Fresh-x86_64.AppImage")
    os.makedirs(os.path.dirname(dropped))
    os.makedirs(os.path.dirname(downloaded))
    make_appimage(dropped)
    make_appimage(downloaded, executable=False)
    session = Session(session_home)
    try:
        return installed_story_in_session(deb, scratch, home, before, session, dropped, downloaded)
    finally:
        session.end()


def installed_story_in_session(deb, scratch, home, before, session, dropped, downloaded):
    step("install")
    dpkg("-i", deb)
    check("install ok installed" in run(["dpkg-query", "-W", "-f=${Status}", "skiffmate"]).stdout, "not installed")
    for name in registered_names():
        entry = binfmt_entry(name)
        check(entry is not None and entry.startswith("enabled"), "binfmt_misc entry %s not registered" % name)
        check("interpreter %s/binfmt-bypass-interpreter" % PRIVATE_LIBDIR in entry, entry)
    if os.path.exists("/usr/lib/systemd/user/skiffmated.service"):
        check(os.path.islink(UNIT_LINK), "the daemon's user unit is not enabled globally")

    first = check_daemon_started(session, "without a user manager")
    wait_until(lambda: any("Exec=%s" % dropped in t for t in menu_entries(session.home).values()),
               "the dropped AppImage's menu entry")
    check_xdg_open(session, downloaded)
    check_manual_pages()
    check_completion()
    check_appstream()

    users_story(scratch)

    step("upgrade in place: the running daemon restarted into the new program")
    dpkg("-i", deb)
    for name in registered_names():
        check(binfmt_entry(name) is not None, "binfmt_misc entry %s lost by the upgrade" % name)
    wait_until(lambda: session.daemon() not in (None, first), "the daemon restarted")
    check(daemon_pids() == [session.daemon()], "daemons now: %s" % daemon_pids())
    check(os.readlink("/proc/%d/exe" % session.daemon()) == DAEMON, "the daemon runs the replaced program")
    check(process_environment(session.daemon()).get("DBUS_SESSION_BUS_ADDRESS") ==
          session.env["DBUS_SESSION_BUS_ADDRESS"], "the restarted daemon left the session")

    step("remove")
    names = registered_names()
    dpkg("-r", "skiffmate")
    for name in names:
        check(binfmt_entry(name) is None, "binfmt_misc entry %s left after removal" % name)
    check(not os.path.exists(PRIVATE_LIBDIR), "program files left after removal")
    check(not os.path.exists(UNIT_LINK), "the daemon's user unit is still enabled")
    check(user_files(home) == before, "removal changed the user's files")
    check(daemon_pids() == [], "a daemon still runs after removal")
    check_removed_entries(session.home, dropped)

    step("installed again, in a session with a user manager")
    session.with_user_manager()
    dpkg("-i", deb)
    check_daemon_started(session, "through the user manager")
    with open(SYSTEMCTL_RECORD) as f:
        check("--user start skiffmated.service" in f.read().splitlines(), "the user manager was not asked")
    wait_until(lambda: any("Skiffmate-Remove-AppImage" in t for t in menu_entries(session.home).values()),
               "the actions back in the menu entry")
    os.remove(STAND_IN_SYSTEMCTL)

    step("remove and purge")
    dpkg("-r", "skiffmate")
    check(daemon_pids() == [], "a daemon still runs after removal")
    dpkg("-P", "skiffmate")
    check(not os.path.exists("/var/lib/skiffmate"), "package state left after purge")
    for leftover in (UNIT_LINK, UNIT_MASK):
        check(not os.path.lexists(leftover), "%s left after purge" % leftover)
    check(user_files(home) == before, "purge changed the user's files")
    print("installed system: every step worked", flush=True)
    return 0


STAND_IN_CMAKE = """#!/bin/sh
# the product build of the README, already made: its arguments kept, its packages handed over
echo "$*" >> "$CMAKE_RECORD"
case "$*" in
    "--build "*" --target package")
        build=${2%%/}
        mkdir -p "$build/packages"
        cp "$PACKAGES"/*.deb "$build/packages/"
        ;;
esac
"""


def readme_story(variant, scratch, commands):
    """Runs the README's Install commands in a copy of the checkout's scripts, then checks
    that the package is installed and works."""
    checkout = tempfile.mkdtemp(dir="/tmp", prefix="checkout-")
    shutil.copytree(os.path.join(os.environ["PACKAGE_SOURCE_DIR"], "scripts"), os.path.join(checkout, "scripts"))
    stand_ins = tempfile.mkdtemp(dir="/tmp", prefix="stand-ins-")
    with open(os.path.join(stand_ins, "cmake"), "w") as f:
        f.write(STAND_IN_CMAKE)
    # a user with sudo is root here already
    with open(os.path.join(stand_ins, "sudo"), "w") as f:
        f.write('#!/bin/sh\nexec "$@"\n')
    for program in ("cmake", "sudo"):
        os.chmod(os.path.join(stand_ins, program), 0o755)
    apt_config = os.path.join(stand_ins, "apt.conf")
    with open(apt_config, "w") as f:
        # apt's download helper user does not exist in this private system's user namespace
        f.write('APT::Sandbox::User "root";\n')
    record = os.path.join(stand_ins, "cmake-calls")
    env = dict(os.environ, PATH=stand_ins + ":/usr/sbin:/usr/bin:/sbin:/bin", CMAKE_RECORD=record,
               PACKAGES=scratch, APT_CONFIG=apt_config, DEBIAN_FRONTEND="noninteractive")
    env.pop("BUILD_DIR", None)
    for command in commands:
        step("%s: %s" % (variant, command))
        done = subprocess.run(["bash", "-e", "-c", command], cwd=checkout, env=env, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, timeout=600)
        print(done.stdout, flush=True)
        check(done.returncode == 0, "the README's command failed: " + command)
    with open(record) as f:
        calls = f.read()
    check("-DCMAKE_BUILD_TYPE=Release" in calls and "-DBUILD_TESTING=OFF" in calls,
          "not the product-only build: " + calls)
    check("install ok installed" in run(["dpkg-query", "-W", "-f=${Status}", "skiffmate"]).stdout, "not installed")
    for name in registered_names():
        entry = binfmt_entry(name)
        check(entry is not None and entry.startswith("enabled"), "binfmt_misc entry %s not registered" % name)
    version = run(["skiffmate-cli", "--version"])
    check(version.returncode == 0, version.stdout)
    return 0


if __name__ == "__main__":
    if sys.argv[1:2] == ["--readme"]:
        sys.exit(readme_story(sys.argv[2], sys.argv[3], sys.argv[4:]))
    if sys.argv[1:2] == ["--inside"]:
        sys.exit(installed_story(sys.argv[2], sys.argv[3]))
    result = unittest.main(verbosity=2, exit=False).result
    if not result.wasSuccessful():
        sys.exit(1)
    if PackageTest.refused:
        print(PackageTest.refused)
        sys.exit(SKIP_EXIT_CODE)
