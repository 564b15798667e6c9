"""The "remove" program of the "Delete this AppImage" action, on integrated fixture AppImages in
a throwaway home; its questions answered by the window probe or on a pseudo-terminal."""
import glob
import os
import pty
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import launcher_testing as lt  # noqa: E402

REMOVE = lt.required_env("SKIFFMATE_REMOVE")


class Remove(lt.TempDirTestCase):
    def integrated(self, home, directory=None):
        """An AppImage integrated by the launcher, with its desktop entry and icons."""
        appimage = lt.make_appimage(os.path.join(home.path, "r.AppImage"))
        if directory is not None:
            home.write_config("[Skiffmate]\ndestination = %s\n" % directory)
        done = lt.run([lt.LAUNCHER, appimage, "--exit=0"], env=home.env(answers=["integrateButton"]))
        self.assertEqual(done.returncode, 0, done.stderr.decode())
        os.unlink(home.probe_report)
        target = glob.glob(os.path.join(directory or home.destination, "r_*.AppImage"))[0]
        self.assertEqual(len(home.desktop_entries()), 1)
        self.assertTrue(home.icons())
        return target

    def trash(self, home):
        files = sorted(os.listdir(os.path.join(home.data, "Trash", "files"))) \
            if os.path.isdir(os.path.join(home.data, "Trash", "files")) else []
        return files

    def test_answers(self):
        # (answers, exit status, removed)
        for answers, status, removed in ((["Delete"], 0, True), (["Cancel"], 2, False), (["close"], 2, False)):
            with self.subTest(answers=answers):
                home = self.new_home()
                target = self.integrated(home)
                done = lt.run([REMOVE, target], env=home.env(answers=answers, screenshots="remove-" + answers[0]))
                self.assertEqual(done.returncode, status, done.stderr.decode())
                box = home.windows()[0]
                self.assertEqual(box["title"], "Delete this AppImage?")
                self.assertEqual(box["text"], "Delete this AppImage?\n\nFixture\n" + target)
                self.assertEqual(sorted(box["buttons"]), ["Cancel", "Delete"])
                self.assertEqual(box["default"], "Cancel")
                self.assertEqual(os.path.exists(target), not removed)
                self.assertEqual(bool(home.desktop_entries()), not removed)
                self.assertEqual(bool(home.icons()), not removed)
                name = os.path.basename(target)
                self.assertEqual(self.trash(home), [name] if removed else [])
                if removed:
                    with open(os.path.join(home.data, "Trash", "info", name + ".trashinfo")) as f:
                        info = f.read().splitlines()
                    self.assertEqual(info[0], "[Trash Info]")
                    self.assertIn("Path=" + target, info)

    def test_file_system_without_trash(self):
        # a tmpfs of this namespace: GIO keeps no trash there, so permanent deletion is offered
        scratch = tempfile.mkdtemp(dir=self.tmp)
        done = subprocess.run(["mount", "-t", "tmpfs", "tmpfs", scratch], stderr=subprocess.PIPE)
        if done.returncode != 0:
            self.skipTest("no tmpfs in the private namespace: " + done.stderr.decode())
        for last, status, removed in (("Delete permanently", 0, True), ("Cancel", 2, False)):
            with self.subTest(answer=last):
                home = self.new_home()
                target = self.integrated(home, os.path.join(scratch, last.replace(" ", "-")))
                done = lt.run([REMOVE, target], env=home.env(answers=["Delete", last],
                                                             screenshots="remove-permanently"))
                self.assertEqual(done.returncode, status, done.stderr.decode())
                question = home.windows()[1]
                self.assertEqual(question["title"], "Delete permanently?")
                self.assertEqual(question["default"], "Cancel")
                self.assertEqual(os.path.exists(target), not removed)
                self.assertEqual(bool(home.desktop_entries()), not removed)
                self.assertEqual(self.trash(home), [])

    def test_missing_file(self):
        for headless in (False, True):
            with self.subTest(headless=headless):
                home = self.new_home()
                target = self.integrated(home)
                os.unlink(target)
                done = lt.run([REMOVE, target], env=home.env(answers=["OK"], headless=headless))
                self.assertEqual(done.returncode, 0, done.stderr.decode())
                self.assertEqual(home.desktop_entries(), [])
                message = "The AppImage %s no longer exists. Its menu entry has been removed." % target
                if headless:
                    self.assertIn("AppImage not found: " + message + "\n", done.stderr.decode())
                else:
                    self.assertEqual(home.windows()[0]["text"], message)

    def test_not_an_appimage(self):
        # whatever the action is given that is no AppImage file: refused before any question,
        # status 1, nothing changed, the user told why
        home = self.new_home()
        things = tempfile.mkdtemp(dir=self.tmp)
        documents = os.path.join(things, "Documents")
        os.makedirs(documents)
        with open(os.path.join(documents, "letter.txt"), "w") as f:
            f.write("Dear ...\n")
        text = os.path.join(things, "notes.txt")
        with open(text, "w") as f:
            f.write("notes\n")
        folder_named_appimage = os.path.join(things, "Tool.AppImage")
        os.makedirs(folder_named_appimage)
        empty = os.path.join(things, "Empty.AppImage")
        open(empty, "w").close()
        fifo = os.path.join(things, "Pipe.AppImage")
        os.mkfifo(fifo)
        link_to_folder = os.path.join(things, "Link.AppImage")
        os.symlink(documents, link_to_folder)
        # its name shows as text, not as markup
        marked = os.path.join(things, 'Tom & Jerry <b>x <img src="x.png">.AppImage')
        with open(marked, "w") as f:
            f.write("not an AppImage\n")
        for path in (documents, text, folder_named_appimage, empty, fifo, link_to_folder, marked):
            for headless in (False, True):
                with self.subTest(path=os.path.basename(path), headless=headless):
                    before = sorted(os.walk(things))
                    done = lt.run([REMOVE, path], env=home.env(answers=["OK"], headless=headless))
                    self.assertEqual(done.returncode, 1, done.stderr.decode())
                    message = "%s is not an AppImage file; nothing was deleted." % path
                    if headless:
                        self.assertIn("Error: " + message + "\n", done.stderr.decode())
                    else:
                        windows = home.windows()
                        self.assertEqual([(w["title"], w["text"], w["markup"]) for w in windows],
                                         [("Error", message, False)])
                        os.unlink(home.probe_report)
                    self.assertEqual(sorted(os.walk(things)), before)
                    self.assertEqual(self.trash(home), [])

    def test_headless(self):
        home = self.new_home()
        target = self.integrated(home)
        # no terminal to ask on: refused
        done = lt.run([REMOVE, target], env=home.env(headless=True))
        self.assertEqual(done.returncode, 1)
        self.assertIn("without a display or a terminal; nothing was deleted", done.stderr.decode())
        self.assertTrue(os.path.exists(target))
        # a terminal: asked there
        for reply, status in ((b"no\n", 2), (b"yes\n", 0)):
            with self.subTest(reply=reply):
                pid, fd = pty.fork()
                if pid == 0:
                    os.execve(REMOVE, [REMOVE, target], home.env(headless=True))
                output = b""
                while b"to confirm" not in output:
                    output += os.read(fd, 4096)
                os.write(fd, reply)
                while True:
                    try:
                        chunk = os.read(fd, 4096)
                    except OSError:
                        break
                    if not chunk:
                        break
                    output += chunk
                _, wait_status = os.waitpid(pid, 0)
                os.close(fd)
                self.assertEqual(os.waitstatus_to_exitcode(wait_status), status, output)
                self.assertIn(("Delete this AppImage?\r\n\r\n%s\r\n%s\r\n" % (os.path.basename(target), target))
                              .encode(), output)
                self.assertEqual(os.path.exists(target), status != 0)


def prepare():
    lt.mount_private_binfmt_misc()


if __name__ == "__main__":
    lt.main_in_private_namespace(prepare)
