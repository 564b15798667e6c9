#pragma once

// The handlers of a binfmt_misc instance (Documentation/admin-guide/binfmt-misc.rst) and
// which of them the kernel gives an AppImage to.
//
// The kernel tries the enabled handlers from the most recently registered to the oldest and
// takes the first that matches. A directory of binfmt_misc lists its entries in that same
// order (each new entry goes to the front of both lists), so the order read here is the
// kernel's; the listing is not sorted.

#include "common/appimagemagic.h"
#include "common/filedescriptor.h"
#include "common/fileio.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>

namespace skiffmate {

constexpr const char* BINFMT_MISC_DIRECTORY = "/proc/sys/fs/binfmt_misc";
// The file name of Skiffmate's interpreter, which its registrations name.
constexpr const char* BINFMT_INTERPRETER_NAME = "binfmt-bypass-interpreter";

struct BinfmtEntry {
    std::string name;
    bool enabled = false;
    std::string interpreter;
    std::string flags;
    std::string extension; // an extension entry ("E"): the file name's suffix, with its dot
    std::size_t offset = 0;
    std::vector<unsigned char> magic; // a magic entry ("M")
    std::vector<unsigned char> mask;  // empty: every bit counts

    bool isSkiffmate() const {
        const auto slash = interpreter.rfind('/');
        return interpreter.compare(slash == std::string::npos ? 0 : slash + 1, std::string::npos,
                                   BINFMT_INTERPRETER_NAME) == 0;
    }

    // Whether the kernel would give this entry an x86-64 AppImage of the type (1 or 2)
    // named "*.AppImage": the masked bytes at the offset against the magic, or the name's
    // extension (in any letter case, as users name their files).
    bool claimsAppImage(int type) const {
        if (!extension.empty())
            return ::strcasecmp(extension.c_str(), ".AppImage") == 0;
        if (magic.empty())
            return false;
        // e_ident with the AppImage magic, then e_type, e_machine (x86-64) and e_version
        constexpr unsigned char start[] = {0x7f, 'E', 'L', 'F', 2, 1, 1,    0, 'A', 'I', 0, 0,
                                           0,    0,   0,   0,   2, 0, 0x3e, 0, 1,   0,   0, 0};
        unsigned char header[64] = {};
        std::memcpy(header, start, sizeof start);
        header[APPIMAGE_MAGIC_OFFSET + 2] = static_cast<unsigned char>(type);
        for (std::size_t i = 0; i < magic.size(); ++i) {
            const unsigned char bits = i < mask.size() ? mask[i] : 0xff;
            const std::size_t at = offset + i;
            // past the header nothing is known: only a byte the mask ignores matches for sure
            const unsigned char byte = at < sizeof header ? header[at] : 0;
            if (at >= sizeof header && bits != 0)
                return false;
            if ((byte & bits) != (magic[i] & bits))
                return false;
        }
        return true;
    }
};

namespace binfmtdetail {

inline std::string readSmallFile(const std::string& path, bool& ok) {
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    std::string text;
    ok = fd.valid();
    char buffer[4096];
    while (ok) {
        const ssize_t n = readRetrying(fd.get(), buffer, sizeof buffer);
        if (n <= 0) {
            ok = n == 0;
            break;
        }
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

inline std::vector<unsigned char> fromHex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<unsigned char>(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
    return bytes;
}

// An entry file: "enabled" or "disabled", then "key value" lines ("interpreter /x",
// "flags: F", "offset 0", "magic 7f45", "mask ff", or "extension .AppImage").
inline BinfmtEntry parseEntry(const std::string& name, const std::string& text) {
    BinfmtEntry entry;
    entry.name = name;
    std::size_t at = 0;
    while (at < text.size()) {
        const auto end = text.find('\n', at);
        const auto line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
        at = end == std::string::npos ? text.size() : end + 1;
        const auto blank = line.find(' ');
        const auto key = line.substr(0, blank);
        const auto value = blank == std::string::npos ? std::string() : line.substr(blank + 1);
        if (line == "enabled")
            entry.enabled = true;
        else if (key == "interpreter")
            entry.interpreter = value;
        else if (key == "flags:")
            entry.flags = value;
        else if (key == "offset")
            entry.offset = std::strtoul(value.c_str(), nullptr, 10);
        else if (key == "magic")
            entry.magic = fromHex(value);
        else if (key == "mask")
            entry.mask = fromHex(value);
        else if (key == "extension")
            entry.extension = value;
    }
    return entry;
}

} // namespace binfmtdetail

struct BinfmtInstance {
    bool available = false;           // binfmt_misc is mounted at the directory
    bool enabled = false;             // its "status" file says "enabled": without, no handler is used
    std::vector<BinfmtEntry> entries; // in the order the kernel tries them

    // The entry the kernel gives an AppImage of the type to, or null when none takes it (the
    // kernel then runs the AppImage's runtime as a plain ELF program).
    const BinfmtEntry* handlerFor(int type) const {
        if (!enabled)
            return nullptr;
        for (const auto& entry : entries) {
            if (entry.enabled && entry.claimsAppImage(type))
                return &entry;
        }
        return nullptr;
    }
};

// The binfmt_misc instance mounted at directory.
inline BinfmtInstance readBinfmtInstance(const std::string& directory = BINFMT_MISC_DIRECTORY) {
    BinfmtInstance instance;
    struct stat info = {};
    instance.available = ::stat((directory + "/register").c_str(), &info) == 0;
    if (!instance.available)
        return instance;
    bool ok = false;
    const auto status = binfmtdetail::readSmallFile(directory + "/status", ok);
    instance.enabled = ok && status.compare(0, 7, "enabled") == 0;

    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::opendir(directory.c_str()), &::closedir);
    if (listing == nullptr)
        return instance;
    // readdir's order, newest first: the kernel's
    while (const dirent* item = ::readdir(listing.get())) {
        const std::string name = item->d_name;
        if (name == "." || name == ".." || name == "register" || name == "status")
            continue;
        const auto text = binfmtdetail::readSmallFile(directory + "/" + name, ok);
        if (ok)
            instance.entries.push_back(binfmtdetail::parseEntry(name, text));
    }
    return instance;
}

} // namespace skiffmate
