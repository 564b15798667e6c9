#pragma once

// The download step of an update: produce the new version in an output file. A downloader
// is made for one new version (downloaderfactory.h) and knows what to fetch; the request says
// where to put it and what is already here. The caller creates the output file, verifies
// length and SHA-1 afterwards and puts the file in place; a downloader only fills the output
// descriptor (and may tell the SHA-1 of what it wrote).

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace appimage {
namespace update {

// bytesDone of bytesTotal (bytesTotal is the new file's length).
using ProgressCallback = std::function<void(uint64_t bytesDone, uint64_t bytesTotal)>;
// One line of status text for the user.
using StatusCallback = std::function<void(const std::string& message)>;

struct DownloadRequest {
    std::string controlFileUrl;                // the control file's own URL: base of a relative "URL"
    std::string oldFilePath;                   // the AppImage being updated (readable, not to be modified)
    std::string outputPath;                    // where outputFd lives, for messages
    int outputFd = -1;                         // empty, open for reading and writing, owned by the caller
    ProgressCallback onProgress;               // optional
    StatusCallback onStatus;                   // optional
    const std::atomic<bool>* cancel = nullptr; // optional; true stops promptly
};

struct DownloadResult {
    enum class Status { Succeeded, Failed, Cancelled };
    Status status = Status::Failed;
    std::string message; // a sentence a user understands when Failed
    // For Succeeded: the SHA-1 (lowercase hex) of what the downloader wrote, when it
    // computed one on the way; the caller then need not read the file again.
    std::string sha1;
};

class Downloader {
public:
    virtual ~Downloader() = default;
    // Writes the whole new file to request.outputFd.
    virtual DownloadResult download(const DownloadRequest& request) = 0;
};

} // namespace update
} // namespace appimage
