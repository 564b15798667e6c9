#pragma once

// Public interface of libappimageupdate: reading an AppImage's update information,
// checking for a newer version and updating the file in place.
//
// An update never leaves a half-written AppImage: the new version is downloaded into a
// temporary file beside the old one, verified against the length and SHA-1 checksum the
// server publishes (or, for sources without a control file, against the size and the
// SHA-256 digest the release states; without a stated digest only the size, and the
// signature rule below, hold), and only then renamed into place. A failed or cancelled update leaves
// the old file as it was and removes its temporary file.
//
// Typical use, on any thread:
//
//     appimage::update::Updater updater(path);
//     updater.setProgressCallback([](const appimage::update::Updater::Progress& p) { ... });
//     const auto check = updater.check();
//     if (check.status == appimage::update::Updater::CheckStatus::UpdateAvailable) {
//         const auto result = updater.update();
//         ...
//     }
//
// Environment:
//   SKIFFMATE_GITHUB_API_URL  base URL of the GitHub REST API used for "gh-releases-zsync"
//                             update information and "github:" sources (default
//                             https://api.github.com), for mirrors and tests
//   SKIFFMATE_GITLAB_API_URL  base URL of the GitLab REST API for "gitlab:" sources
//                             (default https://gitlab.com/api/v4)
//   CURL_CA_BUNDLE, SSL_CERT_FILE, SSL_CERT_DIR
//                             trusted certificate authorities (certificates are always checked)
//   http_proxy, https_proxy, ALL_PROXY, no_proxy
//                             proxies, as libcurl reads them

#include "appimage/update/signature.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace appimage {
namespace update {

class Updater {
public:
    enum class CheckStatus {
        UpdateAvailable,     // the server offers a file that differs from this one
        UpToDate,            // the server offers exactly this file
        NoUpdateInformation, // the AppImage carries no update information
        Unsupported,         // its update information names a method this library lacks
        Failed,              // the check could not be completed (message says why)
        Cancelled,           // cancel() was called
    };

    struct CheckResult {
        CheckStatus status = CheckStatus::Failed;
        std::string message;           // a sentence a user understands, for every status
        std::string updateInformation; // as stored in the AppImage; empty when none
        std::string currentVersion;    // the version the AppImage states, when it states one
        // What the server offers, for UpdateAvailable and UpToDate:
        std::string newVersion;   // the release's name (e.g. a tag), when the source names one
        std::string newFileName;  // file name of the new version
        uint64_t newFileSize = 0; // in bytes
        std::string newFileDate;  // modification time as published (RFC 2822), may be empty
        // The installed file's embedded signature, for UpdateAvailable and UpToDate.
        Signature signature;
    };

    // Sizes in bytes. While the old file is being searched for reusable parts only
    // bytesReused grows; afterwards bytesDownloaded does. The result of a finished update
    // carries the final figures: a server that answers with the whole file after all
    // leaves bytesReused 0.
    struct Progress {
        uint64_t bytesDone = 0;       // of the new file, at most bytesTotal
        uint64_t bytesTotal = 0;      // length of the new file
        uint64_t bytesReused = 0;     // taken from the old file instead of downloading
        uint64_t bytesDownloaded = 0; // received from the server (with the protocol's framing)
    };

    enum class UpdateStatus {
        Updated,  // the new version is in place
        UpToDate, // nothing to do
        NoUpdateInformation,
        Unsupported,
        Failed,    // nothing was changed (message says why)
        Cancelled, // nothing was changed
    };

    struct UpdateResult {
        UpdateStatus status = UpdateStatus::Failed;
        std::string message;     // a sentence a user understands, for every status
        std::string newFilePath; // for Updated: the absolute path of the new version
        // For Updated: where the previous version is kept: "<name>.zs-old" when the new
        // version has the same file name, the old path when it has another one; empty
        // when it was not kept (see the overwrite argument).
        std::string oldFilePath;
        std::string newVersion; // for Updated: the version the new file states, when it states one
        Progress progress;      // the last progress reported
        // Once the new version was downloaded: its embedded signature. An installed version
        // that is signed is only replaced by one signed by the same key (see
        // setAllowKeyChange); keyChangeRefused tells that this alone stood in the way.
        Signature newSignature;
        bool keyChangeRefused = false;
    };

    using ProgressCallback = std::function<void(const Progress&)>;
    using StatusCallback = std::function<void(const std::string& message)>;

    // overwrite: when the new version carries the same file name, replace the old file
    // instead of keeping it as "<name>.zs-old".
    explicit Updater(const std::string& pathToAppImage, bool overwrite = false);
    // Cancels a running operation and waits for it to end.
    ~Updater();

    Updater(const Updater&) = delete;
    Updater& operator=(const Updater&) = delete;

    // The AppImage's update information, empty when it carries none.
    std::string updateInformation() const;

    // Callbacks are called on the thread that runs check() or update(), which must not
    // destroy the Updater from inside them. Set them before starting an operation.
    void setProgressCallback(ProgressCallback onProgress);
    // One line of status text per call, for logs and detail views.
    void setStatusCallback(StatusCallback onStatus);
    // Accept a new version validly signed by another key than the installed one (a
    // deliberate key change). Unsigned or invalid signatures stay refused for a signed one.
    void setAllowKeyChange(bool allow);
    // Update information kept outside the AppImage (a release source set for it), used
    // when the AppImage carries none of its own: "github|<owner>|<repo>|<pattern>" and the
    // like, made by parseReleaseSource. Set it before starting an operation.
    void setExternalUpdateInformation(const std::string& updateInformation);

    // Asks the server whether a newer version exists; downloads nothing but the
    // description. Blocks until it is known.
    CheckResult check();

    // The result of the last check, the one update() goes on from: empty before a check has
    // ended and after an update that installed a new version. Safe from any thread.
    std::optional<CheckResult> lastCheck() const;

    // Downloads and installs the new version, reusing what the old file already holds.
    // Reuses the result of an earlier check() that found an update, and checks first
    // otherwise. Blocks until it is done.
    UpdateResult update();

    // Safe from any thread and from a signal-handling thread's point of view (it only
    // sets a flag): the running operation stops soon and reports Cancelled, and every
    // later one reports Cancelled at once. An Updater stays cancelled.
    void cancel();
    bool isCancelled() const;

    // check() and update() on one Updater run one at a time (a second call waits for the
    // first); use one Updater per AppImage to work on several at once.

private:
    class Private;
    std::unique_ptr<Private> d;
};

// A release source as a user names it: "github:<owner>/<repo>[/<asset pattern>]",
// "gitlab:<group>[/<subgroup>...]/<project>[/<asset pattern>]" (the last part is the pattern
// when it holds "*" or ends in ".AppImage") or "forgejo:<host>/<owner>/<repo>[/<asset pattern>]".
// Returns the update information for Updater::setExternalUpdateInformation, or an empty
// string with error set to a sentence a user understands.
std::string parseReleaseSource(const std::string& source, std::string& error);

// The file name of the desktop entry at the top of the AppImage ("org.example.App.desktop"):
// it stays the same across the application's versions, whatever the file is called. Empty
// when the AppImage has none or cannot be read.
std::string desktopEntryName(const std::string& pathToAppImage);

// Human-readable names of the statuses ("update available", "up to date", ...), untranslated.
const char* toString(Updater::CheckStatus status);
const char* toString(Updater::UpdateStatus status);
// The fixed keywords of the check statuses for machine-readable output: "update-available",
// "up-to-date", "no-update-information", "unsupported", "failed", "cancelled". Words for people
// are translated (appimage/update/qt-outcome.h).
const char* keyword(Updater::CheckStatus status);

} // namespace update
} // namespace appimage
