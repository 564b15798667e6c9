/*
 * Compares the process's open descriptors at two moments and closes the regular files among the
 * new ones that lead to one path. The constructor takes the first listing and the file's device
 * and inode; closeNewDescriptors() takes the second listing and looks the path up again. The
 * object must therefore be made before the call whose descriptors it is to close.
 */
#include "descriptorsweep.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QSet<int> openDescriptors() {
    QSet<int> result;
    const auto names =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const auto& name : names) {
        bool ok = false;
        const int fd = name.toInt(&ok);
        // The listing's own directory descriptor is in the list but closed by now.
        if (ok && ::fcntl(fd, F_GETFD) >= 0)
            result.insert(fd);
    }
    return result;
}

} // namespace

DescriptorSweep::DescriptorSweep(const QString& path) : _path(path), _before(openDescriptors()) {
    struct stat status {};
    // When the file cannot be looked up, _inode stays 0 and only the file found at the path later
    // can match.
    if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
        _device = status.st_dev;
        _inode = status.st_ino;
    }
}

int DescriptorSweep::closeNewDescriptors() const {
    struct stat current {};
    const bool exists = ::stat(QFile::encodeName(_path).constData(), &current) == 0;

    int closed = 0;
    const auto now = openDescriptors();
    for (const int fd : now) {
        if (_before.contains(fd))
            continue;
        struct stat status {};
        if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // Same file means same device and inode, whatever name it was opened by.
        const bool original = _inode != 0 && status.st_dev == _device && status.st_ino == _inode;
        const bool present = exists && status.st_dev == current.st_dev && status.st_ino == current.st_ino;
        if (original || present) {
            ::close(fd);
            ++closed;
        }
    }
    return closed;
}

// Built on first use, and the same mutex for every caller.
QMutex& appImageAccessMutex() {
    static QMutex mutex;
    return mutex;
}
