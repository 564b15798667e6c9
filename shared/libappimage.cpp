// Loading the libappimage module on first need, from the directory this library lies in.

#include "libappimage_p.h"

#include "diagnostics.h"
#include "libappimagetable_p.h"

#include "common/loadablemodule.h"
#include "standarderror_p.h"

#include <iostream>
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
