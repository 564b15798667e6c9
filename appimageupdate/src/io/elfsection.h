#pragma once

// Finding a named section in an ELF file (32 or 64 bit, either byte order), by reading
// the section header table and the section name string table (ELF gABI).

#include <cstdint>
#include <optional>
#include <string>

namespace appimage {
namespace update {

struct ElfSection {
    uint64_t offset = 0; // file offset of the contents
    uint64_t size = 0;
};

// The section's place in the file, or nothing when the file is no ELF file, has no such
// section, or its tables point outside the file.
std::optional<ElfSection> findElfSection(int fd, const std::string& name);

// Where data appended to an ELF file starts (the file system image of a type-2 AppImage):
// the end of the section header table or of the last section's contents, whichever lies
// further. Nothing when the file is no ELF file or that place lies outside it.
std::optional<uint64_t> elfAppendedDataOffset(int fd);

} // namespace update
} // namespace appimage
