"""Start cost of an AppImage through the interpreter, against the floor of any bypass.

    start_cost.py --build-dir BUILD [--runs N] [--payload-sizes 1M,50M[,1G]] [--interpreter PATH]

The floor is the least work a bypass must do: copy the runtime into a memfd with one
sendfile, blank the magic, fork, fexecve, wait. It is a small static C program (FLOOR_SOURCE)
built by this script with the system's C compiler; it is told the runtime's size instead of
reading the ELF headers. The same program built with vfork instead of fork is the floor of a
bypass whose child shares the parent's memory until it executes, as the interpreter's does:
no page table is copied.

For a statically and a dynamically linked 64-bit test runtime, each padded to about 200 KB,
and each payload size, an AppImage is built; then the two floors and the interpreter run it in
interleaved rounds, each round in another order (the floors with the environment the
interpreter gives the runtime). Printed: the medians, the interpreter's ratio to each floor,
and its peak resident memory (VmHWM) per payload size, which must not grow with it: only the
runtime is copied.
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
LINKAGES = ("static", "dynamic")

FLOOR_SOURCE = r"""
/* floor AppImage RUNTIME_SIZE [args...]: the least work of a bypass, nothing checked twice */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

int main(int argc, char **argv)
{
    if (argc < 3)
        return 255;
    const off_t size = strtoll(argv[2], NULL, 10);
    const int in = open(argv[1], O_RDONLY | O_CLOEXEC);
    const int memfd = memfd_create("runtime", MFD_CLOEXEC);
    if (in < 0 || memfd < 0 || sendfile(memfd, in, NULL, size) != size)
        return 255;
    if (pwrite(memfd, "\0\0\0", 3, 8) != 3)
        return 255;
#ifdef SHARED_MEMORY_CHILD
    const pid_t pid = vfork();
#else
    const pid_t pid = fork();
#endif
    if (pid == 0) {
        argv[2] = argv[1];  /* the runtime's argv[0] is the AppImage */
        fexecve(memfd, argv + 2, environ);
        _exit(255);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid)
        return 255;
    return WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
}
"""


def parse_size(text):
    units = {"K": 1 << 10, "M": 1 << 20, "G": 1 << 30}
    text = text.strip().upper()
    if text and text[-1] in units:
        return int(text[:-1]) * units[text[-1]]
    return int(text)


def size_name(size):
    for unit, factor in (("GiB", 1 << 30), ("MiB", 1 << 20), ("KiB", 1 << 10)):
        if size >= factor and size % factor == 0:
            return "%d %s" % (size // factor, unit)
    return "%d B" % size


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--runs", type=int, default=300, help="rounds per case")
    parser.add_argument("--payload-sizes", default="1M,50M",
                        help="comma-separated squashfs payload sizes (suffixes K, M, G)")
    parser.add_argument("--payload-size", type=parse_size, help="a single payload size (overrides the list)")
    parser.add_argument("--interpreter", help="another build of the interpreter, for before and after figures; "
                        "the preload libraries belong beside it (default: the build directory's)")
    args = parser.parse_args()
    sizes = [args.payload_size] if args.payload_size else [parse_size(s) for s in args.payload_sizes.split(",")]
    return args, sizes


def build_floor(directory, name="floor", defines=()):
    source = bt.write_file(os.path.join(directory, "floor.c"), FLOOR_SOURCE.encode(), 0o644)
    program = os.path.join(directory, name)
    compiler = os.environ.get("CC") or shutil.which("cc") or "gcc"
    subprocess.run([compiler, "-O2", "-static"] + ["-D" + d for d in defines] + ["-o", program, source], check=True)
    return program


def padded_runtime(runtime, target_size):
    """The runtime grown to target_size by padding in front of its section header table,
    which is moved back accordingly; sections and program headers stay as they are."""
    elf = ev.Elf(runtime)
    table_start = elf.header["e_shoff"]
    table = runtime[table_start:elf.section_table_end]
    padding = b"\0" * max(0, target_size - len(runtime))
    data = bytearray(runtime[:table_start] + padding + table)
    return bytes(elf.write_header(data, e_shoff=table_start + len(padding)))


def build_appimage(build_dir, directory, linkage, payload_size):
    variant = "static64" if linkage == "static" else "dyn64"
    runtime = bt.read_file(os.path.join(build_dir, "bin", "fixtures", "fixture-runtime-" + variant))
    padded = padded_runtime(runtime, RUNTIME_TARGET_SIZE)
    name = "%s-%d" % (linkage, payload_size)
    runtime_path = bt.write_file(os.path.join(directory, name + ".runtime"), padded)
    appimage = os.path.join(directory, name + ".AppImage")
    subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "tests", "fixtures", "make_appimage.py"),
                    "--runtime", runtime_path, "--output", appimage, "--payload-size", str(payload_size)],
                   check=True, stdout=subprocess.DEVNULL)
    os.chmod(appimage, 0o755)
    os.unlink(runtime_path)
    return appimage, len(padded)


def spawn_and_wait(argv, env):
    """Seconds from spawn to reaped end; output to /dev/null. posix_spawn keeps the
    measuring side's own cost small and equal for both programs."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status = os.waitpid(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError("%s ended with %d" % (argv, os.waitstatus_to_exitcode(status)))
    return elapsed


def round_order(items, i):
    """The order of round i: rotated and every other cycle reversed, so that no item always
    follows the same other."""
    order = list(items)
    order = order[i % len(order):] + order[:i % len(order)]
    if (i // len(order)) % 2:
        order.reverse()
    return order


def interpreter_peak_rss_kib(interpreter, appimage, directory):
    """VmHWM of the supervising interpreter, read while its child sleeps."""
    report = os.path.join(directory, "rss-report")
    if os.path.exists(report):
        os.unlink(report)
    process = subprocess.Popen([interpreter, appimage, "--sleep=600"],
                               env=bt.clean_env(SKIFFMATE_DISABLE="1", FIXTURE_REPORT=report),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        bt.wait_for_report(report)
        with open("/proc/%d/status" % process.pid) as f:
            for line in f:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
    finally:
        process.send_signal(signal.SIGTERM)
        process.wait()
    raise RuntimeError("no VmHWM for the interpreter")


def measure(floors, interpreter, preload, appimage, runtime_size, linkage, runs):
    """Medians in seconds: one per floor program, then the interpreter's."""
    real = os.path.realpath(appimage)
    floor_env = bt.clean_env(TARGET_APPIMAGE=real, REDIRECT_APPIMAGE=real, SKIFFMATE_DISABLE="1",
                             LD_PRELOAD=preload if linkage == "dynamic" else None)
    commands = [([floor, appimage, str(runtime_size)], floor_env) for floor in floors]
    commands.append(([interpreter, appimage], bt.clean_env(SKIFFMATE_DISABLE="1")))
    # warm the page cache and the binaries before the first measured round
    for _ in range(3):
        for argv, env in commands:
            spawn_and_wait(argv, env)
    times = [[] for _ in commands]
    for i in range(runs):
        for k in round_order(range(len(commands)), i):
            times[k].append(spawn_and_wait(*commands[k]))
    return [statistics.median(t) for t in times]


def main():
    args, sizes = parse_args()
    build_dir = os.path.abspath(args.build_dir)
    interpreter = os.path.abspath(args.interpreter or
                                  os.path.join(build_dir, "bin", "binfmt-bypass", "binfmt-bypass-interpreter"))
    preload = os.path.join(build_dir, "bin", "binfmt-bypass", "libbinfmt-bypass-preload.so")
    directory = tempfile.mkdtemp(prefix="skiffmate-start-cost-")
    try:
        floors = [build_floor(directory), build_floor(directory, "floor-vfork", ["SHARED_MEMORY_CHILD"])]
        print("interpreter %d bytes, floor %d bytes; %d interleaved rounds per case, medians"
              % (os.path.getsize(interpreter), os.path.getsize(floors[0]), args.runs))
        print("%-8s %-9s %10s %10s %15s %7s %13s" % ("runtime", "payload", "floor ms", "vfork ms", "interpreter ms",
                                                     "ratio", "ratio (vfork)"))
        rss = {}
        for size in sizes:
            for linkage in LINKAGES:
                appimage, runtime_size = build_appimage(build_dir, directory, linkage, size)
                floor_median, vfork_median, interpreter_median = measure(floors, interpreter, preload, appimage,
                                                                         runtime_size, linkage, args.runs)
                print("%-8s %-9s %10.3f %10.3f %15.3f %7.2f %13.2f"
                      % (linkage, size_name(size), floor_median * 1e3, vfork_median * 1e3, interpreter_median * 1e3,
                         interpreter_median / floor_median, interpreter_median / vfork_median), flush=True)
                if linkage == "dynamic":
                    rss[size] = interpreter_peak_rss_kib(interpreter, appimage, directory)
                os.unlink(appimage)
        smallest = min(sizes)
        for size in sizes:
            print("interpreter peak RSS (VmHWM) with a %s payload: %d KiB, ratio to the %s payload: %.2f"
                  % (size_name(size), rss[size], size_name(smallest), rss[size] / rss[smallest]))
    finally:
        shutil.rmtree(directory, ignore_errors=True)


if __name__ == "__main__":
    main()
