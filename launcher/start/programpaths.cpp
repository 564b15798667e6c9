/*
 * Locates the companion programs relative to the running executable, so that an installation works
 * under whatever prefix it has. Both paths are built on the same choice between installed
 * directory and build tree.
 */
#include "programpaths.h"

#include <cstdlib>
#include <memory>

#include <sys/stat.h>

namespace {

const std::string PRIVATE_LIBDIR = "lib/x86_64-linux-gnu/skiffmate";

std::string ownDirectory() {
    // realpath allocates the result with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> own(::realpath("/proc/self/exe", nullptr), &std::free);
    if (!own)
        return ".";
    const std::string path = own.get();
    return path.substr(0, path.rfind('/'));
}

bool isDirectory(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

// The installed private directory when it exists, else the build tree's folder.
std::string privateDirectory(const std::string& buildTreeFolder) {
    const auto own = ownDirectory();
    // From "/usr/bin" this gives "/usr/lib/x86_64-linux-gnu/skiffmate"; from "/build/bin", without
    // such a directory, the result is "/build/bin/../launcher" for the folder "launcher".
    const auto installed = own.substr(0, own.rfind('/')) + "/" + PRIVATE_LIBDIR;
    return isDirectory(installed) ? installed : own + "/../" + buildTreeFolder;
}

} // namespace

std::string interpreterPath() {
    return privateDirectory("binfmt-bypass") + "/binfmt-bypass-interpreter";
}

std::string windowedLauncherPath() {
    return privateDirectory("launcher") + "/skiffmate-launcher-ui";
}
