#pragma once

// What people call an AppImage: the name its menu entry shows and its version, rather than
// the file name (which carries a digest once integrated).

#include <QString>

struct AppImageLabel {
    QString name;    // the menu entry's Name, else the AppImage's own entry's, else the file name
    QString version; // "X-AppImage-Version"; empty when none is stated
};

// Reads the AppImage's menu entry when it is integrated, its embedded desktop entry
// otherwise. Names and versions are bounded in length: they come from the AppImage.
AppImageLabel appImageLabel(const QString& pathToAppImage);

// The same from the menu entry alone (the file name without its suffix when there is none):
// looks into no AppImage, so that a program that only updates loads no libappimage for one
// without an entry.
AppImageLabel menuLabel(const QString& pathToAppImage);

// The version a file name carries ("Notepad-2.0-x86_64.AppImage", "tool_v1.4.2.AppImage":
// "2.0", "1.4.2"); empty when it carries none.
QString versionInFileName(const QString& fileName);

// What to call a version an update offers: the release's own name (a tag such as "v2.0"
// becomes "2.0"), else the version in the file's name; empty when neither tells.
QString offeredVersion(const QString& releaseName, const QString& fileName);
