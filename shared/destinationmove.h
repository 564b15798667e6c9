#pragma once

// Bringing the integrated AppImages along when the destination changes: each file moves to
// the new folder under its integrated name and its menu entry follows it.

#include <QList>
#include <QString>

struct MovedAppImage {
    QString from;    // where the AppImage lay
    QString to;      // where it lies now; equals from when the move failed
    QString failure; // empty when moved; otherwise why, in words for the user
};

// The integrated AppImages that lie directly in directory.
QList<QString> integratedAppImagesIn(const QString& directory);

// Moves every integrated AppImage of oldDirectory to newDirectory and re-registers it there.
// A move that fails leaves the file where it was with its entry. The caller refreshes the
// desktop's caches afterwards.
QList<MovedAppImage> moveIntegratedAppImages(const QString& oldDirectory, const QString& newDirectory);
