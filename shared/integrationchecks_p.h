#pragma once

// What makes an AppImage impossible to integrate, found before anything is moved or
// written: a file name a desktop entry cannot hold, and an embedded desktop entry that
// libappimage cannot process (too large, or a command missing).

#include <QString>

#include <optional>

// The message for the user when pathToAppImage's name cannot be integrated; nothing when it can.
std::optional<QString> fileNameProblem(const QString& pathToAppImage);

// The message for the user when the AppImage's own desktop entry cannot be integrated;
// nothing when it can, or when the AppImage cannot be read at all (libappimage's
// registration reports that itself).
std::optional<QString> embeddedDesktopEntryProblem(const QString& pathToAppImage);
