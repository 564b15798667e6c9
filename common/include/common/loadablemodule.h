#pragma once

// Loading a module of this build on first need: a shared object that links a heavy library
// (libappimage, libcurl, GPGME, GIO) and hands over a table of the operations its loader
// uses, so that a process maps that library only when it does such an operation. The module
// lies beside the library that loads it, in the build tree as installed.

#include <dlfcn.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace skiffmate {

// The directory of the shared object that holds anchor (an address of one of its functions),
// as the dynamic loader mapped it. Never a path from the environment: a module runs with the
// rights of whoever uses the library. Empty when it is unknown.
inline std::string directoryOfObject(const void* anchor) {
    Dl_info info{};
    if (::dladdr(anchor, &info) == 0 || info.dli_fname == nullptr)
        return {};
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(info.dli_fname, nullptr), &std::free);
    const std::string path = resolved != nullptr ? resolved.get() : info.dli_fname;
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Loads the module at relativePath from the directory of the object holding anchor and asks
// its entry point for the table of version: the table, or null with error set to a sentence
// saying why. The module stays loaded for the rest of the process (the libraries behind it
// keep state and threads of their own).
template <typename Table>
const Table* loadModuleTable(const void* anchor, const std::string& relativePath, const char* entryName,
                             unsigned version, std::string& error) {
    const auto directory = directoryOfObject(anchor);
    if (directory.empty()) {
        error = "the library's own directory is unknown";
        return nullptr;
    }
    const auto path = directory + "/" + relativePath;
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        const char* reason = ::dlerror();
        error = reason != nullptr ? reason : path;
        return nullptr;
    }
    using Entry = const Table* (*)(unsigned);
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, entryName));
    const Table* table = entry != nullptr ? entry(version) : nullptr;
    if (table == nullptr)
        error = path + " is not the module of this build";
    return table;
}

// A module once loaded: its table, or null and why.
template <typename Table>
struct LoadedModule {
    const Table* table = nullptr;
    std::string error;
};

template <typename Table>
LoadedModule<Table> loadModule(const void* anchor, const std::string& relativePath, const char* entryName,
                               unsigned version) {
    LoadedModule<Table> loaded;
    loaded.table = loadModuleTable<Table>(anchor, relativePath, entryName, version, loaded.error);
    return loaded;
}

} // namespace skiffmate

// Defines the entry point a module exports (entryName, a C identifier): its table when asked
// for the table's own version, else null.
#define SKIFFMATE_MODULE_ENTRY(entryName, TableType, tableObject, tableVersion)                                       \
    extern "C" __attribute__((visibility("default"))) const TableType* entryName(unsigned version) {                   \
        return version == (tableVersion) ? &(tableObject) : nullptr;                                                   \
    }
