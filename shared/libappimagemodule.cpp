// The module that links libappimage, loaded by the integration library on first need. It
// hands over a table of libappimage's operations; nothing else of it is visible.

#include "libappimagetable_p.h"

#include <appimage/appimage.h>
#include <appimage/core/AppImage.h>
#include <appimage/desktop_integration/IntegrationManager.h>
#include <appimage/utils/logging.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <istream>
#include <mutex>
#include <sstream>
#include <string>

namespace {

// Where the lines go (setLogger), and the lock that keeps one libappimage call at a time:
// the standard output stream is taken over during a call, and two calls must not take it
// over in turn.
void (*logFunction)(int level, const char* message) = nullptr;
std::mutex callMutex;

// libappimage also writes to std::cout itself ("Extracting ... to ..." for every icon it
// installs). Standard output is not its: while a call runs, what it writes there is
// collected and handed to the log as information lines.
class StandardOutputToLog {
public:
    StandardOutputToLog() : _lock(callMutex), _previous(std::cout.rdbuf(&_collected)) {}
    ~StandardOutputToLog() {
        std::cout.rdbuf(_previous);
        if (logFunction == nullptr)
            return;
        std::istringstream lines(_collected.str());
        for (std::string line; std::getline(lines, line);)
            logFunction(1, line.c_str());
    }
    StandardOutputToLog(const StandardOutputToLog&) = delete;
    StandardOutputToLog& operator=(const StandardOutputToLog&) = delete;

private:
    std::lock_guard<std::mutex> _lock;
    std::stringbuf _collected;
    std::streambuf* _previous;
};

int registerInSystem(const char* path, bool verbose) {
    const StandardOutputToLog quiet;
    return appimage_register_in_system(path, verbose);
}

int unregisterInSystem(const char* path, bool verbose) {
    const StandardOutputToLog quiet;
    return appimage_unregister_in_system(path, verbose);
}

char* getMd5(const char* path) {
    const StandardOutputToLog quiet;
    return appimage_get_md5(path);
}

char** listFiles(const char* path) {
    const StandardOutputToLog quiet;
    return appimage_list_files(path);
}

bool readFileIntoBufferFollowingSymlinks(const char* appImage, const char* filePath, char** buffer,
                                         unsigned long* size) {
    const StandardOutputToLog quiet;
    return appimage_read_file_into_buffer_following_symlinks(appImage, filePath, buffer, size);
}

bool readMainDesktopEntry(const char* path, std::size_t limit, char** content, std::size_t* size) {
    // No exception may leave the module: the caller is C-linked.
    try {
        const StandardOutputToLog quiet;
        const appimage::core::AppImage appImage(path);
        for (auto file = appImage.files(); file != file.end(); ++file) {
            auto name = *file;
            if (name.rfind("./", 0) == 0)
                name.erase(0, 2);
            if (name.find('/') != std::string::npos || name.size() <= 8 ||
                name.compare(name.size() - 8, 8, ".desktop") != 0)
                continue;

            // Streamed, so that an entry of any size costs no more than the limit.
            auto& in = file.read();
            std::string text;
            char buffer[64 * 1024];
            while (text.size() <= limit && in.read(buffer, sizeof buffer).gcount() > 0)
                text.append(buffer, static_cast<std::size_t>(in.gcount()));

            auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
            if (copy == nullptr)
                return false;
            std::memcpy(copy, text.data(), text.size());
            copy[text.size()] = '\0';
            *content = copy;
            *size = text.size();
            return true;
        }
    } catch (...) {
    }
    return false;
}

void setLogger(void (*log)(int level, const char* message)) {
    logFunction = log;
    try {
        appimage::utils::setLoggerCallback([log](const appimage::utils::LogLevel& level, const std::string& message) {
            log(static_cast<int>(level), message.c_str());
        });
    } catch (...) {
    }
}

int registerInDataHome(const char* path, const char* dataHome) {
    const StandardOutputToLog quiet;
    try {
        const appimage::core::AppImage appImage(path);
        appimage::desktop_integration::IntegrationManager(dataHome).registerAppImage(appImage);
#ifdef LIBAPPIMAGE_THUMBNAILER_ENABLED
        appimage::desktop_integration::IntegrationManager().generateThumbnails(appImage);
#endif
        return 0;
    } catch (...) {
    }
    return 1;
}

const LibAppImageTable TABLE = {
    registerInSystem,
    unregisterInSystem,
    getMd5,
    listFiles,
    appimage_string_list_free,
    readFileIntoBufferFollowingSymlinks,
    readMainDesktopEntry,
    setLogger,
    registerInDataHome,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const LibAppImageTable*
skiffmate_libappimage_functions(unsigned version) {
    return version == SKIFFMATE_LIBAPPIMAGE_TABLE_VERSION ? &TABLE : nullptr;
}
