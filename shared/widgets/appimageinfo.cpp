// Name, version and icon from inside an AppImage.

#include "appimageinfo.h"

#include "glibhandles_p.h"
#include "insideappimage_p.h"

#include <QByteArray>
#include <QFileInfo>

namespace {

// An icon or desktop entry beyond this is not shown; it is only a picture in a question.
constexpr unsigned long MAXIMUM_FILE_SIZE = 8 * 1024 * 1024;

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
    const auto entry = entryPath.isEmpty() ? QByteArray() : appImage.read(entryPath, MAXIMUM_FILE_SIZE);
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

    info.icon = QImage::fromData(appImage.read(".DirIcon", MAXIMUM_FILE_SIZE));
    // an icon name without its suffix, as the Desktop Entry Specification writes it
    for (const char* suffix : {".png", ".svg", ".xpm", ""}) {
        if (!info.icon.isNull() || iconName.isEmpty() || iconName.contains('/'))
            break;
        info.icon = QImage::fromData(appImage.read(iconName + suffix, MAXIMUM_FILE_SIZE));
    }
    return info;
}
