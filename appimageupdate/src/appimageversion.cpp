#include "appimageversion.h"
#include "io/unixfile.h"

#include <appimage/appimage.h>

#include <cstdlib>
#include <memory>
#include <sstream>

namespace appimage {
namespace update {

namespace {

struct StringListDeleter {
    void operator()(char** list) const { appimage_string_list_free(list); }
};

std::string trim(const std::string& s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

// Desktop Entry Specification: keys belong to the group opened last; only the
// "[Desktop Entry]" group counts.
std::string versionFromDesktopEntry(const std::string& text)
{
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

std::string appImageVersion(const std::string& pathToAppImage)
{
    // libappimage opens the path itself and would block on a FIFO: it gets the already
    // opened regular file through /proc instead.
    const FileDescriptor fd = openRegularFile(pathToAppImage);
    if (!fd.valid())
        return {};
    const std::string path = "/proc/self/fd/" + std::to_string(fd.get());
    const std::unique_ptr<char*, StringListDeleter> files(appimage_list_files(path.c_str()));
    if (!files)
        return {};
    for (char** file = files.get(); *file; ++file) {
        const std::string name = *file;
        if (name.find('/') != std::string::npos || name.size() <= 8
            || name.compare(name.size() - 8, 8, ".desktop") != 0)
            continue;
        char* buffer = nullptr;
        unsigned long size = 0;
        if (!appimage_read_file_into_buffer_following_symlinks(path.c_str(), name.c_str(), &buffer, &size))
            return {};
        const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
        // A desktop entry of megabytes is no desktop entry.
        if (!buffer || size > 1024 * 1024)
            return {};
        return versionFromDesktopEntry(std::string(buffer, size));
    }
    return {};
}

} // namespace update
} // namespace appimage
