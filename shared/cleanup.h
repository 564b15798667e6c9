#pragma once

// Removal of desktop entries and icons left behind by AppImages that no longer exist, and
// the time stamps that tell whether an entry is older than the running program.

#include <QString>

#include <ctime>
#include <optional>

// Removes the "appimagekit_*.desktop" entries of the data directory whose AppImage no longer
// exists, and their icons. Prints one pair of lines per removed entry when verbose. Always true.
bool cleanUpOldDesktopIntegrationResources(bool verbose = false);

// What an entry written for an AppImage says: the AppImage it launches (as
// appImagePathOfDesktopEntry), its "Name", its "X-AppImage-Version" and its "Icon" (empty when
// missing).
struct IntegratedEntry {
    QString appImagePath;
    QString name;
    QString version;
    QString icon;
};

// The entry read once, without blocking on anything but a regular file; nothing when it
// cannot be read or has no usable "Exec".
std::optional<IntegratedEntry> readIntegratedEntry(const QString& desktopEntryPath);

// The AppImage a desktop entry launches: "TryExec" when present, else the program of "Exec"
// read by the Desktop Entry quoting rules. Nothing when the entry cannot be read or has no
// usable "Exec".
std::optional<QString> appImagePathOfDesktopEntry(const QString& desktopEntryPath);

// Modification time in seconds since the epoch, or -1 after an error message.
time_t getMTime(const QString& path);

// True when the AppImage's registered desktop entry is newer than the running executable.
bool desktopFileHasBeenUpdatedSinceLastUpdate(const QString& pathToAppImage);
