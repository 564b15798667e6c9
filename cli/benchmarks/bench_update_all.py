#!/usr/bin/env python3
"""Benchmark of `skiffmate-cli update --all` (figures and ratios, not a test).

N integrated fixture AppImages in a throwaway home, each with a small change in its new
version (the version in its desktop entry and files, the payload the same), served with
zsync control files by tests/support/update_server.py on 127.0.0.1. Measured in the same
run, each round starting from the old files again:

  parallel    skiffmate-cli update --all (its default number of jobs, or --jobs)
  sequential  skiffmate-cli update --all --jobs 1: the same updates one after another
  zsync       Debian's zsync client, one AppImage after another, each given its old file
              (-i) and writing the new one beside it

and, to show what the menu entries cost, the same updates of copies that are not
integrated, named on the command line (no entry or icon to renew, no cache refresh):

  parallel-plain, sequential-plain

Printed: the median wall time of each over --runs rounds (taken in turns), the ratios
parallel/sequential and parallel/zsync, and the bytes the server sent per round.

Usage (from the build directory):
  python3 ../cli/benchmarks/bench_update_all.py --build-dir . [--count 20] [--payload 4000000]
      [--runs 3] [--jobs N]
"""

import argparse
import glob
import hashlib
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from common_testing import UpdateServer  # noqa: E402

sys.path.insert(0, os.path.join(SOURCE, "tests", "fixtures"))
from make_appimage import build  # noqa: E402


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build-dir", required=True)
    p.add_argument("--count", type=int, default=20, help="AppImages (default 20)")
    p.add_argument("--payload", type=int, default=4_000_000, help="payload bytes per AppImage (default 4 MB)")
    p.add_argument("--runs", type=int, default=3, help="rounds of each (median; default 3)")
    p.add_argument("--jobs", type=int, help="--jobs for the parallel run (default: the program's own)")
    args = p.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    return args


def digest(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


def make_appimage(args, output, version, seed, update_info):
    build(os.path.join(args.build_dir, "bin", "fixtures", "fixture-runtime-dyn64"), output, name="Bench%d" % seed,
          version=version, seed=seed, payload_size=args.payload, update_info=update_info)


def main():
    args = parse_args()
    cli = os.path.join(args.build_dir, "bin", "cli", "skiffmate-cli")
    scratch = tempfile.mkdtemp(prefix="skiffmate-bench-update-all-")
    try:
        served = os.path.join(scratch, "served")
        olds = os.path.join(scratch, "old")
        home = os.path.join(scratch, "home")
        runtime = os.path.join(scratch, "run")
        applications = os.path.join(home, "Applications")
        plains = os.path.join(scratch, "plain")
        for d in (served, olds, applications, plains):
            os.makedirs(d)
        os.makedirs(runtime, mode=0o700)
        server = UpdateServer(served)
        env = {k: v for k, v in os.environ.items() if not k.startswith("XDG_") and "proxy" not in k.lower()}
        env.update(HOME=home, XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="offscreen", _FORCE_HEADLESS="1",
                   LANG="C.UTF-8", no_proxy="127.0.0.1")
        try:
            names = ["Bench%d-x86_64.AppImage" % i for i in range(args.count)]
            for i, name in enumerate(names):
                info = "zsync|" + server.address(name + ".zsync")
                make_appimage(args, os.path.join(olds, name), "1.0", i, info)
                make_appimage(args, os.path.join(served, name), "2.0", i, info)
                subprocess.run(["zsyncmake", "-u", name, "-o", os.path.join(served, name + ".zsync"),
                                os.path.join(served, name)], check=True, cwd=served,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            size = os.path.getsize(os.path.join(served, names[0]))

            def cli_run(arguments):
                done = subprocess.run([cli] + arguments, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                      text=True)
                if done.returncode != 0:
                    raise RuntimeError("skiffmate-cli %s failed:\n%s" % (arguments[0], done.stdout))
                return done.stdout

            def integrated_paths():
                return [entry["path"] for entry in json.loads(cli_run(["list", "--json"]))]

            # An update places the new version under its integrated name, so the old files
            # come back as freshly integrated ones, wherever the last run left their entries.
            def reset():
                paths = integrated_paths()
                if paths:
                    cli_run(["unintegrate"] + paths)
                for leftover in glob.glob(os.path.join(applications, "*")) + \
                        glob.glob(os.path.join(plains, "*.zs-old")) + \
                        glob.glob(os.path.join(scratch, "zsync-out", "*")):
                    os.unlink(leftover)
                for name in names:
                    shutil.copy2(os.path.join(olds, name), os.path.join(applications, name))
                    shutil.copy2(os.path.join(olds, name), os.path.join(plains, name))
                cli_run(["integrate"] + [os.path.join(applications, n) for n in names])
                os.makedirs(os.path.join(scratch, "zsync-out"), exist_ok=True)

            def same_as_served(paths):
                served_digests = sorted(digest(os.path.join(served, name)) for name in names)
                if sorted(digest(path) for path in paths) != served_digests:
                    raise RuntimeError("not every AppImage was updated: %s" % ", ".join(paths))

            def run_cli(extra, plain=False):
                targets = [os.path.join(plains, n) for n in names] if plain else ["--all"]
                cli_run(["update"] + targets + extra)
                same_as_served([os.path.join(plains, n) for n in names] if plain else integrated_paths())

            def run_zsync():
                out = os.path.join(scratch, "zsync-out")
                for name in names:
                    subprocess.run(["zsync", "-q", "-i", os.path.join(applications, name), "-o",
                                    os.path.join(out, name), server.address(name + ".zsync")],
                                   check=True, cwd=out, env=env, stdout=subprocess.DEVNULL)

            parallel_args = ["--jobs", str(args.jobs)] if args.jobs else []
            variants = [
                ("parallel", lambda: run_cli(parallel_args)),
                ("sequential", lambda: run_cli(["--jobs", "1"])),
                ("zsync", run_zsync),
                ("parallel-plain", lambda: run_cli(parallel_args, plain=True)),
                ("sequential-plain", lambda: run_cli(["--jobs", "1"], plain=True)),
            ]
            times = {name: [] for name, _ in variants}
            sent = {}
            for _ in range(args.runs):
                for name, action in variants:
                    reset()
                    before = server.stats()["bytes_sent"]
                    started = time.monotonic()
                    action()
                    times[name].append(time.monotonic() - started)
                    sent[name] = server.stats()["bytes_sent"] - before
        finally:
            server.stop()

        median = {name: statistics.median(values) for name, values in times.items()}
        print("%d AppImages of %d bytes, each with a small change; %d rounds, medians" %
              (args.count, size, args.runs))
        for name, _ in variants:
            print("  %-16s %7.3f s  (runs: %s)  server sent %d bytes" %
                  (name, median[name], ", ".join("%.3f" % t for t in times[name]), sent[name]))
        print("ratio parallel / sequential: %.2f" % (median["parallel"] / median["sequential"]))
        print("ratio parallel / zsync:      %.2f" % (median["parallel"] / median["zsync"]))
        print("ratio sequential / zsync:    %.2f" % (median["sequential"] / median["zsync"]))
        print("without menu entries: ratio parallel / sequential %.2f, parallel / zsync %.2f, sequential / zsync %.2f"
              % (median["parallel-plain"] / median["sequential-plain"], median["parallel-plain"] / median["zsync"],
                 median["sequential-plain"] / median["zsync"]))
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
