/*
 * Writes the default configuration file when nothing exists at its path. lstat makes a dangling
 * symbolic link count as existing, and an error other than ENOENT also ends the attempt.
 */
#include "firststart.h"

#include "common/configfile.h"

#include <cerrno>
#include <string>

#include <sys/stat.h>

namespace {

// mkdir -p of the directory part of path
void makeParentDirectories(const std::string& path) {
    // For "/a/b/c" this makes "/a", then "/a/b"; existing ones merely fail.
    for (auto slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0777);
}

} // namespace

void createConfigFileOnFirstStart() {
    namespace config = skiffmate::config;
    const auto path = config::filePath();
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0 || errno != ENOENT)
        return;
    makeParentDirectories(path);
    config::createFileOnce(path, config::defaultText(-1, {}, -1, {}, -1));
}
