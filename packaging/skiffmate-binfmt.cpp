// skiffmate-binfmt register|unregister|status: registers Skiffmate's interpreter for AppImages
// with the kernel's binfmt_misc now (systemd-binfmt does it at boot from binfmt.d), removes
// the registration, or reports it and any other handler that claims AppImages.
//
// The registration lines are the ones of binfmt.d/skiffmate.conf, with the interpreter that
// lies beside this program.

#include "common/filedescriptor.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr const char* BINFMT_MISC = "/proc/sys/fs/binfmt_misc";

const char* binfmtDirectory() {
    return BINFMT_MISC;
}

constexpr const char* INTERPRETER_NAME = "binfmt-bypass-interpreter";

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

bool readText(const std::string& path, std::string& text) {
    const skiffmate::FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    text.clear();
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        text.append(buffer, static_cast<size_t>(n));
    }
}

// binfmt_misc takes one registration per write().
bool writeText(const std::string& path, const std::string& text) {
    const skiffmate::FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    ssize_t n;
    do {
        n = ::write(fd.get(), text.data(), text.size());
    } while (n < 0 && errno == EINTR);
    return n == static_cast<ssize_t>(text.size());
}

std::string ownDirectory() {
    char buffer[4096];
    const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    std::string path(buffer, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/'));
}

// The value of "key value" lines of an entry file ("interpreter /x", "magic 7f454c46").
std::string field(const std::string& text, const std::string& key) {
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (line.compare(0, key.size() + 1, key + " ") == 0)
            return line.substr(key.size() + 1);
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return {};
}

std::vector<unsigned char> fromHex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
    return bytes;
}

// Would this entry claim an AppImage of the given type? Tried on the start of a 64-bit
// AppImage, as the kernel compares: the masked file bytes at the offset against the magic.
bool claimsAppImage(const std::string& text, char type) {
    const std::string extension = field(text, "extension");
    if (!extension.empty()) {
        std::string lower;
        for (char c : extension)
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return lower == ".appimage";
    }
    const unsigned char header[16] = {0x7f, 'E', 'L', 'F', 2, 1, 1, 0, 'A', 'I', static_cast<unsigned char>(type - '0'),
                                      0,    0,   0,   0,   0};
    const std::string offsetText = field(text, "offset");
    const size_t offset = offsetText.empty() ? 0 : std::strtoul(offsetText.c_str(), nullptr, 10);
    const auto magic = fromHex(field(text, "magic"));
    const auto mask = fromHex(field(text, "mask"));
    if (magic.empty() || offset + magic.size() > sizeof header)
        return false;
    for (size_t i = 0; i < magic.size(); ++i) {
        const unsigned char m = i < mask.size() ? mask[i] : 0xff;
        if ((header[offset + i] & m) != magic[i])
            return false;
    }
    return true;
}

bool isOurs(const std::string& name) {
    for (const auto& entry : ENTRIES) {
        if (name == entry.name)
            return true;
    }
    return false;
}

// Other enabled handlers for AppImages, one line each on the stream; their number.
int reportCompetitors(FILE* stream, const char* prefix) {
    DIR* directory = ::opendir(binfmtDirectory());
    if (directory == nullptr)
        return 0;
    int found = 0;
    while (const dirent* item = ::readdir(directory)) {
        const std::string name = item->d_name;
        if (name == "." || name == ".." || name == "register" || name == "status" || isOurs(name))
            continue;
        std::string text;
        if (!readText(entryPath(name), text) || text.compare(0, 7, "enabled") != 0)
            continue;
        if (claimsAppImage(text, '1') || claimsAppImage(text, '2')) {
            std::fprintf(stream, "%sanother handler for AppImages is registered: %s (interpreter %s)\n", prefix,
                         name.c_str(), field(text, "interpreter").c_str());
            ++found;
        }
    }
    ::closedir(directory);
    return found;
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
    const std::string interpreter = ownDirectory() + "/" + INTERPRETER_NAME;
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
    reportCompetitors(stderr, "[Skiffmate] Warning: ");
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

// 0 when both types are registered and enabled, 1 otherwise.
int reportStatus() {
    if (!binfmtMiscAvailable())
        return 1;
    int status = 0;
    for (const auto& entry : ENTRIES) {
        std::string text;
        if (!readText(entryPath(entry.name), text)) {
            std::printf("%s: not registered\n", entry.name);
            status = 1;
            continue;
        }
        const bool enabled = text.compare(0, 7, "enabled") == 0;
        std::printf("%s: %s, interpreter %s\n", entry.name, enabled ? "enabled" : "disabled",
                    field(text, "interpreter").c_str());
        if (!enabled)
            status = 1;
    }
    if (reportCompetitors(stdout, "") == 0)
        std::printf("no other handler for AppImages is registered\n");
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
