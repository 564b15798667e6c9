"""catalogues.py on a small tree of its own: two texts in the code, three languages with
different plural rules; each case breaks one thing and expects the checker to name it."""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "catalogues.py")
LUPDATE = os.environ.get("LUPDATE") or shutil.which("lupdate") or "lupdate"

CODE = """void texts(int n) {
    QObject::tr("Version %1").arg(n);
    QObject::tr("%n AppImage(s) updated", nullptr, n);
}
"""

# language: (translation of "Version %1", plural forms of "%n AppImage(s) updated")
TRANSLATIONS = {
    "de": ("Version %1", ["%n AppImage aktualisiert", "%n AppImages aktualisiert"]),
    "pl": ("Wersja %1", ["Zaktualizowano %n AppImage", "Zaktualizowano %n AppImage", "Zaktualizowano %n AppImage"]),
    "ja": ("バージョン %1", ["%n 個の AppImage を更新しました"]),
}
ACTIONS = {"Desktop Action remove": "x", "Desktop Action update": "y"}


def catalogue(language, version, forms, extra=""):
    numerus = "".join("<numerusform>%s</numerusform>" % form for form in forms)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="%s">\n'
            "<context><name>QObject</name>\n"
            "<message><source>Version %%1</source><translation>%s</translation></message>\n"
            '<message numerus="yes"><source>%%n AppImage(s) updated</source><translation>%s</translation></message>\n'
            "%s</context>\n</TS>\n" % (language, version, numerus, extra))


class CatalogueCheck(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.root)
        self.code = os.path.join(self.root, "code")
        self.dir = os.path.join(self.root, "i18n")
        os.mkdir(self.code)
        os.mkdir(self.dir)
        self.write("../code/texts.cpp", CODE)
        self.write("languages.txt", "".join(language + "\n" for language in TRANSLATIONS))
        for language, (version, forms) in TRANSLATIONS.items():
            self.write("ui.%s.ts" % language, catalogue(language, version, forms))
            self.write("desktopfiles.%s.json" % language, json.dumps(ACTIONS))

    def write(self, name, text):
        with open(os.path.join(self.dir, name), "w", encoding="utf-8") as f:
            f.write(text)

    def read(self, name):
        with open(os.path.join(self.dir, name), encoding="utf-8") as f:
            return f.read()

    def run_script(self, action):
        return subprocess.run([sys.executable, SCRIPT, action, "--lupdate", LUPDATE, "--catalogues", self.dir,
                               "--sources", self.code], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              universal_newlines=True, timeout=120)

    def test_faults(self):
        de, pl = TRANSLATIONS["de"], TRANSLATIONS["pl"]
        # (what is broken, files written over the good tree, lines the checker must print)
        cases = [
            ("nothing", {}, []),
            ("unfinished", {"ui.de.ts": catalogue("de", de[0], de[1]).replace(
                "<translation>Version", '<translation type="unfinished">Version')},
             ["ui.de.ts: [QObject] 'Version %1' has no finished translation"]),
            ("empty", {"ui.de.ts": catalogue("de", " ", de[1])},
             ["ui.de.ts: [QObject] 'Version %1' has an empty translation"]),
            ("empty plural form", {"ui.pl.ts": catalogue("pl", pl[0], pl[1][:2] + [""])},
             ["ui.pl.ts: [QObject] '%n AppImage(s) updated' has an empty translation"]),
            ("placeholder lost", {"ui.de.ts": catalogue("de", "Version", de[1])},
             ["ui.de.ts: [QObject] 'Version %1' changes the placeholders to 'Version'"]),
            ("placeholder changed", {"ui.de.ts": catalogue("de", "Version %2", de[1])},
             ["ui.de.ts: [QObject] 'Version %1' changes the placeholders to 'Version %2'"]),
            ("%n lost in one form", {"ui.de.ts": catalogue("de", de[0], ["ein AppImage aktualisiert", de[1][1]])},
             ["ui.de.ts: [QObject] '%n AppImage(s) updated' changes the placeholders to 'ein AppImage aktualisiert'"]),
            ("Polish with the two forms of German", {"ui.pl.ts": catalogue("pl", pl[0], pl[1][:2])},
             ["ui.pl.ts: [QObject] '%n AppImage(s) updated' has 2 plural forms; the language has 3",
              "ui.pl.ts: [QObject] '%n AppImage(s) updated' has an empty translation"]),
            ("Japanese with two forms", {"ui.ja.ts": catalogue("ja", "バージョン %1", de[1])},
             ["ui.ja.ts: [QObject] '%n AppImage(s) updated' has 2 plural forms; the language has 1"]),
            ("text gone from the code", {"ui.de.ts": catalogue("de", de[0], de[1], (
                "<message><source>Old text</source><translation>Alter Text</translation></message>\n"
                '<message><source>Older</source><translation type="vanished">Älter</translation></message>\n'))},
             ["ui.de.ts: [QObject] 'Old text' is no longer in the code (run update-translations)",
              "ui.de.ts: [QObject] 'Older' is no longer in the code (run update-translations)"]),
            ("wrong language attribute", {"ui.ja.ts": catalogue("ko", "バージョン %1", TRANSLATIONS["ja"][1])},
             ["ui.ja.ts: names its language 'ko'"]),
            ("listed language without files", {"languages.txt": "de\npl\nja\nit\n"},
             ["ui.it.ts is missing for the listed language it (run update-translations)",
              "desktopfiles.it.json is missing for the listed language it (run update-translations)"]),
            ("files of an unlisted language", {"languages.txt": "de\nja\n"},
             ["ui.pl.ts belongs to no language in languages.txt",
              "desktopfiles.pl.json belongs to no language in languages.txt"]),
            ("malformed and repeated lines", {"languages.txt": "# comment\n\nde\npl\nja\npt-BR\nde\n"},
             ["languages.txt:6: 'pt-BR' is not a language code such as de or pt_BR",
              "languages.txt:7: 'de' is listed twice"]),
            ("invalid JSON", {"desktopfiles.pl.json": '{"Desktop Action remove": "x",}'},
             ["desktopfiles.pl.json: Expecting property name enclosed in double quotes: line 1 column 31 (char 30)"]),
            ("JSON array", {"desktopfiles.pl.json": json.dumps([ACTIONS])}, ["desktopfiles.pl.json: not a JSON object"]),
            ("action name missing, empty, not a string",
             {"desktopfiles.de.json": json.dumps({"Desktop Action remove": " "}),
              "desktopfiles.ja.json": json.dumps({"Desktop Action remove": "x", "Desktop Action update": 3})},
             ["desktopfiles.de.json: no translated name for 'Desktop Action remove'",
              "desktopfiles.de.json: no translated name for 'Desktop Action update'",
              "desktopfiles.ja.json: no translated name for 'Desktop Action update'"]),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                self.setUp()
                for file_name, text in files.items():
                    self.write(file_name, text)
                done = self.run_script("check")
                self.assertEqual(done.stdout.splitlines(), expected)
                self.assertEqual(done.returncode, 1 if expected else 0)

    def test_refresh_makes_the_files_of_a_new_language(self):
        self.write("languages.txt", "de\npl\nja\npt_BR\n")
        german = self.read("ui.de.ts")
        done = self.run_script("refresh")
        self.assertEqual(done.returncode, 0, done.stdout)
        self.assertEqual(done.stdout.splitlines(), ["made ui.pt_BR.ts", "made desktopfiles.pt_BR.json"])

        root = ElementTree.parse(os.path.join(self.dir, "ui.pt_BR.ts")).getroot()
        self.assertEqual(root.get("language"), "pt_BR")
        found = [(m.findtext("source"), m.find("translation").get("type"), len(list(m.iter("numerusform"))))
                 for m in root.iter("message")]
        self.assertEqual(sorted(found), [("%n AppImage(s) updated", "unfinished", 2),
                                         ("Version %1", "unfinished", 0)])
        self.assertEqual(json.loads(self.read("desktopfiles.pt_BR.json")),
                         {"Desktop Action remove": "", "Desktop Action update": ""})
        # The finished catalogues keep their translations.
        for language, (version, forms) in TRANSLATIONS.items():
            root = ElementTree.parse(os.path.join(self.dir, "ui.%s.ts" % language)).getroot()
            self.assertEqual([t.text for t in root.iter("translation") if not list(t)], [version])
            self.assertEqual([f.text for f in root.iter("numerusform")], forms)
        self.assertIn("Version %1", german)

        # Until someone translates them, the check names the new files' gaps.
        done = self.run_script("check")
        self.assertEqual(done.returncode, 1)
        self.assertEqual(done.stdout.splitlines(), [
            "ui.pt_BR.ts: [QObject] 'Version %1' has no finished translation",
            "ui.pt_BR.ts: [QObject] '%n AppImage(s) updated' has no finished translation",
            "desktopfiles.pt_BR.json: no translated name for 'Desktop Action remove'",
            "desktopfiles.pt_BR.json: no translated name for 'Desktop Action update'",
        ])

    def test_refresh_refuses_a_malformed_list(self):
        self.write("languages.txt", "de\nPL\n")
        done = self.run_script("refresh")
        self.assertEqual(done.returncode, 1)
        self.assertIn("languages.txt:2: 'PL' is not a language code such as de or pt_BR", done.stdout)
        self.assertFalse(os.path.exists(os.path.join(self.dir, "ui.PL.ts")))


if __name__ == "__main__":
    unittest.main()
