#pragma once

// The update check: find the control file for an AppImage and compare its SHA-1 with the
// local file's.

#include "download/downloader.h"
#include "io/unixfile.h"
#include "zsync/controlfile.h"

#include <atomic>
#include <string>

namespace appimage {
namespace update {

struct CheckResult {
    // The values are the results of QtUpdater::checkForUpdates.
    enum class Status { UpdateAvailable = 1, UpToDate = 0, NoUpdateInformation = -1, Failed = 2, Cancelled = 3 };
    Status status = Status::Failed;
    std::string message;           // the reason, for Failed (also sent as a status message)
    std::string updateInformation; // as stored in the AppImage
    std::string controlFileUrl; // the control file's address as published (before redirects): base of a relative "URL"
    zsync::ControlFile controlFile; // parsed, for UpdateAvailable and UpToDate
    std::string currentVersion;     // "X-AppImage-Version" of the local AppImage, when stated
    std::string newVersion;         // release tag when the source names one
    FileIdentity checkedFile;       // the file whose SHA-1 was compared: an update replaces only it
};

// Control files larger than this are refused, so that one check holds at most about this
// much (zsyncmake describes a 4 GiB AppImage in 5 to 20 MiB).
constexpr std::size_t MAX_CONTROL_FILE_BYTES = 32u * 1024 * 1024;

CheckResult checkForUpdate(const std::string& pathToAppImage, const StatusCallback& onStatus,
                           const std::atomic<bool>* cancel = nullptr);

} // namespace update
} // namespace appimage
