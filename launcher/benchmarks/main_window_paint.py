"""First paint of the main window ("Skiffmate" without arguments) with 200 integrated AppImages,
against the settings window shown alone as "Skiffmate" without arguments showed it before,
measured the same way in the same run.

    main_window_paint.py --build-dir BUILD [--runs N] [--appimages N]

The watcher of question_paint.py starts each program under an Xvfb server and a session bus of
its own and takes the time until its window is painted. The home holds N AppImages (small
fixture AppImages in the destination) with desktop entries as libappimage names them.
Printed: medians of interleaved runs, the ratio to the settings window, and peak memory.
"""
import argparse
import hashlib
import os
import shutil
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import launch_cost  # noqa: E402
import question_paint  # noqa: E402


def integrated_home(build_dir, scratch, count):
    home = os.path.join(scratch, "home")
    destination = os.path.join(home, "Applications")
    entries = os.path.join(home, ".local", "share", "applications")
    os.makedirs(destination)
    os.makedirs(entries)
    os.makedirs(os.path.join(home, ".config"))
    built, _ = launch_cost.start_cost.build_appimage(build_dir, scratch, "static", 64 * 1024)
    for i in range(count):
        appimage = os.path.join(destination, "App%03d.AppImage" % i)
        shutil.copy(built, appimage)
        digest = hashlib.md5(("file://" + appimage).encode()).hexdigest()
        with open(os.path.join(entries, "appimagekit_%s-App%03d.desktop" % (digest, i)), "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=App %03d (1.%d)\nX-AppImage-Version=1.%d\n"
                    "Icon=appimagekit_%s_app%03d\nExec=%s\nTryExec=%s\n" % (i, i, i, digest, i, appimage, appimage))
    return home


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--runs", type=int, default=11)
    parser.add_argument("--appimages", type=int, default=200)
    args = parser.parse_args()
    build_dir = os.path.abspath(args.build_dir)
    scratch = tempfile.mkdtemp(prefix="skiffmate-main-window-paint-")
    processes = []
    try:
        watcher = question_paint.build(scratch, "watcher", question_paint.WATCHER_SOURCE,
                                       question_paint.pkg_config("x11"))
        processes, desktop = launch_cost.start_desktop(scratch)
        home = integrated_home(build_dir, scratch, args.appimages)
        runtime = os.path.join(scratch, "runtime")
        os.mkdir(runtime, 0o700)
        env = launch_cost.desktop_environment(desktop, home, XDG_RUNTIME_DIR=runtime, LANG="C.UTF-8",
                                              LC_ALL="C.UTF-8")
        commands = {
            "settings window alone": [os.path.join(build_dir, "bin", "tests", "settings-window-alone")],
            "main window, %d AppImages" % args.appimages: [os.path.join(build_dir, "bin", "launcher", "Skiffmate")],
        }

        question_paint.paint_rounds(watcher, env, commands, args.runs, "the settings window alone")
    finally:
        launch_cost.stop_desktop(processes, scratch)


if __name__ == "__main__":
    main()
