"""A scratch folder per test class, shared by the Python tests of every folder."""

import shutil
import tempfile
import unittest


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
