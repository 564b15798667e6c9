#pragma once

// The file system inside an AppImage, read without mounting it: the squashfs image behind a
// type-2 runtime or the ISO 9660 image a type-1 AppImage is. Only what the updater needs
// (a desktop entry at the top), so no GUI or image library is involved.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace appimage {
namespace update {

class ImageFileSystem {
public:
    struct Node {
        enum class Kind { File, Directory, Link, Other };
        Kind kind = Kind::Other;
        uint64_t size = 0;      // of a file (of a directory: what the format needs)
        std::string linkTarget; // of a link
        uint64_t handle = 0;    // where the format finds the node again
    };
    struct Entry {
        std::string name;
        Node node;
    };

    virtual ~ImageFileSystem() = default;
    virtual std::optional<Node> root() = 0;
    // A directory's entries in the order the image stores them.
    virtual std::optional<std::vector<Entry>> list(const Node& directory) = 0;
    // A file's contents; the caller has checked its size.
    virtual std::optional<std::string> read(const Node& file) = 0;

    // The contents of the first entry of the top directory whose name ends in suffix (and
    // is longer than it), relative symbolic links followed inside the image. Nothing when
    // there is none, it is no regular file, it is larger than maxSize or the image is damaged.
    std::optional<std::string> readTopFile(const std::string& suffix, std::size_t maxSize);
    // The name of that entry (readTopFile's choice), or nothing.
    std::optional<std::string> topFileName(const std::string& suffix);
    // The contents of the file at path ("usr/share/app.png", "./" allowed), relative symbolic
    // links followed inside the image. Nothing when it does not exist, is no regular file, is
    // larger than maxSize or the image is damaged.
    std::optional<std::string> readFile(const std::string& path, std::size_t maxSize);

private:
    struct Located {
        Node node;                     // never a link
        std::vector<std::string> path; // where it really is, as names from the top
    };
    std::optional<Located> walk(const std::vector<std::string>& path, int depth);

    // Names looked up so far for one readTopFile(): links whose targets name links again
    // could otherwise multiply the work beyond any bound.
    int _lookupsLeft = 0;
};

// The file system of the AppImage open at fd, by its type: the ISO 9660 image of type 1, the
// squashfs image behind the runtime of type 2; nothing for anything else or a damaged image.
std::unique_ptr<ImageFileSystem> openAppImageFileSystem(int fd);

// The squashfs image at imageOffset in fd, or nothing when there is none or it cannot be read.
std::unique_ptr<ImageFileSystem> openSquashfsImage(int fd, uint64_t imageOffset);
// The ISO 9660 image (with Rock Ridge names and links) that fd holds from its start.
std::unique_ptr<ImageFileSystem> openIso9660Image(int fd);

} // namespace update
} // namespace appimage
