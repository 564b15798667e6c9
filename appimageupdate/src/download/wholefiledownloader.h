#pragma once

// The plain download step: the new file fetched whole from the control file's "URL".

#include "download/downloader.h"

#include <cstdint>
#include <string>

namespace appimage {
namespace update {

constexpr uint64_t MAX_UNSTATED_LENGTH = uint64_t(16) << 30;

class WholeFileDownloader : public Downloader {
public:
    // url: the control file's "URL", possibly relative to its own address; empty when the
    // description offers only a compressed copy. length: the new file's size in bytes, 0
    // when the source does not state it (then at most MAX_UNSTATED_LENGTH is accepted).
    WholeFileDownloader(std::string url, uint64_t length);

    DownloadResult download(const DownloadRequest& request) override;

private:
    std::string _url;
    uint64_t _length;
};

} // namespace update
} // namespace appimage
