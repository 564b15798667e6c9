// Loading the libappimage module on first need, from the directory this library lies in.

#include "libappimage_p.h"

#include "diagnostics.h"
#include "libappimagetable_p.h"

#include <dlfcn.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace {

// The directory of this library as the dynamic loader mapped it. Never a path from the
// environment: the module runs with the rights of whoever uses this library.
std::string ownDirectory() {
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&ownDirectory), &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(info.dli_fname, nullptr), &std::free);
    const std::string path = resolved != nullptr ? resolved.get() : info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// libappimage's lines are chatter (what it extracts where) or its side of a failure that
// the caller reports in its own words.
void forwardLog(int level, const char* message) {
    static const DiagnosticLevel levels[] = {DiagnosticLevel::Debug, DiagnosticLevel::Info, DiagnosticLevel::Warning,
                                             DiagnosticLevel::Error};
    reportDiagnostic(level >= 0 && level <= 3 ? levels[level] : DiagnosticLevel::Info, "libappimage",
                     message != nullptr ? message : "");
}

void warn(const std::string& text) {
    std::cerr << "[Skiffmate] Warning: " << text << std::endl;
}

const LibAppImageTable* load() {
    const auto directory = ownDirectory();
    if (directory.empty()) {
        warn("libappimage could not be loaded: the integration library's own directory is unknown");
        return nullptr;
    }
    const auto path = directory + "/" + SKIFFMATE_LIBAPPIMAGE_MODULE;

    // Never closed: libappimage keeps state and threads of its own.
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        warn("libappimage could not be loaded: " + std::string(reason != nullptr ? reason : path));
        return nullptr;
    }
    const auto entry = reinterpret_cast<LibAppImageEntry>(::dlsym(module, SKIFFMATE_LIBAPPIMAGE_ENTRY));
    const LibAppImageTable* table = entry != nullptr ? entry(SKIFFMATE_LIBAPPIMAGE_TABLE_VERSION) : nullptr;
    if (table == nullptr) {
        warn("libappimage could not be loaded: " + path + " is not the module of this build");
        return nullptr;
    }
    table->setLogger(&forwardLog);
    return table;
}

// Loaded once, by the first caller; the others wait for it (a function-local static).
const LibAppImageTable* table() {
    static const LibAppImageTable* const loaded = load();
    return loaded;
}

} // namespace

namespace libappimage {

int registerInSystem(const char* path, bool verbose) {
    const auto* functions = table();
    return functions != nullptr ? functions->registerInSystem(path, verbose) : -1;
}

int registerInDataHome(const char* path, const char* dataHome) {
    const auto* functions = table();
    return functions != nullptr ? functions->registerInDataHome(path, dataHome) : -1;
}

char* registeredDesktopFilePath(const char* path, char* md5, bool verbose) {
    const auto* functions = table();
    return functions != nullptr ? functions->registeredDesktopFilePath(path, md5, verbose) : nullptr;
}

bool isRegisteredInSystem(const char* path) {
    const auto* functions = table();
    return functions != nullptr && functions->isRegisteredInSystem(path);
}

int unregisterInSystem(const char* path, bool verbose) {
    const auto* functions = table();
    return functions != nullptr ? functions->unregisterInSystem(path, verbose) : -1;
}

char* getMd5(const char* path) {
    const auto* functions = table();
    return functions != nullptr ? functions->getMd5(path) : nullptr;
}

char** listFiles(const char* path) {
    const auto* functions = table();
    return functions != nullptr ? functions->listFiles(path) : nullptr;
}

void stringListFree(char** list) {
    // A list exists only if the module gave it.
    if (list != nullptr)
        table()->stringListFree(list);
}

bool readFileIntoBufferFollowingSymlinks(const char* appImage, const char* filePath, char** buffer,
                                         unsigned long* size) {
    const auto* functions = table();
    return functions != nullptr && functions->readFileIntoBufferFollowingSymlinks(appImage, filePath, buffer, size);
}

bool readMainDesktopEntry(const char* path, std::size_t limit, char** content, std::size_t* size) {
    const auto* functions = table();
    return functions != nullptr && functions->readMainDesktopEntry(path, limit, content, size);
}

} // namespace libappimage
