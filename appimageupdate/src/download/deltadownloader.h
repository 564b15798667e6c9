#pragma once

// The zsync download step: blocks the old AppImage already has are copied from it, only
// the rest is fetched with HTTP Range requests. Servers that ignore Range get the whole
// file downloaded instead.

#include "download/downloader.h"
#include "zsync/controlfile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace appimage {
namespace update {

namespace zsync {
class BlockMatcher;
}
class InOrderSha1;

class DeltaDownloader : public Downloader {
public:
    struct Statistics {
        uint64_t bytesReused = 0;     // taken from local data
        uint64_t bytesDownloaded = 0; // response bodies received, multipart framing included
        unsigned requests = 0;
        bool wholeDownload = false; // the delta was given up for a plain download
        bool searched = false;      // the old file (or partial files) were searched for blocks
    };

    // controlFile describes the new version; its block records are what is looked for locally.
    explicit DeltaDownloader(zsync::ControlFile controlFile);

    DownloadResult download(const DownloadRequest& request) override;

    const Statistics& statistics() const { return _statistics; }
    // How many ranges one request may ask for; servers limit it (Apache: 200).
    void setMaxRangesPerRequest(std::size_t count) { _maxRanges = count ? count : 1; }

private:
    // Whether the server sends parts at all, learnt before the search of the old file: the
    // answer of a server that ignores Range is the whole file, and becomes the download.
    // Returns a result only when the download ended there.
    std::optional<DownloadResult> probeRanges(const DownloadRequest& request, const std::string& url);
    // The three phases of a delta download. The first two return a result only when the
    // download ends there (failed or cancelled).
    std::optional<DownloadResult> seedFromLocalFiles(const DownloadRequest& request, zsync::BlockMatcher& matcher);
    // The new file's SHA-1 is taken from the downloaded pieces as they arrive where it can.
    std::optional<DownloadResult> fetchMissingRanges(const DownloadRequest& request, zsync::BlockMatcher& matcher,
                                                     const std::string& url, InOrderSha1& sha1);
    DownloadResult verify(const DownloadRequest& request, InOrderSha1& sha1);

    DownloadResult downloadWhole(const DownloadRequest& request, const std::string& reason);

    zsync::ControlFile _controlFile;
    Statistics _statistics;
    std::size_t _maxRanges = 64;
};

// "7.0 MB", "512 KB", "12 bytes": sizes for status messages (decimal units).
std::string formatSize(uint64_t bytes);

} // namespace update
} // namespace appimage
