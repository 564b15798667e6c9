// Removal of desktop entries and icons left behind by AppImages that no longer exist, and
// the time stamps that tell whether an entry is older than the running program.

#include "cleanup.h"

#include "desktopexec_p.h"
#include "glibhandles_p.h"
#include "notifications.h"
#include "privatedirs.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <appimage/appimage.h>

#include <sys/stat.h>

#include <iostream>

namespace {

const char DESKTOP_ENTRY_GROUP[] = "Desktop Entry";

// The AppImage an entry launches: "TryExec" when present, else the program of "Exec" read
// by the Desktop Entry quoting rules. Nothing when "Exec" is missing or cannot be read, so
// that such an entry is kept.
std::optional<QString> appImagePathOfEntry(GKeyFile* entry) {
    const auto exec = keyFileString(entry, DESKTOP_ENTRY_GROUP, "Exec");
    if (exec == nullptr)
        return std::nullopt;

    const auto tryExec = keyFileString(entry, DESKTOP_ENTRY_GROUP, "TryExec");
    if (tryExec != nullptr)
        return QString::fromUtf8(tryExec.get());

    return programOfDesktopExec(QString::fromUtf8(exec.get()));
}

// Removes the files below iconsDir whose complete base name starts with iconName. Symbolic
// links to directories are not followed, so nothing outside iconsDir is touched; a link
// that matches is removed itself, never its target.
void removeIcons(const QString& iconsDir, const QString& iconName) {
    // An empty name would match every icon of every application.
    if (iconName.isEmpty())
        return;

    QDirIterator icons(iconsDir, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (icons.hasNext()) {
        icons.next();
        if (icons.fileInfo().completeBaseName().startsWith(iconName))
            QFile::remove(icons.filePath());
    }
}

} // namespace

std::optional<QString> appImagePathOfDesktopEntry(const QString& desktopEntryPath) {
    const auto entry = makeKeyFile();
    GError* error = nullptr;
    const auto loaded =
        g_key_file_load_from_file(entry.get(), desktopEntryPath.toUtf8().constData(), G_KEY_FILE_NONE, &error);
    gErrorDeleter()(error);
    if (!loaded)
        return std::nullopt;
    return appImagePathOfEntry(entry.get());
}

bool cleanUpOldDesktopIntegrationResources(bool verbose) {
    const auto dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QDir applicationsDir(dataDir + "/applications");
    const auto iconsDir = dataDir + "/icons/";

    const auto entryNames = applicationsDir.entryList({"appimagekit_*.desktop"});

    for (const auto& entryName : entryNames) {
        const auto entryPath = applicationsDir.path() + "/" + entryName;

        const auto entry = makeKeyFile();
        {
            GError* error = nullptr;
            const auto loaded = g_key_file_load_from_file(entry.get(), entryPath.toUtf8().constData(),
                                                          G_KEY_FILE_NONE, &error);
            gErrorDeleter()(error);
            if (!loaded)
                continue;
        }

        const auto appImagePath = appImagePathOfEntry(entry.get());
        if (!appImagePath.has_value() || QFile::exists(*appImagePath))
            continue;

        if (verbose) {
            std::cout << "AppImage no longer exists, cleaning up resources: " << appImagePath->toStdString()
                      << std::endl;
            std::cout << "Removing desktop file: " << entryPath.toStdString() << std::endl;
        }

        QFile::remove(entryPath);

        const auto icon = keyFileString(entry.get(), DESKTOP_ENTRY_GROUP, "Icon");
        if (icon != nullptr)
            removeIcons(iconsDir, QString::fromUtf8(icon.get()));
    }

    return true;
}

time_t getMTime(const QString& path) {
    struct stat st {};
    if (stat(path.toUtf8().constData(), &st) != 0) {
        displayError(QObject::tr("Failed to call stat() on path:\n\n%1").arg(path));
        return -1;
    }
    return st.st_mtime;
}

bool desktopFileHasBeenUpdatedSinceLastUpdate(const QString& pathToAppImage) {
    const auto ownBinaryPath = getOwnBinaryPath();

    const MallocString registered(
        appimage_registered_desktop_file_path(pathToAppImage.toUtf8().constData(), nullptr, false));
    const auto desktopFilePath = registered != nullptr ? QString::fromUtf8(registered.get()) : QString();

    const auto ownMTime = getMTime(QString::fromUtf8(ownBinaryPath.get()));
    const auto desktopFileMTime = getMTime(desktopFilePath);

    return ownMTime >= 0 && desktopFileMTime >= 0 && desktopFileMTime > ownMTime;
}
