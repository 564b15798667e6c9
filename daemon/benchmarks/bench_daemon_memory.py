#!/usr/bin/env python3
"""Benchmark of skiffmated's idle memory (figures and ratios, not a test).

In a throwaway home with N fixture AppImages (default 1,000) in ~/Applications, on a
session bus of its own (the script runs itself under dbus-run-session when none is there):

  floor      a minimal Qt Core + D-Bus program, compiled in this run from the source below:
             it connects to the session bus and watches, through inotify, the folders the
             daemon watches here (~/Applications, the home, ~/.config) and the mount table,
             then waits;
  restarted  skiffmated started with all N already integrated (the state at every login);
  after      skiffmated started with none integrated, after it integrated all N.

Each is measured --idle-seconds after it settled (the daemon: its first scan done): resident
memory (VmRSS), its anonymous part, and the shared libraries it maps. Update checks are off,
as in bench_daemon.py. Printed: the figures and each daemon's ratio to the floor, with the
load average; --compare BIN_DIR measures another build's daemon beside this one's.

Usage (from the build directory):
  python3 ../daemon/benchmarks/bench_daemon_memory.py --build-dir . [--count 1000] [--idle-seconds 5]
      [--runs 3] [--compare OTHER/bin]
"""

import argparse
import os
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))

FLOOR_SOURCE = r"""
// The floor: a Qt Core program on the session bus that watches folders and the mount table.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QSocketNotifier>
#include <QTextStream>
#include <QFile>
#include <sys/inotify.h>
#include <fcntl.h>
#include <unistd.h>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QDBusConnection::sessionBus().isConnected();
    const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    for (int i = 1; i < argc; ++i)
        inotify_add_watch(fd, argv[i], IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE |
                                       IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR);
    QSocketNotifier events(fd, QSocketNotifier::Read);
    QObject::connect(&events, &QSocketNotifier::activated, [fd] {
        char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {
        }
    });
    const int mounts = open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
    QSocketNotifier mountChanges(mounts, QSocketNotifier::Exception);
    QObject::connect(&mountChanges, &QSocketNotifier::activated, [] {});
    QTextStream(stderr) << "ready" << Qt::endl;
    return app.exec();
}
"""


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build-dir", default=".")
    p.add_argument("--count", type=int, default=1000)
    p.add_argument("--idle-seconds", type=float, default=5.0)
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--compare", help="bin/ folder of another build, measured beside this one")
    args = p.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    return args


def build_floor(workspace):
    source = os.path.join(workspace, "floor.cpp")
    with open(source, "w") as f:
        f.write(FLOOR_SOURCE)
    program = os.path.join(workspace, "qt-dbus-watch-floor")
    flags = subprocess.run(["pkg-config", "--cflags", "--libs", "Qt5Core", "Qt5DBus"], check=True,
                           capture_output=True, text=True).stdout.split()
    subprocess.run(["g++", "-std=c++17", "-O2", "-fPIC", source, "-o", program] + flags, check=True)
    return program


def make_home(workspace, name, fixture, count):
    home = os.path.join(workspace, name)
    applications = os.path.join(home, "Applications")
    os.makedirs(applications)
    os.makedirs(os.path.join(home, ".config"))
    with open(os.path.join(home, ".config", "skiffmate.cfg"), "w") as f:
        f.write("[skiffmated]\ncheck_for_updates = false\n")
    past = time.time() - 60
    for index in range(count):
        path = os.path.join(applications, "App%04d.AppImage" % index)
        shutil.copyfile(fixture, path)
        os.utime(path, (past, past))
    env = dict(os.environ)
    for variable in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME", "LD_LIBRARY_PATH"):
        env.pop(variable, None)
    runtime = os.path.join(workspace, name + "-runtime")
    os.makedirs(runtime, mode=0o700)
    env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "offscreen", "LANG": "C.UTF-8"})
    return home, env


def memory(pid):
    with open("/proc/%d/status" % pid) as f:
        status = f.read()
    rss = int(re.search(r"VmRSS:\s+(\d+)", status).group(1))
    anonymous = int(re.search(r"RssAnon:\s+(\d+)", status).group(1))
    with open("/proc/%d/maps" % pid) as f:
        libraries = {line.split()[-1] for line in f if ".so" in line.split()[-1]}
    return rss, anonymous, len(libraries)


def settle_and_measure(command, env, ready_text, idle_seconds):
    process = subprocess.Popen(command, env=env, cwd=env["HOME"], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True)
    try:
        for line in process.stderr:
            if ready_text in line:
                break
        else:
            sys.exit("%s ended before it was ready" % command[0])
        time.sleep(idle_seconds)
        return memory(process.pid)
    finally:
        process.terminate()
        process.communicate(timeout=30)


def main():
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable] + sys.argv)
    args = parse_args()
    daemons = [("this build", os.path.join(args.build_dir, "bin", "daemon", "skiffmated"), None)]
    if args.compare:
        compare = os.path.abspath(args.compare)
        daemons.append(("compared", os.path.join(compare, "daemon", "skiffmated"),
                        ":".join(os.path.join(compare, f) for f in ("i18n", "shared", "appimageupdate"))))
    print("load average at the start: %.2f %.2f %.2f" % os.getloadavg())
    results = {}
    with tempfile.TemporaryDirectory(prefix="bench-daemon-memory-") as workspace:
        floor = build_floor(workspace)
        fixture = os.path.join(workspace, "fixture.AppImage")
        subprocess.run([sys.executable, os.path.join(SOURCE, "tests", "fixtures", "make_appimage.py"),
                        "--runtime", os.path.join(args.build_dir, "bin", "fixtures", "fixture-runtime-dyn64"),
                        "--output", fixture], check=True, stdout=subprocess.DEVNULL)
        for run in range(args.runs):
            home, env = make_home(workspace, "floor-%d" % run, fixture, args.count)
            watched = [os.path.join(home, "Applications"), home, os.path.join(home, ".config")]
            results.setdefault("floor", []).append(
                settle_and_measure([floor] + watched, env, "ready", args.idle_seconds))
            for name, program, libraries in daemons:
                home, env = make_home(workspace, "%s-%d" % (name.replace(" ", "-"), run), fixture, args.count)
                if libraries:
                    env["LD_LIBRARY_PATH"] = libraries
                command = [program, "--verbose"]
                results.setdefault((name, "after"), []).append(
                    settle_and_measure(command, env, "initial scan finished", args.idle_seconds))
                results.setdefault((name, "restarted"), []).append(
                    settle_and_measure(command, env, "initial scan finished", args.idle_seconds))
                shutil.rmtree(home)

    def median(key, index):
        return statistics.median(r[index] for r in results[key])

    floor_rss = median("floor", 0)
    print("%d AppImages, idle %.0f s, medians of %d runs (MiB):" % (args.count, args.idle_seconds, args.runs))
    print("  %-22s resident %6.1f, anonymous %6.1f, %3d libraries" % (
        "floor (Qt Core + D-Bus)", floor_rss / 1024, median("floor", 1) / 1024, median("floor", 2)))
    for name, _, _ in daemons:
        for state in ("restarted", "after"):
            rss = median((name, state), 0)
            print("  %-22s resident %6.1f, anonymous %6.1f, %3d libraries: %.2f x the floor" % (
                "%s, %s" % (name, state), rss / 1024, median((name, state), 1) / 1024, median((name, state), 2),
                rss / floor_rss))
    print("load average at the end: %.2f %.2f %.2f" % os.getloadavg())


if __name__ == "__main__":
    main()
