// AppImage type detection: an ELF file with "AI" and the type byte at offset 8 (the
// padding of the ELF identification); older type-1 AppImages without that magic are ISO
// 9660 images that are also ELF files, known by a volume descriptor's "CD001".

#include "appimagetype_p.h"

#include "common/appimagemagic.h"
#include "common/elffile.h"
#include "common/fileio.h"

#include <cstdio>
#include <cstring>

namespace {

// Where the standard identifier "CD001" of the first three ISO 9660 volume descriptors
// lies: byte 1 of the descriptors at 32768, 34816 and 36864 (sectors 16 to 18).
constexpr off_t ISO_IDENTIFIER_OFFSETS[] = {32769, 34817, 36865};

bool hasIsoVolumeDescriptor(int fd) {
    for (const auto offset : ISO_IDENTIFIER_OFFSETS) {
        char identifier[5] = {};
        if (skiffmate::preadExact(fd, identifier, sizeof identifier, offset) &&
            std::memcmp(identifier, "CD001", sizeof identifier) == 0)
            return true;
    }
    return false;
}

} // namespace

int appImageType(int fd, const char* path) {
    unsigned char head[sizeof skiffmate::elf::magic] = {};
    if (!skiffmate::preadExact(fd, head, sizeof head, 0) || std::memcmp(head, skiffmate::elf::magic, sizeof head) != 0)
        return -1;

    if (const int type = skiffmate::appImageMagicType(fd))
        return type;

    if (hasIsoVolumeDescriptor(fd)) {
        std::fprintf(stderr, "WARNING: %s seems to be a Type 1 AppImage without magic bytes.\n", path);
        return 1;
    }
    return -1;
}
