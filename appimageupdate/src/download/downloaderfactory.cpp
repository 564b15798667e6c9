#include "download/downloaderfactory.h"
#include "download/deltadownloader.h"

namespace appimage {
namespace update {

std::unique_ptr<Downloader> makeDownloader(const zsync::ControlFile& controlFile) {
    // zsync delta download; it falls back to the whole file when the server ignores Range.
    return std::make_unique<DeltaDownloader>(controlFile);
}

} // namespace update
} // namespace appimage
