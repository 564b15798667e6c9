#include "io/elfsection.h"
#include "io/unixfile.h"

#include <elf.h>

#include <cstring>
#include <sys/stat.h>
#include <vector>

namespace appimage {
namespace update {

namespace {

struct Reader {
    int fd;
    uint64_t fileSize;
    bool bigEndian;
    bool is64;

    bool read(uint64_t offset, void* out, std::size_t size) const
    {
        if (offset > fileSize || size > fileSize - offset)
            return false;
        return preadRetrying(fd, out, size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size);
    }

    uint64_t value(const unsigned char* p, int bytes) const
    {
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const int index = bigEndian ? i : bytes - 1 - i;
            v = (v << 8) | p[index];
        }
        return v;
    }
};

struct SectionHeader {
    uint32_t name = 0;
    uint64_t offset = 0;
    uint64_t size = 0;
    uint32_t type = 0;
};

bool readSectionHeader(const Reader& reader, uint64_t at, SectionHeader& header)
{
    unsigned char raw[sizeof(Elf64_Shdr)];
    const std::size_t size = reader.is64 ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr);
    if (!reader.read(at, raw, size))
        return false;
    header.name = static_cast<uint32_t>(reader.value(raw, 4));
    header.type = static_cast<uint32_t>(reader.value(raw + 4, 4));
    if (reader.is64) {
        header.offset = reader.value(raw + offsetof(Elf64_Shdr, sh_offset), 8);
        header.size = reader.value(raw + offsetof(Elf64_Shdr, sh_size), 8);
    } else {
        header.offset = reader.value(raw + offsetof(Elf32_Shdr, sh_offset), 4);
        header.size = reader.value(raw + offsetof(Elf32_Shdr, sh_size), 4);
    }
    return true;
}

} // namespace

std::optional<ElfSection> findElfSection(int fd, const std::string& name)
{
    struct stat st {};
    if (fstat(fd, &st) != 0)
        return std::nullopt;
    unsigned char ident[EI_NIDENT];
    Reader reader{fd, static_cast<uint64_t>(st.st_size), false, false};
    if (!reader.read(0, ident, sizeof ident) || std::memcmp(ident, ELFMAG, SELFMAG) != 0)
        return std::nullopt;
    if (ident[EI_CLASS] != ELFCLASS32 && ident[EI_CLASS] != ELFCLASS64)
        return std::nullopt;
    if (ident[EI_DATA] != ELFDATA2LSB && ident[EI_DATA] != ELFDATA2MSB)
        return std::nullopt;
    reader.is64 = ident[EI_CLASS] == ELFCLASS64;
    reader.bigEndian = ident[EI_DATA] == ELFDATA2MSB;

    unsigned char header[sizeof(Elf64_Ehdr)];
    if (!reader.read(0, header, reader.is64 ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr)))
        return std::nullopt;
    uint64_t shoff;
    uint64_t shentsize, shnum, shstrndx;
    if (reader.is64) {
        shoff = reader.value(header + offsetof(Elf64_Ehdr, e_shoff), 8);
        shentsize = reader.value(header + offsetof(Elf64_Ehdr, e_shentsize), 2);
        shnum = reader.value(header + offsetof(Elf64_Ehdr, e_shnum), 2);
        shstrndx = reader.value(header + offsetof(Elf64_Ehdr, e_shstrndx), 2);
    } else {
        shoff = reader.value(header + offsetof(Elf32_Ehdr, e_shoff), 4);
        shentsize = reader.value(header + offsetof(Elf32_Ehdr, e_shentsize), 2);
        shnum = reader.value(header + offsetof(Elf32_Ehdr, e_shnum), 2);
        shstrndx = reader.value(header + offsetof(Elf32_Ehdr, e_shstrndx), 2);
    }
    const uint64_t minimumEntry = reader.is64 ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr);
    if (shoff == 0 || shentsize < minimumEntry || shnum == 0 || shstrndx >= shnum)
        return std::nullopt;

    SectionHeader strings;
    if (!readSectionHeader(reader, shoff + shstrndx * shentsize, strings) || strings.type == SHT_NOBITS)
        return std::nullopt;
    if (strings.offset > reader.fileSize || strings.size > reader.fileSize - strings.offset
        || strings.size > (1u << 20))
        return std::nullopt;
    std::vector<char> names(strings.size + 1, '\0');
    if (!reader.read(strings.offset, names.data(), strings.size))
        return std::nullopt;

    for (uint64_t i = 0; i < shnum; ++i) {
        SectionHeader section;
        if (!readSectionHeader(reader, shoff + i * shentsize, section))
            return std::nullopt;
        if (section.name >= strings.size || name != names.data() + section.name)
            continue;
        if (section.type == SHT_NOBITS || section.offset > reader.fileSize
            || section.size > reader.fileSize - section.offset)
            return std::nullopt;
        return ElfSection{section.offset, section.size};
    }
    return std::nullopt;
}

} // namespace update
} // namespace appimage
