#pragma once

// Work the question does on a thread of its own once its window has been drawn (what reads
// the whole AppImage), and stops before the AppImage runs in the launcher's place: exec would
// cut it off wherever it is.

#include <QThread>

#include <atomic>
#include <functional>
#include <memory>

class BackgroundWork {
public:
    BackgroundWork() = default;
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;
    ~BackgroundWork() { stop(); }

    // Runs work once, at low priority; work should end soon after the flag it is given is set.
    void start(std::function<void(const std::atomic<bool>& stopped)> work) {
        if (_thread || _stopped)
            return;
        _thread.reset(QThread::create([this, work = std::move(work)] { work(_stopped); }));
        _thread->start(QThread::LowPriority);
    }

    bool started() const { return _thread != nullptr; }

    // Sets the flag and waits for the work to end.
    void stop() {
        _stopped = true;
        if (_thread)
            _thread->wait();
    }

private:
    std::atomic<bool> _stopped{false};
    std::unique_ptr<QThread> _thread;
};
