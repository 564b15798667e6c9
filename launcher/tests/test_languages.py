"""Skiffmate's windows in other languages: the launcher's dialog, the settings window, the
remove program's question and the update program's pages, run for real under Xvfb with a
fixture AppImage and a local update server. Arabic and Hebrew mirror the layout; in every
language each text shows whole and in letters an installed font can draw. The probes save a
screenshot of each window in the build tree (SCREENSHOT_DIR/languages-*)."""
import json
import os
import subprocess
import sys
import unittest
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import launcher_testing as lt  # noqa: E402

REMOVE = lt.required_env("SKIFFMATE_REMOVE")
UPDATE = lt.required_env("SKIFFMATE_UPDATE")
UPDATE_PROBE = lt.required_env("UPDATE_PROBE")

# The languages whose windows are checked, besides English: other scripts, right to left.
# language: (locale, direction, the launcher dialog's title in it)
LANGUAGES = {
    "en": ("C.UTF-8", "LTR", "Run AppImage"),
    "de": ("de_DE.UTF-8", "LTR", "AppImage ausführen"),
    "ru": ("ru_RU.UTF-8", "LTR", "Запуск AppImage"),
    "ja": ("ja_JP.UTF-8", "LTR", "AppImage の実行"),
    "ar": ("ar_EG.UTF-8", "RTL", "تشغيل AppImage"),
    "he": ("he_IL.UTF-8", "RTL", "הפעלת AppImage"),
}


def locale_available(locale):
    if locale.startswith("C."):
        return True
    names = subprocess.run(["locale", "-a"], stdout=subprocess.PIPE, text=True).stdout.lower().split()
    return locale.lower().replace("utf-8", "utf8") in names


class UpdateServer:
    """update_server.py on 127.0.0.1 offering version 2.0 of the AppImage it is made for."""

    def __init__(self, root, options=(), offered=()):
        """options: further arguments of update_server.py, e.g. a slower pace; offered: further
        arguments of make_appimage.py for the version offered (signing)."""
        self.www = os.path.join(root, "www")
        os.makedirs(self.www)
        self._server = lt.common_testing.UpdateServer(self.www, *options)
        self.update_information = "zsync|" + self._server.address("Demo.AppImage.zsync")
        offered = lt.make_appimage(os.path.join(self.www, "Demo-2.0.AppImage"), name="Skiff Demo", version="2.0",
                                   update_information=self.update_information, extra_arguments=offered)
        subprocess.run(["zsyncmake", "-o", os.path.join(self.www, "Demo.AppImage.zsync"), "-u",
                        "Demo-2.0.AppImage", offered], check=True, stdout=subprocess.DEVNULL)

    def stop(self):
        self._server.stop()


class Languages(lt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.server = UpdateServer(cls.tmp)
        cls.updatable = lt.make_appimage(os.path.join(cls.tmp, "Demo.AppImage"), name="Skiff Demo",
                                         update_information=cls.server.update_information)
        cls.without_information = lt.make_appimage(os.path.join(cls.tmp, "Plain.AppImage"), name="Skiff Demo")
        # The windows are the matter here, not telling whether a display is usable: xhost, which
        # answers that, is seen to fail now and then on a loaded machine, and a program that
        # then thinks itself headless shows no window. A stand-in says "usable" every time.
        cls.bin = os.path.join(cls.tmp, "bin")
        os.makedirs(cls.bin, exist_ok=True)
        with open(os.path.join(cls.bin, "xhost"), "w") as f:
            f.write("#!/bin/sh\nexit 0\n")
        os.chmod(os.path.join(cls.bin, "xhost"), 0o755)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        super().tearDownClass()

    def language(self, language):
        locale = LANGUAGES[language][0]
        if not locale_available(locale):
            self.skipTest("locale %s is not installed (scripts/install-deps.sh makes it)" % locale)
        return {"LANG": locale, "LC_ALL": locale, "LANGUAGE": language,
                "PATH": self.bin + os.pathsep + os.environ["PATH"]}

    def probed_windows(self, language, argv, answers, name):
        """The window probe's records of the windows a program shows."""
        home = self.new_home()
        done = lt.run(argv, env=home.env(answers=answers, screenshots="languages-%s-%s" % (language, name),
                                         **self.language(language)))
        self.assertIn(done.returncode, (0, 2), done.stderr.decode())
        windows = home.windows()
        self.assertTrue(windows, done.stderr.decode())
        return windows

    def launcher_dialog(self, language):
        windows = self.probed_windows(language, [lt.LAUNCHER, self.without_information], ["cancelButton"],
                                      "launcher")
        self.assertEqual([w["class"] for w in windows], ["LauncherDialog"])
        return windows[0]

    def main_and_settings_windows(self, language):
        windows = self.probed_windows(language, [lt.LAUNCHER], ["settingsButton|close", "close"], "settings")
        self.assertEqual([w["class"] for w in windows], ["MainWindow", "SettingsWindow"])
        return windows

    def remove_question(self, language):
        windows = self.probed_windows(language, [REMOVE, self.without_information], ["close"], "remove")
        self.assertEqual([w["class"] for w in windows], ["QMessageBox"])
        return windows[0]

    def update_pages(self, language, appimage, name):
        """The update probe's layout records of the pages the update program shows."""
        home = self.new_home()
        report = os.path.join(home.path, "update-report.jsonl")
        prefix = os.path.join(lt.SCREENSHOTS, "languages-%s-update-%s-" % (language, name))
        env = home.env(LD_PRELOAD=UPDATE_PROBE, UPDATE_PROBE_REPORT=report, UPDATE_PROBE_SCREENSHOTS=prefix,
                       UPDATE_PROBE_UPDATER_RESULT="0", **self.language(language))
        os.makedirs(lt.SCREENSHOTS, exist_ok=True)
        done = lt.run([UPDATE, appimage], env=env)
        events = []
        if os.path.exists(report):
            with open(report) as f:
                events = [json.loads(line) for line in f if line.strip()]
        pages = [e for e in events if e["event"] == "layout"]
        self.assertTrue(pages, (done.returncode, done.stderr.decode(), events))
        return pages

    def all_windows(self, language):
        """(what, record) of every window of every program in the language, the programs run side by side."""
        runs = [lambda: [("launcher dialog", self.launcher_dialog(language))],
                lambda: list(zip(("main window", "settings window"), self.main_and_settings_windows(language))),
                lambda: [("remove question", self.remove_question(language))]]
        for appimage, name in ((self.updatable, "available"), (self.without_information, "no-information")):
            runs.append(lambda appimage=appimage, name=name: [
                ("update page " + page["page"], page) for page in self.update_pages(language, appimage, name)])
        with ThreadPoolExecutor(max_workers=3) as pool:
            return [window for found in pool.map(lambda run: run(), runs) for window in found]

    def test_languages(self):
        for language in [language for language in LANGUAGES if language != "en"]:
            with self.subTest(language=language):
                windows = self.all_windows(language)
                self.assertEqual({what for what, _ in windows},
                                 {"launcher dialog", "main window", "settings window", "remove question", "update page updater",
                                  "update page error"})
                self.assertEqual(dict(windows)["launcher dialog"]["title"], LANGUAGES[language][2])
                direction = LANGUAGES[language][1]
                for what, window in windows:
                    # mirrored for right-to-left languages; each text whole and drawable
                    self.assertEqual((what, window["direction"], window["applicationDirection"]),
                                     (what, direction, direction))
                    self.assertEqual((what, window["cut"], window["missingGlyphs"]), (what, [], []))

    def test_english_stays_left_to_right(self):
        dialog = self.launcher_dialog("en")
        self.assertEqual((dialog["title"], dialog["direction"], dialog["applicationDirection"]),
                         ("Run AppImage", "LTR", "LTR"))


if __name__ == "__main__":
    unittest.main()
