#pragma once

// The libappimage operations the integration library uses, as the module that links
// libappimage hands them over. libappimage brings image and GUI libraries (librsvg, cairo,
// pango, boost) into every process that maps it, so the integration library loads it only
// when an operation needs it (libappimage_p.h).

#include <cstddef>

extern "C" {

// Raised with every change of the table, so that a module of another build is refused.
#define SKIFFMATE_LIBAPPIMAGE_TABLE_VERSION 4u

// The entry point the module exports.
#define SKIFFMATE_LIBAPPIMAGE_ENTRY "skiffmate_libappimage_functions"

struct LibAppImageTable {
    // libappimage's functions of the same names.
    int (*registerInSystem)(const char* path, bool verbose);
    int (*unregisterInSystem)(const char* path, bool verbose);
    char* (*getMd5)(const char* path);
    char** (*listFiles)(const char* path);
    void (*stringListFree)(char** list);
    bool (*readFileIntoBufferFollowingSymlinks)(const char* appImage, const char* filePath, char** buffer,
                                                unsigned long* size);
    // The main desktop entry of the payload as libappimage picks it (the first "*.desktop"
    // at the top level), at most limit + 1 bytes of it, in a malloc'd buffer. False when
    // there is none or the AppImage cannot be read.
    bool (*readMainDesktopEntry)(const char* path, std::size_t limit, char** content, std::size_t* size);
    // Sends every line libappimage logs to log instead of its default, which writes to
    // standard output. level: 0 debug, 1 info, 2 warning, 3 error.
    void (*setLogger)(void (*log)(int level, const char* message));
    // appimage_register_in_system with dataHome in place of XDG_DATA_HOME for the desktop
    // entry, icons and MIME packages (thumbnails still go to the user's cache): 0 on success.
    int (*registerInDataHome)(const char* path, const char* dataHome);
};

// The table when version is the module's own, else null.
typedef const LibAppImageTable* (*LibAppImageEntry)(unsigned version);
}
