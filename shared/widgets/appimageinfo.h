#pragma once

// What a window shows of an AppImage before it is run or removed: the name, version and icon
// its own desktop entry gives.

#include <QImage>
#include <QString>

struct AppImageInfo {
    QString name;    // "Name" of the embedded desktop entry, else the file name
    QString version; // "X-AppImage-Version", may be empty
    QImage icon;     // ".DirIcon" or the entry's icon file; null when there is none
};

// Reads the AppImage's embedded desktop entry and icon, without libappimage wherever the
// updater library's image reader can open the image. Never fails: what cannot be read is left
// empty.
AppImageInfo readAppImageInfo(const QString& pathToAppImage);
