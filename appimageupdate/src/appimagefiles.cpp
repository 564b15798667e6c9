/*
 * Opens the AppImage once, on construction, and answers queries through the image reader built on
 * that descriptor. When the file cannot be opened or its image cannot be read, the reader stays
 * null and the queries return nothing.
 */
#include "appimage/update/appimagefiles.h"

#include "image/imagefilesystem.h"
#include "io/unixfile.h"

namespace appimage {
namespace update {

struct AppImageFiles::Private {
    // Declared before the reader so that it is destroyed after it: the reader was given this
    // descriptor's number.
    FileDescriptor fd;
    std::unique_ptr<ImageFileSystem> fileSystem;
};

AppImageFiles::AppImageFiles(const std::string& pathToAppImage) : d(std::make_unique<Private>()) {
    d->fd = openRegularFile(pathToAppImage);
    if (d->fd.valid())
        d->fileSystem = openAppImageFileSystem(d->fd.get());
}

AppImageFiles::~AppImageFiles() = default;

bool AppImageFiles::isOpen() const {
    return d->fileSystem != nullptr;
}

std::optional<std::string> AppImageFiles::topFileName(const std::string& suffix) {
    return d->fileSystem ? d->fileSystem->topFileName(suffix) : std::nullopt;
}

std::optional<std::string> AppImageFiles::read(const std::string& path, std::size_t maxSize) {
    return d->fileSystem ? d->fileSystem->readFile(path, maxSize) : std::nullopt;
}

} // namespace update
} // namespace appimage
