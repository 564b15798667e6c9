"""Start cost of an AppImage through the interpreter, against its runtime run directly.

    start_cost.py --build-dir BUILD [--runs N] [--payload-size BYTES]

Builds an AppImage from the dynamically linked 64-bit test runtime, padded to about 200 KB,
with a squashfs payload of the given size (50 MB by default). Then, alternating in one run:
- baseline: the runtime copy (AppImage magic blanked) executed directly, with TARGET_APPIMAGE
  and LD_PRELOAD set as the interpreter would set them;
- interpreter: binfmt-bypass-interpreter with the AppImage's path.
Prints the medians and their ratio, and the interpreter's own peak resident memory (VmHWM)
for the given payload and for one of 1 MB, which must be the same: only the runtime is copied.
"""
import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "tests"))
import binfmt_testing as bt  # noqa: E402
import elf_variants as ev  # noqa: E402

RUNTIME_TARGET_SIZE = 200 * 1024


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--runs", type=int, default=300)
    parser.add_argument("--payload-size", type=int, default=50 * 1024 * 1024)
    return parser.parse_args()


def padded_runtime(runtime, target_size):
    """The runtime grown to target_size by padding in front of its section header table,
    which is moved back accordingly; sections and program headers stay as they are."""
    elf = ev.Elf(runtime)
    table_start = elf.header["e_shoff"]
    table = runtime[table_start:elf.section_table_end]
    padding = b"\0" * max(0, target_size - len(runtime))
    data = bytearray(runtime[:table_start] + padding + table)
    return bytes(elf.write_header(data, e_shoff=table_start + len(padding)))


def build_appimage(build_dir, directory, payload_size, name):
    runtime = bt.read_file(os.path.join(build_dir, "bin", "fixtures", "fixture-runtime-dyn64"))
    padded = padded_runtime(runtime, RUNTIME_TARGET_SIZE)
    size = len(padded)
    runtime_path = bt.write_file(os.path.join(directory, name + ".runtime"), padded)
    appimage = os.path.join(directory, name + ".AppImage")
    subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "tests", "fixtures", "make_appimage.py"),
                    "--runtime", runtime_path, "--output", appimage, "--payload-size", str(payload_size)],
                   check=True, stdout=subprocess.DEVNULL)
    os.chmod(appimage, 0o755)
    # the baseline runs exactly what the interpreter executes: the runtime with its magic blanked
    blanked = bytearray(bt.read_file(appimage)[:size])
    blanked[8:11] = b"\0\0\0"
    copy = bt.write_file(os.path.join(directory, name + ".runtime-copy"), bytes(blanked))
    return appimage, copy, size


def time_run(argv, env):
    start = time.perf_counter()
    done = subprocess.run(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    elapsed = time.perf_counter() - start
    if done.returncode != 0:
        raise RuntimeError("%s ended with %d" % (argv, done.returncode))
    return elapsed


def interpreter_peak_rss_kib(interpreter, appimage, directory):
    """VmHWM of the supervising interpreter, read while its child sleeps."""
    report = os.path.join(directory, "rss-report")
    if os.path.exists(report):
        os.unlink(report)
    process = subprocess.Popen([interpreter, appimage, "--sleep=600"],
                               env=bt.clean_env(SKIFFMATE_DISABLE="1", FIXTURE_REPORT=report),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        bt.wait_for(lambda: os.path.exists(report) and b"LD_PRELOAD_after=" in bt.read_file(report), "the report")
        with open("/proc/%d/status" % process.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()
    raise RuntimeError("no VmHWM for the interpreter")


def main():
    args = parse_args()
    build_dir = os.path.abspath(args.build_dir)
    interpreter = os.path.join(build_dir, "bin", "binfmt-bypass", "binfmt-bypass-interpreter")
    preload = os.path.join(build_dir, "bin", "binfmt-bypass", "libbinfmt-bypass-preload.so")
    directory = tempfile.mkdtemp(prefix="skiffmate-start-cost-")
    try:
        appimage, copy, runtime_size = build_appimage(build_dir, directory, args.payload_size, "big")
        small_appimage, _, _ = build_appimage(build_dir, directory, 1024 * 1024, "small")

        direct_env = bt.clean_env(TARGET_APPIMAGE=appimage, REDIRECT_APPIMAGE=appimage, LD_PRELOAD=preload)
        interpreter_env = bt.clean_env(SKIFFMATE_DISABLE="1")
        baseline, through = [], []
        for _ in range(args.runs):
            baseline.append(time_run([copy], direct_env))
            through.append(time_run([interpreter, appimage], interpreter_env))

        baseline_median = statistics.median(baseline)
        through_median = statistics.median(through)
        print("AppImage: runtime %d bytes, squashfs payload %d bytes, file %d bytes; %d runs each"
              % (runtime_size, args.payload_size, os.path.getsize(appimage), args.runs))
        print("median start-to-exit, runtime copy run directly: %.3f ms" % (baseline_median * 1e3))
        print("median start-to-exit, through the interpreter:   %.3f ms" % (through_median * 1e3))
        print("ratio interpreter / direct: %.2f" % (through_median / baseline_median))
        big_rss = interpreter_peak_rss_kib(interpreter, appimage, directory)
        small_rss = interpreter_peak_rss_kib(interpreter, small_appimage, directory)
        print("interpreter peak RSS (VmHWM): %d KiB with the %d-byte payload, %d KiB with 1 MiB"
              % (big_rss, args.payload_size, small_rss))
        print("peak RSS ratio large / small payload: %.2f" % (big_rss / small_rss))
    finally:
        shutil.rmtree(directory, ignore_errors=True)


if __name__ == "__main__":
    main()
