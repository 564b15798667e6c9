/*
 * Decides whether an AppImage can start at once instead of first going through the question about
 * moving it. runsWithoutQuestion requires a runnable file and an existing configuration, then
 * answers true at the first condition that makes asking needless. The registration lookup and the
 * display probe come last, so they run only when the settings and directories gave no answer.
 */
#include "binfmt-bypass/launchrules.h"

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

bool exists(const std::string& path) {
    struct stat status {};
    // Only ENOENT counts as absent: a path that fails with EACCES is treated as existing, and so
    // is a dangling symlink.
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

} // namespace

bool skiffmate::isRunnableAppImage(const std::string& path) {
    const auto fd = skiffmate::openRegularFile(path.c_str());
    if (!fd.valid())
        return false;
    if (!skiffmate::isAppImageFile(fd.get(), path.c_str()))
        return false;
    return !skiffmate::isI386Program(fd.get()) || !skiffmate::systemRefusesI386Programs();
}

bool skiffmate::runsWithoutQuestion(const std::string& pathToAppImage) {
    if (!isRunnableAppImage(pathToAppImage))
        return false;

    const auto configPath = config::filePath();
    if (!exists(configPath))
        return false;
    const auto settings = config::readFile(configPath.c_str());
    if (!config::switchValue(settings, config::keys::askToMove, true))
        return true;
    if (isInDirectory(pathToAppImage, integrationDestination(settings)))
        return true;
    for (const auto& directory : otherWatchedDirectories(settings)) {
        if (isInDirectory(pathToAppImage, directory))
            return true;
    }
    return skiffmate::isRegisteredInSystem(pathToAppImage) || surelyHeadless();
}
