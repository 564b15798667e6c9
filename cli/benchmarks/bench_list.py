#!/usr/bin/env python3
"""Benchmark of `skiffmate-cli list` (figures and ratios, not a test).

Homes with 10, 100 and 1,000 integrated copies of one fixture AppImage (integrated once by
`skiffmate-cli integrate`, not timed). Measured in the same run, taking turns, over --runs
rounds, as wall time of the whole process(es), stdout to a pipe:

  list   skiffmate-cli list
  floor  `ls -l` of the AppImages the entries launch (whether each is there) followed by
         `grep` of the keys list shows (Name, X-AppImage-Version, Exec, TryExec) in every
         entry: the same files looked at by the plainest tools

Printed per size: the medians, list / floor, and list's cost per entry against the one at
the smallest size above 10 (linear: 1.0). With the load average at the start and the end.

--compare BIN_DIR times another build's bin/ folder in the same rounds (its own libraries).

Usage (from the build directory):
  python3 ../cli/benchmarks/bench_list.py --build-dir . [--sizes 10,100,1000] [--runs 21] [--compare OTHER/bin]
"""

import argparse
import glob
import os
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
    p.add_argument("--sizes", default="10,100,1000")
    p.add_argument("--runs", type=int, default=21)
    p.add_argument("--compare", help="bin/ folder of another build, timed in the same rounds")
    args = p.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    args.sizes = [int(s) for s in args.sizes.split(",")]
    return args


def make_home(workspace, cli, fixture, count):
    home = os.path.join(workspace, "home-%d" % count)
    applications = os.path.join(home, "Applications")
    os.makedirs(applications)
    paths = []
    for i in range(count):
        path = os.path.join(applications, "App%04d.AppImage" % i)
        shutil.copyfile(fixture, path)
        paths.append(path)
    env = {"HOME": home, "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": home,
           "_FORCE_HEADLESS": "1", "LANG": "C.UTF-8"}
    subprocess.run([cli, "integrate"] + paths, env=env, cwd=home, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    entries = sorted(glob.glob(os.path.join(home, ".local", "share", "applications", "appimagekit_*.desktop")))
    if len(entries) != count:
        sys.exit("%d AppImages gave %d entries" % (count, len(entries)))
    return home, env, paths, entries


def timed(commands, env, cwd):
    start = time.monotonic()
    for command in commands:
        subprocess.run(command, env=env, cwd=cwd, check=True, stdout=subprocess.PIPE)
    return time.monotonic() - start


def main():
    args = parse_args()
    cli = os.path.join(args.build_dir, "bin", "cli", "skiffmate-cli")
    programs = [("list", cli, None)]
    if args.compare:
        compare = os.path.abspath(args.compare)
        programs.append(("compared", os.path.join(compare, "cli", "skiffmate-cli"), library_path_of(compare)))
    print("load average at the start: %s" % load())
    with tempfile.TemporaryDirectory(prefix="bench-list-") as workspace:
        fixture = make_fixture(args.build_dir, workspace)
        homes = {size: make_home(workspace, cli, fixture, size) for size in args.sizes}
        times = {}
        for _ in range(args.runs):
            for size, (home, env, paths, entries) in homes.items():
                floor = [["ls", "-l"] + paths,
                         ["grep", "-H", "-e", "^Name=", "-e", "^X-AppImage-Version=", "-e", "^Exec=", "-e",
                          "^TryExec="] + entries]
                times.setdefault(("floor", size), []).append(timed(floor, env, home))
                for name, program, libraries in programs:
                    run_env = dict(env)
                    if libraries:
                        run_env["LD_LIBRARY_PATH"] = libraries
                    times.setdefault((name, size), []).append(timed([[program, "list"]], run_env, home))
    base = next((s for s in args.sizes if s > 10), args.sizes[0])
    for size in args.sizes:
        floor = statistics.median(times[("floor", size)])
        line = "%5d entries: ls + grep %7.1f ms" % (size, floor * 1000)
        for name, _, _ in programs:
            value = statistics.median(times[(name, size)])
            line += ", %s %7.1f ms (%.2f x)" % (name, value * 1000, value / floor)
        print(line)
    for name, _, _ in programs:
        def per_entry(size):
            # less the start, measured as list over no more than the smallest home
            return (statistics.median(times[(name, size)]) - statistics.median(times[(name, args.sizes[0])])) / (
                size - args.sizes[0])
        for size in args.sizes:
            if size > base:
                print("%s: cost per entry above %d, at %d / at %d: %.2f" % (
                    name, args.sizes[0], size, base, per_entry(size) / per_entry(base)))
    print("load average at the end: %s" % load())


if __name__ == "__main__":
    main()
