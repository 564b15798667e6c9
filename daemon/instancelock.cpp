/*
 * Takes the lock in the constructor and records the outcome in _state, which stays Failed on an
 * early return unless another process holds the lock. The lock lasts as long as _fd is open, so
 * the object must live as long as the daemon's claim.
 */
#include "instancelock.h"

#include "common/fileio.h"
#include "daemonstatus.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>

QString InstanceLock::lockFilePath() {
    return daemonLockFilePath();
}

// Opened without O_TRUNC, since a second instance must not wipe the holder's process id.
InstanceLock::InstanceLock()
    : _path(lockFilePath()), _fd(::open(QFile::encodeName(_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (!_fd.valid()) {
        _error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }

    if (skiffmate::retryingInterrupted([this] { return ::flock(_fd.get(), LOCK_EX | LOCK_NB); }) < 0) {
        if (errno == EWOULDBLOCK) {
            _state = State::HeldByOther;
            _holderPid = readDaemonPid(_fd.get());
        } else {
            _error = QString::fromLocal8Bit(std::strerror(errno));
        }
        return;
    }

    // The file is emptied first because a shorter number would leave a tail: "678" written over
    // "12345" would read "678", then "5" on the next line.
    const auto pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(_fd.get(), 0) == 0 &&
        ::pwrite(_fd.get(), pid.constData(), static_cast<size_t>(pid.size()), 0) < 0) {
        // The lock itself holds; only the informative pid is missing.
    }
    _state = State::Acquired;
}
