// skiffmate-binfmt register|unregister|status: registers Skiffmate's interpreter for AppImages
// with the kernel's binfmt_misc now (systemd-binfmt does it at boot from binfmt.d), removes
// the registration, or reports it, any other handler that claims AppImages, and which handler
// the kernel gives AppImages of each type to.
//
// The registration lines are the ones of binfmt.d/skiffmate.conf, with the interpreter that
// lies beside this program.

#include "common/binfmthandlers.h"
#include "common/filedescriptor.h"
#include "common/fileio.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <sys/stat.h>

namespace {

const char* binfmtDirectory() {
    return skiffmate::BINFMT_MISC_DIRECTORY;
}

struct Entry {
    const char* name;
    char type;
};
constexpr Entry ENTRIES[] = {{"skiffmate-appimage-type1", '1'}, {"skiffmate-appimage-type2", '2'}};

// No flags: without F the kernel opens the interpreter by path at every start, so a package
// upgrade that replaces it takes effect at once (F would pin the old file until the next
// registration); without P the interpreter gets the AppImage's path as argv[1], which it
// needs; O and C would hand over a descriptor and set-id credentials it has no use for.
std::string registrationLine(const Entry& entry, const std::string& interpreter) {
    return std::string(":") + entry.name + ":M:0:\\x7fELF\\x00\\x00\\x00\\x00AI\\x0" + entry.type +
           ":\\xff\\xff\\xff\\xff\\x00\\x00\\x00\\x00\\xff\\xff\\xff:" + interpreter + ":";
}

std::string entryPath(const std::string& name) {
    return std::string(binfmtDirectory()) + "/" + name;
}

// binfmt_misc takes one registration per write().
bool writeText(const std::string& path, const std::string& text) {
    const skiffmate::FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    return skiffmate::writeRetrying(fd.get(), text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

std::string ownDirectory() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

bool isOurs(const std::string& name) {
    for (const auto& entry : ENTRIES) {
        if (name == entry.name)
            return true;
    }
    return false;
}

// Other enabled handlers for AppImages, one line each on the stream; their number.
int reportCompetitors(const skiffmate::BinfmtInstance& instance, FILE* stream, const char* prefix) {
    int found = 0;
    for (const auto& entry : instance.entries) {
        if (isOurs(entry.name) || !entry.enabled || !(entry.claimsAppImage(1) || entry.claimsAppImage(2)))
            continue;
        std::fprintf(stream, "%sanother handler for AppImages is registered: %s (interpreter %s)\n", prefix,
                     entry.name.c_str(), entry.interpreter.c_str());
        ++found;
    }
    return found;
}

// Which handler the kernel gives AppImages of each type to; false when one is not Skiffmate's.
bool reportHandlers(const skiffmate::BinfmtInstance& instance) {
    if (!instance.enabled)
        std::printf("binfmt_misc is disabled: no handler runs AppImages\n");
    bool ours = true;
    for (const auto& entry : ENTRIES) {
        const int type = entry.type - '0';
        const auto* handler = instance.handlerFor(type);
        if (handler == nullptr) {
            std::printf("AppImages of type %d are run by no handler, not by Skiffmate\n", type);
            ours = false;
        } else if (!handler->isSkiffmate()) {
            std::printf("AppImages of type %d are run by %s (interpreter %s), not by Skiffmate\n", type,
                        handler->name.c_str(), handler->interpreter.c_str());
            ours = false;
        } else {
            std::printf("AppImages of type %d are run by %s\n", type, handler->name.c_str());
        }
    }
    return ours;
}

bool binfmtMiscAvailable() {
    struct stat info = {};
    if (::stat(entryPath("register").c_str(), &info) == 0)
        return true;
    std::fprintf(stderr, "binfmt_misc is not mounted at %s\n", binfmtDirectory());
    return false;
}

bool removeEntry(const Entry& entry) {
    struct stat info = {};
    if (::stat(entryPath(entry.name).c_str(), &info) != 0)
        return true;
    if (writeText(entryPath(entry.name), "-1"))
        return true;
    std::fprintf(stderr, "cannot remove %s: %s\n", entry.name, std::strerror(errno));
    return false;
}

int registerEntries() {
    if (!binfmtMiscAvailable())
        return 1;
    const std::string interpreter = ownDirectory() + "/" + skiffmate::BINFMT_INTERPRETER_NAME;
    if (::access(interpreter.c_str(), X_OK) != 0) {
        std::fprintf(stderr, "interpreter %s is missing: %s\n", interpreter.c_str(), std::strerror(errno));
        return 1;
    }
    int status = 0;
    for (const auto& entry : ENTRIES) {
        // a second registration under the same name is refused: replace an older one
        if (!removeEntry(entry) || !writeText(entryPath("register"), registrationLine(entry, interpreter))) {
            std::fprintf(stderr, "cannot register %s: %s\n", entry.name, std::strerror(errno));
            status = 1;
        }
    }
    reportCompetitors(skiffmate::readBinfmtInstance(binfmtDirectory()), stderr, "[Skiffmate] Warning: ");
    return status;
}

int unregisterEntries() {
    if (!binfmtMiscAvailable())
        return 1;
    int status = 0;
    for (const auto& entry : ENTRIES)
        status |= removeEntry(entry) ? 0 : 1;
    return status;
}

// 0 when both types are registered and enabled and the kernel gives AppImages of both types
// to them, 1 otherwise.
int reportStatus() {
    if (!binfmtMiscAvailable())
        return 1;
    const auto instance = skiffmate::readBinfmtInstance(binfmtDirectory());
    int status = 0;
    for (const auto& entry : ENTRIES) {
        const skiffmate::BinfmtEntry* registered = nullptr;
        for (const auto& candidate : instance.entries) {
            if (candidate.name == entry.name)
                registered = &candidate;
        }
        if (registered == nullptr) {
            std::printf("%s: not registered\n", entry.name);
            status = 1;
            continue;
        }
        std::printf("%s: %s, interpreter %s\n", entry.name, registered->enabled ? "enabled" : "disabled",
                    registered->interpreter.c_str());
        if (!registered->enabled)
            status = 1;
    }
    if (reportCompetitors(instance, stdout, "") == 0)
        std::printf("no other handler for AppImages is registered\n");
    if (!reportHandlers(instance))
        status = 1;
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc == 2 ? argv[1] : "";
    if (command == "register")
        return registerEntries();
    if (command == "unregister")
        return unregisterEntries();
    if (command == "status")
        return reportStatus();
    std::fprintf(stderr, "Usage: %s register|unregister|status\n", argc > 0 ? argv[0] : "skiffmate-binfmt");
    return 2;
}
