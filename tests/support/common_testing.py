"""What the Python tests of every folder share: a scratch folder per test class, and
environments changed for one run."""

import shutil
import tempfile
import unittest


def with_changes(env, changes):
    """env with changes made in place: a value of None removes the variable."""
    for key, value in changes.items():
        if value is None:
            env.pop(key, None)
        else:
            env[key] = value
    return env


class TempDirTestCase(unittest.TestCase):
    """A private folder per test class (cls.tmp), removed with everything in it afterwards;
    prefix names the folder after the tests."""

    prefix = "skiffmate-test-"

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix=cls.prefix)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def new_dir(self):
        return tempfile.mkdtemp(dir=self.tmp)
