#!/usr/bin/env python3
"""Benchmark of skiffmated (figures and ratios, not a test), in throwaway homes:

1. start with N small fixture AppImages in ~/Applications: time until all are integrated,
   against the same integrations by a plain loop over the integration library in the same
   run (daemon-integrate-loop); the ratio is the daemon's overhead;
2. a burst of B more AppImages copied in at once: time until the last is in the menu, and
   the number of cache refreshes;
3. idle: CPU time the daemon uses over a window of W seconds, and its resident memory with
   all of them integrated.

Usage (from the build directory):
  dbus-run-session python3 ../daemon/benchmarks/bench_daemon.py --build-dir . [--count 1000]
      [--burst 100] [--idle-seconds 20]
"""

import argparse
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))


def entries(data):
    return len(glob.glob(os.path.join(data, "applications", "appimagekit_*.desktop")))


def make_home(root, name):
    home = os.path.join(root, name)
    os.makedirs(os.path.join(home, "Applications"))
    runtime = os.path.join(root, name + "-runtime")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ)
    for variable in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CACHE_HOME"):
        env.pop(variable, None)
    env.update({"HOME": home, "XDG_RUNTIME_DIR": runtime, "QT_QPA_PLATFORM": "offscreen"})
    # no update checks: this measures integration
    os.makedirs(os.path.join(home, ".config"))
    with open(os.path.join(home, ".config", "skiffmate.cfg"), "w") as f:
        f.write("[skiffmated]\ncheck_for_updates = false\n")
    return home, env


def fill(directory, fixture, count, prefix):
    paths = []
    for index in range(count):
        path = os.path.join(directory, "%s%04d.AppImage" % (prefix, index))
        shutil.copyfile(fixture, path)
        paths.append(path)
    past = time.time() - 60
    for path in paths:
        os.utime(path, (past, past))
    return paths


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        return int(re.search(r"VmRSS:\s+(\d+)", f.read()).group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", default=".")
    parser.add_argument("--count", type=int, default=1000)
    parser.add_argument("--burst", type=int, default=100)
    parser.add_argument("--idle-seconds", type=float, default=20.0)
    args = parser.parse_args()
    build = os.path.abspath(args.build_dir)
    daemon_program = os.path.join(build, "bin", "daemon", "skiffmated")
    loop_program = os.path.join(build, "bin", "tests", "daemon-integrate-loop")

    root = tempfile.mkdtemp(prefix="skiffmated-bench-")
    try:
        fixture = os.path.join(root, "fixture.AppImage")
        subprocess.run([sys.executable, os.path.join(SOURCE, "tests", "fixtures", "make_appimage.py"),
                        "--runtime", os.path.join(build, "bin", "fixtures", "fixture-runtime-dyn64"),
                        "--output", fixture], check=True, stdout=subprocess.DEVNULL)

        # 1a. baseline: a plain loop over the library
        home, env = make_home(root, "loop")
        paths = fill(os.path.join(home, "Applications"), fixture, args.count, "App")
        start = time.monotonic()
        subprocess.run([loop_program] + paths, env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        loop_seconds = time.monotonic() - start
        assert entries(os.path.join(home, ".local", "share")) == args.count

        # 1b. the daemon at start
        home, env = make_home(root, "daemon")
        data = os.path.join(home, ".local", "share")
        fill(os.path.join(home, "Applications"), fixture, args.count, "App")
        log_lines = []
        start = time.monotonic()
        daemon = subprocess.Popen([daemon_program, "--verbose"], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.PIPE, text=True)
        scan_done = threading.Event()

        def read():
            for line in daemon.stderr:
                log_lines.append((time.monotonic(), line))
                if "initial scan finished" in line:
                    scan_done.set()

        reader = threading.Thread(target=read, daemon=True)
        reader.start()
        scan_done.wait(timeout=3600)
        daemon_seconds = time.monotonic() - start
        assert entries(data) == args.count, entries(data)

        # 2. a burst copied in
        refreshes_before = sum(1 for _, line in log_lines if "refreshing desktop caches" in line)
        incoming = os.path.join(root, "incoming")
        os.makedirs(incoming)
        burst_sources = fill(incoming, fixture, args.burst, "Burst")
        start = time.monotonic()
        for source in burst_sources:
            shutil.copyfile(source, os.path.join(home, "Applications", os.path.basename(source)))
        while entries(data) < args.count + args.burst:
            time.sleep(0.02)
        burst_seconds = time.monotonic() - start
        time.sleep(3)  # let a late refresh show in the count
        refreshes = sum(1 for _, line in log_lines if "refreshing desktop caches" in line) - refreshes_before

        # 3. idle
        time.sleep(1)
        cpu_before = cpu_seconds(daemon.pid)
        time.sleep(args.idle_seconds)
        idle_cpu = cpu_seconds(daemon.pid) - cpu_before
        rss = rss_kib(daemon.pid)

        daemon.terminate()
        daemon.wait(timeout=10)

        print("AppImages at start: %d" % args.count)
        print("  plain library loop:        %.2f s" % loop_seconds)
        print("  skiffmated until all in:   %.2f s" % daemon_seconds)
        print("  overhead ratio:            %.3f (daemon / loop)" % (daemon_seconds / loop_seconds))
        print("burst of %d copied in (default settle time 2 s):" % args.burst)
        print("  last one in the menu after %.2f s" % burst_seconds)
        print("  cache refreshes:           %d" % refreshes)
        print("idle over %.0f s: CPU %.3f s (%.4f %% of one core)" % (
            args.idle_seconds, idle_cpu, 100.0 * idle_cpu / args.idle_seconds))
        print("resident memory with %d integrated: %.1f MiB" % (args.count + args.burst, rss / 1024.0))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
