#include "downloader.h"
#include "zsync/deltadownloader.h"

namespace appimage {
namespace update {

std::unique_ptr<Downloader> makeDownloader()
{
    // zsync delta download; it falls back to the whole file when the server ignores Range.
    return std::make_unique<zsync::DeltaDownloader>();
}

} // namespace update
} // namespace appimage
