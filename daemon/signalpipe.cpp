/*
 * Carries signals from a handler to two readers: a pipe that the event loop drains into
 * received(), and a semaphore that wakes a watcher thread. The handler can reach only globals, so
 * the write descriptor, the semaphore and the first signal live at file scope. The constructor
 * readies all of these before installing the handler, and the destructor restores the default
 * actions before taking them down.
 */
#include "signalpipe.h"

#include "common/fileio.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

int signalWriteFd = -1;
// Posted by the handler (sem_post is async-signal-safe); the watcher thread waits on it.
sem_t signalArrived;
std::atomic<int> firstSignal{0};

void handleSignal(int signal) {
    // The interrupted code may be about to read errno, which write can change.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const auto n = ::write(signalWriteFd, &byte, 1);
    // Only the first signal swaps out the 0 and posts, so a SIGINT after SIGTERM neither restarts
    // the grace period nor replaces the stored number.
    int none = 0;
    if (firstSignal.compare_exchange_strong(none, signal))
        ::sem_post(&signalArrived);
    errno = savedErrno;
}

// O_NONBLOCK serves both ends: the handler never waits on a full pipe, and readSignals stops once
// the pipe is empty.
int makePipe(int ends[2]) {
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) < 0)
        ends[0] = ends[1] = -1;
    return ends[0];
}

} // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signalNumbers, int graceMs, QObject* parent)
    : QObject(parent), _signals(signalNumbers), _graceMs(graceMs) {
    int ends[2];
    makePipe(ends);
    _readEnd = skiffmate::FileDescriptor(ends[0]);
    _writeEnd = skiffmate::FileDescriptor(ends[1]);
    if (!_readEnd.valid())
        return;

    signalWriteFd = _writeEnd.get();
    _notifier = std::make_unique<QSocketNotifier>(_readEnd.get(), QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, &SignalPipe::readSignals);

    firstSignal = 0;
    ::sem_init(&signalArrived, 0, 0);
    _watcher = std::thread([this] { watchDeadline(); });

    struct sigaction action {};
    action.sa_handler = handleSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : _signals)
        ::sigaction(signal, &action, nullptr);
}

SignalPipe::~SignalPipe() {
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : _signals)
        ::sigaction(signal, &action, nullptr);
    signalWriteFd = -1;

    if (_watcher.joinable()) {
        {
            // Set before the post below, so a watcher woken by that post finds _ending true and
            // returns instead of raising a signal.
            const std::lock_guard<std::mutex> lock(_mutex);
            _ending = true;
        }
        _ended.notify_all();
        ::sem_post(&signalArrived);
        _watcher.join();
        ::sem_destroy(&signalArrived);
    }
}

void SignalPipe::readSignals() {
    unsigned char buffer[64];
    ssize_t n;
    while ((n = skiffmate::readRetrying(_readEnd.get(), buffer, sizeof buffer)) > 0) {
        for (ssize_t i = 0; i < n; ++i)
            Q_EMIT received(buffer[i]);
    }
}

void SignalPipe::watchDeadline() {
    skiffmate::retryingInterrupted([] { return ::sem_wait(&signalArrived); });
    std::unique_lock<std::mutex> lock(_mutex);
    if (_ended.wait_for(lock, std::chrono::milliseconds(_graceMs), [this] { return _ending; }))
        return;

    // Raising under the default action lets the parent see a death by signal; should raise return,
    // SIGTERM (15) gives exit status 143.
    const int signal = firstSignal;
    static const char text[] = "[Skiffmate] Warning: still busy after the signal to end; ending at once\n";
    [[maybe_unused]] const auto n = ::write(STDERR_FILENO, text, sizeof text - 1);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
    ::_exit(128 + signal);
}
