// skiffmate-libappimage-helper: does libappimage's operations for a long-running program
// (the daemon), so that libappimage and the image libraries behind it are mapped in this
// short-lived process instead of staying in the program for good. It answers the requests
// that arrive on descriptor 3 (libappimagewire_p.h) one after the other and ends when the
// program closes its end.

#include "libappimagetable_p.h"
#include "libappimagewire_p.h"

#include "common/loadablemodule.h"
#include "common/noncopyable.h"
#include "common/releasewith.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int CHANNEL = 3;

using libappimagewire::Message;

void sendLog(int level, const char* message) {
    libappimagewire::send(CHANNEL, {libappimagewire::LOG, std::to_string(level), message != nullptr ? message : ""});
}

// The module beside this program, loaded at the first request, as the library loads it.
const LibAppImageTable* table() {
    static const LibAppImageTable* const loaded = [] {
        std::string error;
        const auto* functions = skiffmate::loadModuleTable<LibAppImageTable>(
            reinterpret_cast<const void*>(&sendLog), SKIFFMATE_LIBAPPIMAGE_MODULE_FILE, SKIFFMATE_LIBAPPIMAGE_ENTRY,
            SKIFFMATE_LIBAPPIMAGE_TABLE_VERSION, error);
        if (functions == nullptr)
            std::cerr << "[Skiffmate] Warning: libappimage could not be loaded: " << error << std::endl;
        else
            functions->setLogger(&sendLog);
        return functions;
    }();
    return loaded;
}

using MallocBuffer = std::unique_ptr<char, skiffmate::ReleaseWith<std::free>>;

Message buffer(bool found, char* content, std::size_t size) {
    const MallocBuffer owned(content);
    if (!found || owned == nullptr)
        return {libappimagewire::RESULT, "0"};
    return {libappimagewire::RESULT, "1", std::string(owned.get(), size)};
}

// The operation's result, or "result" alone for a request this build does not know.
Message perform(const Message& request) {
    const auto* f = table();
    const auto& op = request[0];
    const auto arg = [&request](std::size_t i) { return request[i].c_str(); };
    const auto failedInt = Message{libappimagewire::RESULT, "-1"};
    if ((op == "registerInSystem" || op == "unregisterInSystem") && request.size() == 3) {
        if (f == nullptr)
            return failedInt;
        const bool verbose = request[2] == "1";
        const int status =
            op == "registerInSystem" ? f->registerInSystem(arg(1), verbose) : f->unregisterInSystem(arg(1), verbose);
        return {libappimagewire::RESULT, std::to_string(status)};
    }
    if (op == "registerInDataHome" && request.size() == 3)
        return f == nullptr ? failedInt
                            : Message{libappimagewire::RESULT, std::to_string(f->registerInDataHome(arg(1), arg(2)))};
    if (op == "getMd5" && request.size() == 2) {
        const MallocBuffer md5(f != nullptr ? f->getMd5(arg(1)) : nullptr);
        return md5 == nullptr ? Message{libappimagewire::RESULT, "0"}
                              : Message{libappimagewire::RESULT, "1", md5.get()};
    }
    if (op == "listFiles" && request.size() == 2) {
        char** files = f != nullptr ? f->listFiles(arg(1)) : nullptr;
        if (files == nullptr)
            return {libappimagewire::RESULT, "0"};
        Message result{libappimagewire::RESULT, "1"};
        for (char** file = files; *file != nullptr; ++file)
            result.emplace_back(*file);
        f->stringListFree(files);
        return result;
    }
    if (op == "readFile" && request.size() == 3) {
        char* content = nullptr;
        unsigned long size = 0;
        const bool found = f != nullptr && f->readFileIntoBufferFollowingSymlinks(arg(1), arg(2), &content, &size);
        return buffer(found, content, size);
    }
    if (op == "readMainDesktopEntry" && request.size() == 3) {
        char* content = nullptr;
        std::size_t size = 0;
        const auto limit = std::strtoull(arg(2), nullptr, 10);
        const bool found = f != nullptr && f->readMainDesktopEntry(arg(1), limit, &content, &size);
        return buffer(found, content, size);
    }
    return {libappimagewire::RESULT};
}

// libappimage's registration leaves descriptors of the AppImage open for good; a burst of a
// thousand files would exhaust the descriptors of this process. After each operation the
// descriptors that lead to the AppImage (as it was before the operation or is now) close.
class AppImageDescriptors : skiffmate::NonCopyable {
public:
    explicit AppImageDescriptors(const std::string& path) : _path(path) {
        _before = ::stat(path.c_str(), &_status) == 0;
    }

    ~AppImageDescriptors() {
        struct stat now {};
        const bool present = ::stat(_path.c_str(), &now) == 0;
        const std::unique_ptr<DIR, skiffmate::ReleaseWith<::closedir>> listing(::opendir("/proc/self/fd"));
        if (listing == nullptr)
            return;
        const int own = ::dirfd(listing.get());
        while (const auto* entry = ::readdir(listing.get())) {
            const int fd = std::atoi(entry->d_name);
            struct stat status {};
            if (fd <= CHANNEL || fd == own || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))
                continue;
            if ((_before && sameFile(status, _status)) || (present && sameFile(status, now)))
                ::close(fd);
        }
    }

private:
    static bool sameFile(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
    }

    std::string _path;
    struct stat _status {};
    bool _before = false;
};

} // namespace

int main() {
    if (::fcntl(CHANNEL, F_GETFD) < 0) {
        std::cerr << "[Skiffmate] Warning: skiffmate-libappimage-helper is started by the integration library only"
                  << std::endl;
        return 2;
    }
    Message request;
    while (libappimagewire::receive(CHANNEL, request)) {
        if (request.empty())
            return 1;
        Message result;
        {
            const AppImageDescriptors sweep(request.size() > 1 ? request[1] : std::string());
            result = perform(request);
        }
        if (!libappimagewire::send(CHANNEL, result))
            return 1;
    }
    return 0;
}
