#pragma once

// The plain download step: the new file fetched whole from the control file's "URL".

#include "download/downloader.h"

#include <cstdint>
#include <string>

namespace appimage {
namespace update {

class WholeFileDownloader : public Downloader {
public:
    // url: the control file's "URL", possibly relative to its own address; empty when the
    // description offers only a compressed copy. length: the new file's size in bytes.
    WholeFileDownloader(std::string url, uint64_t length);

    DownloadResult download(const DownloadRequest& request) override;

private:
    std::string _url;
    uint64_t _length;
};

} // namespace update
} // namespace appimage
