#pragma once

// One update check of one AppImage through the updater library, reduced to what the daemon
// needs. Check only: nothing is downloaded but the description of the newest version.

#include <QString>

#include <atomic>

struct UpdateCheckOutcome {
    enum class Status { UpdateAvailable, UpToDate, NoUpdateInformation, Failed, Cancelled };
    Status status = Status::Failed;
    QString message;    // why, for Failed
    QString newVersion; // when the source names one
};

// Blocks; meant for a worker thread. cancel, when set, stops a running check soon.
UpdateCheckOutcome checkAppImageForUpdate(const QString& pathToAppImage, const std::atomic<bool>* cancel);
