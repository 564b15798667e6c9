#include "updateplacement.h"

#include "desktopentry.h"
#include "naming.h"
#include "previousversions.h"
#include "workflow.h"

#include "common/heldsignals.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

// Entries are written one at a time: collisions are resolved against the entries on disk,
// and two updates finishing together must see each other's.
QMutex& placementMutex() {
    static QMutex mutex;
    return mutex;
}

QString besideAs(const QString& path, const QString& fileName) {
    return QFileInfo(path).absolutePath() + QLatin1Char('/') + fileName;
}

// The name the integrated-name rule gives the file, in the directory of "beside".
QString integratedNameBeside(const QString& pathToAppImage, const QString& beside) {
    return besideAs(beside, QFileInfo(buildPathToIntegratedAppImage(pathToAppImage)).fileName());
}

} // namespace

PlacedUpdate placeUpdatedAppImage(const QString& updatedPath, const QString& newFilePath, const QString& keptOldPath) {
    const QMutexLocker lock(&placementMutex());
    const skiffmate::HeldSignals held;

    const QString oldPath = QFileInfo(updatedPath).absoluteFilePath();
    PlacedUpdate placed;
    placed.appImagePath = newFilePath;
    placed.previousPath = keptOldPath;
    if (!hasAlreadyBeenIntegrated(oldPath))
        return placed;
    placed.integrated = true;

    // The daemon may have given the file an entry of its own while it lay under the
    // updater's name; that one goes with the old one.
    const QString finalPath = integratedNameBeside(newFilePath, oldPath);
    if (finalPath != newFilePath) {
        if (QFileInfo::exists(finalPath)) {
            // The same digest: this very version is there already.
            QFile::remove(newFilePath);
        } else if (!moveFileInto(newFilePath, finalPath)) {
            placed.failure = QCoreApplication::translate("UpdatePlacement", "The new version could not be moved to %1.")
                                 .arg(finalPath);
            return placed;
        }
    }
    placed.appImagePath = finalPath;

    const QString key = applicationKey(finalPath);
    QString previous;
    if (!keptOldPath.isEmpty() && QFileInfo::exists(keptOldPath)) {
        previous = keepAsPreviousVersion(keptOldPath, key, QFileInfo(oldPath).fileName());
        // Not kept (no room there): it stays beside the new one under a name the daemon
        // passes by, rather than being lost or integrated a second time.
        if (previous.isEmpty()) {
            const QString aside = oldPath + QStringLiteral(".zs-old");
            if (keptOldPath == aside || moveFileInto(keptOldPath, aside))
                previous = aside;
        }
    }
    placed.previousPath = previous;

    unregisterAppImage(oldPath);
    if (newFilePath != oldPath && newFilePath != finalPath)
        unregisterAppImage(newFilePath);
    if (installDesktopFileAndIcons(finalPath, true))
        return placed;

    // No entry for the new version: the old one comes back as it was, when it was kept.
    placed.failure =
        QCoreApplication::translate("UpdatePlacement", "The menu entry of %1 could not be written.").arg(finalPath);
    unregisterAppImage(finalPath);
    if (!previous.isEmpty() && moveFileInto(previous, oldPath)) {
        installDesktopFileAndIcons(oldPath, true);
        QFile::remove(finalPath);
        placed.appImagePath = oldPath;
        placed.previousPath.clear();
    }
    return placed;
}

PlacedUpdate restorePreviousVersion(const QString& pathToAppImage) {
    const QMutexLocker lock(&placementMutex());
    const skiffmate::HeldSignals held;

    const QString current = QFileInfo(pathToAppImage).absoluteFilePath();
    PlacedUpdate placed;
    placed.appImagePath = current;
    const QString key = applicationKey(current);
    const QString previous = keptPreviousVersion(key);
    if (previous.isEmpty()) {
        placed.failure =
            QCoreApplication::translate("UpdatePlacement", "No previous version of %1 is kept.").arg(current);
        return placed;
    }
    const QString target = besideAs(current, QFileInfo(previous).fileName());
    if (target != current && QFileInfo::exists(target)) {
        placed.failure =
            QCoreApplication::translate("UpdatePlacement", "%1 already exists; the previous version was not restored.")
                .arg(target);
        return placed;
    }
    placed.integrated = hasAlreadyBeenIntegrated(current);

    // The version in use goes into the store first, under a name of its own, so that the
    // kept one is never overwritten before it is back.
    const QString staging = besideAs(previous, QStringLiteral(".restoring-") + QFileInfo(previous).fileName());
    if (!moveFileInto(previous, staging)) {
        placed.failure = QCoreApplication::translate("UpdatePlacement", "The previous version could not be restored.");
        return placed;
    }
    const QString kept = keepAsPreviousVersion(current, key, QFileInfo(current).fileName());
    if (kept.isEmpty() || !moveFileInto(staging, target)) {
        // Back as it was.
        if (!kept.isEmpty())
            moveFileInto(kept, current);
        moveFileInto(staging, previous);
        placed.failure = QCoreApplication::translate("UpdatePlacement", "The previous version could not be restored.");
        return placed;
    }
    placed.appImagePath = target;
    placed.previousPath = kept;
    if (!placed.integrated)
        return placed;
    unregisterAppImage(current);
    if (!installDesktopFileAndIcons(target, true))
        placed.failure =
            QCoreApplication::translate("UpdatePlacement", "The menu entry of %1 could not be written.").arg(target);
    return placed;
}
