#!/usr/bin/env python3
"""Delta update benchmark: our zsync client against Debian's zsync client (0.6.2), both
updating the same old file from the same loopback server in the same run.

Cases, on a real fixture AppImage with a 100 MB payload (or a plain file of that size when
the fixture builder is not given):
  blocks-1pct   1% of the 4096-byte blocks replaced
  insert-1k     1 KB inserted near the start (everything after it shifted)

Printed per case: bytes the server sent for the update (control file excluded), the changed
bytes, the ratio of the two and the allowance "1.1 x changed + one block per changed
region"; wall time of each client (median of --runs), their ratio, and peak resident memory.

  bench_delta.py --client build/bin/tests/zsync_delta_client \\
      [--server tests/support/update_server.py] [--make-appimage tests/fixtures/make_appimage.py \\
      --runtime build/bin/fixtures/fixture-runtime-static64] [--size 100000000] [--runs 3]
"""

import argparse
import hashlib
import json
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import urllib.request

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
BLOCK = 4096
ENV = {k: v for k, v in os.environ.items() if "proxy" not in k.lower()}


def parse_args():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("--client", required=True, help="zsync_delta_client program")
    p.add_argument("--server", default=os.path.join(ROOT, "tests", "support", "update_server.py"))
    p.add_argument("--make-appimage", help="fixture AppImage builder (make_appimage.py)")
    p.add_argument("--runtime", help="fixture runtime for --make-appimage")
    p.add_argument("--size", type=int, default=100_000_000, help="payload bytes (default 100 MB)")
    p.add_argument("--runs", type=int, default=3, help="timed runs per client and case (median)")
    args = p.parse_args()
    args.client = os.path.abspath(args.client)
    return args


def make_old(args, path):
    if args.make_appimage and args.runtime:
        subprocess.run([sys.executable, args.make_appimage, "--runtime", args.runtime, "--output", path,
                        "--name", "Bench", "--version", "1.0", "--payload-size", str(args.size), "--seed", "5"],
                       check=True, stdout=subprocess.DEVNULL)
        return "fixture AppImage"
    with open(path, "wb") as f:
        rng = random.Random(5)
        left = args.size
        while left:
            n = min(left, 1 << 20)
            f.write(rng.randbytes(n))
            left -= n
    return "plain file"


def changed_blocks(old, fraction, seed):
    """A copy with `fraction` of the blocks replaced; returns (data, changed bytes, regions)."""
    data = bytearray(old)
    blocks = len(data) // BLOCK
    rng = random.Random(seed)
    chosen = sorted(rng.sample(range(blocks), max(1, int(blocks * fraction))))
    for b in chosen:
        data[b * BLOCK:(b + 1) * BLOCK] = rng.randbytes(BLOCK)
    regions = sum(1 for i, b in enumerate(chosen) if i == 0 or chosen[i - 1] != b - 1)
    return bytes(data), len(chosen) * BLOCK, regions


class Server:
    def __init__(self, script, root):
        self.process = subprocess.Popen([sys.executable, script, "--root", root, "--port", "0"],
                                        stdout=subprocess.PIPE, env=ENV)
        self.base = "http://127.0.0.1:%d/" % int(self.process.stdout.readline())
        self.opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))

    def sent(self):
        previous = None
        while True:
            with self.opener.open(self.base + "__stats") as answer:
                current = json.load(answer)["bytes_sent"]
            if current == previous:
                return current
            previous = current

    def stop(self):
        self.process.terminate()
        self.process.wait()


def file_sha1(path):
    digest = hashlib.sha1()
    with open(path, "rb") as f:
        for piece in iter(lambda: f.read(1 << 20), b""):
            digest.update(piece)
    return digest.hexdigest()


def timed(command, cwd):
    """Wall time in seconds and peak resident memory in KiB (None when GNU time is missing)
    of one run. GNU time forks the client from a small process of its own, so the figure
    is the client's and not inherited from this interpreter."""
    gnu_time = shutil.which("time", path="/usr/bin:/bin")
    report = os.path.join(cwd, "time-report")
    if gnu_time:
        command = [gnu_time, "-f", "%M", "-o", report] + command
    start = time.perf_counter()
    subprocess.run(command, cwd=cwd, env=ENV, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if not gnu_time:
        return elapsed, None
    with open(report) as f:
        return elapsed, int(f.read().split()[-1])


def main():
    args = parse_args()
    tmp = tempfile.mkdtemp(prefix="zsync-bench-")
    try:
        www = os.path.join(tmp, "www")
        os.makedirs(www)
        old_path = os.path.join(tmp, "old.AppImage")
        kind = make_old(args, old_path)
        with open(old_path, "rb") as f:
            old = f.read()

        cases = {}
        data, changed, regions = changed_blocks(old, 0.01, 6)
        cases["blocks-1pct"] = (data, changed, regions)
        insert = random.Random(7).randbytes(1024)
        cases["insert-1k"] = (old[:3000] + insert + old[3000:], 1024, 1)
        for name, (data, changed, regions) in list(cases.items()):
            with open(os.path.join(www, name), "wb") as f:
                f.write(data)
            subprocess.run(["zsyncmake", "-b", str(BLOCK), "-u", name, "-o", name + ".zsync", name],
                           cwd=www, check=True, stdout=subprocess.DEVNULL)
            # Only the digest is kept; there is no need to hold 100 MB files here.
            cases[name] = (hashlib.sha1(data).hexdigest(), changed, regions)
        size = len(old)
        del old, data

        server = Server(args.server, www)
        print("old file: %s, %d bytes; block size %d; %d runs per client" % (kind, size, BLOCK, args.runs))
        try:
            for name, (digest, changed, regions) in cases.items():
                control = os.path.getsize(os.path.join(www, name + ".zsync"))
                url = server.base + name + ".zsync"
                # The clients take turns, so a change in machine load hits both alike.
                runs = {client: {"times": [], "sent": [], "memory": []} for client in ("ours", "zsync")}
                for run in range(args.runs):
                    for client, figures in runs.items():
                        out = os.path.join(tmp, "%s-%s-%d" % (name, client, run))
                        before = server.sent()
                        if client == "ours":
                            command = [args.client, "delta", url, old_path, out]
                        else:
                            command = ["zsync", "-q", "-i", old_path, "-o", out, url]
                        elapsed, peak = timed(command, tmp)
                        figures["times"].append(elapsed)
                        figures["memory"].append(peak)
                        figures["sent"].append(server.sent() - before - control)
                        if file_sha1(out) != digest:
                            sys.exit("%s produced a wrong file for %s" % (client, name))
                        os.remove(out)
                results = {}
                for client, figures in runs.items():
                    peak = max(figures["memory"]) if None not in figures["memory"] else "n/a"
                    results[client] = (statistics.median(figures["times"]), max(figures["sent"]), peak)
                allowance = 1.1 * changed + regions * BLOCK
                ours_t, ours_b, ours_m = results["ours"]
                theirs_t, theirs_b, theirs_m = results["zsync"]
                print("\n%s: %d changed bytes in %d regions (allowance %d bytes)" % (name, changed, regions, allowance))
                print("  ours : %10d bytes downloaded = %.3f x changed (%.3f of allowance), %.3f s, peak %s KiB"
                      % (ours_b, ours_b / changed, ours_b / allowance, ours_t, ours_m))
                print("  zsync: %10d bytes downloaded = %.3f x changed (%.3f of allowance), %.3f s, peak %s KiB"
                      % (theirs_b, theirs_b / changed, theirs_b / allowance, theirs_t, theirs_m))
                print("  time ours / zsync = %.2f; bytes ours / zsync = %.3f" % (ours_t / theirs_t, ours_b / theirs_b))
        finally:
            server.stop()
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


if __name__ == "__main__":
    main()
