#pragma once

// The plain download step: the new file fetched whole from the control file's "URL".

#include "downloader.h"

namespace appimage {
namespace update {

class WholeFileDownloader : public Downloader {
public:
    DownloadResult download(const DownloadRequest& request) override;
};

} // namespace update
} // namespace appimage
