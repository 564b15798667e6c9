#!/usr/bin/env python3
"""Keeps Skiffmate's translation sources in step with the code and with languages.txt.

  catalogues.py refresh   re-extract the source texts into ui.<lang>.ts for every language
                          listed in languages.txt, making the .ts file (and an empty
                          desktopfiles.<lang>.json) of a newly listed language
  catalogues.py check     fail when a listed language lacks its files, a file belongs to no
                          listed language, or a catalogue has an unfinished, empty or no longer
                          used entry, changes a text's placeholders, has the wrong number of
                          plural forms for its language, or a language lacks its desktop
                          action names

The code is scanned with Qt's lupdate; test folders are left out.
"""

import argparse
import glob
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
# Where languages.txt and the catalogues lie; the checker's own test points it elsewhere.
catalogue_dir = HERE
# The code to scan, when not Skiffmate's own folders.
source_dir = None
# The same pattern as the one i18n/CMakeLists.txt reads the list with: language, then
# optionally "_" and territory (pt_BR).
LANGUAGE_CODE = re.compile(r"[a-z][a-z][a-z]?(_[A-Z][A-Z])?")
SCANNED_FOLDERS = ["ui", "daemon", "cli", "launcher", "i18n", "shared", os.path.join("appimageupdate", "include"), os.path.join("appimageupdate", "src")]
SCANNED_SUFFIXES = (".cpp", ".h", ".ui", ".qml")
# lupdate follows includes to learn the namespaces of classes whose texts it reads.
INCLUDE_FOLDERS = [os.path.join("appimageupdate", "include"), os.path.join("appimageupdate", "src"), "shared", "i18n", "ui", "daemon", "launcher"]
# Members of desktopfiles.<lang>.json that name the two desktop actions.
ACTION_MEMBERS = ["Desktop Action remove", "Desktop Action update"]


def read_languages():
    """The listed language codes, and a complaint for each line CMake would not take."""
    languages, problems = [], []
    with open(os.path.join(catalogue_dir, "languages.txt"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            code = line.rstrip("\n")
            if not code.strip() or code.startswith("#"):
                continue
            where = "languages.txt:%d: %r" % (number, code)
            if not LANGUAGE_CODE.fullmatch(code):
                problems.append(where + " is not a language code such as de or pt_BR")
            elif code in languages:
                problems.append(where + " is listed twice")
            else:
                languages.append(code)
    return languages, problems


def source_files():
    files = []
    folders = [os.path.join(SOURCE_ROOT, folder) for folder in SCANNED_FOLDERS] if source_dir is None else [source_dir]
    for folder in folders:
        for root, dirs, names in os.walk(folder):
            dirs[:] = sorted(d for d in dirs if d != "tests")
            files += [os.path.join(root, n) for n in sorted(names) if n.endswith(SCANNED_SUFFIXES)]
    return files


def ts_path(language, directory=None):
    return os.path.join(directory or catalogue_dir, "ui.%s.ts" % language)


def json_path(language):
    return os.path.join(catalogue_dir, "desktopfiles.%s.json" % language)


def write_empty_catalogue(path, language):
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
                '<TS version="2.1" language="%s">\n</TS>\n' % language)


def run_lupdate(lupdate, ts_files, sources=None, includes=True, quiet=False):
    """lupdate's remarks (such as plural forms it dropped) are shown by refresh; the check
    finds the same faults in the committed files and names them itself."""
    options = [o for folder in INCLUDE_FOLDERS for o in ("-I", os.path.join(SOURCE_ROOT, folder))] if includes else []
    command = [lupdate, "-silent", "-no-obsolete", "-locations", "none"] + options
    command += (sources if sources is not None else source_files()) + ["-ts"] + ts_files
    done = subprocess.run(command, stdout=subprocess.PIPE if quiet else None, stderr=subprocess.STDOUT if quiet else None)
    if done.returncode != 0:
        sys.stdout.write(done.stdout.decode(errors="replace") if quiet else "")
        raise SystemExit("lupdate failed with exit status %d" % done.returncode)


def plural_form_counts(lupdate, languages, scratch):
    """How many plural forms Qt expects for each language: lupdate writes that many empty
    forms when it adds a %n text to a catalogue of the language."""
    folder = os.path.join(scratch, "plurals")
    os.mkdir(folder)
    source = os.path.join(folder, "plural.cpp")
    with open(source, "w") as f:
        f.write('void f(int n) { QObject::tr("%n file(s)", nullptr, n); }\n')
    files = [ts_path(language, folder) for language in languages]
    for language, path in zip(languages, files):
        write_empty_catalogue(path, language)
    run_lupdate(lupdate, files, sources=[source], includes=False, quiet=True)
    counts = {}
    for language, path in zip(languages, files):
        counts[language] = len(list(ElementTree.parse(path).getroot().iter("numerusform")))
    return counts


def placeholders(text):
    return sorted(set(re.findall(r"%(?:L?\d+|n)", text or "")))


def message_key(context_name, message):
    return context_name, message.findtext("source"), message.findtext("comment")


def messages(ts_file):
    root = ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        for message in context.iter("message"):
            yield context.findtext("name"), message


def problems_in(ts_file):
    """Gaps in a catalogue just refreshed from the code."""
    problems = []
    name = os.path.basename(ts_file)
    for context_name, message in messages(ts_file):
        source = message.findtext("source")
        translation = message.find("translation")
        where = "%s: [%s] %r" % (name, context_name, source)
        if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
            problems.append(where + " has no finished translation")
            continue
        forms = [f.text for f in translation.iter("numerusform")]
        for form in forms or [translation.text]:
            if not (form or "").strip():
                problems.append(where + " has an empty translation")
            elif placeholders(form) != placeholders(source):
                problems.append(where + " changes the placeholders to %r" % form)
    return problems


def committed_problems(committed, refreshed, plural_forms):
    """Entries of the committed catalogue that the code no longer has, and texts with a
    number whose plural forms do not match the language (lupdate would pad or cut them)."""
    current = {message_key(c, m) for c, m in messages(refreshed)}
    name = os.path.basename(committed)
    problems = []
    for context_name, message in messages(committed):
        where = "%s: [%s] %r" % (name, context_name, message.findtext("source"))
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else None
        if kind in ("vanished", "obsolete") or message_key(context_name, message) not in current:
            problems.append(where + " is no longer in the code (run update-translations)")
        elif message.get("numerus") == "yes" and translation is not None and kind != "unfinished":
            forms = len(list(translation.iter("numerusform")))
            if forms != plural_forms:
                problems.append(where + " has %d plural forms; the language has %d" % (forms, plural_forms))
    return problems


def language_attribute_problems(language):
    path = ts_path(language)
    found = ElementTree.parse(path).getroot().get("language")
    if found != language:
        return ["%s: names its language %r" % (os.path.basename(path), found)]
    return []


def desktop_action_problems(language):
    path = json_path(language)
    try:
        with open(path, encoding="utf-8") as f:
            names = json.load(f)
    except (OSError, ValueError) as error:
        return ["%s: %s" % (os.path.basename(path), error)]
    if not isinstance(names, dict):
        return ["%s: not a JSON object" % os.path.basename(path)]
    return ["%s: no translated name for %r" % (os.path.basename(path), member)
            for member in ACTION_MEMBERS
            if not isinstance(names.get(member), str) or not names[member].strip()]


def file_problems(languages):
    """Each listed language has both files; each file belongs to a listed language."""
    problems = []
    for language in languages:
        for path in (ts_path(language), json_path(language)):
            if not os.path.isfile(path):
                problems.append("%s is missing for the listed language %s (run update-translations)"
                                % (os.path.basename(path), language))
    for pattern, prefix, suffix in (("ui.*.ts", "ui.", ".ts"), ("desktopfiles.*.json", "desktopfiles.", ".json")):
        for path in sorted(glob.glob(os.path.join(catalogue_dir, pattern))):
            language = os.path.basename(path)[len(prefix):-len(suffix)]
            if language not in languages:
                problems.append("%s belongs to no language in languages.txt" % os.path.basename(path))
    return problems


def check(lupdate):
    languages, problems = read_languages()
    problems += file_problems(languages)
    present = [language for language in languages if os.path.isfile(ts_path(language))]
    with tempfile.TemporaryDirectory() as scratch:
        plural_forms = plural_form_counts(lupdate, present, scratch)
        copies = []
        for language in present:
            problems += language_attribute_problems(language)
            copy = ts_path(language, scratch)
            shutil.copyfile(ts_path(language), copy)
            copies.append(copy)
        if copies:
            run_lupdate(lupdate, copies, quiet=True)
        for language, copy in zip(present, copies):
            problems += committed_problems(ts_path(language), copy, plural_forms[language])
            problems += problems_in(copy)
    problems += [p for language in languages if os.path.isfile(json_path(language))
                 for p in desktop_action_problems(language)]
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def refresh(lupdate):
    languages, problems = read_languages()
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        return 1
    for language in languages:
        if not os.path.exists(ts_path(language)):
            write_empty_catalogue(ts_path(language), language)
            print("made %s" % os.path.basename(ts_path(language)))
        if not os.path.exists(json_path(language)):
            with open(json_path(language), "w", encoding="utf-8") as f:
                json.dump({member: "" for member in ACTION_MEMBERS}, f, indent=4)
                f.write("\n")
            print("made %s" % os.path.basename(json_path(language)))
    run_lupdate(lupdate, [ts_path(language) for language in languages])
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("action", choices=["refresh", "check"])
    parser.add_argument("--lupdate", default=shutil.which("lupdate") or "lupdate")
    parser.add_argument("--catalogues", default=HERE, help="folder of languages.txt and the catalogues")
    parser.add_argument("--sources", help="scan this folder instead of Skiffmate's code")
    arguments = parser.parse_args()
    global catalogue_dir, source_dir
    catalogue_dir, source_dir = arguments.catalogues, arguments.sources
    if arguments.action == "refresh":
        return refresh(arguments.lupdate)
    return check(arguments.lupdate)


if __name__ == "__main__":
    sys.exit(main())
