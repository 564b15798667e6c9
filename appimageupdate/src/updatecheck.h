#pragma once

// The update check: resolve the AppImage's source to its newest release and compare that
// with the local file.

#include "appimage/update/signature.h"
#include "download/downloader.h"
#include "io/unixfile.h"
#include "sources/release.h"
#include "sources/resolver.h"

#include <atomic>
#include <string>

namespace appimage {
namespace update {

struct CheckResult {
    // The values are the results of QtUpdater::checkForUpdates.
    enum class Status { UpdateAvailable = 1, UpToDate = 0, NoUpdateInformation = -1, Failed = 2, Cancelled = 3 };
    Status status = Status::Failed;
    std::string message;           // the reason, for Failed (also sent as a status message)
    std::string updateInformation; // as stored in the AppImage, or as given for it
    bool unsupported = false;      // Failed because the information names an unknown kind
    Release release;               // the newest release, for UpdateAvailable and UpToDate
    std::string currentVersion;    // "X-AppImage-Version" of the local AppImage, when stated
    FileIdentity checkedFile;      // the file that was compared: an update replaces only it
    Signature signature;           // of the checked file, for UpdateAvailable and UpToDate
};

struct CheckOptions {
    // Used when the AppImage carries no update information of its own.
    std::string fallbackUpdateInformation;
    std::size_t maxControlFileBytes = MAX_CONTROL_FILE_BYTES;
};

CheckResult checkForUpdate(const std::string& pathToAppImage, const StatusCallback& onStatus,
                           const std::atomic<bool>* cancel = nullptr, const CheckOptions& options = {});

} // namespace update
} // namespace appimage
