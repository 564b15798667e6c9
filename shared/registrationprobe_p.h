#pragma once

// A look for libappimage's desktop entry of an AppImage that needs no libappimage.

#include <QByteArray>

// False only when libappimage's lookup (appimage_is_registered_in_system,
// appimage_registered_desktop_file_path) cannot find an entry for the AppImage at path
// (UTF-8, as given to libappimage): no name below the user's applications directory holds
// the mark libappimage gives the AppImage's files ("appimagekit_<id>"). True when such a
// file exists, or when the prefix or the directory cannot be told for certain; libappimage
// itself then has to answer.
bool registrationMayExist(const QByteArray& path);
