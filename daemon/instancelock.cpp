#include "instancelock.h"

#include "common/fileio.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>

namespace {

qint64 readPid(int fd) {
    char buffer[32] = {};
    const auto n = skiffmate::preadRetrying(fd, buffer, sizeof buffer - 1, 0);
    return n > 0 ? QByteArray(buffer, static_cast<int>(n)).trimmed().toLongLong() : 0;
}

} // namespace

QString InstanceLock::lockFilePath() {
    // Qt falls back to a private directory below /tmp when XDG_RUNTIME_DIR is unset.
    const auto runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtimeDir).filePath(QStringLiteral("skiffmated.lock"));
}

InstanceLock::InstanceLock()
    : _path(lockFilePath()), _fd(::open(QFile::encodeName(_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (!_fd.valid()) {
        _error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }

    if (skiffmate::retryingInterrupted([this] { return ::flock(_fd.get(), LOCK_EX | LOCK_NB); }) < 0) {
        if (errno == EWOULDBLOCK) {
            _state = State::HeldByOther;
            _holderPid = readPid(_fd.get());
        } else {
            _error = QString::fromLocal8Bit(std::strerror(errno));
        }
        return;
    }

    const auto pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(_fd.get(), 0) == 0 &&
        ::pwrite(_fd.get(), pid.constData(), static_cast<size_t>(pid.size()), 0) < 0) {
        // The lock itself holds; only the informative pid is missing.
    }
    _state = State::Acquired;
}
