#pragma once

// Owner of a file descriptor: closes it when the owner goes out of scope.

#include "common/noncopyable.h"

#include <cerrno>
#include <utility>

#include <unistd.h>

namespace skiffmate {

class FileDescriptor : skiffmate::NonCopyable {
public:
    explicit FileDescriptor(int fd = -1) noexcept : _fd(fd) {}
    ~FileDescriptor() { close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other)
            reset(other.release());
        return *this;
    }

    int get() const noexcept { return _fd; }
    bool valid() const noexcept { return _fd >= 0; }

    // Hands the descriptor over; the owner then holds none.
    int release() noexcept { return std::exchange(_fd, -1); }

    // Closes the one held, if any, and takes fd.
    void reset(int fd = -1) noexcept {
        close();
        _fd = fd;
    }

    // Closes now and reports close's failure (a late write error on some file systems).
    // Not retried on EINTR: on Linux the descriptor is gone either way.
    bool close() noexcept {
        if (_fd < 0)
            return true;
        const int result = ::close(std::exchange(_fd, -1));
        return result == 0 || errno == EINTR;
    }

private:
    int _fd;
};

} // namespace skiffmate
