#pragma once

// Files inside an AppImage, read without mounting it and without libappimage: the squashfs
// image behind a type-2 runtime or the ISO 9660 image a type-1 AppImage is. Only the updater's
// own image reader and its decompressors are involved, no GUI or image library, so a window
// can show an AppImage's name and icon at the cost of reading them.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace appimage {
namespace update {

class AppImageFiles {
public:
    // Opens the AppImage (a regular file only, without blocking) and its file system.
    explicit AppImageFiles(const std::string& pathToAppImage);
    ~AppImageFiles();
    AppImageFiles(const AppImageFiles&) = delete;
    AppImageFiles& operator=(const AppImageFiles&) = delete;

    // False when the file is no AppImage of type 1 or 2, or its image cannot be read.
    bool isOpen() const;

    // The name of the first entry at the top whose name ends in suffix (".desktop"), in the
    // order the image stores them; nothing when there is none.
    std::optional<std::string> topFileName(const std::string& suffix);

    // The contents of the file at path inside ("app.desktop", ".DirIcon", "usr/share/x.png"),
    // relative symbolic links followed inside the image; nothing when it does not exist, is
    // no regular file, leads out of the image or is larger than maxSize.
    std::optional<std::string> read(const std::string& path, std::size_t maxSize);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace update
} // namespace appimage
