#pragma once

// Whether an AppImage file holds all of its file system image, so that a download cut off
// (or a copy interrupted) is told apart before it is moved or integrated.

#include <QString>

#include <optional>

// True when the file is a type-2 AppImage whose squashfs image, as its superblock gives the
// image's size, ends within the file, or a type-1 AppImage whose ISO 9660 volume, as its
// primary volume descriptor gives the size, does. False for anything else, cut-off files,
// and files that cannot be read.
bool appImageIsComplete(const QString& path);

// The message for the user when the AppImage is of type 1 or 2 but incomplete; nothing
// when it is complete or no AppImage at all (which other checks report).
std::optional<QString> incompleteAppImageProblem(const QString& path);
