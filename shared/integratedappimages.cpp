/*
 * Builds the list of integrated AppImages from their desktop entries, so one whose file has gone
 * is still listed, with exists false. Each matching entry is parsed by readIntegratedEntry, then
 * the path it names is looked up on disk and, on request, the AppImage is read for its update
 * information.
 */
#include "integratedappimages.h"

#include "cleanup.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <appimage/update.h>

QString integratedEntriesDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications";
}

QList<IntegratedAppImage> integratedAppImages(bool readUpdateInformation) {
    const QDir applications(integratedEntriesDirectory());
    QList<IntegratedAppImage> result;
    for (const auto& name : applications.entryList({"appimagekit_*.desktop"}, QDir::Files, QDir::Name)) {
        IntegratedAppImage appImage;
        appImage.desktopEntry = applications.filePath(name);
        auto entry = readIntegratedEntry(appImage.desktopEntry);
        if (!entry || entry->appImagePath.isEmpty())
            continue;
        appImage.path = std::move(entry->appImagePath);
        appImage.name = std::move(entry->name);
        appImage.version = std::move(entry->version);
        appImage.icon = std::move(entry->icon);
        const QFileInfo file(appImage.path);
        appImage.exists = file.isFile();
        // Depends on exists being set above: a missing AppImage is not opened, and its
        // updateInformation stays empty.
        if (readUpdateInformation && appImage.exists)
            appImage.updateInformation =
                QString::fromStdString(appimage::update::Updater(appImage.path.toStdString()).updateInformation());
        result << appImage;
    }
    return result;
}
