#!/usr/bin/env python3
"""Runs one libFuzzer target for a bounded time on its seed corpora.

The working corpus (--corpus) keeps what the fuzzer learnt, so later runs start from there;
the seed directories are only read. A crash, a leak or a time-out leaves its input in
--artifacts and fails the run. By hand, for longer:

    run_fuzzer.py --fuzzer build-fuzz/bin/tests/fuzz-elf --seconds 3600 \\
        --corpus /tmp/elf-corpus --artifacts /tmp/elf-crashes SEED_DIR...

A found input becomes a regression case in tests/fuzz/regressions/<target>/, which every
build replays."""

import argparse
import os
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--fuzzer", required=True)
    parser.add_argument("--seconds", type=int, default=60)
    parser.add_argument("--corpus", required=True)
    parser.add_argument("--artifacts", required=True)
    parser.add_argument("--max-len", type=int, default=65536)
    parser.add_argument("--quiet-target", action="store_true", help="drop the target's own standard error")
    parser.add_argument("seeds", nargs="*")
    args = parser.parse_args()

    os.makedirs(args.corpus, exist_ok=True)
    os.makedirs(args.artifacts, exist_ok=True)
    before = set(os.listdir(args.artifacts))

    argv = [args.fuzzer,
            "-max_total_time=%d" % args.seconds,
            "-timeout=20",
            "-rss_limit_mb=2048",
            "-max_len=%d" % args.max_len,
            "-print_final_stats=1",
            "-artifact_prefix=" + os.path.join(args.artifacts, ""),
            args.corpus]
    if args.quiet_target:
        argv.insert(1, "-close_fd_mask=2")
    argv += [seed for seed in args.seeds if os.path.isdir(seed)]
    print("running:", " ".join(argv), flush=True)
    status = subprocess.run(argv).returncode

    found = sorted(set(os.listdir(args.artifacts)) - before)
    for name in found:
        print("new artifact:", os.path.join(args.artifacts, name))
    if status != 0 or found:
        print("fuzzing found a problem (exit status %d)" % status)
        return 1
    print("corpus now holds %d inputs" % len(os.listdir(args.corpus)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
