#!/usr/bin/env python3
"""skiffmate-cli is a terminal program: whatever it does, and with a display at hand, the
dynamic loader (LD_DEBUG=files) never loads Qt Gui, Qt Widgets or what only they bring.
The window system libraries that libappimage's image libraries bring as well are allowed
only in a run that loaded libappimage."""

import glob
import os
import unittest

from cli_testing import HomeWithServerTest, loaded_libraries, make_appimage, run_cli, zsyncmake

# Loaded for Qt Gui and Widgets alone.
QT_GUI_ONLY = ["libQt5Gui.so", "libQt5Widgets.so", "libQt5XcbQpa.so", "libGL.so", "libGLX.so", "libGLdispatch.so",
               "libEGL.so", "libmd4c.so", "libxkbcommon"]
# Loaded for Qt Gui, and for the image libraries that libappimage brings.
ALSO_FROM_LIBAPPIMAGE = ["libX11.so", "libxcb.so", "libpng16.so", "libfreetype.so", "libharfbuzz.so"]


class GuiLibrariesTest(HomeWithServerTest):
    def test_commands_load_no_gui_libraries(self):
        update_info = "zsync|%s/Tool.AppImage.zsync" % self.server.url
        old = make_appimage(self.home.path("Downloads", "Tool.AppImage"), update_info=update_info, name="Tool")
        new = make_appimage(os.path.join(self.server.root, "Tool-2.0.AppImage"), version="2.0",
                            update_info=update_info, name="Tool")
        zsyncmake(new, os.path.join(self.server.root, "Tool.AppImage.zsync"), "Tool-2.0.AppImage")
        # A display is no reason to load its libraries. A desktop has a session bus as well; without
        # one, libdbus would try to start one through the display.
        env = self.home.env(DISPLAY=":99", DBUS_SESSION_BUS_ADDRESS="unix:path=" + self.home.path("no-bus"))

        def integrated():
            return glob.glob(os.path.join(self.home.destination, "Tool_*.AppImage"))

        cases = [
            (lambda: ["integrate", old], (0,)),
            (lambda: ["status"], (0, 1)),
            (lambda: ["list"], (0,)),
            (lambda: ["list", "--json"], (0,)),
            (lambda: ["check"] + integrated(), (100,)),
            (lambda: ["check", "--all"], (100,)),
        ]
        for make_args, statuses in cases:
            args = make_args()
            with self.subTest(" ".join(args)):
                result, names = loaded_libraries(self.home, *args, env=env)
                self.assertIn(result.returncode, statuses, result.stderr)
                self.assertIn("libskiffmate-shared.so.0", names, "the trace covers the program's libraries")
                forbidden = QT_GUI_ONLY
                if not any(n.startswith("libappimage.so") for n in names):
                    forbidden = forbidden + ALSO_FROM_LIBAPPIMAGE
                self.assertEqual(sorted(n for n in names if n.startswith(tuple(forbidden))), [])
        self.assertEqual(len(integrated()), 1, run_cli(self.home, "list", env=env).stdout)


if __name__ == "__main__":
    unittest.main()
