#pragma once

// The downloader an update uses for a release: the delta road when the source offers a
// control file, the whole file otherwise.

#include "download/downloader.h"
#include "sources/release.h"

#include <memory>

namespace appimage {
namespace update {

std::unique_ptr<Downloader> makeDownloader(const Release& release);

} // namespace update
} // namespace appimage
