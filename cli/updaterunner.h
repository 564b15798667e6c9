#pragma once

// Runs update checks or updates of several AppImages, a bounded number at once, each on a
// thread of its own with its own appimage::update::Updater. The calling thread watches for
// Ctrl-C and SIGTERM (which cancel every running job; jobs not begun are not started) and
// redraws the progress display.

#include <appimage/update.h>

#include "updateplacement.h"

#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

struct UpdateJob {
    using Updater = appimage::update::Updater;

    explicit UpdateJob(const QString& path);

    const QString path;
    std::unique_ptr<Updater> updater;

    // Written by the job's thread, read by the display; guarded by mutex.
    mutable std::mutex mutex;
    bool started = false;
    bool finished = false;
    bool downloading = false;
    Updater::Progress progress;
    QElapsedTimer downloadTimer; // since the first progress report
    QString newFileName;

    // Valid once finished.
    Updater::CheckResult check;
    Updater::UpdateResult update;
    // For an update that succeeded: where its files are now.
    PlacedUpdate placed;
};

class UpdateRunner {
public:
    enum class Mode { Check, Update };

    UpdateRunner(Mode mode, const QStringList& paths, int parallelJobs);
    ~UpdateRunner();

    // Called on the calling thread whenever a job has finished, in the order they finish,
    // and periodically (every 100 ms) for redrawing.
    void setOnFinished(std::function<void(UpdateJob&)> onFinished) { _onFinished = std::move(onFinished); }
    void setOnTick(std::function<void()> onTick) { _onTick = std::move(onTick); }

    // Lets every job accept a new version signed by another key (Updater::setAllowKeyChange).
    void setAllowKeyChange(bool allow);

    // Runs every job; false when it was interrupted by a signal. An updated AppImage takes
    // its place among the integrated ones on the job's thread, while the signals are still
    // read here, so an interruption never falls between the download and the menu entry.
    bool run();

    std::vector<std::unique_ptr<UpdateJob>>& jobs() { return _jobs; }

private:
    // Runs jobs until none is left; after each, wakes the reporting thread through
    // finishedEvent (an eventfd).
    void work(int finishedEvent);
    void runJob(UpdateJob& job);

    const Mode _mode;
    const int _parallelJobs;
    std::vector<std::unique_ptr<UpdateJob>> _jobs;
    std::function<void(UpdateJob&)> _onFinished;
    std::function<void()> _onTick;

    std::mutex _queueMutex;
    size_t _nextJob = 0;
    bool _interrupted = false;
};
