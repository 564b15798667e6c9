#pragma once

// Opening a file whose path comes from outside and that must be a regular file.

#include "common/filedescriptor.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>

namespace skiffmate {

// Opens path for reading. O_NONBLOCK: a FIFO or a device in a file's place must not hold the
// caller in open(); anything but a regular file is refused with errno EINVAL. status, when
// given, receives the file's fstat.
inline FileDescriptor openRegularFile(const char* path, struct stat* status = nullptr, int extraFlags = 0) {
    FileDescriptor fd(::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | extraFlags));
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

} // namespace skiffmate
