"""First paint of the launcher's question window, against a minimal Qt Widgets program that
shows a QMessageBox, measured the same way in the same run.

    question_paint.py --build-dir BUILD [--runs N] [--launcher NAME=PATH ...]

An Xvfb server started with -noreset and a session bus stand for a desktop. A small Xlib
watcher (WATCHER_SOURCE, built by this script) starts the program, waits until a top-level
window is viewable and its pixels differ from the black root window (the window is painted),
takes the time from the start, ends the program and waits until its window is gone. The
launcher is started as a user's first start of a new AppImage: "Skiffmate <AppImage>" with
the AppImage outside the destination and not integrated. Printed: medians of interleaved runs,
the ratio of each to the message box program, and the peak resident memory of each.
With --signed-mib N each launcher is also started on a signed AppImage of N MiB (a key made
for the run), whose signature the question checks after its first paint.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import launch_cost  # noqa: E402

MESSAGE_BOX_SOURCE = r"""
#include <QApplication>
#include <QMessageBox>
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMessageBox box(QMessageBox::Question, "Run AppImage", "Integrate this AppImage?",
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    box.show();
    return app.exec();
}
"""

# watcher PROGRAM [args...]: prints "<microseconds to first paint> <peak RSS KiB>"
WATCHER_SOURCE = r"""
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static long long now_us(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000LL + t.tv_nsec / 1000;
}

/* a viewable top-level window with a pixel that is not the black root: 1; none: 0 */
static int painted(Display* d, Window root, int* any_window)
{
    Window r, p, *children = NULL;
    unsigned n = 0;
    int result = 0;
    *any_window = 0;
    if (!XQueryTree(d, root, &r, &p, &children, &n))
        return 0;
    for (unsigned i = 0; i < n && !result; i++) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(d, children[i], &a) || a.map_state != IsViewable || a.width < 8 || a.height < 8)
            continue;
        *any_window = 1;
        XImage* image = XGetImage(d, root, a.x + a.width / 4, a.y + a.height / 4, a.width / 2, a.height / 2,
                                  AllPlanes, ZPixmap);
        if (!image)
            continue;
        for (int y = 0; y < image->height && !result; y += 2)
            for (int x = 0; x < image->width && !result; x += 2)
                if (XGetPixel(image, x, y) != 0)
                    result = 1;
        XDestroyImage(image);
    }
    if (children)
        XFree(children);
    return result;
}

int main(int argc, char** argv)
{
    Display* d = XOpenDisplay(NULL);
    if (!d || argc < 2)
        return 2;
    Window root = DefaultRootWindow(d);
    int any;
    while (painted(d, root, &any) || any)
        usleep(1000);
    const long long start = now_us();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        _exit(127);
    }
    long long paint = -1;
    while (paint < 0) {
        if (painted(d, root, &any))
            paint = now_us() - start;
        else if (waitpid(pid, NULL, WNOHANG) == pid)
            return 3;
        else
            usleep(200);
    }
    /* the peak of the whole start, then the window gone before the next run */
    usleep(100000);
    kill(pid, SIGTERM);
    int status;
    struct rusage usage;
    wait4(pid, &status, 0, &usage);
    while (painted(d, root, &any) || any)
        usleep(1000);
    printf("%lld %ld\n", paint, usage.ru_maxrss);
    return 0;
}
"""


def build(directory, name, source, flags):
    path = os.path.join(directory, name + ".cpp" if "Qt" in " ".join(flags) else name + ".c")
    with open(path, "w") as f:
        f.write(source)
    program = os.path.join(directory, name)
    compiler = "c++" if path.endswith(".cpp") else "cc"
    subprocess.run([compiler, "-O2", "-fPIC", "-o", program, path] + flags, check=True)
    return program


def pkg_config(*names):
    return subprocess.run(["pkg-config", "--cflags", "--libs"] + list(names), check=True, text=True,
                          stdout=subprocess.PIPE).stdout.split()


def signed_appimage(build_dir, scratch, home, mib):
    """A type-2 AppImage of about mib MiB signed with a key made for this run."""
    sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "fixtures"))
    from signing_keys import GnupgHome
    keys = GnupgHome(scratch, names=("A",))
    path = os.path.join(home, "Signed.AppImage")
    try:
        subprocess.run([sys.executable, os.path.join(HERE, "..", "..", "tests", "fixtures", "make_appimage.py"),
                        "--runtime", os.path.join(build_dir, "bin", "fixtures", "fixture-runtime-static64"),
                        "--output", path, "--payload-size", str(mib << 20)] + keys.signing("A"),
                       check=True, stdout=subprocess.DEVNULL)
    finally:
        keys.stop()
    os.chmod(path, 0o755)
    return path


def paint_rounds(watcher, env, commands, runs, baseline):
    """Runs each command under the watcher in interleaved rounds and prints the medians of
    first paint and peak memory, with their ratios to the first command's."""
    def run(argv):
        done = subprocess.run([watcher] + argv, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                              text=True, timeout=60)
        if done.returncode != 0:
            raise RuntimeError("%s: the watcher ended with %d" % (argv, done.returncode))
        microseconds, rss = done.stdout.split()
        return int(microseconds) / 1e6, int(rss)

    for argv in commands.values():
        run(argv)
    names = list(commands)
    times = {name: [] for name in names}
    memory = {name: [] for name in names}
    for i in range(runs):
        for name in names[i % len(names):] + names[:i % len(names)]:
            seconds, rss = run(commands[name])
            times[name].append(seconds)
            memory[name].append(rss)
    floor = statistics.median(times[names[0]])
    floor_rss = statistics.median(memory[names[0]])
    width = max(24, max(len(name) for name in names) + 4)
    print("%d interleaved rounds, medians; first paint and peak RSS, ratios to %s" % (runs, baseline))
    print("load average: %.2f %.2f %.2f" % os.getloadavg())
    print("%-*s %9s %7s %9s %7s" % (width, "program", "ms", "ratio", "RSS KiB", "ratio"))
    for name in names:
        median = statistics.median(times[name])
        rss = statistics.median(memory[name])
        print("%-*s %9.1f %7.2f %9d %7.2f" % (width, name, median * 1e3, median / floor, rss, rss / floor_rss))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--launcher", action="append", default=[], metavar="NAME=PATH")
    parser.add_argument("--signed-mib", type=int, default=0, metavar="N")
    args = parser.parse_args()
    build_dir = os.path.abspath(args.build_dir)
    scratch = tempfile.mkdtemp(prefix="skiffmate-question-paint-")
    processes = []
    try:
        watcher = build(scratch, "watcher", WATCHER_SOURCE, pkg_config("x11"))
        message_box = build(scratch, "message-box", MESSAGE_BOX_SOURCE, pkg_config("Qt5Widgets"))
        processes, desktop = launch_cost.start_desktop(scratch)
        home = os.path.join(scratch, "home")
        os.makedirs(os.path.join(home, ".config"))
        env = launch_cost.desktop_environment(desktop, home, LANG="C.UTF-8", LC_ALL="C.UTF-8")
        built, _ = launch_cost.start_cost.build_appimage(build_dir, scratch, "static", 1024 * 1024)
        appimage = os.path.join(home, "New.AppImage")
        os.rename(built, appimage)
        commands = {"QMessageBox program": [message_box]}
        commands["launcher: this build"] = [os.path.join(build_dir, "bin", "launcher", "Skiffmate"), appimage]
        for given in args.launcher:
            name, path = given.split("=", 1)
            commands["launcher: " + name] = [path, appimage]
        if args.signed_mib:
            signed = signed_appimage(build_dir, scratch, home, args.signed_mib)
            for name, argv in list(commands.items())[1:]:
                commands[name + ", signed"] = [argv[0], signed]

        paint_rounds(watcher, env, commands, args.runs, "the QMessageBox program")
    finally:
        launch_cost.stop_desktop(processes, scratch)


if __name__ == "__main__":
    main()
