/*
 * Collects the directories that count as AppImage locations from the settings, $HOME and the mount
 * table, and tests whether a file lies directly in one of them. The directory strings are handed
 * out without cleaning, so trailing slashes and symlinks matter only when isInDirectory compares
 * them. Nothing is cached between calls: a changed mount or $HOME counts at the next one. Lookups
 * that fail give a fallback value or a shorter list, not an error.
 */
#include "directories.h"

#include "common/configfile.h"
#include "common/split.h"

#include <cstdlib>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using skiffmate::split;

std::string workingDirectory() {
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    return cwd ? cwd.get() : "";
}

// The absolute path with "." and ".." resolved and repeated slashes dropped, as Qt cleans it.
std::string cleanAbsolute(const std::string& path) {
    // If the working directory cannot be read, a relative path is taken from the root: "a/b"
    // becomes "/a/b".
    const auto absolute = !path.empty() && path.front() == '/' ? path : workingDirectory() + "/" + path;
    std::vector<std::string> parts;
    for (const auto& piece : split(absolute, '/')) {
        if (piece.empty() || piece == ".")
            continue;
        // Purely textual: symlinks are not followed, so "/link/.." is "/" wherever link points. A
        // ".." above the root is dropped.
        if (piece == "..") {
            if (!parts.empty())
                parts.pop_back();
            continue;
        }
        parts.push_back(piece);
    }
    std::string clean;
    for (const auto& part : parts)
        clean += "/" + part;
    return clean.empty() ? "/" : clean;
}

bool isDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string canonical(const std::string& path) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? resolved.get() : "";
}

std::string home() {
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? home : "/";
}

// A field of the mount table with the kernel's octal escapes (\040 for a blank) decoded.
std::string decodedField(const std::string& field) {
    std::string text;
    for (std::size_t i = 0; i < field.size(); ++i) {
        // "\040" gives 0*64 + 4*8 + 0 = 32, a blank. The first digit stops at 3 so that the value
        // fits a byte (\377 is 255); an incomplete escape is copied as it stands.
        if (field[i] == '\\' && i + 3 < field.size() && field[i + 1] >= '0' && field[i + 1] <= '3' &&
            field[i + 2] >= '0' && field[i + 2] <= '7' && field[i + 3] >= '0' && field[i + 3] <= '7') {
            text += static_cast<char>((field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0'));
            i += 3;
            continue;
        }
        text += field[i];
    }
    return text;
}

bool startsWithDirectory(const std::string& path, const std::string& prefix) {
    // The added slash keeps to whole path components: "/boot" covers "/boot/efi" but not
    // "/bootdisk".
    return path == prefix || path.rfind(prefix + "/", 0) == 0;
}

// A mount whose disk may carry an "Applications" directory, by the integration library's
// rule: a real block device below /dev, not a system location, not the root file system, a
// file system users keep files on.
bool isCandidateDisk(const std::string& device, const std::string& mountPoint, const std::string& type) {
    static const char* const fileSystems[] = {"ext2", "ext3", "ext4", "ntfs", "vfat", "btrfs"};
    static const char* const systemPlaces[] = {"/var/lib/schroot", "/run/docker", "/boot", "/sys", "/proc", "/snap"};
    // The test for a leading slash comes first, so pseudo devices such as "proc" or "tmpfs" are
    // dropped without touching the file system.
    if (device.empty() || device.front() != '/' || ::access(cleanAbsolute(device).c_str(), F_OK) != 0 ||
        device.rfind("/dev/", 0) != 0 || mountPoint.empty() || mountPoint == "/")
        return false;
    for (const auto* place : systemPlaces) {
        if (startsWithDirectory(mountPoint, place))
            return false;
    }
    for (const auto* fileSystem : fileSystems) {
        if (type == fileSystem)
            return true;
    }
    return false;
}

std::vector<std::string> mountedApplicationsDirectories() {
    std::vector<std::string> directories;
    const auto table = skiffmate::config::readText("/proc/self/mounts");
    if (!table)
        return directories;
    for (const auto& line : split(*table, '\n')) {
        const auto fields = split(line, ' ');
        if (fields.size() < 4)
            continue;
        // Decoded only after the split: a blank inside a mount point is still "\040" there and
        // cannot shift the fields.
        const auto device = decodedField(fields[0]);
        const auto mountPoint = decodedField(fields[1]);
        if (isCandidateDisk(device, mountPoint, fields[2]))
            directories.push_back(mountPoint + "/Applications");
    }
    return directories;
}

} // namespace

bool isInDirectory(const std::string& file, const std::string& directory) {
    auto fileDirectory = cleanAbsolute(file);
    // Only the direct parent counts, so a file in a subdirectory of the directory does not match.
    // For "/x.AppImage" nothing is left before the slash, hence the "/" below.
    fileDirectory = fileDirectory.substr(0, fileDirectory.rfind('/'));
    if (fileDirectory.empty())
        fileDirectory = "/";
    auto directoryText = directory.empty() ? std::string(".") : directory;
    // Needed for values such as the default destination, which ends in a slash; "/" itself must
    // stay.
    if (directoryText.size() > 1 && directoryText.back() == '/')
        directoryText.pop_back();

    if (directoryText == fileDirectory)
        return true;
    const bool directoryExists = isDirectory(directoryText);
    // A directory that exists cannot be the same as one that does not. Past this point both exist,
    // and symlinks are resolved, or neither does, and only the cleaned text can be compared.
    if (directoryExists != isDirectory(fileDirectory))
        return false;
    if (directoryExists)
        return canonical(directoryText) == canonical(fileDirectory);
    return cleanAbsolute(directoryText) == fileDirectory;
}

std::string expandTilde(const std::string& path) {
    // substr(1) keeps the slash: with HOME=/home/u, "~/Apps" becomes "/home/u/Apps". "~user/Apps"
    // is left alone.
    if (path == "~" || path.rfind("~/", 0) == 0)
        return home() + path.substr(1);
    return path;
}

std::string integrationDestination(const skiffmate::config::Settings& settings) {
    const auto destination = settings.value(skiffmate::config::keys::destination);
    // A value of blanks alone counts as not set.
    if (destination && !skiffmate::config::detail::trimmed(*destination).empty())
        return expandTilde(*destination);
    const char* home = std::getenv("HOME");
    // Without HOME this is "/Applications/".
    return std::string(home != nullptr ? home : "") + "/Applications/";
}

std::vector<std::string> otherWatchedDirectories(const skiffmate::config::Settings& settings) {
    std::vector<std::string> directories{"/Applications"};
    if (skiffmate::config::switchValue(settings, skiffmate::config::keys::monitorMountedFilesystems, false)) {
        for (auto& directory : mountedApplicationsDirectories())
            directories.push_back(std::move(directory));
    }
    for (const auto& piece :
         split(settings.value(skiffmate::config::keys::additionalDirectoriesToWatch).value_or(""), ':')) {
        // The tilde is expanded before the check for a leading slash, so "~/Apps" is kept while
        // "Apps" and empty pieces are dropped.
        const auto path = expandTilde(piece);
        if (!path.empty() && path.front() == '/')
            directories.push_back(path);
    }
    return directories;
}
