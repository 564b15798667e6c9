// Loading the libappimage module on first need, from the directory this library lies in.

#include "libappimage_p.h"

#include "diagnostics.h"
#include "libappimagehelper_p.h"
#include "libappimagetable_p.h"

#include "common/loadablemodule.h"
#include "standarderror_p.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

namespace {

// libappimage's lines are chatter (what it extracts where) or its side of a failure that
// the caller reports in its own words.
void forwardLog(int level, const char* message) {
    static const DiagnosticLevel levels[] = {DiagnosticLevel::Debug, DiagnosticLevel::Info, DiagnosticLevel::Warning,
                                             DiagnosticLevel::Error};
    reportDiagnostic(level >= 0 && level <= 3 ? levels[level] : DiagnosticLevel::Info, "libappimage",
                     message != nullptr ? message : "");
}

void warn(const std::string& text) {
    standarderror::warning(text);
}

const LibAppImageTable* load() {
    std::string error;
    const auto* table = skiffmate::loadModuleTable<LibAppImageTable>(
        reinterpret_cast<const void*>(&forwardLog), SKIFFMATE_LIBAPPIMAGE_MODULE, SKIFFMATE_LIBAPPIMAGE_ENTRY,
        SKIFFMATE_LIBAPPIMAGE_TABLE_VERSION, error);
    if (table == nullptr) {
        warn("libappimage could not be loaded: " + error);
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

// In a helper process: the operation's result fields, or nothing when the helper failed.
std::optional<libappimagewire::Message> remote(libappimagewire::Message request) {
    return libappimagehelper::call(request);
}

int remoteStatus(libappimagewire::Message request) {
    const auto result = remote(std::move(request));
    return result.has_value() && result->size() == 1 ? std::atoi(result->front().c_str()) : -1;
}

char* mallocCopy(const std::string& bytes) {
    auto* copy = static_cast<char*>(std::malloc(bytes.size() + 1));
    if (copy != nullptr) {
        std::memcpy(copy, bytes.data(), bytes.size());
        copy[bytes.size()] = '\0';
    }
    return copy;
}

// A buffer the helper read ("1", bytes), in malloc'd memory as libappimage hands it over.
bool remoteBuffer(libappimagewire::Message request, char** content, std::size_t* size) {
    const auto result = remote(std::move(request));
    if (!result.has_value() || result->size() != 2 || result->front() != "1")
        return false;
    *content = mallocCopy(result->back());
    *size = result->back().size();
    return *content != nullptr;
}

} // namespace

namespace libappimage {

int registerInSystem(const char* path, bool verbose) {
    if (libappimagehelper::enabled())
        return remoteStatus({"registerInSystem", path, verbose ? "1" : "0"});
    const auto* functions = table();
    return functions != nullptr ? functions->registerInSystem(path, verbose) : -1;
}

int registerInDataHome(const char* path, const char* dataHome) {
    if (libappimagehelper::enabled())
        return remoteStatus({"registerInDataHome", path, dataHome});
    const auto* functions = table();
    return functions != nullptr ? functions->registerInDataHome(path, dataHome) : -1;
}

int unregisterInSystem(const char* path, bool verbose) {
    if (libappimagehelper::enabled())
        return remoteStatus({"unregisterInSystem", path, verbose ? "1" : "0"});
    const auto* functions = table();
    return functions != nullptr ? functions->unregisterInSystem(path, verbose) : -1;
}

char* getMd5(const char* path) {
    if (libappimagehelper::enabled()) {
        const auto result = remote({"getMd5", path});
        return result.has_value() && result->size() == 2 && result->front() == "1" ? mallocCopy(result->back())
                                                                                   : nullptr;
    }
    const auto* functions = table();
    return functions != nullptr ? functions->getMd5(path) : nullptr;
}

char** listFiles(const char* path) {
    if (libappimagehelper::enabled()) {
        const auto result = remote({"listFiles", path});
        if (!result.has_value() || result->empty() || result->front() != "1")
            return nullptr;
        // Laid out as libappimage's lists are, so that stringListFree frees either.
        auto** list = static_cast<char**>(std::calloc(result->size(), sizeof(char*)));
        for (std::size_t i = 1; list != nullptr && i < result->size(); ++i)
            list[i - 1] = mallocCopy((*result)[i]);
        return list;
    }
    const auto* functions = table();
    return functions != nullptr ? functions->listFiles(path) : nullptr;
}

void stringListFree(char** list) {
    if (list == nullptr)
        return;
    // A list from the helper is this library's own; else only the module can have given it.
    if (libappimagehelper::enabled()) {
        for (char** entry = list; *entry != nullptr; ++entry)
            std::free(*entry);
        std::free(list);
        return;
    }
    table()->stringListFree(list);
}

bool readFileIntoBufferFollowingSymlinks(const char* appImage, const char* filePath, char** buffer,
                                         unsigned long* size) {
    if (libappimagehelper::enabled()) {
        std::size_t length = 0;
        const bool read = remoteBuffer({"readFile", appImage, filePath}, buffer, &length);
        if (read)
            *size = length;
        return read;
    }
    const auto* functions = table();
    return functions != nullptr && functions->readFileIntoBufferFollowingSymlinks(appImage, filePath, buffer, size);
}

bool readMainDesktopEntry(const char* path, std::size_t limit, char** content, std::size_t* size) {
    if (libappimagehelper::enabled())
        return remoteBuffer({"readMainDesktopEntry", path, std::to_string(limit)}, content, size);
    const auto* functions = table();
    return functions != nullptr && functions->readMainDesktopEntry(path, limit, content, size);
}

} // namespace libappimage
