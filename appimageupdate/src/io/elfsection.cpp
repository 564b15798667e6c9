#include "io/elfsection.h"

#include "common/elffile.h"

namespace appimage {
namespace update {

std::optional<ElfSection> findElfSection(int fd, const std::string& name) {
    const auto file = skiffmate::ElfFile::read(fd);
    // e_shoff 0: the file has no section header table
    if (!file || file->header().sectionHeaderOffset == 0)
        return std::nullopt;
    // a section name table of more than 1 MiB is no real one
    const auto section = file->findSection(name, 1u << 20);
    if (!section || !file->contentsFit(*section))
        return std::nullopt;
    return ElfSection{section->offset, section->size};
}

std::optional<uint64_t> elfAppendedDataOffset(int fd) {
    const auto file = skiffmate::ElfFile::read(fd);
    if (!file)
        return std::nullopt;
    const auto offset = file->appendedDataOffset();
    if (!offset || *offset > file->fileSize())
        return std::nullopt;
    return offset;
}

} // namespace update
} // namespace appimage
