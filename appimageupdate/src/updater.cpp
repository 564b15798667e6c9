// The public Updater: the one road through the library for the Qt interface, the update
// program and outside callers. It ties the check, the download and the installation
// together and turns their internal results into the stable public ones.

#include "appimage/update.h"
#include "download/deltadownloader.h"
#include "download/downloaderfactory.h"
#include "updatecheck.h"
#include "updateinformation.h"
#include "updateinstall.h"

#include <atomic>
#include <mutex>
#include <optional>

namespace appimage {
namespace update {

// The state behind the public class. lastCheck holds the public form of a check and
// lastInternalCheck the internal one, which update() needs for the download and the installation.
// runCheck() writes both, but setLastCheck(std::nullopt) drops only the public one, so
// lastInternalCheck counts only while lastCheck says UpdateAvailable.
class Updater::Private {
public:
    std::string pathToAppImage;
    bool overwrite = false;
    bool allowKeyChange = false;
    std::string externalUpdateInformation;
    // Atomic because cancel() sets it from another thread without taking the operation lock, which
    // the running operation holds. No method here sets it back to false, so later operations on
    // the same Updater start with it set.
    std::atomic<bool> cancelled{false};
    // Held for the whole of check() and update(), so they run one at a time and the
    // destructor can wait for a running one.
    std::mutex operation;
    // Written under both locks, so lastCheck() may read it while an operation runs.
    std::optional<CheckResult> lastCheck;
    mutable std::mutex lastCheckMutex;
    ::appimage::update::CheckResult lastInternalCheck;
    // Both callbacks are replaced only under the operation lock, so they cannot change while an
    // operation uses them. That lock is not recursive and is held when onProgress runs: the
    // callback must not call a setter, check() or update(), while cancel(), isCancelled() and
    // lastCheck() don't take it.
    ProgressCallback onProgress;
    StatusCallback onStatus;

    void status(const std::string& message) const {
        if (onStatus)
            onStatus(message);
    }

    void runCheck();
    // The caller holds operation; the second lock is taken just for the assignment, so lastCheck()
    // never has to wait for a whole download. std::nullopt makes the next update() check again.
    void setLastCheck(std::optional<CheckResult> check) {
        const std::lock_guard<std::mutex> lock(lastCheckMutex);
        lastCheck = std::move(check);
    }
};

namespace {

using InternalCheck = ::appimage::update::CheckResult;

// The internal message is copied first and then replaced by fixed words for UpdateAvailable and
// UpToDate; the other statuses keep the internal text, which says what happened.
Updater::CheckResult toPublic(const InternalCheck& check) {
    Updater::CheckResult result;
    result.message = check.message;
    result.updateInformation = check.updateInformation;
    result.currentVersion = check.currentVersion;
    switch (check.status) {
        case InternalCheck::Status::UpdateAvailable:
            result.status = Updater::CheckStatus::UpdateAvailable;
            result.message = "An update is available.";
            break;
        case InternalCheck::Status::UpToDate:
            result.status = Updater::CheckStatus::UpToDate;
            result.message = "The AppImage is up to date.";
            break;
        case InternalCheck::Status::NoUpdateInformation:
            result.status = Updater::CheckStatus::NoUpdateInformation;
            break;
        case InternalCheck::Status::Cancelled:
            result.status = Updater::CheckStatus::Cancelled;
            break;
        case InternalCheck::Status::Failed:
            // The internal result has one Failed status and a flag beside it; the public one tells
            // the two cases apart by status.
            result.status = check.unsupported ? Updater::CheckStatus::Unsupported : Updater::CheckStatus::Failed;
            break;
    }
    // Release details and signature are passed on only for these two statuses; with the others the
    // fields keep their defaults.
    if (result.status == Updater::CheckStatus::UpdateAvailable || result.status == Updater::CheckStatus::UpToDate) {
        result.newVersion = check.release.version;
        result.newFileName = check.release.fileName;
        result.newFileSize = check.release.size;
        result.newFileDate = check.release.date;
        result.signature = check.signature;
    }
    return result;
}

// Used where update() ends without a download. UpdateAvailable shares the way to Failed only to
// complete the switch, since update() goes on to the download in that case.
Updater::UpdateStatus updateStatusOf(Updater::CheckStatus status) {
    switch (status) {
        case Updater::CheckStatus::UpToDate:
            return Updater::UpdateStatus::UpToDate;
        case Updater::CheckStatus::NoUpdateInformation:
            return Updater::UpdateStatus::NoUpdateInformation;
        case Updater::CheckStatus::Unsupported:
            return Updater::UpdateStatus::Unsupported;
        case Updater::CheckStatus::Cancelled:
            return Updater::UpdateStatus::Cancelled;
        case Updater::CheckStatus::UpdateAvailable:
        case Updater::CheckStatus::Failed:
            break;
    }
    return Updater::UpdateStatus::Failed;
}

} // namespace

// The caller must hold operation. The internal result is stored first because the public one is
// made from it.
void Updater::Private::runCheck() {
    CheckOptions options;
    options.fallbackUpdateInformation = externalUpdateInformation;
    lastInternalCheck = checkForUpdate(pathToAppImage, onStatus, &cancelled, options);
    setLastCheck(toPublic(lastInternalCheck));
}

Updater::Updater(const std::string& pathToAppImage, bool overwrite) : d(std::make_unique<Private>()) {
    d->pathToAppImage = pathToAppImage;
    d->overwrite = overwrite;
}

// Cancelling comes first, so that a running operation can end early; taking the lock first would
// wait for all of it. The guard lets go at the end of this body, before d and the mutex in it are
// destroyed.
Updater::~Updater() {
    cancel();
    const std::lock_guard<std::mutex> waitForRunningOperation(d->operation);
}

// Reads the file on each call and ignores the external update information. No lock is needed, as
// the path is assigned only in the constructor.
std::string Updater::updateInformation() const {
    return readUpdateInformation(d->pathToAppImage);
}

void Updater::setProgressCallback(ProgressCallback onProgress) {
    const std::lock_guard<std::mutex> lock(d->operation);
    d->onProgress = std::move(onProgress);
}

void Updater::setStatusCallback(StatusCallback onStatus) {
    const std::lock_guard<std::mutex> lock(d->operation);
    d->onStatus = std::move(onStatus);
}

void Updater::setAllowKeyChange(bool allow) {
    const std::lock_guard<std::mutex> lock(d->operation);
    d->allowKeyChange = allow;
}

void Updater::setExternalUpdateInformation(const std::string& updateInformation) {
    const std::lock_guard<std::mutex> lock(d->operation);
    d->externalUpdateInformation = updateInformation;
    // The stored result may rest on the previous update information, so it must not lead to an
    // update any more.
    d->setLastCheck(std::nullopt);
}

void Updater::cancel() {
    d->cancelled = true;
}

bool Updater::isCancelled() const {
    return d->cancelled;
}

Updater::CheckResult Updater::check() {
    const std::lock_guard<std::mutex> lock(d->operation);
    d->runCheck();
    // Reading without lastCheckMutex is fine here: writers also need operation, which this thread
    // holds. runCheck() has just filled the optional.
    return *d->lastCheck;
}

// Returns a copy. While a check runs this is still the earlier result, or nothing if there was
// none.
std::optional<Updater::CheckResult> Updater::lastCheck() const {
    const std::lock_guard<std::mutex> lock(d->lastCheckMutex);
    return d->lastCheck;
}

Updater::UpdateResult Updater::update() {
    const std::lock_guard<std::mutex> lock(d->operation);
    UpdateResult result;
    // Only a stored UpdateAvailable is reused. After an earlier UpToDate or Failed the check runs
    // again, so lastCheck has a value from here on.
    if (!d->lastCheck || d->lastCheck->status != CheckStatus::UpdateAvailable)
        d->runCheck();
    if (d->lastCheck->status != CheckStatus::UpdateAvailable) {
        result.status = updateStatusOf(d->lastCheck->status);
        result.message = d->lastCheck->message;
        return result;
    }

    // The delta downloader knows how much of the new file came from the old one; while it
    // searches the old file, everything it reports as done is reused. The whole-file road
    // downloads everything.
    const auto downloader = makeDownloader(d->lastInternalCheck.release);
    // Null on the whole-file road. The pointer doesn't own anything; downloader lives until the
    // end of update(), longer than the lambdas that use it.
    const auto* delta = dynamic_cast<const DeltaDownloader*>(downloader.get());
    const auto progressOf = [&](uint64_t done, uint64_t total) {
        Progress progress;
        progress.bytesTotal = total;
        // Caps what is shown at the total: 1050 done of 1000 becomes 1000.
        progress.bytesDone = std::min(done, total);
        if (!delta) {
            progress.bytesDownloaded = progress.bytesDone;
            return progress;
        }
        const auto& statistics = delta->statistics();
        // Both counters still at zero mean the old file is being searched. With 300 of 1000 done,
        // all 300 then count as reused; once the statistics say 600 reused and 50 downloaded,
        // those numbers are taken instead.
        const bool seeding =
            !statistics.wholeDownload && statistics.bytesReused == 0 && statistics.bytesDownloaded == 0;
        progress.bytesReused = seeding ? progress.bytesDone : std::min(statistics.bytesReused, progress.bytesDone);
        progress.bytesDownloaded = statistics.bytesDownloaded;
        return progress;
    };
    const auto onProgress = [&](uint64_t done, uint64_t total) {
        // Stored even without a callback: a failed or cancelled update returns the last progress
        // reported, and the success case may need its total.
        result.progress = progressOf(done, total);
        if (d->onProgress)
            d->onProgress(result.progress);
    };
    const auto installed = installUpdate(d->pathToAppImage, d->lastInternalCheck, d->overwrite, *downloader, onProgress,
                                         d->onStatus, &d->cancelled, d->allowKeyChange);
    // Copied before the status is looked at, so a failed update also tells whether a key change
    // was refused.
    result.newSignature = installed.newSignature;
    result.keyChangeRefused = installed.keyChangeRefused;
    // The downloader's own count once it is done: a server that sent the whole file after
    // all leaves nothing reused.
    if (installed.status == ::appimage::update::UpdateResult::Status::Succeeded) {
        // A size of 0 in the check falls back to the last reported total. Passing the size as both
        // done and total makes the final progress complete. It goes into the result only, not to
        // the callback.
        const uint64_t size = d->lastCheck->newFileSize ? d->lastCheck->newFileSize : result.progress.bytesTotal;
        result.progress = progressOf(size, size);
    }
    result.message = installed.message;
    switch (installed.status) {
        case ::appimage::update::UpdateResult::Status::Succeeded: {
            result.status = UpdateStatus::Updated;
            result.newFilePath = installed.newFilePath;
            result.newVersion = installed.newVersion;
            result.oldFilePath = installed.backupPath;
            // Without a backup, the old file is named by its resolved path. realpath() returns
            // null if the path no longer resolves, and oldFilePath then stays empty.
            if (result.oldFilePath.empty()) {
                // A new file name leaves the old file where it was.
                std::unique_ptr<char, decltype(&std::free)> old(::realpath(d->pathToAppImage.c_str(), nullptr),
                                                                &std::free);
                // Equal paths mean the new file stands where the old one was, so there is no old
                // file to report.
                if (old && installed.newFilePath != old.get())
                    result.oldFilePath = old.get();
            }
            if (result.message.empty())
                result.message = "The AppImage was updated.";
            // The next update() checks again: this result described the old file.
            d->setLastCheck(std::nullopt);
            break;
        }
        case ::appimage::update::UpdateResult::Status::Cancelled:
            result.status = UpdateStatus::Cancelled;
            if (result.message.empty())
                result.message = "The update was cancelled.";
            break;
        // As after a cancelled update, lastCheck is kept, so another update() goes straight to the
        // download without a new check.
        case ::appimage::update::UpdateResult::Status::Failed:
            result.status = UpdateStatus::Failed;
            break;
    }
    return result;
}

namespace {

// The fixed words of a check status: its name in sentences and logs, and its keyword in
// machine-readable output.
struct CheckStatusWords {
    Updater::CheckStatus status;
    const char* name;
    const char* keyword;
};

constexpr CheckStatusWords CHECK_STATUS_WORDS[] = {
    {Updater::CheckStatus::UpdateAvailable, "update available", "update-available"},
    {Updater::CheckStatus::UpToDate, "up to date", "up-to-date"},
    {Updater::CheckStatus::NoUpdateInformation, "no update information", "no-update-information"},
    {Updater::CheckStatus::Unsupported, "unsupported update information", "unsupported"},
    {Updater::CheckStatus::Failed, "failed", "failed"},
    {Updater::CheckStatus::Cancelled, "cancelled", "cancelled"},
};

// Position of the Failed entry, counted from 0. The assertion below stops the build if the table
// is reordered without adapting it.
constexpr size_t FAILED_WORDS = 4;
static_assert(CHECK_STATUS_WORDS[FAILED_WORDS].status == Updater::CheckStatus::Failed);

// A status that is not in the table gets the words for Failed, so callers always have valid text.
const CheckStatusWords& wordsOf(Updater::CheckStatus status) {
    for (const auto& words : CHECK_STATUS_WORDS) {
        if (words.status == status)
            return words;
    }
    return CHECK_STATUS_WORDS[FAILED_WORDS];
}

} // namespace

const char* toString(Updater::CheckStatus status) {
    return wordsOf(status).name;
}

const char* keyword(Updater::CheckStatus status) {
    return wordsOf(status).keyword;
}

// Has its own switch because Updated has no counterpart among the check statuses.
const char* toString(Updater::UpdateStatus status) {
    switch (status) {
        case Updater::UpdateStatus::Updated:
            return "updated";
        case Updater::UpdateStatus::UpToDate:
            return "up to date";
        case Updater::UpdateStatus::NoUpdateInformation:
            return "no update information";
        case Updater::UpdateStatus::Unsupported:
            return "unsupported update information";
        case Updater::UpdateStatus::Failed:
            return "failed";
        case Updater::UpdateStatus::Cancelled:
            return "cancelled";
    }
    // Reached only by a value outside the enumeration.
    return "failed";
}

} // namespace update
} // namespace appimage
