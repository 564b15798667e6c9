#pragma once

// Owning handles for the GLib objects that desktop entry code works with, and for the heap
// strings libappimage returns.

#include <glib.h>

#include <cstdlib>
#include <memory>

struct gKeyFileDeleter {
    void operator()(GKeyFile* keyFile) const {
        if (keyFile != nullptr)
            g_key_file_free(keyFile);
    }
};

struct gErrorDeleter {
    void operator()(GError* error) const {
        if (error != nullptr)
            g_error_free(error);
    }
};

struct gFreeDeleter {
    void operator()(void* memory) const { g_free(memory); }
};

using GKeyFileHandle = std::shared_ptr<GKeyFile>;
using GErrorHandle = std::shared_ptr<GError>;
using GCharHandle = std::unique_ptr<gchar, gFreeDeleter>;

inline GKeyFileHandle makeKeyFile() {
    return GKeyFileHandle(g_key_file_new(), gKeyFileDeleter());
}

// The string value of key in group, or null when the key is missing. A value with escape
// sequences the key-file format does not know is returned as GLib reads it.
inline GCharHandle keyFileString(GKeyFile* keyFile, const char* group, const char* key) {
    GError* error = nullptr;
    GCharHandle value(g_key_file_get_string(keyFile, group, key, &error));
    gErrorDeleter()(error);
    return value;
}

struct mallocFreeDeleter {
    void operator()(char* memory) const { std::free(memory); }
};

using MallocString = std::unique_ptr<char, mallocFreeDeleter>;
