#!/usr/bin/env python3
"""Benchmark of `skiffmate-cli check --all` (figures and ratios, not a test).

--count integrated copies of one fixture AppImage in a throwaway home, each naming a control
file of its own in its update information (the same new version, of another size, behind
every one), served
by tests/support/update_server.py on 127.0.0.1. Measured in the same run, taking turns over
--runs rounds:

  check       skiffmate-cli check --all (its default number of jobs, or --jobs)
  sequential  skiffmate-cli check --all --jobs 1
  curl        curl --parallel fetching the same control files (the floor: the transfers alone)

and, with --cli PATH (repeatable, e.g. a build before a change), `check --all` of that
program on the same home. Printed: the median wall time of each, the ratios against curl,
and the connections the server saw per round of `check` (at most and at once).

Making and integrating the copies is the expensive part (--count 1000 takes minutes on a
loaded machine); --count 100 gives a quicker picture.

Usage (from the build directory):
  python3 ../cli/benchmarks/bench_check_all.py --build-dir . [--count 1000] [--runs 5] [--jobs N]
      [--cli OTHER/skiffmate-cli]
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
sys.path.insert(0, os.path.join(SOURCE, "tests", "fixtures"))
from make_appimage import build, set_update_information  # noqa: E402

sys.path.insert(0, os.path.join(SOURCE, "tests", "support"))
from common_testing import UpdateServer  # noqa: E402

ENV = {k: v for k, v in os.environ.items() if "proxy" not in k.lower()}


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--build-dir", required=True)
    p.add_argument("--count", type=int, default=1000, help="integrated AppImages (default 1000)")
    p.add_argument("--runs", type=int, default=5, help="rounds of each (median; default 5)")
    p.add_argument("--jobs", type=int, help="--jobs for the check (default: the program's own)")
    p.add_argument("--cli", action="append", default=[], help="another skiffmate-cli to time on the same home")
    args = p.parse_args()
    args.build_dir = os.path.abspath(args.build_dir)
    return args


def make_appimage(args, output, version, seed, payload):
    build(os.path.join(args.build_dir, "bin", "fixtures", "fixture-runtime-static64"), output, name="Bench",
          version=version, seed=seed, payload_size=payload, update_info="zsync|" + "x" * 200)


def timed(command, env, cwd, accept=(0,)):
    start = time.perf_counter()
    result = subprocess.run(command, env=env, cwd=cwd, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if result.returncode not in accept:
        sys.exit("%s exited with %d" % (command[0], result.returncode))
    return elapsed, result.stdout


def main():
    args = parse_args()
    cli = os.path.join(args.build_dir, "bin", "cli", "skiffmate-cli")
    work = tempfile.mkdtemp(prefix="bench-check-")
    server = None
    try:
        www = os.path.join(work, "www")
        os.makedirs(www)
        old = os.path.join(work, "old.AppImage")
        new = os.path.join(www, "Bench.AppImage")
        # Sizes that differ decide the check without hashing the local file: what is left is
        # the work of fetching and reading the control files.
        make_appimage(args, old, "1.0", 1, 100_000)
        make_appimage(args, new, "2.0", 2, 300_000)
        subprocess.run(["zsyncmake", "-u", "../Bench.AppImage", "-o", os.path.join(work, "Bench.zsync"), new],
                       cwd=www, check=True, stdout=subprocess.DEVNULL)
        server = UpdateServer(www, "--stats-file", os.path.join(work, "stats.json"), env=ENV)

        home = os.path.join(work, "home")
        applications = os.path.join(home, "Applications")
        os.makedirs(applications)
        os.makedirs(os.path.join(home, ".local", "share", "applications"))
        os.makedirs(os.path.join(www, "c"))
        urls, paths = [], []
        for i in range(args.count):
            control = "c/Bench-%04d.zsync" % i
            shutil.copyfile(os.path.join(work, "Bench.zsync"), os.path.join(www, control))
            path = os.path.join(applications, "Bench-%04d.AppImage" % i)
            shutil.copyfile(old, path)
            os.chmod(path, 0o755)
            set_update_information(path, "zsync|" + server.address(control))
            urls.append(server.address(control))
            paths.append(path)
        env = dict(ENV, HOME=home, XDG_RUNTIME_DIR=home, _FORCE_HEADLESS="1", LANG="C.UTF-8")
        env.pop("XDG_DATA_HOME", None)
        env.pop("XDG_CONFIG_HOME", None)
        for start in range(0, len(paths), 200):
            subprocess.run([cli, "integrate"] + paths[start:start + 200], env=env, cwd=home, check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        config = os.path.join(work, "curl.cfg")
        with open(config, "w") as f:
            for url in urls:
                f.write('url = "%s"\noutput = "/dev/null"\n' % url)

        jobs = ["--jobs", str(args.jobs)] if args.jobs else []
        commands = {
            "check": [cli, "check", "--all"] + jobs,
            "sequential": [cli, "check", "--all", "--jobs", "1"],
            "curl": ["curl", "--parallel", "-s", "-f", "-K", config],
        }
        for i, other in enumerate(args.cli):
            commands["cli %d" % i] = [other, "check", "--all"] + jobs
        times = {name: [] for name in commands}
        connections = []
        expected = None
        for _ in range(args.runs):
            for name, command in commands.items():
                before = server.stats()
                elapsed, output = timed(command, env, home, accept=(0,) if name == "curl" else (100,))
                times[name].append(elapsed)
                if name == "curl":
                    continue
                lines = output.decode().splitlines()
                if len(lines) != args.count or any("\tupdate-available\t" not in line for line in lines):
                    sys.exit("%s: unexpected output:\n%s" % (name, output.decode()[:2000]))
                if expected is None:
                    expected = output
                elif output != expected:
                    sys.exit("%s printed other lines than the first check" % name)
                if name == "check":
                    after = server.stats()
                    connections.append((after.get("connections", 0) - before.get("connections", 0),
                                        after.get("max_open_connections")))
    finally:
        if server:
            server.stop()
        shutil.rmtree(work, ignore_errors=True)

    curl = statistics.median(times["curl"])
    print("%d integrated AppImages, %d rounds, medians" % (args.count, args.runs))
    for name in commands:
        t = statistics.median(times[name])
        print("  %-11s %.3f s  %.2f ms each  ratio to curl --parallel %.2f%s"
              % (name, t, t / args.count * 1000, t / curl, " (aim <= 1.5)" if name == "check" else ""))
    print("  connections per round of check: %s (new, most open at once since the server started)"
          % ", ".join("%s/%s" % c for c in connections))


if __name__ == "__main__":
    main()
