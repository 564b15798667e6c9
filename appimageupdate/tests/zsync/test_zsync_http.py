#!/usr/bin/env python3
"""Delta downloads over real HTTP on 127.0.0.1: our client against Debian's zsync client
(0.6.2) on the same files and servers, servers with and without Range support (counting
the bytes they send), and the library's whole update with a delta that goes wrong.

Environment: ZSYNC_DELTA_CLIENT (our client program), UPDATE_SERVER (the test server
script), RANGE_LIMITED_SERVER (its wrapper), and the fixture variables
(FIXTURE_MAKE_APPIMAGE, FIXTURE_RUNTIME_STATIC64) for the AppImage pair.
"""

import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import unittest
import urllib.request

CLIENT = os.environ.get("ZSYNC_DELTA_CLIENT", "")
SERVER = os.environ.get("UPDATE_SERVER", "")
LIMITED_SERVER = os.environ.get("RANGE_LIMITED_SERVER", "")
BLOCK = 2048

# Keep every request on loopback, whatever the machine's proxy settings are.
CLEAN_ENV = {k: v for k, v in os.environ.items() if "proxy" not in k.lower()}


class Server:
    """The update test server on a free port, with its byte counters."""

    def __init__(self, root, *options, limited=None):
        if limited:
            command = [sys.executable, LIMITED_SERVER, SERVER, limited]
        else:
            command = [sys.executable, SERVER]
        command += ["--root", root, "--port", "0", *options]
        self.process = subprocess.Popen(command, stdout=subprocess.PIPE, env=CLEAN_ENV)
        self.port = int(self.process.stdout.readline())
        self.base = "http://127.0.0.1:%d/" % self.port
        self._opener = urllib.request.build_opener(urllib.request.ProxyHandler({}))

    def stats(self):
        # A response's counters are added right after its last write; read until two agree.
        previous = None
        for _ in range(50):
            with self._opener.open(self.base + "__stats") as answer:
                current = json.load(answer)
            if current == previous:
                return current
            previous = current
        return current

    def stop(self):
        self.process.terminate()
        self.process.wait()
        self.process.stdout.close()


def random_bytes(size, seed):
    return random.Random(seed).randbytes(size)


def write(path, data):
    with open(path, "wb") as f:
        f.write(data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def zsyncmake(directory, name, blocksize=None):
    command = ["zsyncmake", "-u", name, "-o", name + ".zsync"]
    if blocksize:
        command += ["-b", str(blocksize)]
    subprocess.run(command + [name], cwd=directory, check=True, stdout=subprocess.DEVNULL)
    return os.path.getsize(os.path.join(directory, name + ".zsync"))


# name: (old, new, blocksize for zsyncmake or None, bytes that have to be fetched at most)
def fixture_pairs():
    base = random_bytes(1_500_000, 1)
    scattered = bytearray(base)
    for offset in (10_000, 400_000, 800_000, 1_200_000, 1_499_000):
        scattered[offset:offset + 8] = b"CHANGED!"
    return {
        "identical": (base, base, None, 0),
        "one-block": (base, base[:700_000] + b"ZZZZ" + base[700_004:], None, BLOCK),
        "inserted-byte": (base, base[:100] + b"X" + base[100:], None, BLOCK),
        "appended": (base, base + random_bytes(30_000, 2), None, 30_000 + 2 * BLOCK),
        "truncated": (base, base[:1_000_123], None, BLOCK),
        "different": (base, random_bytes(1_400_000, 3), None, 1_400_000),
        "exact-multiple": (base, base[:300_000] + b"Q" + base[300_001:BLOCK * 600], None, BLOCK),
        "scattered": (base, bytes(scattered), None, 5 * BLOCK),
        "blocksize-4096": (base, base[:700_000] + b"ZZZZ" + base[700_004:], 4096, 4096),
        "blocksize-4096-insert": (base, base[:5000] + random_bytes(1024, 4) + base[5000:], 4096, 2 * 4096),
    }


class DeltaOverHttp(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="zsync-http-")
        cls.root = os.path.join(cls.tmp, "www")
        os.makedirs(cls.root)
        cls.pairs = fixture_pairs()
        cls.control_size = {}
        for name, (old, new, blocksize, _) in cls.pairs.items():
            write(os.path.join(cls.tmp, name + ".old"), old)
            write(os.path.join(cls.root, name + ".bin"), new)
            cls.control_size[name] = zsyncmake(cls.root, name + ".bin", blocksize)
        cls.server = Server(cls.root)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def run_ours(self, server, name, *options):
        output = tempfile.mktemp(dir=self.tmp, prefix=name + ".ours.")
        result = subprocess.run(
            [CLIENT, "delta", server.base + name + ".bin.zsync", os.path.join(self.tmp, name + ".old"), output, *options],
            env=CLEAN_ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.assertIn(result.returncode, (0, 1), result.stderr)
        report = json.loads(result.stdout)
        report["output"] = output
        report["status"] = result.stderr
        return report

    def run_debian_zsync(self, server, name):
        workdir = tempfile.mkdtemp(dir=self.tmp, prefix=name + ".zsync.")
        output = os.path.join(workdir, "out")
        subprocess.run(["zsync", "-q", "-i", os.path.join(self.tmp, name + ".old"), "-o", output,
                        server.base + name + ".bin.zsync"],
                       cwd=workdir, env=CLEAN_ENV, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return output

    def sent_by(self, server, run):
        before = server.stats()
        value = run()
        after = server.stats()
        return value, after["bytes_sent"] - before["bytes_sent"], after["requests"] - before["requests"]

    def test_same_result_as_debian_zsync(self):
        for name, (old, new, _, most) in self.pairs.items():
            with self.subTest(pair=name):
                ours, our_bytes, _ = self.sent_by(self.server, lambda: self.run_ours(self.server, name))
                self.assertTrue(ours["ok"], ours)
                theirs, their_bytes, _ = self.sent_by(self.server, lambda: self.run_debian_zsync(self.server, name))
                self.assertEqual(read(ours["output"]), new)
                self.assertEqual(read(theirs), new)
                # The server's count and ours agree; the control file comes on top.
                self.assertEqual(our_bytes, self.control_size[name] + ours["downloaded"])
                framing = 4096
                self.assertLessEqual(ours["downloaded"], most + framing, ours)
                self.assertGreaterEqual(ours["reused"], len(new) - most)
                # Never more than Debian's client needs for the same update.
                self.assertLessEqual(our_bytes, their_bytes + framing, (our_bytes, their_bytes))
                self.assertIn("Reused", ours["status"])
                self.assertEqual(ours["progress"], len(new))
                self.assertTrue(ours["progress_grew"])

    def test_identical_file_needs_only_the_first_byte(self):
        ours, sent, requests = self.sent_by(self.server, lambda: self.run_ours(self.server, "identical"))
        self.assertTrue(ours["ok"])
        # The first byte, asked for to learn that the server sends parts, is all it fetches.
        self.assertEqual((ours["requests"], ours["downloaded"], requests), (1, 1, 2))
        self.assertTrue(ours["searched"])
        self.assertEqual(sent, self.control_size["identical"] + 1)
        self.assertIn("Reused 100% of the old file", ours["status"])

    def test_resumes_from_an_interrupted_attempt(self):
        # Nothing of the old file is usable, but an earlier attempt left part of the new one.
        new = self.pairs["different"][1]
        directory = tempfile.mkdtemp(dir=self.tmp, prefix="resume.")
        write(os.path.join(directory, ".different.bin.part-Xy12ab"), new[:700_000])
        write(os.path.join(directory, "unrelated.part-Xy12ab"), new[700_000:])
        output = os.path.join(directory, ".different.bin.part-Qr34cd")
        result = subprocess.run([CLIENT, "delta", self.server.base + "different.bin.zsync",
                                 os.path.join(self.tmp, "different.old"), output],
                                env=CLEAN_ENV, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        report = json.loads(result.stdout)
        self.assertTrue(report["ok"], report)
        self.assertEqual(read(output), new)
        self.assertGreaterEqual(report["reused"], 700_000 - BLOCK)
        self.assertLessEqual(report["downloaded"], len(new) - 700_000 + BLOCK)
        self.assertIn("interrupted update", result.stderr)

    def test_server_without_range_support(self):
        server = Server(self.root, "--ignore-range")
        try:
            # The old file is not searched: the first ranged request learns that the server
            # ignores Range, and its whole answer is the download.
            for name in ("identical", "truncated", "different", "one-block", "scattered"):
                with self.subTest(pair=name):
                    new = self.pairs[name][1]
                    ours, sent, requests = self.sent_by(server, lambda: self.run_ours(server, name))
                    self.assertTrue(ours["ok"], ours)
                    self.assertEqual(read(ours["output"]), new)
                    self.assertTrue(ours["whole"])
                    self.assertFalse(ours["searched"])
                    self.assertNotIn("Looking for unchanged parts", ours["status"])
                    self.assertEqual((ours["requests"], requests), (1, 2))
                    self.assertEqual(sent, self.control_size[name] + len(new))
                    self.assertEqual(ours["downloaded"], len(new))
        finally:
            server.stop()

    def test_servers_with_limited_ranges(self):
        new = self.pairs["scattered"][1]
        cases = [
            # (server behaviour, client options, expected requests of the download: the first
            # byte, then the ranges)
            (None, [], 1 + 1),                     # all five ranges in one multipart answer
            (None, ["--max-ranges", "2"], 1 + 3),  # batches of two
            ("refuse", [], 1 + 1 + 5),             # 416 for the batch, then one range at a time
            ("first", [], 1 + 5),                  # every answer carries the first range only
        ]
        for limited, options, requests in cases:
            with self.subTest(server=limited or "multipart", options=options):
                server = Server(self.root, limited=limited) if limited else self.server
                try:
                    ours, sent, _ = self.sent_by(server, lambda: self.run_ours(server, "scattered", *options))
                    self.assertTrue(ours["ok"], ours)
                    self.assertEqual(read(ours["output"]), new)
                    self.assertFalse(ours["whole"])
                    self.assertEqual(ours["requests"], requests)
                    self.assertLessEqual(ours["downloaded"], 5 * BLOCK + 1000 * requests)
                    self.assertEqual(sent, self.control_size["scattered"] + ours["downloaded"])
                finally:
                    if limited:
                        server.stop()

    def test_server_file_differs_from_control_file(self):
        # The control file was published before the new file (or the other way round).
        root = tempfile.mkdtemp(dir=self.tmp, prefix="stale.")
        shutil.copy(os.path.join(self.root, "one-block.bin.zsync"), root)
        write(os.path.join(root, "one-block.bin"), self.pairs["one-block"][1] + b"more")
        server = Server(root)
        try:
            ours = self.run_ours(server, "one-block")
        finally:
            server.stop()
        self.assertFalse(ours["ok"], ours)
        self.assertIn("but the update description says %d" % len(self.pairs["one-block"][1]), ours["message"])

    def test_broken_servers_fail_cleanly(self):
        cases = [
            # (server options, words expected in the message)
            (["--corrupt-at", "700001"], "damaged"),
            (["--drop-after", "100", "--fault-only", ".bin"], "failed"),
            (["--status", "/one-block.bin=403"], "HTTP status 403"),
            (["--status", "/one-block.bin=404"], "not found"),
        ]
        for options, words in cases:
            with self.subTest(options=options):
                server = Server(self.root, *options)
                try:
                    ours = self.run_ours(server, "one-block")
                    self.assertFalse(ours["ok"], ours)
                    self.assertIn(words, ours["message"])
                finally:
                    server.stop()


@unittest.skipUnless(os.environ.get("FIXTURE_MAKE_APPIMAGE") and os.environ.get("FIXTURE_RUNTIME_STATIC64"),
                     "the fixture AppImage builder is not configured")
class AppImageUpdate(unittest.TestCase):
    """The library's whole update of a real fixture AppImage, with the delta download."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="zsync-appimage-")
        self.root = os.path.join(self.tmp, "www")
        self.home = os.path.join(self.tmp, "apps")
        os.makedirs(self.root)
        os.makedirs(self.home)

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def make_appimage(self, output, version, update_info):
        subprocess.run([os.environ.get("PYTHON3", sys.executable), os.environ["FIXTURE_MAKE_APPIMAGE"],
                        "--runtime", os.environ["FIXTURE_RUNTIME_STATIC64"], "--output", output,
                        "--name", "Delta Test", "--version", version, "--payload-size", "3000000", "--seed", "7",
                        "--update-info", update_info],
                       check=True, stdout=subprocess.DEVNULL)

    def prepare(self, *server_options):
        server = Server(self.root, *server_options)
        self.addCleanup(server.stop)
        info = "zsync|%sDeltaTest.AppImage.zsync" % server.base
        old = os.path.join(self.home, "DeltaTest.AppImage")
        self.make_appimage(old, "1.0", info)
        new = os.path.join(self.root, "DeltaTest.AppImage")
        self.make_appimage(new, "2.0", info)
        zsyncmake(self.root, "DeltaTest.AppImage")
        os.chmod(old, 0o751)
        return server, old, read(old), read(new)

    def install(self, appimage):
        result = subprocess.run([CLIENT, "install", appimage], env=CLEAN_ENV,
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        return result.returncode, json.loads(result.stdout), result.stderr

    def test_update_reuses_most_of_the_old_version(self):
        server, old, old_bytes, new_bytes = self.prepare()
        code, report, status = self.install(old)
        self.assertEqual(code, 0, (report, status))
        self.assertEqual(read(old), new_bytes)
        self.assertEqual(read(old + ".zs-old"), old_bytes)
        self.assertEqual(os.stat(old).st_mode & 0o7777, 0o751)
        self.assertGreater(report["reused"], len(new_bytes) * 0.8, report)
        self.assertLess(report["downloaded"], len(new_bytes) * 0.2, report)
        self.assertIn("Reused", status)
        self.assertEqual(sorted(os.listdir(self.home)), ["DeltaTest.AppImage", "DeltaTest.AppImage.zs-old"])
        # Debian's client makes the same file out of the same old version.
        workdir = tempfile.mkdtemp(dir=self.tmp)
        subprocess.run(["zsync", "-q", "-i", old + ".zs-old", "-o", os.path.join(workdir, "out"),
                        server.base + "DeltaTest.AppImage.zsync"],
                       cwd=workdir, env=CLEAN_ENV, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.assertEqual(read(os.path.join(workdir, "out")), new_bytes)

    def test_updater_loads_no_gui_or_image_libraries(self):
        # The non-graphical updater stays light: none of these is linked or mapped during an
        # update (which also reads the new version's desktop entry from its squashfs). Not even
        # Qt Core, with ICU behind it: the release descriptions are read without it.
        unwanted = ("libQt5", "libicu", "librsvg", "libcairo", "libpango", "libgdk_pixbuf",
                    "libappimage.", "libboost")
        linked = subprocess.run(["ldd", CLIENT], stdout=subprocess.PIPE, text=True, check=True).stdout
        self.assertIn("libappimageupdate", linked)
        server, old, _, _ = self.prepare()
        code, report, status = self.install(old)
        self.assertEqual(code, 0, (report, status))
        mapped = report["libraries"]
        self.assertTrue(any(name.startswith("libsquashfs") for name in mapped), mapped)
        for name in unwanted:
            self.assertNotIn(name, linked)
            self.assertFalse([library for library in mapped if library.startswith(name)], mapped)

    def test_corrupt_delta_leaves_old_version_alone(self):
        # Corrupt every byte the delta could ask for: the whole-file retry fails as well.
        payload_corruption = []
        for offset in range(0, 4_000_000, 1024):
            payload_corruption += ["--corrupt-at", str(offset)]
        server, old, old_bytes, _ = self.prepare("--fault-only", "DeltaTest.AppImage", *payload_corruption)
        code, report, status = self.install(old)
        self.assertEqual(code, 1, (report, status))
        self.assertIn("damaged", report["message"])
        self.assertEqual(read(old), old_bytes)
        self.assertEqual(os.listdir(self.home), ["DeltaTest.AppImage"])


if __name__ == "__main__":
    unittest.main(verbosity=2)
