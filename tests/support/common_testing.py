"""What the Python tests and benchmarks of every folder share: a scratch folder per test
class, environments changed for one run, and the update server on 127.0.0.1."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

UPDATE_SERVER_SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "update_server.py")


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


class UpdateServer:
    """update_server.py serving root on a free port of 127.0.0.1; options go to it as they are.
    url is its address without a trailing slash."""

    def __init__(self, root, *options, env=None):
        self.root = root
        os.makedirs(root, exist_ok=True)
        self.process = subprocess.Popen([sys.executable, UPDATE_SERVER_SCRIPT, "--root", root, "--port", "0"]
                                        + list(options), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True, env=env)
        # the port is printed once the server listens
        line = self.process.stdout.readline().strip()
        if not line:
            self.process.wait()
            raise RuntimeError("the update server did not start")
        self.port = int(line)
        self.url = "http://127.0.0.1:%d" % self.port

    def address(self, name):
        return "%s/%s" % (self.url, name)

    def stats(self):
        """The server's counters (see update_server.py), asked for past any proxy."""
        opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        with opener.open(self.address("__stats")) as answer:
            return json.load(answer)

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()
