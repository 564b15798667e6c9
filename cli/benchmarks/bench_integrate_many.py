#!/usr/bin/env python3
"""Benchmark of integrating many AppImages in one `skiffmate-cli integrate` call (figures and
ratios, not a test).

Copies of one fixture AppImage, all with the same application name (so every integration
resolves a name collision against all entries made before it), lie in the destination of a
throwaway home and are integrated in place by one call. Measured in the same run, taking
turns, over --runs rounds:

  small   --small AppImages (default 100)
  large   --large AppImages (default 1000)

Printed: the median wall time of each, the cost per file, and the ratio of the cost per file
of the large batch to that of the small one (1.0: the cost grows with the number of files,
not faster).

Usage (from the build directory):
  python3 ../cli/benchmarks/bench_integrate_many.py --build-dir . [--small 100] [--large 1000] [--runs 3]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build-dir", required=True)
    p.add_argument("--small", type=int, default=100)
    p.add_argument("--large", type=int, default=1000)
    p.add_argument("--runs", type=int, default=3)
    args = p.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    return args


def integrate_batch(cli, fixture, count, workspace):
    home = tempfile.mkdtemp(prefix="home-", dir=workspace)
    applications = os.path.join(home, "Applications")
    os.makedirs(applications)
    os.makedirs(os.path.join(home, ".local", "share", "applications"))
    paths = []
    for i in range(count):
        path = os.path.join(applications, "App%04d.AppImage" % i)
        shutil.copyfile(fixture, path)
        paths.append(path)
    env = {"HOME": home, "PATH": os.environ.get("PATH", "/usr/bin:/bin"), "XDG_RUNTIME_DIR": home,
           "_FORCE_HEADLESS": "1", "LANG": "C.UTF-8"}
    start = time.monotonic()
    subprocess.run([cli, "integrate"] + paths, env=env, cwd=home, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.monotonic() - start
    entries = [n for n in os.listdir(os.path.join(home, ".local", "share", "applications")) if n.endswith(".desktop")]
    if len(entries) != count:
        sys.exit("%d AppImages gave %d entries" % (count, len(entries)))
    shutil.rmtree(home)
    return elapsed


def main():
    args = parse_args()
    cli = os.path.join(args.build_dir, "bin", "cli", "skiffmate-cli")
    with tempfile.TemporaryDirectory(prefix="bench-integrate-") as workspace:
        fixture = os.path.join(workspace, "Bench.AppImage")
        subprocess.run([sys.executable, os.path.join(SOURCE, "tests", "fixtures", "make_appimage.py"),
                        "--runtime", os.path.join(args.build_dir, "bin", "fixtures", "fixture-runtime-static64"),
                        "--output", fixture, "--name", "Bench"], check=True, stdout=subprocess.DEVNULL)
        times = {"small": [], "large": []}
        for _ in range(args.runs):
            times["small"].append(integrate_batch(cli, fixture, args.small, workspace))
            times["large"].append(integrate_batch(cli, fixture, args.large, workspace))
    small = statistics.median(times["small"])
    large = statistics.median(times["large"])
    per_small = small / args.small * 1000
    per_large = large / args.large * 1000
    print("%5d AppImages: %.2f s, %.2f ms per file" % (args.small, small, per_small))
    print("%5d AppImages: %.2f s, %.2f ms per file" % (args.large, large, per_large))
    print("cost per file, %d / %d: %.2f" % (args.large, args.small, per_large / per_small))


if __name__ == "__main__":
    main()
