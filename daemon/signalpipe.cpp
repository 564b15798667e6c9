#include "signalpipe.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

int signalWriteFd = -1;

void handleSignal(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // A full pipe already holds a wake-up; losing this byte loses nothing.
    [[maybe_unused]] const auto n = ::write(signalWriteFd, &byte, 1);
    errno = savedErrno;
}

int makePipe(int ends[2]) {
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) < 0)
        ends[0] = ends[1] = -1;
    return ends[0];
}

} // namespace

SignalPipe::SignalPipe(std::initializer_list<int> signalNumbers, QObject* parent)
    : QObject(parent), _signals(signalNumbers) {
    int ends[2];
    makePipe(ends);
    _readEnd = skiffmate::FileDescriptor(ends[0]);
    _writeEnd = skiffmate::FileDescriptor(ends[1]);
    if (!_readEnd.valid())
        return;

    signalWriteFd = _writeEnd.get();
    _notifier = std::make_unique<QSocketNotifier>(_readEnd.get(), QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, &SignalPipe::readSignals);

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
}

void SignalPipe::readSignals() {
    unsigned char buffer[64];
    ssize_t n;
    while ((n = ::read(_readEnd.get(), buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR)) {
        for (ssize_t i = 0; i < n; ++i)
            Q_EMIT received(buffer[i]);
    }
}
