#include "download/downloaderfactory.h"
#include "download/deltadownloader.h"
#include "download/wholefiledownloader.h"

namespace appimage {
namespace update {

std::unique_ptr<Downloader> makeDownloader(const Release& release) {
    // zsync delta download; it falls back to the whole file when the server ignores Range.
    if (release.controlFile)
        return std::make_unique<DeltaDownloader>(*release.controlFile);
    return std::make_unique<WholeFileDownloader>(release.fileUrl, release.size);
}

} // namespace update
} // namespace appimage
