// The bypass runner: executes an AppImage's runtime from an in-memory copy whose AppImage
// magic is blanked, so that binfmt_misc does not hand it back to this interpreter.
// Names here are snake_case, as in the preload library's C; only the two entry points that
// the interpreter and the signal setup name (bypassBinfmtAndRunAppImage, forwardSignal) keep
// their camelCase.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include <sys/types.h>

#include "common/filedescriptor.h"
#include "common/noncopyable.h"

// Runs the AppImage and returns the interpreter's exit status: the AppImage's exit code, the
// number of the signal that ended it, or 255. Once the runtime has started, the signals below
// 32 stay blocked in the process until it ends, as they belong to the runtime.
int bypassBinfmtAndRunAppImage(const std::string& appimage_path, const std::vector<char*>& target_args);

// An in-memory file "runtime" holding the first elf_size bytes of the AppImage open at
// appimage_fd, with offsets 8 to 10 zeroed, or -1. The name is for messages.
int create_memfd_with_patched_runtime(int appimage_fd, const char* appimage_filename, ssize_t elf_size);

// Copies elf_size bytes of the AppImage open at appimage_fd to fd and zeroes the magic; false
// (after an error line) when the runtime could not be copied whole.
bool copy_and_patch_runtime(int fd, int appimage_fd, const char* appimage_filename, ssize_t elf_size);

// Passes a signal that reached the supervising parent on to the child; before there is a
// child it ends the interpreter with the signal's number. Safe in a signal handler.
void forwardSignal(int signal);

// Where the preload library for the runtime's word size is expected: next to the
// interpreter's own executable. Whether it exists is not examined. Plain strings, not
// std::filesystem: that would pull the stream and locale machinery into the static program.
// Throws std::runtime_error when "/proc/self/exe" cannot be read.
std::string find_preload_library(bool is_32bit);

// Owner of a temporary copy of an embedded preload library image, closed and deleted on
// destruction by the process that made it (a forked child leaves it to its parent). Throws
// std::runtime_error when the copy cannot be made.
class TemporaryPreloadLibFile : skiffmate::NonCopyable {
public:
    TemporaryPreloadLibFile(const unsigned char* lib_contents, std::streamsize lib_contents_size);
    ~TemporaryPreloadLibFile();

    std::string path() const;

private:
    skiffmate::FileDescriptor _fd;
    std::string _path;
    pid_t _owner;
};

// The two builds of the preload library carried inside the interpreter.
struct EmbeddedPreloadLibrary {
    const unsigned char* contents;
    unsigned int size;
};
EmbeddedPreloadLibrary embedded_preload_library(bool is_32bit);
