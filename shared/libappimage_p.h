#pragma once

// libappimage's operations for the integration library. The first call loads the module
// that links libappimage (SKIFFMATE_LIBAPPIMAGE_MODULE, relative to this library's own
// directory), once per process, and keeps it. A module that cannot be loaded is reported by
// one "[Skiffmate] Warning: " line; the operations then fail as libappimage's do (-1, null,
// false), so that callers report them through their usual error path.

#include <cstddef>

namespace libappimage {

int registerInSystem(const char* path, bool verbose);
// See LibAppImageTable::registerInDataHome.
int registerInDataHome(const char* path, const char* dataHome);
int unregisterInSystem(const char* path, bool verbose);
char* getMd5(const char* path);
char** listFiles(const char* path);
void stringListFree(char** list);
bool readFileIntoBufferFollowingSymlinks(const char* appImage, const char* filePath, char** buffer,
                                         unsigned long* size);
// See LibAppImageTable::readMainDesktopEntry.
bool readMainDesktopEntry(const char* path, std::size_t limit, char** content, std::size_t* size);

} // namespace libappimage
