#!/usr/bin/env python3
"""Delta update benchmark: our zsync client against Debian's zsync client (0.6.2), both
updating the same old file from the same loopback server in the same run.

Cases, per size, on a real fixture AppImage (or a plain file of that size when the fixture
builder is not given):
  blocks-1pct     1% of the 4096-byte blocks replaced
  insert-1k       1 KB inserted near the start (everything after it shifted)
  different-100pct  a new file with nothing in common with the old one (a new major release)

Printed per case: bytes the server sent for the update (control file excluded), the changed
bytes, the ratio of the two and the allowance "1.1 x changed + one block per changed
region"; wall time of each client (median of --runs), their ratio, and peak resident memory
with its ratio. For different-100pct also the floors measured in the same run: a whole-file
update of the same file (download with its checksum, no old file), the search of the old
file alone against a plain read of it, and the peak memory of curl's own program fetching
the file (what any client on libcurl and its TLS libraries starts from).

  bench_delta.py --client build/bin/tests/zsync_delta_client \\
      [--server tests/support/update_server.py] [--make-appimage tests/fixtures/make_appimage.py \\
      --runtime build/bin/fixtures/fixture-runtime-static64] [--sizes 10000000,100000000] [--large] [--runs 3]

--cli PATH (repeatable) also runs `skiffmate-cli update` (or a wrapper script that
starts one build of it) on a copy of the old file that names the case's control file in its
update information, in a throwaway home, taking turns with the two clients: its wall time
and peak memory against zsync's, which is where the program's libraries show (a command-
line client without GUI and image libraries aims at zsync's peak plus what curl alone
needs).

--large adds a 1 GB run (minutes, several GB of memory and disk; by hand only).
--floor-client takes the whole-file update and search floors from another build of the
client (for comparing an older build that lacks those modes).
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
    p.add_argument("--sizes", default="10000000,100000000", help="payload bytes, comma-separated (default 10 and 100 MB)")
    p.add_argument("--large", action="store_true", help="add a 1 GB run")
    p.add_argument("--runs", type=int, default=3, help="timed runs per client and case (median)")
    p.add_argument("--floor-client", help="zsync_delta_client with the whole and scan modes (default: --client)")
    p.add_argument("--cli", action="append", default=[],
                   help="skiffmate-cli (or a script starting one) to run `update` with too; repeatable")
    args = p.parse_args()
    args.client = os.path.abspath(args.client)
    args.floor_client = os.path.abspath(args.floor_client or args.client)
    args.cli = [os.path.abspath(cli) for cli in args.cli]
    args.sizes = [int(size) for size in args.sizes.split(",") if size] + ([1_000_000_000] if args.large else [])
    return args


def make_file(args, path, size, seed):
    if args.make_appimage and args.runtime:
        subprocess.run([sys.executable, args.make_appimage, "--runtime", args.runtime, "--output", path,
                        "--name", "Bench", "--version", "1.0", "--payload-size", str(size), "--seed", str(seed)],
                       check=True, stdout=subprocess.DEVNULL)
        return "fixture AppImage"
    with open(path, "wb") as f:
        rng = random.Random(seed)
        left = size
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


def with_update_information(old_path, path, update_information):
    """A copy of the old AppImage whose .upd_info section holds update_information."""
    sys.path.insert(0, os.path.join(ROOT, "tests", "fixtures"))
    from make_appimage import set_update_information
    shutil.copyfile(old_path, path)
    set_update_information(path, update_information)


def cli_update(cli, prepared, tmp, run_name):
    """skiffmate-cli update of a fresh copy of the prepared old file, in a home of its own:
    (seconds, peak KiB, path of the new file)."""
    work = os.path.join(tmp, run_name)
    home = os.path.join(work, "home")
    os.makedirs(home)
    old = os.path.join(work, "old.AppImage")
    shutil.copyfile(prepared, old)
    os.chmod(old, 0o755)
    env = dict(ENV, HOME=home, XDG_DATA_HOME=os.path.join(home, "data"), XDG_CONFIG_HOME=os.path.join(home, "config"))
    gnu_time = shutil.which("time", path="/usr/bin:/bin")
    report = os.path.join(work, "time-report")
    command = ([gnu_time, "-f", "%M", "-o", report] if gnu_time else []) + [cli, "update", old]
    start = time.perf_counter()
    subprocess.run(command, cwd=work, env=env, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    peak = None
    if gnu_time:
        with open(report) as f:
            peak = int(f.read().split()[-1])
    written = [os.path.join(work, f) for f in os.listdir(work) if f not in ("home", "old.AppImage", "time-report")]
    return elapsed, peak, work, written


def median_run(command, cwd, runs):
    return statistics.median(timed(command, cwd)[0] for _ in range(runs))


def read_rate(path, runs):
    """MB/s of a plain read of the file (cat into /dev/null): the floor of any search of it."""
    size = os.path.getsize(path)
    with open(os.devnull, "wb") as null:
        times = []
        for _ in range(runs):
            start = time.perf_counter()
            subprocess.run(["cat", path], stdout=null, check=True)
            times.append(time.perf_counter() - start)
    return size / statistics.median(times) / 1e6


def scan_rate(args, url, old_path, tmp):
    """MB/s of our search of the old file alone (the client's scan mode, index built included)."""
    size = os.path.getsize(old_path)
    seconds = []
    for _ in range(args.runs):
        answer = subprocess.run([args.floor_client, "scan", url, old_path], cwd=tmp, env=ENV, check=True,
                                capture_output=True, text=True)
        seconds.append(json.loads(answer.stdout)["seconds"])
    return size / statistics.median(seconds) / 1e6


def make_cases(args, www, tmp, size):
    old_path = os.path.join(tmp, "old.AppImage")
    kind = make_file(args, old_path, size, 5)
    with open(old_path, "rb") as f:
        old = f.read()
    cases = {}
    cases["blocks-1pct"] = changed_blocks(old, 0.01, 6)
    insert = random.Random(7).randbytes(1024)
    cases["insert-1k"] = (old[:3000] + insert + old[3000:], 1024, 1)
    for name, (data, changed, regions) in list(cases.items()):
        with open(os.path.join(www, name), "wb") as f:
            f.write(data)
        # Only the digest is kept; there is no need to hold large files here.
        cases[name] = (hashlib.sha1(data).hexdigest(), changed, regions)
    del old, data
    different = os.path.join(www, "different-100pct")
    make_file(args, different, size, 11)
    cases["different-100pct"] = (file_sha1(different), os.path.getsize(different), 1)
    for name in cases:
        subprocess.run(["zsyncmake", "-b", str(BLOCK), "-u", name, "-o", name + ".zsync", name],
                       cwd=www, check=True, stdout=subprocess.DEVNULL)
    return old_path, kind, cases


def run_size(args, size):
    tmp = tempfile.mkdtemp(prefix="zsync-bench-")
    try:
        www = os.path.join(tmp, "www")
        os.makedirs(www)
        old_path, kind, cases = make_cases(args, www, tmp, size)
        server = Server(args.server, www)
        print("\n== old file: %s, %d bytes; block size %d; %d runs per client; load average %.1f %.1f %.1f"
              % ((kind, os.path.getsize(old_path), BLOCK, args.runs) + os.getloadavg()))
        try:
            for name, (digest, changed, regions) in cases.items():
                control = os.path.getsize(os.path.join(www, name + ".zsync"))
                url = server.base + name + ".zsync"
                prepared = os.path.join(tmp, "old-for-cli.AppImage")
                if args.cli:
                    with_update_information(old_path, prepared, "zsync|" + url)
                clis = ["cli %d" % i for i in range(len(args.cli))]
                # The clients take turns, so a change in machine load hits both alike.
                runs = {client: {"times": [], "sent": [], "memory": []} for client in ["ours", "zsync"] + clis}
                for run in range(args.runs):
                    for client, figures in runs.items():
                        out = os.path.join(tmp, "%s-%s-%d" % (name, client, run))
                        before = server.sent()
                        if client in clis:
                            elapsed, peak, work, written = cli_update(args.cli[clis.index(client)], prepared, tmp,
                                                                      "%s-%s-%d" % (name, client.replace(" ", ""), run))
                            if len(written) != 1 or file_sha1(written[0]) != digest:
                                sys.exit("%s produced a wrong file for %s: %s" % (client, name, written))
                            shutil.rmtree(work)
                        else:
                            if client == "ours":
                                command = [args.client, "delta", url, old_path, out]
                            else:
                                command = ["zsync", "-q", "-i", old_path, "-o", out, url]
                            elapsed, peak = timed(command, tmp)
                            if file_sha1(out) != digest:
                                sys.exit("%s produced a wrong file for %s" % (client, name))
                            os.remove(out)
                        figures["times"].append(elapsed)
                        figures["memory"].append(peak)
                        figures["sent"].append(server.sent() - before - control)
                results = {}
                for client, figures in runs.items():
                    peak = max(figures["memory"]) if None not in figures["memory"] else None
                    results[client] = (statistics.median(figures["times"]), max(figures["sent"]), peak)
                allowance = 1.1 * changed + regions * BLOCK
                ours_t, ours_b, ours_m = results["ours"]
                theirs_t, theirs_b, theirs_m = results["zsync"]
                print("\n%s: %d changed bytes in %d regions (allowance %d bytes); load average %.1f"
                      % (name, changed, regions, allowance, os.getloadavg()[0]))
                print("  ours : %10d bytes downloaded = %.3f x changed (%.3f of allowance), %.3f s, peak %s KiB"
                      % (ours_b, ours_b / changed, ours_b / allowance, ours_t, ours_m))
                print("  zsync: %10d bytes downloaded = %.3f x changed (%.3f of allowance), %.3f s, peak %s KiB"
                      % (theirs_b, theirs_b / changed, theirs_b / allowance, theirs_t, theirs_m))
                print("  time ours / zsync = %.2f; bytes ours / zsync = %.3f" % (ours_t / theirs_t, ours_b / theirs_b))
                if ours_m and theirs_m:
                    print("  peak memory ours / zsync = %.2f (aim at 1 GB: <= 2)" % (ours_m / theirs_m))
                for i, client in enumerate(clis):
                    cli_t, _, cli_m = results[client]
                    print("  skiffmate-cli update (%s): %.3f s, peak %s KiB; time / zsync = %.2f%s"
                          % (args.cli[i], cli_t, cli_m, cli_t / theirs_t,
                             "; peak / zsync = %.2f%s" % (cli_m / theirs_m, " (aim at 1 GB: <= 2)" if size >= 1e9 else "")
                          if cli_m and theirs_m else ""))
                if name == "different-100pct":
                    out = os.path.join(tmp, "whole-output")
                    whole_t = median_run([args.floor_client, "whole", url, out], tmp, args.runs)
                    os.remove(out)
                    print("  whole-file update of the same file: %.3f s; ours / whole-file = %.2f (aim <= 1.2); "
                          "ours / zsync aim <= 0.8" % (whole_t, ours_t / whole_t))
                    scan = scan_rate(args, url, old_path, tmp)
                    plain = read_rate(old_path, args.runs)
                    print("  search of the old file: %.0f MB/s (aim >= 500); plain read %.0f MB/s; ratio %.3f"
                          % (scan, plain, scan / plain))
                    # The memory any client on libcurl starts from: curl's own program, same
                    # libcurl and TLS libraries, fetching the same file.
                    curl_peak = max(timed(["curl", "-s", "-o", out, server.base + name], tmp)[1] or 0
                                    for _ in range(args.runs))
                    os.remove(out)
                    if ours_m and curl_peak:
                        print("  peak memory of curl -o for the same file: %d KiB; ours / curl = %.2f; "
                              "zsync / curl = %.2f" % (curl_peak, ours_m / curl_peak, theirs_m / curl_peak))
        finally:
            server.stop()
    finally:
        shutil.rmtree(tmp, ignore_errors=True)


def main():
    args = parse_args()
    for size in args.sizes:
        run_size(args, size)


if __name__ == "__main__":
    main()
