"""Broken and byte-swapped variants of real ELF files, made by the tests at test time.

Every variant starts from a real file (a fixture runtime or an AppImage built from one) and
changes exactly what its name says, so that the expected answer can be stated next to it.
"""
import struct

# struct layouts of the ELF header, program header and section header, per class
_LAYOUTS = {
    1: {"ehdr": "16sHHIIIIIHHHHHH", "phdr": "IIIIIIII", "shdr": "IIIIIIIIII"},
    2: {"ehdr": "16sHHIQQQIHHHHHH", "phdr": "IIQQQQQQ", "shdr": "IIQQQQIIQQ"},
}
_EHDR_FIELDS = ("e_ident", "e_type", "e_machine", "e_version", "e_entry", "e_phoff", "e_shoff", "e_flags",
                "e_ehsize", "e_phentsize", "e_phnum", "e_shentsize", "e_shnum", "e_shstrndx")
_SHDR_OFFSET_INDEX = {1: 4, 2: 4}  # sh_offset
_SHDR_SIZE_INDEX = {1: 5, 2: 5}    # sh_size


class Elf:
    """A little-endian ELF file held in memory, with its header decoded."""

    def __init__(self, data):
        self.data = bytearray(data)
        self.elf_class = self.data[4]
        self.layout = _LAYOUTS[self.elf_class]
        fields = struct.unpack_from("<" + self.layout["ehdr"], self.data, 0)
        self.header = dict(zip(_EHDR_FIELDS, fields))

    def write_header(self, data=None, **changes):
        header = dict(self.header, **changes)
        target = self.data if data is None else data
        struct.pack_into("<" + self.layout["ehdr"], target, 0, *(header[name] for name in _EHDR_FIELDS))
        return target

    @property
    def section_table_end(self):
        h = self.header
        return h["e_shoff"] + h["e_shentsize"] * h["e_shnum"]

    def last_section_offset(self):
        h = self.header
        return h["e_shoff"] + h["e_shentsize"] * (h["e_shnum"] - 1)


def _swap_records(data, offset, count, entsize, layout):
    size = struct.calcsize("<" + layout)
    for i in range(count):
        start = offset + i * entsize
        values = struct.unpack_from("<" + layout, data, start)
        struct.pack_into(">" + layout, data, start, *values)
    return size


def big_endian_twin(data):
    """The same file with every field of the ELF header, the program headers and the section
    headers stored big-endian and EI_DATA set to 2."""
    elf = Elf(data)
    out = bytearray(elf.data)
    h = elf.header
    _swap_records(out, h["e_phoff"], h["e_phnum"], h["e_phentsize"], elf.layout["phdr"])
    _swap_records(out, h["e_shoff"], h["e_shnum"], h["e_shentsize"], elf.layout["shdr"])
    values = [h[name] for name in _EHDR_FIELDS]
    ident = bytearray(values[0])
    ident[5] = 2
    values[0] = bytes(ident)
    struct.pack_into(">" + elf.layout["ehdr"], out, 0, *values)
    return bytes(out)


def truncated(data, length):
    return bytes(data[:length])


def with_class(data, elf_class):
    out = bytearray(data)
    out[4] = elf_class
    return bytes(out)


def with_header(data, **changes):
    elf = Elf(data)
    return bytes(elf.write_header(bytearray(elf.data), **changes))


def section_table_past_end(data):
    """e_shoff moved so that the table starts one byte behind the end of the file."""
    return with_header(data, e_shoff=len(data) + 1)


def huge_section_offset(data):
    elf = Elf(data)
    return with_header(data, e_shoff=0xFFFFFFF0 if elf.elf_class == 1 else 0x7FFFFFFFFFFFFFF0)


def without_sections(data):
    return with_header(data, e_shnum=0)


def last_section_behind_table(data, extra):
    """Appends `extra` bytes behind the section header table and makes the last section
    cover them: the ELF part then ends at the end of that section. Returns (data, size)."""
    elf = Elf(data)
    out = bytearray(elf.data[:elf.section_table_end]) + bytearray(b"\x5a" * extra)
    start = elf.last_section_offset()
    layout = "<" + elf.layout["shdr"]
    values = list(struct.unpack_from(layout, out, start))
    values[_SHDR_OFFSET_INDEX[elf.elf_class]] = elf.section_table_end
    values[_SHDR_SIZE_INDEX[elf.elf_class]] = extra
    struct.pack_into(layout, out, start, *values)
    return bytes(out), elf.section_table_end + extra


def with_sizes_beyond_file(data):
    """The last section claims to end far behind the end of the file."""
    elf = Elf(data)
    out = bytearray(elf.data)
    start = elf.last_section_offset()
    layout = "<" + elf.layout["shdr"]
    values = list(struct.unpack_from(layout, out, start))
    values[_SHDR_SIZE_INDEX[elf.elf_class]] = 0x7FFFFFF0
    struct.pack_into(layout, out, start, *values)
    return bytes(out)
