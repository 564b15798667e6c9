#pragma once

// Opening a squashfs image, as the module that links libsquashfs and its four decompressors
// hands it over. The updater loads the module on the first type-2 AppImage it looks into
// (squashfsimage.cpp), so that programs and commands that look into none never map them.

#include "image/imagefilesystem.h"

namespace appimage {
namespace update {

// Raised with every change of the table, so that a module of another build is refused.
constexpr unsigned SQUASHFS_TABLE_VERSION = 1;

// The entry point the module exports: the table when version is the module's own, else null.
#define SKIFFMATE_SQUASHFS_IMAGE_ENTRY "skiffmate_squashfs_image"

struct SquashfsTable {
    // See openSquashfsImage.
    std::unique_ptr<ImageFileSystem> (*open)(int fd, uint64_t imageOffset);
};

} // namespace update
} // namespace appimage
