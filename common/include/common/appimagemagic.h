#pragma once

// The AppImage magic: "AI" and the type byte at offset 8, in the padding of the ELF
// identification, where binfmt_misc matches it.

#include "common/fileio.h"

#include <cstddef>
#include <sys/types.h>

namespace skiffmate {

constexpr off_t APPIMAGE_MAGIC_OFFSET = 8;
constexpr std::size_t APPIMAGE_MAGIC_SIZE = 3;

// 1 or 2 from the magic of the file open at fd; 0 when it carries none.
inline int appImageMagicType(int fd) {
    unsigned char magic[APPIMAGE_MAGIC_SIZE] = {};
    if (!preadExact(fd, magic, sizeof magic, APPIMAGE_MAGIC_OFFSET) || magic[0] != 'A' || magic[1] != 'I')
        return 0;
    return magic[2] == 1 || magic[2] == 2 ? magic[2] : 0;
}

} // namespace skiffmate
