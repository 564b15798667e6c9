#pragma once

// Installation of an AppImage's desktop entry: libappimage writes it, then Skiffmate's
// actions are added.

#include <QString>

// Registers the AppImage through libappimage and rewrites its desktop entry with
// Skiffmate's "remove" action, the "update" action when the AppImage has update
// information, translated action names and "X-Skiffmate-Version". True when the rewritten
// entry was saved. resolveCollisions renames "Name" when other installed entries share it.
bool installDesktopFileAndIcons(const QString& pathToAppImage, bool resolveCollisions);
bool updateDesktopFileAndIcons(const QString& pathToAppImage);

// Whether the desktop entry at desktopEntryPath is whole: it ends with a complete line, and
// carries a name, a command, Skiffmate's version key and "Delete" action, and a group with a
// name and a command for every action it lists. An entry cut off by an interruption of an
// older version, which wrote entries in place, is not.
bool desktopEntryIsComplete(const QString& desktopEntryPath);
