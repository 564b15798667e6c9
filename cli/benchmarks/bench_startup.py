#!/usr/bin/env python3
"""Start-up footprint of skiffmate-cli against its floors, measured in the same run.

For each program: peak resident memory (GNU time, which forks it from a small process of its
own, median of --runs), CPU time per start (user + system, median), and the libraries the
dynamic loader initialises (LD_DEBUG=libs). Runs take turns, so load changes hit all alike.

  bench_startup.py --cli build/bin/cli/skiffmate-cli --floor build/bin/tests/qtcore-startup-floor \\
      [--cli-before SCRIPT] [--runs 30]

Printed: each command, then its ratio to the minimal Qt Core program (the floor of any
Qt Core program here) and, with --cli-before (another build, or a script starting one), to
that build's figures.
"""

import argparse
import os
import resource
import shutil
import statistics
import subprocess
import tempfile


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--cli", required=True, help="skiffmate-cli to measure")
    p.add_argument("--floor", required=True, help="the minimal Qt Core program (qtcore-startup-floor)")
    p.add_argument("--cli-before", help="another build of skiffmate-cli (or a script starting one) to compare with")
    p.add_argument("--runs", type=int, default=30)
    return p.parse_args()


def libraries(command, env):
    result = subprocess.run(command, env=dict(env, LD_DEBUG="libs"), capture_output=True, text=True)
    return result.stderr.count("calling init:")


def one_run(command, env, report):
    gnu_time = shutil.which("time", path="/usr/bin:/bin")
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    subprocess.run([gnu_time, "-f", "%M", "-o", report] + command, env=env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    with open(report) as f:
        peak = int(f.read().split()[-1])
    cpu = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return peak, cpu


def main():
    args = parse_args()
    home = tempfile.mkdtemp(prefix="bench-startup-")
    env = {k: v for k, v in os.environ.items() if not k.startswith("LD_")}
    env.update(HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"))
    commands = [("qtcore floor", [args.floor]), ("zsync -V", ["zsync", "-V"]), ("curl --version", ["curl", "--version"])]
    for label, cli in (("", args.cli), ("before ", args.cli_before)):
        if cli:
            commands += [(label + "--version", [cli, "--version"]), (label + "list", [cli, "list"]),
                         (label + "list --json", [cli, "list", "--json"])]
    commands = [(name, command) for name, command in commands if shutil.which(command[0])]
    peaks = {name: [] for name, _ in commands}
    cpus = {name: [] for name, _ in commands}
    report = os.path.join(home, "time-report")
    for _ in range(args.runs):
        for name, command in commands:
            peak, cpu = one_run(command, env, report)
            peaks[name].append(peak)
            cpus[name].append(cpu)
    print("load average %s" % " ".join("%.2f" % x for x in os.getloadavg()))
    floor_peak = statistics.median(peaks["qtcore floor"])
    floor_cpu = statistics.median(cpus["qtcore floor"])
    print("%-22s %9s %7s %9s %7s %5s %s" % ("program", "peak MB", "÷floor", "CPU ms", "÷floor", "libs", "÷before"))
    for name, command in commands:
        peak = statistics.median(peaks[name])
        cpu = statistics.median(cpus[name])
        versus = ""
        if args.cli_before and not name.startswith("before ") and ("before " + name) in peaks:
            versus = "%.2f × peak, %.2f × CPU" % (peak / statistics.median(peaks["before " + name]),
                                                   cpu / max(statistics.median(cpus["before " + name]), 1e-9))
        print("%-22s %9.1f %7.2f %9.1f %7.2f %5d %s" % (name, peak / 1000, peak / floor_peak, cpu * 1000,
                                                         cpu / max(floor_cpu, 1e-9), libraries(command, env), versus))
    shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    main()
