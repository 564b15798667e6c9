#pragma once

// The version an AppImage states about itself: "X-AppImage-Version" of the desktop entry
// at the top of its file system (read from the squashfs or ISO 9660 image itself).

#include <string>

namespace appimage {
namespace update {

// Empty when the AppImage states none or cannot be read.
std::string appImageVersion(const std::string& pathToAppImage);

} // namespace update
} // namespace appimage
