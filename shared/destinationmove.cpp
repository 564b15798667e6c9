/*
 * Moves the integrated AppImages of one directory to another together with their menu entries. The
 * paths are collected first, then each file is moved, its old entry removed and a new one written.
 * A failure is recorded in that file's result and the remaining files are still tried.
 */
#include "destinationmove.h"

#include "atomicfile.h"
#include "desktopentry.h"
#include "integratedappimages.h"
#include "naming.h"
#include "workflow.h"

#include "common/heldsignals.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QList<QString> integratedAppImagesIn(const QString& directory) {
    const QDir dir(directory);
    QList<QString> paths;
    for (const auto& appImage : integratedAppImages(false)) {
        // A path listed twice is kept once, since a second move would find its file gone.
        if (appImage.exists && isInDirectory(appImage.path, dir) && !paths.contains(appImage.path))
            paths << appImage.path;
    }
    return paths;
}

namespace {

MovedAppImage moveOne(const QString& from, const QString& newDirectory) {
    // Starts with the old path at both ends, so an early return reports the file as not moved.
    MovedAppImage moved{from, from, {}};
    const QString to = QDir(newDirectory).absoluteFilePath(QFileInfo(buildPathToIntegratedAppImage(from)).fileName());

    // Held back so that an interruption leaves the file with one entry, old or new.
    const skiffmate::HeldSignals held;
    QString error;
    if (!moveFileAtomically(from, to, &error)) {
        moved.failure = QCoreApplication::translate("DestinationMove", "%1 could not be moved to %2: %3")
                            .arg(from, to, error);
        return moved;
    }
    // The old entry goes first so that its name does not count as a collision.
    unregisterAppImage(from);
    if (installDesktopFileAndIcons(to, true)) {
        moved.to = to;
        return moved;
    }
    // Undoes the steps in reverse, then registers the file where it really lies. If moving back
    // fails and from is missing, the entry is written for to, and the result names to along with
    // the failure.
    unregisterAppImage(to);
    moveFileAtomically(to, from);
    installDesktopFileAndIcons(QFileInfo::exists(from) ? from : to, true);
    if (!QFileInfo::exists(from))
        moved.to = to;
    moved.failure =
        QCoreApplication::translate("DestinationMove", "The menu entry of %1 could not be written.").arg(to);
    return moved;
}

} // namespace

QList<MovedAppImage> moveIntegratedAppImages(const QString& oldDirectory, const QString& newDirectory) {
    QList<MovedAppImage> results;
    if (QDir(oldDirectory) == QDir(newDirectory))
        return results;
    QDir().mkpath(newDirectory);
    for (const auto& path : integratedAppImagesIn(oldDirectory))
        results << moveOne(path, newDirectory);
    return results;
}
