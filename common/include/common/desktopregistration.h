#pragma once

// Whether an AppImage has a desktop entry registered by libappimage, answered as libappimage
// answers it, without loading it: libappimage names everything it installs for an AppImage
// with "appimagekit_" and the MD5 digest of the AppImage's "file://" URI (the absolute path
// written as it is) and counts the AppImage as registered when any file, link or other
// non-directory below "$XDG_DATA_HOME/applications" ($HOME/.local/share without it) has that
// text in its path there: in its own name or in a directory's on the way. Linked directories
// are not entered. Its entry is the first, in
// the order glob() sorts by, of the names "appimagekit_<id>-*.desktop" in that directory.

#include "common/filedescriptor.h"
#include "common/md5.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skiffmate {

namespace detail {

// Deeper trees are not looked into: no entry lies that deep, and a loop cannot hold the caller.
constexpr int REGISTRATION_SEARCH_DEPTH = 32;

// marked: a directory on the way holds the text, so every file below counts.
inline bool containsNameBelow(int directoryFd, const std::string& text, int depth, bool marked = false) {
    struct Closer {
        void operator()(DIR* directory) const { ::closedir(directory); }
    };
    const std::unique_ptr<DIR, Closer> directory(::fdopendir(directoryFd));
    if (!directory) {
        ::close(directoryFd);
        return false;
    }
    while (const auto* entry = ::readdir(directory.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        auto type = entry->d_type;
        struct stat status {};
        if (type == DT_UNKNOWN && ::fstatat(::dirfd(directory.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
            type = S_ISDIR(status.st_mode) ? DT_DIR : S_ISLNK(status.st_mode) ? DT_LNK : DT_REG;
        if (type == DT_DIR) {
            if (depth <= 0)
                continue;
            const int child =
                ::openat(::dirfd(directory.get()), entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child >= 0 && containsNameBelow(child, text, depth - 1, marked || name.find(text) != std::string::npos))
                return true;
            continue;
        }
        if (!marked && name.find(text) == std::string::npos)
            continue;
        // a link counts unless it leads to a directory (a dangling one counts)
        if (type == DT_LNK && ::fstatat(::dirfd(directory.get()), entry->d_name, &status, 0) == 0 &&
            S_ISDIR(status.st_mode))
            continue;
        return true;
    }
    return false;
}

} // namespace detail

// The path made absolute as libappimage makes it: a relative one behind the working
// directory, nothing removed. Empty when the working directory cannot be told.
inline std::string absolutePathAsGiven(const std::string& path) {
    if (!path.empty() && path.front() == '/')
        return path;
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? std::string(cwd.get()) + '/' + path : std::string();
}

// The user's data directory: $XDG_DATA_HOME, or $HOME/.local/share; empty when neither is set.
inline std::string dataHome() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome != nullptr && *dataHome != '\0')
        return dataHome;
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? std::string(home) + "/.local/share" : std::string();
}

// "appimagekit_<id>" for the AppImage at path (bytes as given); empty when it cannot be told.
inline std::string registrationMark(const std::string& path) {
    const auto absolute = absolutePathAsGiven(path);
    if (path.empty() || absolute.empty())
        return {};
    return "appimagekit_" + md5Hex("file://" + absolute);
}

// libappimage's appimage_registered_desktop_file_path for path: "<data home>/applications/"
// and the first match of "appimagekit_<id>-*.desktop" there, of any type, in the collation
// order of the locale, as glob() sorts; empty when there is none. The directory's path is
// taken as it is (libappimage would read glob characters in it as a pattern).
inline std::string registeredDesktopFilePath(const std::string& path) {
    const auto mark = registrationMark(path);
    const auto home = dataHome();
    if (mark.empty() || home.empty())
        return {};
    const auto applications = home + "/applications";
    struct Closer {
        void operator()(DIR* directory) const { ::closedir(directory); }
    };
    const std::unique_ptr<DIR, Closer> directory(::opendir(applications.c_str()));
    if (!directory)
        return {};
    const auto prefix = mark + '-';
    const std::string suffix = ".desktop";
    std::vector<std::string> matches;
    while (const auto* entry = ::readdir(directory.get())) {
        const std::string name = entry->d_name;
        if (name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            matches.push_back(name);
    }
    if (matches.empty())
        return {};
    const auto first = std::min_element(matches.begin(), matches.end(), [](const std::string& a, const std::string& b) {
        return std::strcoll(a.c_str(), b.c_str()) < 0;
    });
    return applications + '/' + *first;
}

// libappimage's appimage_is_registered_in_system for path (bytes as given to it).
inline bool isRegisteredInSystem(const std::string& path) {
    const auto mark = registrationMark(path);
    const auto home = dataHome();
    if (mark.empty() || home.empty())
        return false;
    const int applications = ::open((home + "/applications").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (applications < 0)
        return false;
    return detail::containsNameBelow(applications, mark, detail::REGISTRATION_SEARCH_DEPTH);
}

} // namespace skiffmate
