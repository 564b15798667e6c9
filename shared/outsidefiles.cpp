#include "outsidefiles.h"

#include "common/fileio.h"
#include "common/regularfile.h"

#include <QFile>

#include <sys/stat.h>

bool isRegularFile(const QString& path) {
    return skiffmate::openRegularFile(QFile::encodeName(path).constData()).valid();
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    struct stat status {};
    const auto fd = skiffmate::openRegularFile(QFile::encodeName(path).constData(), &status);
    if (!fd.valid() || status.st_size > maxBytes)
        return std::nullopt;

    // The size may change while reading; one byte more than allowed tells that it grew too far.
    QByteArray content(static_cast<int>(maxBytes + 1), Qt::Uninitialized);
    const auto total = skiffmate::readAll(fd.get(), content.data(), static_cast<size_t>(maxBytes + 1));
    if (total < 0 || total > maxBytes)
        return std::nullopt;
    content.truncate(static_cast<int>(total));
    return content;
}
