#include "daemonstatus.h"

#include "common/fileio.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <memory>

#include <cerrno>

#include <fcntl.h>
#include <time.h>
#include <sys/file.h>
#include <unistd.h>

QString daemonLockFilePath() {
    // Qt falls back to a private directory below /tmp when XDG_RUNTIME_DIR is unset.
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QDir(runtimeDir).filePath(QStringLiteral("skiffmated.lock"));
}

long long readDaemonPid(int fd) {
    char text[32] = {};
    const ssize_t size = skiffmate::preadRetrying(fd, text, sizeof text - 1, 0);
    return size > 0 ? QByteArray(text, int(size)).trimmed().toLongLong() : 0;
}

DaemonStatus daemonStatus() {
    DaemonStatus status;
    const int fd = open(QFile::encodeName(daemonLockFilePath()).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return status;
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { close(*f); });
    int locked;
    do {
        locked = flock(fd, LOCK_SH | LOCK_NB);
    } while (locked < 0 && errno == EINTR);
    if (locked == 0) {
        flock(fd, LOCK_UN);
        return status;
    }
    if (errno != EWOULDBLOCK)
        return status;
    status.running = true;
    // The daemon writes its id right after it took the lock; a daemon starting this moment
    // may not have yet, so it is given a short while before the id counts as unknown.
    for (int attempt = 0; attempt < 100 && status.pid == 0; ++attempt) {
        if (attempt > 0) {
            const timespec millisecond{0, 1000 * 1000};
            nanosleep(&millisecond, nullptr);
        }
        status.pid = readDaemonPid(fd);
    }
    return status;
}
