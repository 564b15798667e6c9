/*
 * Builds the list from the appimagekit_*.desktop entries in the user's applications directory,
 * sorted by file name. The entry supplies the AppImage's path, name and version; the file at that
 * path is then looked at for its existence and, on request, its update information.
 */
#include "integratedappimages.h"

#include "shared.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <appimage/update.h>
#include <glib.h>

namespace {

QString keyFileString(GKeyFile* entry, const char* key) {
    g_autofree gchar* value = g_key_file_get_string(entry, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
    return value != nullptr ? QString::fromUtf8(value) : QString();
}

} // namespace

QList<IntegratedAppImage> integratedAppImages(bool readUpdateInformation) {
    const QDir applications(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications");
    QList<IntegratedAppImage> result;
    for (const auto& name : applications.entryList({"appimagekit_*.desktop"}, QDir::Files, QDir::Name)) {
        IntegratedAppImage appImage;
        appImage.desktopEntry = applications.filePath(name);
        const auto path = appImagePathOfDesktopEntry(appImage.desktopEntry);
        // An entry that names no AppImage is skipped, whereas one whose AppImage is gone stays in
        // the list with exists false.
        if (!path || path->isEmpty())
            continue;
        appImage.path = *path;

        g_autoptr(GKeyFile) entry = g_key_file_new();
        // An entry that cannot be loaded is still listed, with name and version empty.
        if (g_key_file_load_from_file(entry, appImage.desktopEntry.toUtf8().constData(), G_KEY_FILE_NONE, nullptr)) {
            appImage.name = keyFileString(entry, G_KEY_FILE_DESKTOP_KEY_NAME);
            appImage.version = keyFileString(entry, "X-AppImage-Version");
        }
        const QFileInfo file(appImage.path);
        appImage.exists = file.isFile();
        if (readUpdateInformation && appImage.exists)
            appImage.updateInformation =
                QString::fromStdString(appimage::update::Updater(appImage.path.toStdString()).updateInformation());
        result << appImage;
    }
    return result;
}
