#pragma once

// The downloader an update uses for the new version that a control file describes.

#include "download/downloader.h"
#include "zsync/controlfile.h"

#include <memory>

namespace appimage {
namespace update {

std::unique_ptr<Downloader> makeDownloader(const zsync::ControlFile& controlFile);

} // namespace update
} // namespace appimage
