// Descriptor owner and whole transfers that neither stop at a signal (EINTR) nor at a short
// transfer; C++ standard library and POSIX only, so that the static interpreter stays small.
#pragma once

#include <cerrno>
#include <cstddef>
#include <utility>

#include <sys/types.h>
#include <unistd.h>

namespace skiffmate {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) noexcept : _fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const noexcept { return _fd; }
    bool valid() const noexcept { return _fd >= 0; }

    // Hands the descriptor over; the owner then holds none.
    int release() noexcept { return std::exchange(_fd, -1); }

    // Closes the one held, if any, and takes fd.
    void reset(int fd = -1) noexcept
    {
        if (_fd >= 0)
            ::close(_fd);
        _fd = fd;
    }

private:
    int _fd;
};

// Exactly size bytes from offset, or false (errno is 0 when the file ended first).
inline bool preadExact(int fd, void* buffer, std::size_t size, off_t offset)
{
    auto* out = static_cast<char*>(buffer);
    std::size_t done = 0;
    errno = 0;
    while (done < size) {
        const ssize_t n = ::pread(fd, out + done, size - done, offset + static_cast<off_t>(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes everything at the file position or fails (false, errno set).
inline bool writeAll(int fd, const void* data, std::size_t size)
{
    const auto* in = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, in, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        in += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace skiffmate
