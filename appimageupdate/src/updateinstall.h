#pragma once

// The update itself: download the new version next to the old one, verify it, and put it
// in place with a rename, so the AppImage is either the old or the verified new file.

#include "download/downloader.h"
#include "updatecheck.h"

#include <atomic>
#include <string>

namespace appimage {
namespace update {

struct UpdateResult {
    enum class Status { Succeeded, Failed, Cancelled };
    Status status = Status::Failed;
    std::string message;     // for Failed: a sentence a user understands
    std::string newFilePath; // for Succeeded
    std::string backupPath;  // for Succeeded: "<name>.zs-old" when a file was kept, else empty
    std::string newVersion;  // for Succeeded: "X-AppImage-Version" of the new file, when stated
    Signature newSignature;  // once the new file was downloaded and verified
    bool keyChangeRefused = false; // Failed only because another valid key signed the new file
};

// Suffix of the file kept when the new version replaces a file of the same name.
constexpr const char* BACKUP_SUFFIX = ".zs-old";

// Whether a control file's "Filename" can be used as a file name in the AppImage's
// directory: a bare name, no "/" and no "..".
bool isSafeFileName(const std::string& name);

// check must be an UpdateAvailable result for pathToAppImage; downloader must be made for
// check.release (downloaderfactory.h). overwrite: do not keep the replaced file as "<name>.zs-old".
// allowKeyChange: a new version validly signed by another key than check.signature's may
// replace a signed one.
UpdateResult installUpdate(const std::string& pathToAppImage, const CheckResult& check, bool overwrite,
                           Downloader& downloader, const ProgressCallback& onProgress, const StatusCallback& onStatus,
                           const std::atomic<bool>* cancel = nullptr, bool allowKeyChange = false);

} // namespace update
} // namespace appimage
