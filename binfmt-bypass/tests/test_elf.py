"""ELF inspection on real runtimes, AppImages built from them and broken variants of both."""
import os
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import binfmt_testing as bt  # noqa: E402
import elf_variants as ev  # noqa: E402

ELF_PROBE = bt.required_env("BINFMT_ELF_PROBE")
STATIC_PIE = bt.required_env("BINFMT_STATIC_PIE_FIXTURE")

LIB = "[skiffmate-binfmt-bypass/lib] ERROR: "


def ask(question, path):
    done = subprocess.run([ELF_PROBE, question, path], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          text=True, check=True, timeout=60)
    return done.stdout.strip(), done.stderr


class ElfInspection(bt.TempDirTestCase):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.runtimes = {v: bt.read_file(bt.runtime_path(v)) for v in bt.RUNTIME_VARIANTS}
        cls.appimages = {v: bt.make_appimage(v, cls.tmp, v + ".AppImage") for v in bt.RUNTIME_VARIANTS}

    def variant_file(self, name, data):
        return bt.write_file(os.path.join(self.new_dir(), name), data, 0o644)

    def test_real_files(self):
        # (file, is 32-bit, statically linked, ELF size); a fixture runtime ends with its
        # section header table, and an AppImage's squashfs starts right behind the runtime
        cases = []
        for variant in bt.RUNTIME_VARIANTS:
            is32 = "1" if variant.endswith("32") else "0"
            static = "1" if variant.startswith("static") else "0"
            size = str(len(self.runtimes[variant]))
            cases.append((bt.runtime_path(variant), is32, static, size))
            cases.append((self.appimages[variant], is32, static, size))
        # static-pie: PT_DYNAMIC without PT_INTERP; no dynamic loader would read LD_PRELOAD
        cases.append((STATIC_PIE, "0", "1", str(os.path.getsize(STATIC_PIE))))
        # a dynamically linked program of the system
        cases.append((sys.executable, "0", "0", None))
        for path, is32, static, size in cases:
            with self.subTest(path=path):
                self.assertEqual(ask("is32", path), (is32, ""))
                self.assertEqual(ask("static", path), (static, ""))
                if size is not None:
                    self.assertEqual(ask("size", path), (size, ""))

    def test_big_endian_twins_give_the_same_answers(self):
        for variant in bt.RUNTIME_VARIANTS:
            with self.subTest(variant=variant):
                twin = self.variant_file("twin", ev.big_endian_twin(self.runtimes[variant]))
                self.assertEqual(bt.read_file(twin)[5], 2)
                self.assertEqual(ask("size", twin), (str(len(self.runtimes[variant])), ""))
                self.assertEqual(ask("static", twin), ("1" if variant.startswith("static") else "0", ""))
                self.assertEqual(ask("is32", twin), ("1" if variant.endswith("32") else "0", ""))

    def test_last_section_ending_behind_the_section_header_table(self):
        for variant in ("dyn64", "static32"):
            for twin in (False, True):
                with self.subTest(variant=variant, big_endian=twin):
                    data, expected = ev.last_section_behind_table(self.runtimes[variant], 4099)
                    if twin:
                        data = ev.big_endian_twin(data)
                    path = self.variant_file("longer", data)
                    self.assertEqual(ask("size", path), (str(expected), ""))

    def test_broken_files(self):
        size_errors = {
            "section header": LIB + "failed to read ELF section header\n",
            "header": LIB + "failed to read ELF header\n",
        }
        # (name, how the file is made from a 64-bit and a 32-bit runtime, size answer, its line)
        cases = [
            ("table past the end", ev.section_table_past_end, "-1", size_errors["section header"]),
            ("huge e_shoff", ev.huge_section_offset, "-1", size_errors["section header"]),
            ("e_shnum 0", ev.without_sections, "-1", size_errors["section header"]),
            ("e_shentsize 0", lambda d: ev.with_header(d, e_shentsize=0), "-1", size_errors["section header"]),
            ("30 bytes", lambda d: ev.truncated(d, 30), "-1", size_errors["header"]),
        ]
        for variant in ("dyn64", "dyn32"):
            for name, make, answer, line in cases:
                for twin in (False, True):
                    if twin and name == "30 bytes":
                        continue
                    with self.subTest(variant=variant, case=name, big_endian=twin):
                        data = make(ev.big_endian_twin(self.runtimes[variant]) if twin else self.runtimes[variant])
                        path = self.variant_file("broken", data)
                        self.assertEqual(ask("size", path), (answer, line))

    def test_last_section_claiming_more_than_the_file(self):
        # the size is reported as the headers say; the runner refuses to copy what is not there
        data = ev.with_sizes_beyond_file(self.runtimes["dyn64"])
        path = self.variant_file("claims", data)
        size, err = ask("size", path)
        self.assertGreater(int(size), len(data))
        self.assertEqual(err, "")

    def test_class_bytes_other_than_32_and_64_bit_throw(self):
        for elf_class in (0, 3):
            for question in ("is32", "static", "size"):
                with self.subTest(elf_class=elf_class, question=question):
                    path = self.variant_file("class", ev.with_class(self.runtimes["dyn64"], elf_class))
                    self.assertEqual(ask(question, path),
                                     ("logic_error: ELF binary is neither 32-bit nor 64-bit", ""))

    def test_short_and_missing_files(self):
        missing = os.path.join(self.tmp, "does-not-exist")
        short = self.variant_file("short", self.runtimes["dyn64"][:10])
        fifo = os.path.join(self.tmp, "fifo")
        if not os.path.exists(fifo):
            os.mkfifo(fifo)
        cases = [
            ("is32", missing, "0", LIB + "could not open file: %s\n" % missing),
            ("static", missing, "0", LIB + "could not open file: %s\n" % missing),
            ("size", missing, "-1", LIB + "could not open file\n"),
            ("is32", short, "0", LIB + "failed to read e_ident from ELF file\n"),
            ("static", short, "0", LIB + "failed to read e_ident from ELF file\n" + LIB + "failed to read ELF header\n"),
            ("size", short, "-1", LIB + "failed to read e_ident from ELF file\n" + LIB + "failed to read ELF header\n"),
            # opened without blocking and read like a file that has nothing to give
            ("is32", fifo, "0", LIB + "failed to read e_ident from ELF file\n"),
            ("size", fifo, "-1", LIB + "failed to read e_ident from ELF file\n" + LIB + "failed to read ELF header\n"),
        ]
        for question, path, answer, lines in cases:
            with self.subTest(question=question, path=path):
                self.assertEqual(ask(question, path), (answer, lines))

    def test_program_headers_outside_the_file(self):
        data = ev.with_header(self.runtimes["dyn64"], e_phoff=len(self.runtimes["dyn64"]) - 8)
        path = self.variant_file("phdrs", data)
        self.assertEqual(ask("static", path), ("0", LIB + "failed to read ELF program headers\n"))


if __name__ == "__main__":
    unittest.main()
