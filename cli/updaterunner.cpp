/*
 * Worker threads take jobs from a shared list, check and update them, and signal each finished one
 * through an eventfd. The calling thread sleeps in poll() on that eventfd and on a signal
 * descriptor, then scans the jobs, reports the finished ones and redraws. _queueMutex guards the
 * position in the list and the interrupted flag; each job's own mutex guards what the display
 * reads while it runs. Callbacks and the key-change setting have to be in place before run()
 * starts the threads.
 */
#include "updaterunner.h"

#include "releasesources.h"

#include "common/filedescriptor.h"
#include "common/noncopyable.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <thread>
#include <unistd.h>

namespace {

// Blocks SIGINT and SIGTERM for this thread and the threads it starts, and reads them from
// a descriptor instead, so that no handler runs in the middle of library code. The old
// mask comes back afterwards; signals read here are consumed.
class SignalDescriptor : skiffmate::NonCopyable {
public:
    SignalDescriptor() {
        sigemptyset(&_signals);
        sigaddset(&_signals, SIGINT);
        sigaddset(&_signals, SIGTERM);
        // A new thread inherits this mask, so it has to be set before any worker starts. A thread
        // with SIGINT unblocked could receive it and end the process by the default action.
        pthread_sigmask(SIG_BLOCK, &_signals, &_previousMask);
        _fd = signalfd(-1, &_signals, SFD_CLOEXEC | SFD_NONBLOCK);
    }
    ~SignalDescriptor() {
        if (_fd >= 0)
            close(_fd);
        // A signal that came in after the last wait() is still pending and is delivered here if
        // the old mask lets it through.
        pthread_sigmask(SIG_SETMASK, &_previousMask, nullptr);
    }

    // Waits up to timeoutMs, or until the eventfd finishedEvent counts a finished job (its
    // count is taken); true when a signal arrived.
    bool wait(int timeoutMs, int finishedEvent) {
        struct pollfd descriptors[] = {{_fd, POLLIN, 0}, {finishedEvent, POLLIN, 0}};
        if (poll(descriptors, 2, timeoutMs) <= 0)
            return false;
        if (descriptors[1].revents != 0) {
            eventfd_t count = 0;
            // Reading sets the counter back to zero; otherwise poll() would return at once every
            // time. Several jobs may share one wake-up, which is why run() scans all of them.
            eventfd_read(finishedEvent, &count);
        }
        if (descriptors[0].revents == 0)
            return false;
        struct signalfd_siginfo info {};
        bool received = false;
        // Empties the descriptor, so SIGINT and SIGTERM pending together count as one
        // interruption. The loop ends because the descriptor does not block.
        while (read(_fd, &info, sizeof info) == ssize_t(sizeof info))
            received = true;
        return received;
    }

private:
    sigset_t _signals{};
    sigset_t _previousMask{};
    int _fd = -1;
};

// Joins its threads when it goes out of scope.
class ThreadGroup {
public:
    // Destroying a std::thread that is still joinable would terminate the program.
    ~ThreadGroup() {
        for (auto& thread : _threads) {
            if (thread.joinable())
                thread.join();
        }
    }
    template <typename F>
    void start(F function) {
        _threads.emplace_back(std::move(function));
    }

private:
    std::vector<std::thread> _threads;
};

} // namespace

// A release source set for an AppImage without update information counts as its own.
UpdateJob::UpdateJob(const QString& path) : path(path), updater(updaterFor(path)) {}

// A parallelJobs of 0 or less becomes 1, so that there is always a worker to empty the list.
UpdateRunner::UpdateRunner(Mode mode, const QStringList& paths, int parallelJobs)
    : _mode(mode), _parallelJobs(qMax(1, parallelJobs)) {
    for (const auto& path : paths)
        _jobs.push_back(std::make_unique<UpdateJob>(path));
}

UpdateRunner::~UpdateRunner() = default;

void UpdateRunner::setAllowKeyChange(bool allow) {
    for (auto& job : _jobs)
        job->updater->setAllowKeyChange(allow);
}

void UpdateRunner::runJob(UpdateJob& job) {
    using Updater = appimage::update::Updater;
    {
        const std::lock_guard<std::mutex> lock(job.mutex);
        job.started = true;
    }
    job.updater->setProgressCallback([&job](const Updater::Progress& progress) {
        const std::lock_guard<std::mutex> lock(job.mutex);
        if (!job.downloading) {
            job.downloading = true;
            job.downloadTimer.start();
        }
        job.progress = progress;
    });
    // The results are written without the lock. Other threads may read them only after seeing
    // finished, which is set last and under the mutex.
    job.check = job.updater->check();
    {
        const std::lock_guard<std::mutex> lock(job.mutex);
        // Copied under the lock because the display may want the name while the download is still
        // running.
        job.newFileName = QString::fromStdString(job.check.newFileName);
    }
    if (_mode == Mode::Update && job.check.status == Updater::CheckStatus::UpdateAvailable) {
        job.update = job.updater->update();
        if (job.update.status == Updater::UpdateStatus::Updated)
            job.placed = placeUpdatedAppImage(job.path, QString::fromStdString(job.update.newFilePath),
                                              QString::fromStdString(job.update.oldFilePath));
    }
    const std::lock_guard<std::mutex> lock(job.mutex);
    job.finished = true;
}

void UpdateRunner::work(int finishedEvent) {
    for (;;) {
        UpdateJob* job = nullptr;
        {
            // The flag is tested and the job taken under one lock, so no job is taken once run()
            // has set _interrupted.
            const std::lock_guard<std::mutex> lock(_queueMutex);
            if (_interrupted || _nextJob >= _jobs.size())
                return;
            job = _jobs[_nextJob++].get();
        }
        runJob(*job);
        // Comes after finished is set, so the scan this wakes finds the job done.
        eventfd_write(finishedEvent, 1);
    }
}

bool UpdateRunner::run() {
    // Declared before the threads for the sake of the signal mask. finishedEvent also lies outside
    // the inner block, so it outlives the workers that write to it.
    SignalDescriptor signals;
    // A finished job is reported at once, not at the next tick of the progress display.
    const skiffmate::FileDescriptor finishedEvent(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    std::vector<bool> reported(_jobs.size(), false);
    {
        ThreadGroup threads;
        // No more threads than jobs: 4 allowed and 2 paths give 2 threads.
        const int count = int(qMin<size_t>(size_t(_parallelJobs), _jobs.size()));
        for (int i = 0; i < count; ++i)
            threads.start([this, &finishedEvent] { work(finishedEvent.get()); });

        size_t finished = 0;
        while (finished < _jobs.size()) {
            if (signals.wait(100, finishedEvent.get())) {
                const std::lock_guard<std::mutex> lock(_queueMutex);
                // Only this thread writes the flag, so it may read it below without the lock.
                _interrupted = true;
                for (auto& job : _jobs)
                    job->updater->cancel();
            }
            bool allSettled = true;
            for (size_t i = 0; i < _jobs.size(); ++i) {
                if (reported[i])
                    continue;
                bool done, started;
                {
                    const std::lock_guard<std::mutex> lock(_jobs[i]->mutex);
                    done = _jobs[i]->finished;
                    started = _jobs[i]->started;
                }
                if (done) {
                    reported[i] = true;
                    ++finished;
                    // Called with the job's mutex released, so the callback may lock it. Jobs
                    // found finished in the same pass are reported in list order.
                    if (_onFinished)
                        _onFinished(*_jobs[i]);
                } else if (started || !_interrupted) {
                    // After an interruption only started jobs are waited for; before it, every
                    // unfinished job keeps the loop going.
                    allSettled = false;
                }
            }
            if (_onTick)
                _onTick();
            // Jobs that were never begun do not add to finished, so the loop condition alone would
            // not end an interrupted run.
            if (allSettled && _interrupted)
                break;
        }
    }
    // Jobs that never started because of the interruption.
    for (size_t i = 0; i < _jobs.size(); ++i) {
        if (reported[i])
            continue;
        auto& job = *_jobs[i];
        // The workers have been joined by now, so no lock is needed. Both results are set, so that
        // a reader of either one sees a cancelled job.
        job.check.status = appimage::update::Updater::CheckStatus::Cancelled;
        job.check.message = "The update check was cancelled.";
        job.update.status = appimage::update::Updater::UpdateStatus::Cancelled;
        job.update.message = "The update was cancelled.";
        job.finished = true;
        if (_onFinished)
            _onFinished(job);
    }
    return !_interrupted;
}
