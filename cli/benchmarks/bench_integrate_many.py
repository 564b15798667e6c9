#!/usr/bin/env python3
"""Benchmark of integrating many AppImages in one batch (figures and ratios, not a test).

Copies of one fixture AppImage, all with the same application name (so every integration
resolves a name collision against all entries made before it), lie in the destination of a
throwaway home. They are integrated in place in one batch:

  cli     by one `skiffmate-cli integrate` call with all of them;
  daemon  by skiffmated at its start (until it logs that its first scan is done).

For each, measured in the same run, taking turns, over --runs rounds:

  small   --small AppImages (default 100)
  large   --large AppImages (default 1000)

Printed: the median wall time of each, the cost per file, and the ratio of the cost per file
of the large batch to that of the small one (1.0: the cost grows with the number of files,
not faster), also in processor time (user + system, with the cache tools it waited for),
which a loaded machine moves less; with the load average at the start and the end.

--compare BIN_DIR times the programs of another build's bin/ folder in the same rounds (for
a before/after), with its own libraries.

Usage (from the build directory):
  python3 ../cli/benchmarks/bench_integrate_many.py --build-dir . [--small 100] [--large 1000] [--runs 3]
      [--only cli|daemon] [--compare OTHER/bin]
"""

import argparse
import os
import resource
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from benchsupport import library_path_of, load, make_fixture


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build-dir", required=True)
    p.add_argument("--small", type=int, default=100)
    p.add_argument("--large", type=int, default=1000)
    p.add_argument("--runs", type=int, default=3)
    p.add_argument("--only", choices=("cli", "daemon"))
    p.add_argument("--compare", help="bin/ folder of another build, timed in the same rounds")
    args = p.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    return args


def make_home(workspace, fixture, count):
    home = tempfile.mkdtemp(prefix="home-", dir=workspace)
    applications = os.path.join(home, "Applications")
    os.makedirs(applications)
    os.makedirs(os.path.join(home, ".local", "share", "applications"))
    os.makedirs(os.path.join(home, ".config"))
    # no update checks: this measures integration
    with open(os.path.join(home, ".config", "skiffmate.cfg"), "w") as f:
        f.write("[skiffmated]\ncheck_for_updates = false\n")
    paths = []
    for i in range(count):
        path = os.path.join(applications, "App%04d.AppImage" % i)
        shutil.copyfile(fixture, path)
        paths.append(path)
    # complete for the daemon: nothing waits out its settle time
    past = time.time() - 60
    for path in paths:
        os.utime(path, (past, past))
    env = {"HOME": home, "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": home,
           "_FORCE_HEADLESS": "1", "LANG": "C.UTF-8", "QT_QPA_PLATFORM": "offscreen"}
    return home, paths, env


def check_entries(home, count):
    entries = [n for n in os.listdir(os.path.join(home, ".local", "share", "applications")) if n.endswith(".desktop")]
    if len(entries) != count:
        sys.exit("%d AppImages gave %d entries" % (count, len(entries)))
    shutil.rmtree(home)


def cli_batch(bin_dir, library_path, fixture, count, workspace):
    home, paths, env = make_home(workspace, fixture, count)
    if library_path:
        env["LD_LIBRARY_PATH"] = library_path
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    start = time.monotonic()
    subprocess.run([os.path.join(bin_dir, "cli", "skiffmate-cli"), "integrate"] + paths, env=env, cwd=home,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.monotonic() - start
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    check_entries(home, count)
    return elapsed, (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)


def processor_seconds(pid):
    # user and system time of the process and of the children it waited for (the cache tools)
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return sum(int(value) for value in fields[11:15]) / os.sysconf("SC_CLK_TCK")


def daemon_batch(bin_dir, library_path, fixture, count, workspace):
    home, _, env = make_home(workspace, fixture, count)
    if library_path:
        env["LD_LIBRARY_PATH"] = library_path
    start = time.monotonic()
    daemon = subprocess.Popen([os.path.join(bin_dir, "daemon", "skiffmated"), "--verbose"], env=env, cwd=home,
                              stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        for line in daemon.stderr:
            if "initial scan finished" in line:
                break
        else:
            sys.exit("skiffmated ended before its first scan was done")
        elapsed = time.monotonic() - start
        processor = processor_seconds(daemon.pid)
    finally:
        daemon.terminate()
        daemon.communicate(timeout=30)
    check_entries(home, count)
    return elapsed, processor


def main():
    args = parse_args()
    builds = [("this build", os.path.join(args.build_dir, "bin"), None)]
    if args.compare:
        compare = os.path.abspath(args.compare)
        builds.append(("compared", compare, library_path_of(compare)))
    kinds = [("cli", cli_batch), ("daemon", daemon_batch)]
    if args.only:
        kinds = [k for k in kinds if k[0] == args.only]
    sizes = [("small", args.small), ("large", args.large)]
    print("load average at the start: %s" % load())
    with tempfile.TemporaryDirectory(prefix="bench-integrate-") as workspace:
        fixture = make_fixture(args.build_dir, workspace)
        times = {}
        for _ in range(args.runs):
            for build, bin_dir, library_path in builds:
                for kind, batch in kinds:
                    for size, count in sizes:
                        times.setdefault((build, kind, size), []).append(
                            batch(bin_dir, library_path, fixture, count, workspace))
    for build, _, _ in builds:
        for kind, _ in kinds:
            per = {}
            for size, count in sizes:
                wall = statistics.median(t[0] for t in times[(build, kind, size)])
                processor = statistics.median(t[1] for t in times[(build, kind, size)])
                per[size] = (wall / count * 1000, processor / count * 1000)
                print("%-10s %-6s %5d AppImages: %6.2f s, %6.2f ms per file; processor %6.2f ms per file" % (
                    build, kind, count, wall, per[size][0], per[size][1]))
            print("%-10s %-6s cost per file, %d / %d: %.2f (processor time: %.2f)" % (
                build, kind, args.large, args.small, per["large"][0] / per["small"][0],
                per["large"][1] / per["small"][1]))
    print("load average at the end: %s" % load())


if __name__ == "__main__":
    main()
