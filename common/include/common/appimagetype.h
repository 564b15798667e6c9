#pragma once

// AppImage type detection as libappimage's appimage_get_type does it, without loading it: an
// ELF file with "AI" and the type byte at offset 8 (the padding of the ELF identification);
// older type-1 AppImages without that magic are ISO 9660 images that are also ELF files,
// known by a volume descriptor's "CD001".

#include "common/appimagemagic.h"
#include "common/elffile.h"
#include "common/fileio.h"

#include <cstdio>
#include <cstring>

#include <sys/types.h>

namespace skiffmate {

namespace detail {

// Where the standard identifier "CD001" of the first three ISO 9660 volume descriptors
// lies: byte 1 of the descriptors at 32768, 34816 and 36864 (sectors 16 to 18).
constexpr off_t ISO_IDENTIFIER_OFFSETS[] = {32769, 34817, 36865};

inline bool hasIsoVolumeDescriptor(int fd) {
    for (const auto offset : ISO_IDENTIFIER_OFFSETS) {
        char identifier[5] = {};
        if (preadExact(fd, identifier, sizeof identifier, offset) &&
            std::memcmp(identifier, "CD001", sizeof identifier) == 0)
            return true;
    }
    return false;
}

} // namespace detail

// 1 or 2, or -1 for a file that is no AppImage. fd is an open regular file; path names it
// in the warning about a type-1 AppImage without its magic bytes, which libappimage prints
// on standard error and which is kept word for word.
inline int appImageType(int fd, const char* path) {
    unsigned char head[sizeof elf::magic] = {};
    if (!preadExact(fd, head, sizeof head, 0) || std::memcmp(head, elf::magic, sizeof head) != 0)
        return -1;

    if (const int type = appImageMagicType(fd))
        return type;

    if (detail::hasIsoVolumeDescriptor(fd)) {
        std::fprintf(stderr, "WARNING: %s seems to be a Type 1 AppImage without magic bytes.\n", path);
        return 1;
    }
    return -1;
}

// The one answer to "is this an AppImage" for every program: a type 1 or 2 by the rules above.
inline bool isAppImageFile(int fd, const char* path) {
    const int type = appImageType(fd, path);
    return type == 1 || type == 2;
}

} // namespace skiffmate
