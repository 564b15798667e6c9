#pragma once

// The previous version of an updated integrated AppImage, kept once per application in
// "$XDG_DATA_HOME/skiffmate/previous-versions/<key>/": outside the destination and every
// watched directory and without a menu entry, so that neither the daemon, the menus nor an
// update check come across it. <key> stands for the application through its update
// information (or, without any, its release source's key), which stays the same from one
// version to the next.

#include <QString>

// The store's own directory.
QString previousVersionsDirectory();

// The application's key: the hexadecimal SHA-1 of the AppImage's update information, or of
// its release source's key when it carries none.
QString applicationKey(const QString& pathToAppImage);

// The previous version kept for the application with this key; empty when none is kept.
QString keptPreviousVersion(const QString& key);

// Moves the file into the store under fileName as the one previous version of the
// application, replacing the version kept before. Its path there, or empty when it could
// not be moved (it then stays where it was).
QString keepAsPreviousVersion(const QString& path, const QString& key, const QString& fileName);

// Renames from to to, copying and removing the original when they lie on different file
// systems; the copy takes a temporary name beside to until it is complete, so to is
// either absent or whole.
bool moveFileInto(const QString& from, const QString& to);
