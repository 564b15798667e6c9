#pragma once

// The zsync download step: blocks the old AppImage already has are copied from it, only
// the rest is fetched with HTTP Range requests. Servers that ignore Range get the whole
// file downloaded instead.

#include "downloader.h"

#include <cstddef>
#include <cstdint>

namespace appimage {
namespace update {
namespace zsync {

class DeltaDownloader : public Downloader {
public:
    struct Statistics {
        uint64_t bytesReused = 0;     // taken from local data
        uint64_t bytesDownloaded = 0; // response bodies received, multipart framing included
        unsigned requests = 0;
        bool wholeDownload = false;   // the delta was given up for a plain download
    };

    DownloadResult download(const DownloadRequest& request) override;

    const Statistics& statistics() const { return _statistics; }
    // How many ranges one request may ask for; servers limit it (Apache: 200).
    void setMaxRangesPerRequest(std::size_t count) { _maxRanges = count ? count : 1; }

private:
    DownloadResult downloadWhole(const DownloadRequest& request, const std::string& reason);

    Statistics _statistics;
    std::size_t _maxRanges = 64;
};

// "7.0 MB", "512 KB", "12 bytes": sizes for status messages (decimal units).
std::string formatSize(uint64_t bytes);

} // namespace zsync
} // namespace update
} // namespace appimage
