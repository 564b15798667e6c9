// Name, version and icon from inside an AppImage.

#include "appimageinfo.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"

#include <QByteArray>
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

QByteArray readInsideAppImage(const QByteArray& appImage, const QString& pathInside) {
    char* rawBuffer = nullptr;
    unsigned long size = 0;
    if (!libappimage::readFileIntoBufferFollowingSymlinks(appImage.constData(), pathInside.toUtf8().constData(),
                                                          &rawBuffer, &size))
        return {};
    const MallocString buffer(rawBuffer);
    if (buffer == nullptr || size > MAXIMUM_FILE_SIZE)
        return {};
    return QByteArray(buffer.get(), static_cast<int>(size));
}

// The top-level desktop entry: AppImages carry exactly one beside their AppRun.
QString findDesktopEntry(const QByteArray& appImage) {
    const std::unique_ptr<char*, StringListDeleter> files(libappimage::listFiles(appImage.constData()));
    for (char** file = files.get(); file != nullptr && *file != nullptr; ++file) {
        const auto name = QString::fromUtf8(*file);
        const auto cleaned = name.startsWith("./") ? name.mid(2) : name;
        if (!cleaned.contains('/') && cleaned.endsWith(".desktop"))
            return name;
    }
    return {};
}

QString keyFileValue(GKeyFile* keyFile, const char* key, bool localised) {
    GCharHandle value(localised ? g_key_file_get_locale_string(keyFile, "Desktop Entry", key, nullptr, nullptr)
                                : keyFileString(keyFile, "Desktop Entry", key).release());
    return value ? QString::fromUtf8(value.get()).trimmed() : QString();
}

} // namespace

AppImageInfo readAppImageInfo(const QString& pathToAppImage) {
    AppImageInfo info;
    info.name = QFileInfo(pathToAppImage).fileName();
    const auto appImage = pathToAppImage.toUtf8();

    QString iconName;
    const auto entryPath = findDesktopEntry(appImage);
    const auto entry = entryPath.isEmpty() ? QByteArray() : readInsideAppImage(appImage, entryPath);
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

    info.icon = QImage::fromData(readInsideAppImage(appImage, ".DirIcon"));
    // an icon name without its suffix, as the Desktop Entry Specification writes it
    for (const char* suffix : {".png", ".svg", ".xpm", ""}) {
        if (!info.icon.isNull() || iconName.isEmpty() || iconName.contains('/'))
            break;
        info.icon = QImage::fromData(readInsideAppImage(appImage, iconName + suffix));
    }
    return info;
}
