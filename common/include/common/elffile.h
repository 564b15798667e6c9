#pragma once

// Bounds-checked reading of an ELF file's header, section headers and program headers, for
// both classes (32 and 64 bit) and both byte orders. Field places follow the ELF gABI; they
// are spelled out here rather than taken from <elf.h>, so that no header of that name on an
// include path can change them. Every offset read from the file is checked against its size
// before it is used.

#include "common/fileio.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include <sys/stat.h>
#include <sys/types.h>

namespace skiffmate {

namespace elf {
constexpr unsigned char magic[4] = {0x7f, 'E', 'L', 'F'};
constexpr std::size_t identSize = 16;
constexpr int identClass = 4;
constexpr int identData = 5;
constexpr unsigned char class32 = 1;
constexpr unsigned char class64 = 2;
constexpr unsigned char dataLittleEndian = 1;
constexpr unsigned char dataBigEndian = 2;
constexpr std::uint32_t sectionTypeNoBits = 8;      // SHT_NOBITS: occupies no space in the file
constexpr std::uint32_t programTypeInterpreter = 3; // PT_INTERP
} // namespace elf

struct ElfHeader {
    bool is64 = false;
    bool bigEndian = false;
    std::uint16_t type = 0;
    std::uint16_t machine = 0;
    std::uint64_t programHeaderOffset = 0; // e_phoff
    std::uint64_t sectionHeaderOffset = 0; // e_shoff
    std::uint16_t programHeaderEntrySize = 0;
    std::uint16_t programHeaderCount = 0;
    std::uint16_t sectionHeaderEntrySize = 0;
    std::uint16_t sectionHeaderCount = 0;
    std::uint16_t sectionNamesIndex = 0; // e_shstrndx
};

struct ElfSectionHeader {
    std::uint32_t name = 0; // offset into the section name table
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

struct ElfProgramHeader {
    std::uint32_t type = 0;
    std::uint64_t offset = 0;
    std::uint64_t fileSize = 0;
};

class ElfFile {
public:
    // The ELF file open at fd, or nothing when it does not start with an ELF header of
    // class 32 or 64 in either byte order. The descriptor stays the caller's.
    static std::optional<ElfFile> read(int fd) {
        struct stat status {};
        if (::fstat(fd, &status) != 0 || status.st_size < 0)
            return std::nullopt;
        ElfFile file(fd, static_cast<std::uint64_t>(status.st_size));
        // the identification and the header of either class in one read: 64 bytes hold the
        // larger one, and a shorter file can hold at most a 32-bit header
        unsigned char raw[64] = {};
        const std::uint64_t available = std::min<std::uint64_t>(sizeof raw, file._fileSize);
        if (available < elf::identSize || !file.readAt(0, raw, available) ||
            std::memcmp(raw, elf::magic, sizeof elf::magic) != 0)
            return std::nullopt;
        const auto elfClass = raw[elf::identClass];
        const auto data = raw[elf::identData];
        if ((elfClass != elf::class32 && elfClass != elf::class64) ||
            (data != elf::dataLittleEndian && data != elf::dataBigEndian))
            return std::nullopt;

        auto& h = file._header;
        h.is64 = elfClass == elf::class64;
        h.bigEndian = data == elf::dataBigEndian;
        if (available < (h.is64 ? 64u : 52u))
            return std::nullopt;
        h.type = static_cast<std::uint16_t>(file.value(raw + 16, 2));
        h.machine = static_cast<std::uint16_t>(file.value(raw + 18, 2));
        h.programHeaderOffset = file.word(raw, 32, 28);
        h.sectionHeaderOffset = file.word(raw, 40, 32);
        const unsigned char* sizes = raw + (h.is64 ? 54 : 42);
        h.programHeaderEntrySize = static_cast<std::uint16_t>(file.value(sizes, 2));
        h.programHeaderCount = static_cast<std::uint16_t>(file.value(sizes + 2, 2));
        h.sectionHeaderEntrySize = static_cast<std::uint16_t>(file.value(sizes + 4, 2));
        h.sectionHeaderCount = static_cast<std::uint16_t>(file.value(sizes + 6, 2));
        h.sectionNamesIndex = static_cast<std::uint16_t>(file.value(sizes + 8, 2));
        return file;
    }

    const ElfHeader& header() const { return _header; }
    std::uint64_t fileSize() const { return _fileSize; }

    // Bytes of one section header or program header record of this class.
    std::uint64_t sectionHeaderSize() const { return _header.is64 ? 64 : 40; }
    std::uint64_t programHeaderSize() const { return _header.is64 ? 56 : 32; }

    // True when length bytes at offset lie inside the file.
    bool fits(std::uint64_t offset, std::uint64_t length) const {
        return offset <= _fileSize && length <= _fileSize - offset;
    }

    // True when count entries of entrySize bytes at offset lie inside the file and each
    // entry holds a record of recordSize bytes. The product of a 16-bit count and a
    // 16-bit size cannot wrap in 64 bits.
    bool tableFits(std::uint64_t offset, std::uint64_t entrySize, std::uint64_t count, std::uint64_t recordSize) const {
        return entrySize >= recordSize && fits(offset, entrySize * count);
    }

    // A section header table with at least one entry, inside the file.
    bool sectionTableFits() const {
        return _header.sectionHeaderCount > 0 && tableFits(_header.sectionHeaderOffset, _header.sectionHeaderEntrySize,
                                                           _header.sectionHeaderCount, sectionHeaderSize());
    }
    // A program header table inside the file; an empty one fits.
    bool programTableFits() const {
        return tableFits(_header.programHeaderOffset, _header.programHeaderEntrySize, _header.programHeaderCount,
                         programHeaderSize());
    }

    // Where the section header table ends: e_shoff plus its entries.
    std::uint64_t sectionTableEnd() const {
        return _header.sectionHeaderOffset + std::uint64_t{_header.sectionHeaderEntrySize} * _header.sectionHeaderCount;
    }

    // Where data appended to the ELF file begins (an AppImage's file system image): behind the
    // section header table or the last section's contents, whichever ends later. Nothing without
    // a section header table inside the file, or when the last section's end wraps or lies
    // beyond what off_t holds. The offset may lie past the end of the file: callers decide.
    std::optional<std::uint64_t> appendedDataOffset() const {
        const auto last = sectionTableFits() ? section(_header.sectionHeaderCount - 1u) : std::nullopt;
        if (!last)
            return std::nullopt;
        const std::uint64_t lastEnd = last->offset + last->size;
        if (lastEnd < last->offset || lastEnd > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
            return std::nullopt;
        return std::max(sectionTableEnd(), lastEnd);
    }

    // Section header index, or nothing when the index or the table lies outside.
    std::optional<ElfSectionHeader> section(std::uint64_t index) const {
        return record(index, _header.sectionHeaderCount, sectionTableFits(), _header.sectionHeaderOffset,
                      _header.sectionHeaderEntrySize, sectionHeaderSize(), &ElfFile::sectionHeaderAt);
    }

    // Program header index, or nothing when the index or the table lies outside.
    std::optional<ElfProgramHeader> programHeader(std::uint64_t index) const {
        return record(index, _header.programHeaderCount, programTableFits(), _header.programHeaderOffset,
                      _header.programHeaderEntrySize, programHeaderSize(), &ElfFile::programHeaderAt);
    }

    // Every program header, the table read in one go; nothing when it lies outside.
    std::optional<std::vector<ElfProgramHeader>> programHeaders() const {
        if (!programTableFits())
            return std::nullopt;
        const std::uint64_t entrySize = _header.programHeaderEntrySize;
        const std::uint64_t count = _header.programHeaderCount;
        // Of the last entry only its record is read: it may end where the file ends.
        std::vector<unsigned char> raw(
            count == 0 ? 0 : static_cast<std::size_t>((count - 1) * entrySize + programHeaderSize()));
        if (!raw.empty() && !readAt(_header.programHeaderOffset, raw.data(), raw.size()))
            return std::nullopt;
        std::vector<ElfProgramHeader> headers;
        headers.reserve(static_cast<std::size_t>(count));
        for (std::uint64_t i = 0; i < count; ++i)
            headers.push_back(programHeaderAt(raw.data() + i * entrySize));
        return headers;
    }

    // True when the section's contents lie inside the file (a SHT_NOBITS section has none).
    bool contentsFit(const ElfSectionHeader& section) const {
        return section.type != elf::sectionTypeNoBits && fits(section.offset, section.size);
    }

    // The section's contents, or nothing when they do not lie inside the file or exceed
    // maxSize bytes.
    std::optional<std::vector<char>> contents(const ElfSectionHeader& section, std::uint64_t maxSize) const {
        if (!contentsFit(section) || section.size > maxSize)
            return std::nullopt;
        std::vector<char> bytes(static_cast<std::size_t>(section.size));
        if (!readAt(section.offset, bytes.data(), bytes.size()))
            return std::nullopt;
        return bytes;
    }

    // The section name string table (e_shstrndx), up to maxSize bytes.
    std::optional<std::vector<char>> sectionNames(std::uint64_t maxSize) const {
        const auto names = section(_header.sectionNamesIndex);
        if (!names)
            return std::nullopt;
        return contents(*names, maxSize);
    }

    // The name that starts at offset in a string table, or nothing when it starts outside
    // the table or is not terminated inside it.
    static std::optional<std::string_view> nameAt(const std::vector<char>& table, std::uint64_t offset) {
        if (offset >= table.size())
            return std::nullopt;
        const char* start = table.data() + offset;
        const auto* end = static_cast<const char*>(std::memchr(start, '\0', table.size() - offset));
        if (end == nullptr)
            return std::nullopt;
        return std::string_view(start, static_cast<std::size_t>(end - start));
    }

    // The first section of that name, whose contents may still lie outside the file (see
    // contentsFit); nothing when there is none or the tables are unsound.
    std::optional<ElfSectionHeader> findSection(std::string_view name, std::uint64_t maxNamesSize = 1u << 20) const {
        const auto names = sectionNames(maxNamesSize);
        if (!names || !sectionTableFits())
            return std::nullopt;
        // The table is read in pieces of up to 64 KiB: one read for any real runtime's, and a
        // forged entry count never sizes a buffer. Of the last entry of a piece only its record
        // is read, as it may end where the file ends.
        const std::uint64_t entrySize = _header.sectionHeaderEntrySize;
        const std::uint64_t count = _header.sectionHeaderCount;
        const std::uint64_t perPiece = std::max<std::uint64_t>(1, (std::uint64_t{64} << 10) / entrySize);
        std::vector<unsigned char> raw;
        for (std::uint64_t first = 0; first < count; first += perPiece) {
            const auto entries = std::min(perPiece, count - first);
            raw.resize(static_cast<std::size_t>((entries - 1) * entrySize + sectionHeaderSize()));
            if (!readAt(_header.sectionHeaderOffset + first * entrySize, raw.data(), raw.size()))
                return std::nullopt;
            for (std::uint64_t i = 0; i < entries; ++i) {
                const auto candidate = sectionHeaderAt(raw.data() + i * entrySize);
                if (nameAt(*names, candidate.name) == name)
                    return candidate;
            }
        }
        return std::nullopt;
    }

private:
    ElfFile(int fd, std::uint64_t fileSize) : _fd(fd), _fileSize(fileSize) {}

    bool readAt(std::uint64_t offset, void* out, std::uint64_t size) const {
        return fits(offset, size) && preadExact(_fd, out, static_cast<std::size_t>(size), static_cast<off_t>(offset));
    }

    ElfSectionHeader sectionHeaderAt(const unsigned char* raw) const {
        ElfSectionHeader section;
        section.name = static_cast<std::uint32_t>(value(raw, 4));
        section.type = static_cast<std::uint32_t>(value(raw + 4, 4));
        section.offset = word(raw, 24, 16);
        section.size = word(raw, 32, 20);
        return section;
    }

    ElfProgramHeader programHeaderAt(const unsigned char* raw) const {
        ElfProgramHeader program;
        program.type = static_cast<std::uint32_t>(value(raw, 4));
        program.offset = word(raw, 8, 4);
        program.fileSize = word(raw, 32, 16);
        return program;
    }

    // Record index of a table of count records of entrySize bytes from offset, its first
    // recordSize bytes parsed; nothing when the index or the table lies outside.
    template <typename Record>
    std::optional<Record> record(std::uint64_t index, std::uint16_t count, bool tableFits, std::uint64_t offset,
                                 std::uint16_t entrySize, std::uint64_t recordSize,
                                 Record (ElfFile::*parse)(const unsigned char*) const) const {
        unsigned char raw[64] = {};
        if (index >= count || !tableFits || !readAt(offset + index * entrySize, raw, recordSize))
            return std::nullopt;
        return (this->*parse)(raw);
    }

    // An address-sized field (Elf64_Off, Elf32_Word, ...): 8 bytes at offset64 in a 64-bit
    // file, 4 bytes at offset32 in a 32-bit one.
    std::uint64_t word(const unsigned char* raw, int offset64, int offset32) const {
        return _header.is64 ? value(raw + offset64, 8) : value(raw + offset32, 4);
    }

    // A field of bytes width in the file's byte order.
    std::uint64_t value(const unsigned char* p, int bytes) const {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i)
            v = (v << 8) | p[_header.bigEndian ? i : bytes - 1 - i];
        return v;
    }

    int _fd;
    std::uint64_t _fileSize;
    ElfHeader _header;
};

} // namespace skiffmate
