// Loading the squashfs module on the first type-2 image (squashfsimage_p.h).

#include "image/squashfsimage_p.h"

#include "common/loadablemodule.h"

#include <string>

namespace appimage {
namespace update {

std::unique_ptr<ImageFileSystem> openSquashfsImage(int fd, uint64_t imageOffset) {
    // Loaded once, by the first caller; the others wait for it (a function-local static).
    // An image that cannot be read without it counts as unreadable, as a damaged one does.
    static const SquashfsTable* const table = [] {
        std::string error;
        return skiffmate::loadModuleTable<SquashfsTable>(reinterpret_cast<const void*>(&openSquashfsImage),
                                                         SKIFFMATE_SQUASHFS_IMAGE_MODULE,
                                                         SKIFFMATE_SQUASHFS_IMAGE_ENTRY, SQUASHFS_TABLE_VERSION, error);
    }();
    return table != nullptr ? table->open(fd, imageOffset) : nullptr;
}

} // namespace update
} // namespace appimage
