#include "appimagefile.h"

#include <QCoreApplication>
#include <QFile>

#include <appimage/appimage.h>

#include "common/filedescriptor.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>


AppImageFileCheck checkAppImageFile(const QString& path) {
    const skiffmate::FileDescriptor fd(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        return {false, QObject::tr("Cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
    }

    struct stat info = {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return {false, QObject::tr("Not a regular file: %1").arg(path)};

    // the same file that was examined, even if the path is replaced in the meantime
    const auto openFile = QByteArray("/proc/self/fd/") + QByteArray::number(fd.get());
    const auto type = appimage_get_type(openFile.constData(), false);
    if (type != 1 && type != 2)
        return {false, QObject::tr("Not an AppImage: %1").arg(path)};
    return {true, {}};
}
