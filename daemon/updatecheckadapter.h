#pragma once

// One update check of one AppImage through the updater library, with the release source set
// for it. Check only: nothing is downloaded but the description of the newest version.

#include "common/noncopyable.h"

#include <QString>

#include <memory>

#include <appimage/update.h>

class AppImageUpdateCheck : skiffmate::NonCopyable {
public:
    explicit AppImageUpdateCheck(const QString& pathToAppImage);
    // Cancels a running check and waits for it.
    ~AppImageUpdateCheck();

    // Blocks; meant for a worker thread.
    appimage::update::Updater::CheckResult run();
    // From any thread: a running check stops soon and a later run() reports Cancelled.
    void cancel();

private:
    std::unique_ptr<appimage::update::Updater> _updater;
};
