/*
 * Finds the desktop entry at the top level of an AppImage and reads files inside it, through one
 * of two readers. Each call asks the updater library's reader whether it has the image open, and
 * turns to libappimage only when it has not. Either way a failure comes back as an empty value.
 */
#include "insideappimage_p.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"

#include "appimage/update/appimagefiles.h"

#include <QFile>

namespace {

struct StringListDeleter {
    void operator()(char** list) const {
        if (list != nullptr)
            libappimage::stringListFree(list);
    }
};

} // namespace

struct InsideAppImage::Private {
    explicit Private(const QByteArray& path) : path(path), files(path.toStdString()) {}
    QByteArray path;
    appimage::update::AppImageFiles files;
};

InsideAppImage::InsideAppImage(const QString& pathToAppImage)
    : d(std::make_unique<Private>(QFile::encodeName(pathToAppImage))) {}

InsideAppImage::~InsideAppImage() = default;

QString InsideAppImage::desktopEntry() {
    if (d->files.isOpen()) {
        const auto name = d->files.topFileName(".desktop");
        return name ? QString::fromStdString(*name) : QString();
    }
    const std::unique_ptr<char*, StringListDeleter> files(libappimage::listFiles(d->path.constData()));
    // The list ends with a null pointer and is itself null when listing failed. "./app.desktop" is
    // tested as "app.desktop" but returned as listed, while "usr/share/app.desktop" is passed over
    // for its slash.
    for (char** file = files.get(); file != nullptr && *file != nullptr; ++file) {
        const auto name = QString::fromUtf8(*file);
        const auto cleaned = name.startsWith("./") ? name.mid(2) : name;
        if (!cleaned.contains('/') && cleaned.endsWith(".desktop"))
            return name;
    }
    return {};
}

QByteArray InsideAppImage::read(const QString& pathInside, unsigned long maxSize) {
    if (d->files.isOpen()) {
        const auto contents = d->files.read(pathInside.toStdString(), maxSize);
        return contents ? QByteArray(contents->data(), static_cast<int>(contents->size())) : QByteArray();
    }
    char* rawBuffer = nullptr;
    unsigned long size = 0;
    if (!libappimage::readFileIntoBufferFollowingSymlinks(d->path.constData(), pathInside.toUtf8().constData(),
                                                          &rawBuffer, &size))
        return {};
    // Owns the buffer before the checks below, so that it is freed on each return. This call takes
    // no limit, so maxSize can be compared only once the file has been read.
    const MallocString buffer(rawBuffer);
    if (buffer == nullptr || size > maxSize)
        return {};
    return QByteArray(buffer.get(), static_cast<int>(size));
}
