#include "elfsections_p.h"
#include "readonlyfile_p.h"

#include <cstring>
#include <vector>

#include <elf.h>

namespace {

bool fitsInside(quint64 offset, quint64 length, quint64 fileSize) {
    return offset <= fileSize && length <= fileSize - offset;
}

// ELF32 and ELF64 differ only in field widths; Ehdr/Shdr pick them.
template <typename Ehdr, typename Shdr>
bool sectionTableIsSound(const ReadOnlyFile& file, quint64 fileSize) {
    Ehdr header{};
    if (!file.readAt(&header, sizeof header, 0))
        return false;
    // Only the host's byte order: the AppImage runtimes this serves are little-endian x86.
    if (header.e_ident[EI_DATA] != ELFDATA2LSB)
        return false;
    if (header.e_shnum == 0 || header.e_shentsize != sizeof(Shdr) || header.e_shstrndx >= header.e_shnum)
        return false;
    if (!fitsInside(header.e_shoff, quint64(header.e_shnum) * sizeof(Shdr), fileSize))
        return false;

    std::vector<Shdr> sections(header.e_shnum);
    if (!file.readAt(sections.data(), sections.size() * sizeof(Shdr), static_cast<off_t>(header.e_shoff)))
        return false;

    const auto& names = sections[header.e_shstrndx];
    if (names.sh_size == 0 || !fitsInside(names.sh_offset, names.sh_size, fileSize))
        return false;
    std::vector<char> nameTable(names.sh_size);
    if (!file.readAt(nameTable.data(), nameTable.size(), static_cast<off_t>(names.sh_offset)))
        return false;

    for (const auto& section : sections) {
        if (section.sh_name >= nameTable.size())
            return false;
        if (std::memchr(nameTable.data() + section.sh_name, '\0', nameTable.size() - section.sh_name) == nullptr)
            return false;
    }
    return true;
}

} // namespace

bool elfSectionTableIsSound(const QByteArray& path) {
    const ReadOnlyFile file(path.constData());
    if (!file.valid())
        return false;
    const auto size = file.size();

    unsigned char ident[EI_NIDENT] = {};
    if (size < EI_NIDENT || !file.readAt(ident, sizeof ident, 0) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return false;

    switch (ident[EI_CLASS]) {
        case ELFCLASS64:
            return sectionTableIsSound<Elf64_Ehdr, Elf64_Shdr>(file, quint64(size));
        case ELFCLASS32:
            return sectionTableIsSound<Elf32_Ehdr, Elf32_Shdr>(file, quint64(size));
        default:
            return false;
    }
}
