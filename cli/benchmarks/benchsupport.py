"""What the CLI's benchmarks share: the fixture AppImage, another build's libraries, the load."""

import os
import subprocess
import sys

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def make_fixture(build_dir, workspace, name="Bench"):
    """A small static fixture AppImage named name in workspace; its path."""
    fixture = os.path.join(workspace, name + ".AppImage")
    subprocess.run([sys.executable, os.path.join(SOURCE, "tests", "fixtures", "make_appimage.py"),
                    "--runtime", os.path.join(build_dir, "bin", "fixtures", "fixture-runtime-static64"),
                    "--output", fixture, "--name", name], check=True, stdout=subprocess.DEVNULL)
    return fixture


def library_path_of(bin_dir):
    """LD_LIBRARY_PATH for the programs of another build's bin/ folder."""
    return ":".join(os.path.join(bin_dir, folder) for folder in ("i18n", "shared", "appimageupdate"))


def load():
    return "%.2f %.2f %.2f" % os.getloadavg()
