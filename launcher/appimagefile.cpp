/*
 * Opens the path once and puts that one descriptor through the checks in turn; the first that
 * fails returns its own translated message, and the later ones are not reached.
 */
#include "appimagefile.h"

#include <QCoreApplication>
#include <QFile>

#include "common/appimagetype.h"
#include "common/i386support.h"
#include "common/regularfile.h"

#include <cerrno>
#include <cstring>

AppImageFileCheck checkAppImageFile(const QString& path) {
    const auto fd = skiffmate::openRegularFile(QFile::encodeName(path).constData());
    // EINVAL is taken to mean something other than a regular file; other errors are reported in
    // the system's words.
    if (!fd.valid() && errno == EINVAL)
        return {false, QObject::tr("Not a regular file: %1").arg(path)};
    if (!fd.valid())
        return {false, QObject::tr("Cannot open %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};

    if (!skiffmate::isAppImageFile(fd.get(), QFile::encodeName(path).constData()))
        return {false, QObject::tr("Not an AppImage: %1").arg(path)};
    // said before anything is asked: running it would end in "Exec format error" alone
    if (skiffmate::isI386Program(fd.get()) && skiffmate::systemRefusesI386Programs())
        return {false, QObject::tr("%1 is a 32-bit AppImage, and this system cannot run 32-bit programs.").arg(path)};
    return {true, {}};
}
