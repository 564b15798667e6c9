#!/usr/bin/env python3
"""Writes the generated part of the fuzz seed corpora: the fixture runtimes, fixture AppImages
of both types with and without update information, and zsync control files that Debian's
zsyncmake wrote for them. One directory per fuzz target below --output."""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile


def run(*argv):
    subprocess.run(argv, check=True, stdout=subprocess.DEVNULL)


def make_appimage(output, runtime, appimage_type=2, update_info=None, extra=()):
    argv = [os.environ["PYTHON3"], os.environ["FIXTURE_MAKE_APPIMAGE"], "--runtime", runtime,
            "--output", output, "--type", str(appimage_type), "--payload-size", "512", "--seed", "7"]
    if update_info is not None:
        argv += ["--update-info", update_info]
    run(*argv, *extra)
    return output


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--output", required=True)
    parser.add_argument("--zsyncmake", default="zsyncmake")
    args = parser.parse_args()

    dirs = {name: os.path.join(args.output, name)
            for name in ("elf", "update-information-file", "zsync-control-file")}
    shutil.rmtree(args.output, ignore_errors=True)
    for path in dirs.values():
        os.makedirs(path)

    runtimes = {variant: os.environ["FIXTURE_RUNTIME_" + variant.upper()]
                for variant in ("dyn64", "dyn32", "static64", "static32")}
    for variant, path in runtimes.items():
        shutil.copyfile(path, os.path.join(dirs["elf"], "runtime-" + variant))

    appimages = dirs["update-information-file"]
    zsync_url = "zsync|http://127.0.0.1:8080/Fuzz.AppImage.zsync"
    github = "gh-releases-zsync|owner|repo|latest|Fuzz-*-x86_64.AppImage.zsync"
    type2 = make_appimage(os.path.join(appimages, "type2-zsync.AppImage"), runtimes["dyn64"], 2, zsync_url)
    make_appimage(os.path.join(appimages, "type2-github.AppImage"), runtimes["dyn32"], 2, github)
    make_appimage(os.path.join(appimages, "type2-no-section.AppImage"), runtimes["dyn64"], 2, None,
                  ["--without-section", ".upd_info"])
    make_appimage(os.path.join(appimages, "type1-zsync.AppImage"), runtimes["dyn32"], 1, zsync_url)

    controls = dirs["zsync-control-file"]
    with tempfile.TemporaryDirectory() as scratch:
        inputs = {"appimage": type2, "empty": os.path.join(scratch, "empty"),
                  "odd": os.path.join(scratch, "odd")}
        open(inputs["empty"], "wb").close()
        with open(inputs["odd"], "wb") as f:
            f.write(bytes(range(256)) * 13)
        for name, path in inputs.items():
            for blocksize in ("1024", "2048"):
                run(args.zsyncmake, "-b", blocksize, "-u", "http://127.0.0.1:8080/" + name,
                    "-o", os.path.join(controls, "%s-%s.zsync" % (name, blocksize)), path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
