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
