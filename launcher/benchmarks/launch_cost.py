"""Start cost of an integrated AppImage through the launcher, against the interpreter alone.

    launch_cost.py --build-dir BUILD [--runs N] [--payload-sizes 50M[,1M]] [--launcher NAME=PATH ...]

In a private user and mount namespace of its own, the build's interpreter is registered in a
private binfmt_misc instance (skiffmate-binfmt) and /usr/bin/Skiffmate becomes the launcher
under test (an overlay over /usr/bin); an Xvfb server started with -noreset and a session bus
stand for a desktop. An AppImage lying in the integration destination with its desktop entry
in place (an integrated one) is executed plainly, as a user or program executes it, in
interleaved rounds, each round in another order:

- the interpreter alone (SKIFFMATE_DISABLE=1), which is the floor of this path,
- through each launcher (the build's "Skiffmate", and any given by --launcher, such as the
  build of an earlier version),

each with the display and headless (no DISPLAY), for a statically and a dynamically linked
runtime and each payload size. Printed: the medians, each launcher's ratio to the interpreter
alone measured in the same rounds, the median of the ratios round by round ("paired", which
a load that changes during the run moves less), the mean processor time (user and system) of
the started process with what it waited for ("cpu", which depends least on other load on the
machine; the clock ticks it is counted in make single runs coarse), and the peak resident memory (ru_maxrss) of
the started process against the interpreter's alone. Since the interpreter applies the
launcher's rules itself, an integrated AppImage no longer starts the launcher at all; to
compare with an earlier version, run this script with --build-dir of that build.
"""
import argparse
import hashlib
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "binfmt-bypass", "benchmarks"))
sys.path.insert(0, os.path.join(HERE, "..", "..", "binfmt-bypass", "tests"))
import start_cost  # noqa: E402

INSIDE_FLAG = "--inside-private-namespace"
LINKAGES = ("static", "dynamic")


def parse_args():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--runs", type=int, default=41)
    parser.add_argument("--payload-sizes", default="50M")
    parser.add_argument("--launcher", action="append", default=[], metavar="NAME=PATH",
                        help="another launcher to measure beside the build's")
    parser.add_argument(INSIDE_FLAG, action="store_true", help=argparse.SUPPRESS)
    args = parser.parse_args()
    sizes = [start_cost.parse_size(s) for s in args.payload_sizes.split(",")]
    return args, sizes


def enter_private_namespace():
    argv = ["unshare", "--user", "--map-root-user", "--mount", sys.executable, os.path.abspath(__file__),
            INSIDE_FLAG] + sys.argv[1:]
    sys.exit(subprocess.call(argv))


def check(argv, what):
    done = subprocess.run(argv, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if done.returncode != 0:
        sys.exit("cannot %s: %s" % (what, done.stdout.strip()))


def prepare_system(build_dir, scratch):
    check(["mount", "-t", "binfmt_misc", "binfmt_misc", "/proc/sys/fs/binfmt_misc"], "mount binfmt_misc")
    check([os.path.join(build_dir, "bin", "binfmt-bypass", "skiffmate-binfmt"), "register"], "register the interpreter")
    upper, work = os.path.join(scratch, "upper"), os.path.join(scratch, "work")
    os.makedirs(upper)
    os.makedirs(work)
    check(["mount", "-t", "overlay", "overlay", "-o", "lowerdir=/usr/bin,upperdir=%s,workdir=%s" % (upper, work),
           "/usr/bin"], "put an overlay over /usr/bin")


def use_launcher(path):
    if os.path.lexists("/usr/bin/Skiffmate"):
        os.unlink("/usr/bin/Skiffmate")
    os.symlink(path, "/usr/bin/Skiffmate")


def start_desktop(scratch):
    """Xvfb with -noreset and a session bus; their processes and the environment for them."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp",
                             "-screen", "0", "1280x1024x24"], pass_fds=[write_end],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        display = ":" + f.readline().strip()
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True)
    address = bus.stdout.readline().strip()
    return [xvfb, bus], {"DISPLAY": display, "DBUS_SESSION_BUS_ADDRESS": address}


def stop_desktop(processes, scratch):
    """Ends what start_desktop started and removes the scratch folder."""
    for process in processes:
        process.terminate()
        process.wait()
    shutil.rmtree(scratch, ignore_errors=True)


def desktop_environment(desktop, home, *also_unset, **values):
    """This environment without its display, bus, XDG folders and preloads, in the given home,
    with the given desktop's display and bus (none for an empty desktop) and the values."""
    unset = ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LD_PRELOAD", "_FORCE_HEADLESS") + also_unset
    env = {k: v for k, v in os.environ.items() if k not in unset and not k.startswith("XDG_")}
    env.update(desktop, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"), QT_QPA_PLATFORM="xcb", **values)
    return env


def integrated_appimage(build_dir, home, linkage, size):
    """An AppImage in the destination, with a desktop entry named as libappimage names it."""
    scratch = tempfile.mkdtemp(dir=home)
    built, _ = start_cost.build_appimage(build_dir, scratch, linkage, size)
    destination = os.path.join(home, "Applications")
    os.makedirs(destination, exist_ok=True)
    appimage = os.path.join(destination, "%s-%d.AppImage" % (linkage, size))
    os.rename(built, appimage)
    shutil.rmtree(scratch)
    entries = os.path.join(home, ".local", "share", "applications")
    os.makedirs(entries, exist_ok=True)
    digest = hashlib.md5(("file://" + appimage).encode()).hexdigest()
    with open(os.path.join(entries, "appimagekit_%s-Fixture.desktop" % digest), "w") as f:
        f.write("[Desktop Entry]\nType=Application\nName=Fixture\nExec=%s\n" % appimage)
    return appimage


# peak RSS: a process's ru_maxrss also counts the memory it had before it executed, so the
# program is started from a small static helper's fork rather than from Python
PEAK_RSS_SOURCE = r"""
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
int main(int argc, char **argv)
{
    if (argc < 2)
        return 255;
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    int status;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return 1;
    fprintf(stderr, "%ld\n", usage.ru_maxrss);
    return 0;
}
"""


def build_peak_rss(directory):
    source = os.path.join(directory, "peak-rss.c")
    with open(source, "w") as f:
        f.write(PEAK_RSS_SOURCE)
    program = os.path.join(directory, "peak-rss")
    subprocess.run(["cc", "-O2", "-static", "-o", program, source], check=True)
    return program


def spawn_and_wait(argv, env):
    """Seconds from spawn to reaped end, and the processor seconds (user and system) the
    started process and the processes it waited for used; output to /dev/null."""
    actions = [(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    elapsed = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        raise RuntimeError("%s ended with %d" % (argv, os.waitstatus_to_exitcode(status)))
    return elapsed, usage.ru_utime + usage.ru_stime


def peak_rss_kib(peak_rss, argv, env):
    done = subprocess.run([peak_rss] + argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          text=True, check=True)
    return int(done.stderr.strip().splitlines()[-1])


def measure(commands, runs, peak_rss):
    for _ in range(3):
        for argv, env in commands.values():
            spawn_and_wait(argv, env)
    names = list(commands)
    times = {name: [] for name in names}
    processor = {name: [] for name in names}
    memory = {name: [] for name in names}
    for i in range(runs):
        for name in start_cost.round_order(names, i):
            elapsed, used = spawn_and_wait(*commands[name])
            times[name].append(elapsed)
            processor[name].append(used)
            if i < 5:
                memory[name].append(peak_rss_kib(peak_rss, *commands[name]))
    paired = {name: statistics.median(t / alone for t, alone in zip(times[name], times["alone"])) for name in names}
    return ({name: statistics.median(t) for name, t in times.items()},
            {name: statistics.median(m) for name, m in memory.items()}, paired,
            {name: statistics.mean(p) for name, p in processor.items()})


def main():
    args, sizes = parse_args()
    if not args.inside_private_namespace:
        enter_private_namespace()
    build_dir = os.path.abspath(args.build_dir)
    launchers = [("this build", os.path.join(build_dir, "bin", "launcher", "Skiffmate"))]
    launchers += [tuple(given.split("=", 1)) for given in args.launcher]
    scratch = tempfile.mkdtemp(prefix="skiffmate-launch-cost-")
    processes = []
    try:
        peak_rss = build_peak_rss(scratch)
        prepare_system(build_dir, scratch)
        processes, desktop = start_desktop(scratch)
        home = os.path.join(scratch, "home")
        os.makedirs(os.path.join(home, ".config"))
        base = desktop_environment({}, home, "DEBUG", "SKIFFMATE_DISABLE", "SKIFFMATE_LAUNCHED")
        print("%d interleaved rounds per case, medians; ratio: to the interpreter alone in the same rounds; "
              "memory: peak RSS of the started process" % args.runs)
        print("load average: %.2f %.2f %.2f" % os.getloadavg())
        print("%-8s %-8s %-9s %-22s %9s %7s %7s %9s %7s %9s %7s" % (
            "runtime", "payload", "display", "path", "ms", "ratio", "paired", "cpu ms", "ratio", "RSS KiB", "ratio"))
        for size in sizes:
            for linkage in LINKAGES:
                appimage = integrated_appimage(build_dir, home, linkage, size)
                for display in ("display", "headless"):
                    env = dict(base, **desktop) if display == "display" else dict(base)
                    rows = {}
                    for name, path in launchers:
                        use_launcher(path)
                        # one launcher at a time is installed; the floor is measured beside each
                        rows[name] = measure({"alone": ([appimage], dict(env, SKIFFMATE_DISABLE="1")),
                                              name: ([appimage], env)}, args.runs, peak_rss)
                    for name, (medians, memory, paired, processor) in rows.items():
                        for label in ("alone", name):
                            print("%-8s %-8s %-9s %-22s %9.2f %7.2f %7.2f %9.3f %7.2f %9d %7.2f"
                                  % (linkage, start_cost.size_name(size), display,
                                     "interpreter alone" if label == "alone" else "launcher: " + label,
                                     medians[label] * 1e3, medians[label] / medians["alone"], paired[label],
                                     processor[label] * 1e3, processor[label] / processor["alone"],
                                     memory[label], memory[label] / memory["alone"]), flush=True)
                os.unlink(appimage)
        print("load average: %.2f %.2f %.2f" % os.getloadavg())
    finally:
        stop_desktop(processes, scratch)


if __name__ == "__main__":
    main()
