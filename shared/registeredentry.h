#pragma once

// Where the desktop entry of an integrated AppImage lies.

#include <QString>

// The path of the desktop entry libappimage registered for the AppImage; empty when there is
// none. libappimage is loaded for it only when such an entry may exist.
QString registeredDesktopEntryPath(const QString& pathToAppImage);
