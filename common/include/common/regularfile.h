#pragma once

// Opening a file whose path comes from outside and that must be a regular file.

#include "common/filedescriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace skiffmate {

// Opens path, relative to the directory descriptor (or AT_FDCWD), for reading. O_NONBLOCK: a
// FIFO or a device in a file's place must not hold the caller in open(); anything but a
// regular file is refused with errno EINVAL. status, when given, receives the file's fstat.
inline FileDescriptor openRegularFileAt(int directory, const char* path, struct stat* status = nullptr,
                                        int extraFlags = 0) {
    FileDescriptor fd(::openat(directory, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extraFlags));
    struct stat own {};
    struct stat& info = status ? *status : own;
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0)
        return FileDescriptor();
    if (!S_ISREG(info.st_mode)) {
        errno = EINVAL;
        return FileDescriptor();
    }
    return fd;
}

// openRegularFileAt from the working directory.
inline FileDescriptor openRegularFile(const char* path, struct stat* status = nullptr, int extraFlags = 0) {
    return openRegularFileAt(AT_FDCWD, path, status, extraFlags);
}

} // namespace skiffmate
