/*
 * Decides whether an AppImage can start without a question. It first turns away files that cannot
 * run here, then makes sure there is a configuration file, reads it and tries the reasons for not
 * asking one by one until one holds.
 */
#include "launchrules.h"

#include "directories.h"
#include "displayprobe.h"

#include "common/appimagetype.h"
#include "common/configfile.h"
#include "common/desktopregistration.h"
#include "common/i386support.h"
#include "common/regularfile.h"

#include <cerrno>

#include <sys/stat.h>

namespace {

namespace config = skiffmate::config;

// An AppImage this system can run: a 32-bit one where no 32-bit program runs is left to the
// windowed part, which says so plainly.
bool isRunnableAppImage(const std::string& path) {
    // Both checks below use this one descriptor, so they look at the same open file.
    const auto fd = skiffmate::openRegularFile(path.c_str());
    if (!fd.valid())
        return false;
    const auto type = skiffmate::appImageType(fd.get(), path.c_str());
    if (type != 1 && type != 2)
        return false;
    // The system is asked about 32-bit support only when the program is a 32-bit one.
    return !skiffmate::isI386Program(fd.get()) || !skiffmate::systemRefusesI386Programs();
}

// mkdir -p of the directory part of path
void makeParentDirectories(const std::string& path) {
    // The search starts at 1 to skip the root slash; the name after the last slash is not created.
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0777);
}

void createConfigFileOnFirstStart(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 || errno != ENOENT)
        return;
    makeParentDirectories(path);
    config::createFileOnce(path, config::defaultText(-1, {}, -1, {}, -1));
}

} // namespace

bool runsAtOnce(const std::string& pathToAppImage) {
    if (!isRunnableAppImage(pathToAppImage))
        return false;

    // Reached only for a runnable AppImage, so a refused file does not cause a configuration file
    // to be written.
    const auto configPath = config::filePath();
    createConfigFileOnFirstStart(configPath);
    const auto settings = config::readFile(configPath.c_str());
    if (!config::switchValue(settings, "Skiffmate", "ask_to_move", true))
        return true;
    if (isInDirectory(pathToAppImage, integrationDestination(settings)))
        return true;
    for (const auto& directory : otherWatchedDirectories(settings)) {
        if (isInDirectory(pathToAppImage, directory))
            return true;
    }
    // The display is probed last, and only for an AppImage that is not registered.
    return skiffmate::isRegisteredInSystem(pathToAppImage) || surelyHeadless();
}
