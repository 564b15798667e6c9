// Name, version and icon from inside an AppImage.

#include "appimageinfo.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"

#include "appimage/update/appimagefiles.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <memory>

namespace {

// An icon or desktop entry beyond this is not shown; it is only a picture in a question.
constexpr unsigned long MAXIMUM_FILE_SIZE = 8 * 1024 * 1024;

struct StringListDeleter {
    void operator()(char** list) const {
        if (list != nullptr)
            libappimage::stringListFree(list);
    }
};

// The files a window shows, read by the updater's image reader, which maps no GUI or image
// library; libappimage (its module costs tens of milliseconds to load) only for an image that
// reader cannot open, such as one with a compression it lacks.
class InsideAppImage {
public:
    explicit InsideAppImage(const QString& pathToAppImage)
        : _path(QFile::encodeName(pathToAppImage)), _files(_path.toStdString()) {}

    // The top-level desktop entry: AppImages carry exactly one beside their AppRun.
    QString desktopEntry() {
        if (_files.isOpen()) {
            const auto name = _files.topFileName(".desktop");
            return name ? QString::fromStdString(*name) : QString();
        }
        const std::unique_ptr<char*, StringListDeleter> files(libappimage::listFiles(_path.constData()));
        for (char** file = files.get(); file != nullptr && *file != nullptr; ++file) {
            const auto name = QString::fromUtf8(*file);
            const auto cleaned = name.startsWith("./") ? name.mid(2) : name;
            if (!cleaned.contains('/') && cleaned.endsWith(".desktop"))
                return name;
        }
        return {};
    }

    QByteArray read(const QString& pathInside) {
        if (_files.isOpen()) {
            const auto contents = _files.read(pathInside.toStdString(), MAXIMUM_FILE_SIZE);
            return contents ? QByteArray(contents->data(), static_cast<int>(contents->size())) : QByteArray();
        }
        char* rawBuffer = nullptr;
        unsigned long size = 0;
        if (!libappimage::readFileIntoBufferFollowingSymlinks(_path.constData(), pathInside.toUtf8().constData(),
                                                              &rawBuffer, &size))
            return {};
        const MallocString buffer(rawBuffer);
        if (buffer == nullptr || size > MAXIMUM_FILE_SIZE)
            return {};
        return QByteArray(buffer.get(), static_cast<int>(size));
    }

private:
    QByteArray _path;
    appimage::update::AppImageFiles _files;
};

QString keyFileValue(GKeyFile* keyFile, const char* key, bool localised) {
    GCharHandle value(localised ? g_key_file_get_locale_string(keyFile, "Desktop Entry", key, nullptr, nullptr)
                                : keyFileString(keyFile, "Desktop Entry", key).release());
    return value ? QString::fromUtf8(value.get()).trimmed() : QString();
}

} // namespace

AppImageInfo readAppImageInfo(const QString& pathToAppImage) {
    AppImageInfo info;
    info.name = QFileInfo(pathToAppImage).fileName();
    InsideAppImage appImage(pathToAppImage);

    QString iconName;
    const auto entryPath = appImage.desktopEntry();
    const auto entry = entryPath.isEmpty() ? QByteArray() : appImage.read(entryPath);
    if (!entry.isEmpty()) {
        const auto keyFile = makeKeyFile();
        if (g_key_file_load_from_data(keyFile.get(), entry.constData(), entry.size(), G_KEY_FILE_NONE, nullptr)) {
            const auto name = keyFileValue(keyFile.get(), "Name", true);
            if (!name.isEmpty())
                info.name = name;
            info.version = keyFileValue(keyFile.get(), "X-AppImage-Version", false);
            iconName = keyFileValue(keyFile.get(), "Icon", false);
        }
    }

    info.icon = QImage::fromData(appImage.read(".DirIcon"));
    // an icon name without its suffix, as the Desktop Entry Specification writes it
    for (const char* suffix : {".png", ".svg", ".xpm", ""}) {
        if (!info.icon.isNull() || iconName.isEmpty() || iconName.contains('/'))
            break;
        info.icon = QImage::fromData(appImage.read(iconName + suffix));
    }
    return info;
}
