#pragma once

// One update check of one AppImage through the updater library, reduced to what the daemon
// needs. Check only: nothing is downloaded but the description of the newest version.

#include <QString>

#include <memory>

namespace appimage::update {
class Updater;
}

struct UpdateCheckOutcome {
    enum class Status { UpdateAvailable, UpToDate, NoUpdateInformation, Failed, Cancelled };
    Status status = Status::Failed;
    QString message;     // why, for Failed
    QString newVersion;  // when the source names one
    QString newFileName; // of the version offered
};

class AppImageUpdateCheck {
public:
    explicit AppImageUpdateCheck(const QString& pathToAppImage);
    // Cancels a running check and waits for it.
    ~AppImageUpdateCheck();

    AppImageUpdateCheck(const AppImageUpdateCheck&) = delete;
    AppImageUpdateCheck& operator=(const AppImageUpdateCheck&) = delete;

    // Blocks; meant for a worker thread.
    UpdateCheckOutcome run();
    // From any thread: a running check stops soon and a later run() reports Cancelled.
    void cancel();

private:
    std::unique_ptr<appimage::update::Updater> _updater;
};
