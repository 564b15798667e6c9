#!/usr/bin/env python3
"""Keeps Skiffmate's translation sources (ui.<lang>.ts) in step with the code.

  catalogues.py refresh   re-extract the source texts into the .ts files of this folder
  catalogues.py check     fail when a .ts file lacks a finished translation of any text
                          the code marks for translation, or a translation loses a
                          placeholder, or a language lacks its desktop action names

The code is scanned with Qt's lupdate; test folders are left out.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_ROOT = os.path.dirname(HERE)
SCANNED_FOLDERS = ["ui", "daemon", "cli", "launcher", "i18n", "shared", os.path.join("appimageupdate", "include"), os.path.join("appimageupdate", "src")]
SCANNED_SUFFIXES = (".cpp", ".h", ".ui", ".qml")
# lupdate follows includes to learn the namespaces of classes whose texts it reads.
INCLUDE_FOLDERS = [os.path.join("appimageupdate", "include"), os.path.join("appimageupdate", "src"), "shared", "i18n", "ui", "daemon", "launcher"]
LANGUAGES = ["de", "fr", "es"]


def source_files():
    files = []
    for folder in SCANNED_FOLDERS:
        for root, dirs, names in os.walk(os.path.join(SOURCE_ROOT, folder)):
            dirs[:] = sorted(d for d in dirs if d != "tests")
            files += [os.path.join(root, n) for n in sorted(names) if n.endswith(SCANNED_SUFFIXES)]
    return files


def ts_path(language, directory=HERE):
    return os.path.join(directory, "ui.%s.ts" % language)


def run_lupdate(lupdate, ts_files):
    includes = [option for folder in INCLUDE_FOLDERS for option in ("-I", os.path.join(SOURCE_ROOT, folder))]
    command = [lupdate, "-silent", "-no-obsolete", "-locations", "none"] + includes + source_files() + ["-ts"] + ts_files
    subprocess.run(command, check=True)


def placeholders(text):
    return sorted(set(re.findall(r"%L?\d+", text or "")))


def problems_in(ts_file):
    problems = []
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        context_name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            translation = message.find("translation")
            where = "%s: [%s] %r" % (os.path.basename(ts_file), context_name, source)
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                problems.append(where + " has no finished translation")
                continue
            forms = [f.text for f in translation.iter("numerusform")] or [translation.text]
            for form in forms:
                if not (form or "").strip():
                    problems.append(where + " has an empty translation")
                elif placeholders(form) != placeholders(source):
                    problems.append(where + " changes the placeholders to %r" % form)
    return problems


# Members of desktopfiles.<lang>.json that name the two desktop actions.
ACTION_MEMBERS = ["Desktop Action remove", "Desktop Action update"]


def desktop_action_problems(language):
    path = os.path.join(HERE, "desktopfiles.%s.json" % language)
    try:
        with open(path, encoding="utf-8") as f:
            names = json.load(f)
    except (OSError, ValueError) as error:
        return ["%s: %s" % (os.path.basename(path), error)]
    return ["%s: no translated name for %r" % (os.path.basename(path), member)
            for member in ACTION_MEMBERS
            if not isinstance(names.get(member), str) or not names[member].strip()]


def check(lupdate):
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for language in LANGUAGES:
            copy = ts_path(language, scratch)
            shutil.copyfile(ts_path(language), copy)
            copies.append(copy)
        run_lupdate(lupdate, copies)
        problems = [p for copy in copies for p in problems_in(copy)]
    problems += [p for language in LANGUAGES for p in desktop_action_problems(language)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["refresh", "check"])
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "lupdate")
    arguments = parser.parse_args()
    if arguments.action == "refresh":
        run_lupdate(arguments.lupdate, [ts_path(language) for language in LANGUAGES])
        return 0
    return check(arguments.lupdate)


if __name__ == "__main__":
    sys.exit(main())
