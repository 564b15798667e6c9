#pragma once

// Removing an AppImage for good: its desktop integration goes, the file itself goes to the
// user's trash, or, where no trash can take it and the caller agrees, is deleted.

#include <QString>

#include <functional>

enum class RemovalResult {
    REMOVED,       // the file is in the trash (or deleted) and its integration is gone
    STALE_REMOVED, // there was no file; its leftover integration was removed
    CANCELLED,     // the caller declined the permanent deletion; nothing changed
    FAILED,        // the file could not be removed; its integration is left in place
    NOT_APPIMAGE,  // the path names something other than an AppImage file; nothing changed
};

struct RemovalOutcome {
    RemovalResult result;
    // what went wrong for FAILED; the trash's own reason for a permanent deletion
    QString message;
};

// Where the trash cannot take a file (freedesktop Trash: no trash directory on its file
// system, or one GIO will not use): false otherwise, also for permission errors.
struct TrashAttempt {
    bool trashed;
    bool trashUnavailable;
    QString message;
};

// Moves the file to the user's trash through GIO (g_file_trash), which writes the
// ".trashinfo" record beside it.
TrashAttempt moveToTrash(const QString& path);

// Deletes the file itself (not a directory), without following a symbolic link.
bool deletePermanently(const QString& path, QString* message = nullptr);

// Removes the desktop entry and icons libappimage registered for the path, also when the
// file no longer exists. False when libappimage reports a failure.
bool removeDesktopIntegration(const QString& pathToAppImage);

// The whole removal: a missing file has only its stale integration removed; anything there
// that is not an AppImage file (isAppImage: a folder, a text file, a folder named
// "Tool.AppImage") is refused untouched; an AppImage is moved to the trash, or, when the
// trash is unavailable and confirmPermanentDeletion (given the trash's reason) agrees,
// deleted. Then its integration goes and the desktop's caches are refreshed. Shows nothing
// itself.
RemovalOutcome removeAppImage(const QString& pathToAppImage,
                              const std::function<bool(const QString& reason)>& confirmPermanentDeletion);
