#pragma once

// Where the desktop entry of an integrated AppImage lies.

#include <QString>

// The path of the desktop entry libappimage registered for the AppImage, as libappimage
// finds it, without loading it; empty when there is none.
QString registeredDesktopEntryPath(const QString& pathToAppImage);
