#!/usr/bin/env python3
"""Builds a fixture AppImage with make_appimage.py after editing the AppDir's desktop entry.

Usage: desktop_fixture.py [--set KEY=VALUE]... [--unset KEY]... [--append TEXT]... [--pad BYTES] -- ARGS
ARGS go to make_appimage.py unchanged (its path comes from FIXTURE_MAKE_APPIMAGE).
--set and --unset change keys of the "Desktop Entry" group; --append adds raw text (for
example further groups) at the end of the file; --pad adds comment lines of that many bytes
in all.
"""

import argparse
import glob
import importlib.util
import os
import sys


def load_builder():
    spec = importlib.util.spec_from_file_location("make_appimage", os.environ["FIXTURE_MAKE_APPIMAGE"])
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def comment_lines(size):
    line = "#" + "x" * 1022 + "\n"
    return line * (size // len(line)) + "#" * (size % len(line))


def edit_entry(path, settings, removals, appendices, pad):
    lines = open(path).read().splitlines()
    kept = [l for l in lines if l.split("=", 1)[0] not in removals and l.split("=", 1)[0] not in settings]
    group_end = 1
    while group_end < len(kept) and not kept[group_end].startswith("["):
        group_end += 1
    added = ["%s=%s" % item for item in settings.items()]
    result = kept[:group_end] + added + kept[group_end:] + appendices
    with open(path, "w") as f:
        f.write("\n".join(result) + "\n")
        if pad:
            f.write(comment_lines(pad) + "\n")


def main():
    argv = sys.argv[1:]
    split = argv.index("--")
    parser = argparse.ArgumentParser()
    parser.add_argument("--set", action="append", default=[])
    parser.add_argument("--unset", action="append", default=[])
    parser.add_argument("--append", action="append", default=[])
    parser.add_argument("--pad", type=int, default=0)
    args = parser.parse_args(argv[:split])
    settings = dict(item.split("=", 1) for item in args.set)

    builder = load_builder()
    original = builder.make_appdir

    def make_appdir(root, *rest):
        original(root, *rest)
        for entry in glob.glob(os.path.join(root, "*.desktop")):
            edit_entry(entry, settings, set(args.unset), args.append, args.pad)

    builder.make_appdir = make_appdir
    sys.argv = [os.environ["FIXTURE_MAKE_APPIMAGE"]] + argv[split + 1:]
    return builder.main()


if __name__ == "__main__":
    sys.exit(main())
