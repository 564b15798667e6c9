// The module that links libappimage, loaded by the integration library on first need. It
// hands over a table of libappimage's operations; nothing else of it is visible.

#include "libappimagetable_p.h"

#include <appimage/appimage.h>
#include <appimage/core/AppImage.h>

#include <cstdlib>
#include <cstring>
#include <istream>
#include <string>

namespace {

bool readMainDesktopEntry(const char* path, std::size_t limit, char** content, std::size_t* size) {
    // No exception may leave the module: the caller is C-linked.
    try {
        const appimage::core::AppImage appImage(path);
        for (auto file = appImage.files(); file != file.end(); ++file) {
            auto name = *file;
            if (name.rfind("./", 0) == 0)
                name.erase(0, 2);
            if (name.find('/') != std::string::npos || name.size() <= 8 ||
                name.compare(name.size() - 8, 8, ".desktop") != 0)
                continue;

            // Streamed, so that an entry of any size costs no more than the limit.
            auto& in = file.read();
            std::string text;
            char buffer[64 * 1024];
            while (text.size() <= limit && in.read(buffer, sizeof buffer).gcount() > 0)
                text.append(buffer, static_cast<std::size_t>(in.gcount()));

            auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
            if (copy == nullptr)
                return false;
            std::memcpy(copy, text.data(), text.size());
            copy[text.size()] = '\0';
            *content = copy;
            *size = text.size();
            return true;
        }
    } catch (...) {
    }
    return false;
}

const LibAppImageTable TABLE = {
    appimage_register_in_system,
    appimage_registered_desktop_file_path,
    appimage_is_registered_in_system,
    appimage_unregister_in_system,
    appimage_get_md5,
    appimage_list_files,
    appimage_string_list_free,
    appimage_read_file_into_buffer_following_symlinks,
    readMainDesktopEntry,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const LibAppImageTable*
skiffmate_libappimage_functions(unsigned version) {
    return version == SKIFFMATE_LIBAPPIMAGE_TABLE_VERSION ? &TABLE : nullptr;
}
