/*
 * Finds out whether the daemon runs by asking the kernel who holds a lock on its lock file in the
 * runtime directory. A file that cannot be opened gives the default status.
 */
#include "daemonstatus.h"

#include <QByteArray>
#include <QDir>
#include <QStandardPaths>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

DaemonStatus daemonStatus() {
    DaemonStatus status;
    const QString runtimeDir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QByteArray lockPath = QDir(runtimeDir).filePath("skiffmated.lock").toUtf8();
    const int fd = open(lockPath.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return status;
    const std::unique_ptr<const int, void (*)(const int*)> closer(&fd, [](const int* f) { close(*f); });
    // F_GETLK names the holder of a conflicting lock without taking one.
    struct flock lock {};
    // A write lock conflicts with read and write locks alike, so either kind of holder is found.
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    if (fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK) {
        status.running = true;
        status.pid = lock.l_pid;
    }
    return status;
}
