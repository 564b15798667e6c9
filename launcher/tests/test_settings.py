"""The settings window: "Settings…" of the main window ("Skiffmate" without arguments) under Xvfb,
answered by the window probe.
It shows the values of an existing configuration file, saves what the user changed in the
forms createConfigFile writes while the file's other lines stay, shows the saved values when
opened again, and refuses a destination that cannot be created."""
import os
import stat
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import launcher_testing as lt  # noqa: E402

# a file the user has edited: comments, a key of their own, values in the file's own order
USER_CONFIG = """# my settings
[Skiffmate]
# where they go
destination = ~/MyApps
ask_to_move = true
extra_key = kept

[skiffmated]
additional_directories_to_watch = ~/one:/two/dirs
# watch comment
other = 1
"""

# the first-start file (createConfigFile with the defaults)
DEFAULT_CONFIG = ("[Skiffmate]\n# ask_to_move = true\n# destination = ~/Applications\n# enable_daemon = true\n\n\n"
                  "[skiffmated]\n# additional_directories_to_watch = ~/otherApplications:/even/more/applications\n"
                  "# monitor_mounted_filesystems = false\n")


class SettingsWindow(lt.TempDirTestCase):
    def open_settings(self, home, answers, screenshots=None):
        """The windows after the main window, which opens the settings and closes after them."""
        # Qt's own folder picker, which the probe can answer, whatever desktop the test runs on
        env = home.env(answers=["settingsButton|close"] + answers, screenshots=screenshots,
                       QT_QPA_PLATFORMTHEME="generic", XDG_CURRENT_DESKTOP=None)
        done = lt.run([lt.LAUNCHER], env=env)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertNotIn(b"Warning", done.stderr)
        windows = home.windows()
        self.assertEqual(windows[0]["class"], "MainWindow", windows)
        return windows[1:]

    def read_config(self, home):
        with open(home.config_file) as f:
            return f.read()

    def assert_settings_window(self, window, destination, ask, daemon, mounted, directories):
        self.assertEqual((window["class"], window["title"]), ("SettingsWindow", "Skiffmate Settings"))
        values = window["values"]
        self.assertEqual(values["destinationEdit"], destination)
        self.assertEqual(values["askToMoveCheckBox"]["checked"], ask)
        self.assertEqual(values["enableDaemonCheckBox"]["checked"], daemon)
        # the watch settings are greyed out while the daemon is off
        self.assertEqual(values["monitorMountedCheckBox"], {"checked": mounted, "enabled": daemon})
        self.assertEqual(values["directoriesList"], directories)

    def test_load_change_save_reload(self):
        home = self.new_home()
        home.write_config(USER_CONFIG)
        three = os.path.join(home.path, "three")
        os.makedirs(three)
        elsewhere = os.path.join(home.path, "Elsewhere")
        change = "|".join(["shot:loaded", "set:destinationEdit=~/Elsewhere", "uncheck:askToMoveCheckBox",
                           "check:monitorMountedCheckBox", "select:directoriesList=/two/dirs",
                           "removeDirectoryButton", "addDirectoryButton", "uncheck:enableDaemonCheckBox",
                           "shot:changed", "Save"])
        # the folder picker, answered by typing the folder's path
        pick = "set:fileNameEdit=%s|Choose" % three
        windows = self.open_settings(home, [change, pick], screenshots="settings")
        self.assertEqual([w["class"] for w in windows], ["SettingsWindow", "QFileDialog"], windows)
        self.assert_settings_window(windows[0], "~/MyApps", True, True, False, ["~/one", "/two/dirs"])

        # the changed keys in createConfigFile's forms, where they were or beside their
        # section's other keys; comments and unknown keys as they were
        self.assertEqual(self.read_config(home), """# my settings
[Skiffmate]
# where they go
destination = ~/Elsewhere
ask_to_move = false
extra_key = kept
enable_daemon = false

[skiffmated]
additional_directories_to_watch = ~/one:%s
# watch comment
other = 1
monitor_mounted_filesystems = true
""" % three)
        self.assertTrue(os.path.isdir(elsewhere), "the destination is made when the settings are saved")

        # opened again: the saved values; Cancel leaves the file alone
        saved = self.read_config(home)
        windows = self.open_settings(self.reopen(home), ["Cancel"])
        self.assert_settings_window(windows[0], "~/Elsewhere", False, False, True, ["~/one", three])
        self.assertEqual(self.read_config(home), saved)

    def reopen(self, home):
        os.unlink(home.probe_report)
        return home

    def test_first_start(self):
        # no file yet: the default file is written, the window shows the defaults; saving
        # them unchanged leaves the file as it is; a changed switch goes below its comment
        home = self.new_home()
        windows = self.open_settings(home, ["Cancel"])
        self.assertEqual(self.read_config(home), DEFAULT_CONFIG)
        self.assert_settings_window(windows[0], "", True, True, False, [])

        self.open_settings(self.reopen(home), ["Save"])
        self.assertEqual(self.read_config(home), DEFAULT_CONFIG)
        self.assertTrue(os.path.isdir(home.destination))

        self.open_settings(self.reopen(home), ["uncheck:askToMoveCheckBox|Save"])
        self.assertEqual(self.read_config(home), DEFAULT_CONFIG.replace("# ask_to_move = true\n",
                                                                        "# ask_to_move = true\nask_to_move = false\n"))

    def test_save_unchanged_keeps_every_value(self):
        # Values that an INI reader would split at commas, cut at semicolons or unescape, and
        # values with outer blanks, quotes and other forms: shown as the reader gives them, and
        # Save without a change leaves the file byte for byte (and its time) as it was.
        home = self.new_home()
        os.makedirs(os.path.join(home.path, "Apps"), exist_ok=True)
        table = [  # (destination as written, as shown, directories as written, as shown)
            ("~/Apps;old", "~/Apps;old", "~/one;x:/two", ["~/one;x", "/two"]),
            ("~/Apps, tools", "~/Apps, tools", "~/a, b:~/c,d", ["~/a, b", "~/c,d"]),
            ("~/Apps\\games", "~/Apps\\games", "~/x\\ty:/q\\\\r", ["~/x\\ty", "/q\\\\r"]),
            ('"~/Apps  "', "~/Apps  ", '"~/a\\"q"', ['~/a"q']),
            ("~/Apps#not-a-comment", "~/Apps#not-a-comment", "~/é:/ü", ["~/é", "/ü"]),
            ("  ~/Apps = x  ", "~/Apps = x", "::~/a:::", ["~/a"]),
        ]
        for written, shown, directories, shown_directories in table:
            with self.subTest(destination=written, directories=directories):
                text = ("[Skiffmate]\ndestination = %s\nask_to_move = yes\n\n[skiffmated]\n"
                        "additional_directories_to_watch = %s\nmonitor_mounted_filesystems = 0\n"
                        % (written, directories))
                home.write_config(text)
                os.utime(home.config_file, (1000000000, 1000000000))
                if os.path.exists(home.probe_report):
                    self.reopen(home)
                windows = self.open_settings(home, ["Save"])
                self.assert_settings_window(windows[0], shown, True, True, False, shown_directories)
                self.assertEqual(self.read_config(home), text)
                self.assertEqual(os.stat(home.config_file).st_mtime, 1000000000)

    def test_written_values_read_back(self):
        # a destination typed with outer blanks is trimmed; the other values the user can give
        # are written so that the reader, and so every program, gets them back unchanged
        home = self.new_home()
        # (the probe's answers cannot carry ";" or "|"; the table above reads them)
        table = ["~/Apps, tools", "~/Apps\\games", '~/"quoted"', "~/a=b", "~/Apps#x", "~/x\\n"]
        for destination in table:
            with self.subTest(destination=destination):
                home.write_config(USER_CONFIG)
                if os.path.exists(home.probe_report):
                    self.reopen(home)
                os.makedirs(os.path.expanduser(destination.replace("~", home.path, 1)), exist_ok=True)
                self.open_settings(home, ["set:destinationEdit=%s|Save" % destination])
                windows = self.open_settings(self.reopen(home), ["Cancel"])
                self.assertEqual(windows[0]["values"]["destinationEdit"], destination)

    def test_configuration_file_that_is_no_regular_file(self):
        # a FIFO in the file's place: the window opens at once with the defaults and a warning
        # line, and Save neither reads nor replaces it
        home = self.new_home()
        os.makedirs(home.config)
        os.mkfifo(home.config_file)
        env = home.env(answers=["settingsButton|close", "uncheck:askToMoveCheckBox|Save|Cancel", "OK"],
                       QT_QPA_PLATFORMTHEME="generic", XDG_CURRENT_DESKTOP=None)
        done = lt.run([lt.LAUNCHER], env=env)
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        self.assertIn(("[Skiffmate] Warning: the configuration file %s is not a regular file; it is not read, the "
                       "default settings apply\n" % home.config_file).encode(), done.stderr)
        windows = home.windows()[1:]
        self.assert_settings_window(windows[0], "", True, True, False, [])
        self.assertEqual((windows[1]["class"], windows[1]["text"]),
                         ("QMessageBox", "Could not save the settings to %s: Not a regular file: %s"
                          % (home.config_file, home.config_file)))
        self.assertTrue(stat.S_ISFIFO(os.stat(home.config_file).st_mode))

    def test_destination_that_cannot_be_created(self):
        home = self.new_home()
        plain_file = os.path.join(home.path, "a-file")
        open(plain_file, "w").close()
        cases = [("/proc/no/such/dir", "/proc/no/such/dir"),
                 ("relative/dir", "relative/dir"),
                 (plain_file + "/below", plain_file + "/below"),
                 ("~/a-file", plain_file)]
        for given, shown in cases:
            with self.subTest(destination=given):
                home.write_config(USER_CONFIG)
                if os.path.exists(home.probe_report):
                    self.reopen(home)
                # Save is refused with a box; the window stays open until Cancel
                windows = self.open_settings(home, ["set:destinationEdit=%s|Save|Cancel" % given, "OK"],
                                             screenshots="settings-refused")
                self.assertEqual([w["class"] for w in windows], ["SettingsWindow", "QMessageBox"], windows)
                self.assertEqual((windows[1]["title"], windows[1]["text"]),
                                 ("Error", "The destination %s cannot be created. Please choose another folder."
                                  % shown))
                self.assertEqual(self.read_config(home), USER_CONFIG)
        self.assertFalse(os.path.exists(os.path.join(home.path, "relative")))

    def test_headless(self):
        home = self.new_home()
        done = lt.run([lt.LAUNCHER], env=home.env(headless=True))
        self.assertEqual((done.returncode, done.stderr.decode()),
                         (1, "Error: The settings window needs a graphical display.\n"))
        self.assertEqual(home.windows(), [])


if __name__ == "__main__":
    unittest.main()
