#include "appimageversion.h"
#include "appimage/update.h"
#include "image/imagefilesystem.h"
#include "io/unixfile.h"
#include "updateinformation.h"

#include <sstream>

namespace appimage {
namespace update {

namespace {

// A desktop entry of megabytes is no desktop entry.
constexpr std::size_t maxDesktopEntryBytes = 1024 * 1024;

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Desktop Entry Specification: keys belong to the group opened last; only the
// "[Desktop Entry]" group counts.
std::string versionFromDesktopEntry(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    bool inMainGroup = false;
    while (std::getline(lines, line)) {
        line = trim(line);
        if (!line.empty() && line.front() == '[') {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        const auto equals = line.find('=');
        if (inMainGroup && equals != std::string::npos && trim(line.substr(0, equals)) == "X-AppImage-Version")
            return trim(line.substr(equals + 1));
    }
    return {};
}

} // namespace

std::string appImageVersion(const std::string& pathToAppImage) {
    // Opened as a regular file only: a FIFO in its place must not block.
    const FileDescriptor fd = openRegularFile(pathToAppImage);
    if (!fd.valid())
        return {};
    const auto fileSystem = openAppImageFileSystem(fd.get());
    if (!fileSystem)
        return {};
    const auto entry = fileSystem->readTopFile(".desktop", maxDesktopEntryBytes);
    return entry ? versionFromDesktopEntry(*entry) : std::string();
}

std::string desktopEntryName(const std::string& pathToAppImage) {
    const FileDescriptor fd = openRegularFile(pathToAppImage);
    if (!fd.valid())
        return {};
    const auto fileSystem = openAppImageFileSystem(fd.get());
    const auto name = fileSystem ? fileSystem->topFileName(".desktop") : std::nullopt;
    return name ? *name : std::string();
}

} // namespace update
} // namespace appimage
