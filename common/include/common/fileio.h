#pragma once

// Reads and writes that neither stop at a signal (EINTR) nor at a short transfer.

#include <cerrno>
#include <cstddef>

#include <sys/types.h>
#include <unistd.h>

namespace skiffmate {

// Calls call() again while it fails with EINTR; its last result. For system calls that
// report failure with a negative result and errno.
template <typename Call>
auto retryingInterrupted(Call call) {
    decltype(call()) result;
    do {
        result = call();
    } while (result < 0 && errno == EINTR);
    return result;
}

// One read(): the count read, 0 at the end, -1 with errno; an interrupted call is repeated.
inline ssize_t readRetrying(int fd, void* buffer, std::size_t size) {
    return retryingInterrupted([&] { return ::read(fd, buffer, size); });
}

// One pread() at offset, repeated when interrupted.
inline ssize_t preadRetrying(int fd, void* buffer, std::size_t size, off_t offset) {
    return retryingInterrupted([&] { return ::pread(fd, buffer, size, offset); });
}

// One write(), repeated when interrupted: for files that take each write() as one record.
inline ssize_t writeRetrying(int fd, const void* data, std::size_t size) {
    return retryingInterrupted([&] { return ::write(fd, data, size); });
}

namespace detail {

// offset < 0: read()/write() at the file position, else pread()/pwrite() from offset.
template <typename Transfer>
ssize_t transferAll(Transfer transfer, std::size_t size, off_t offset) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = transfer(done, offset < 0 ? offset : offset + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<ssize_t>(done);
}

} // namespace detail

// Reads until size bytes are in or the file ends: the count read (less than size only at the
// end of the file), or -1 with errno.
inline ssize_t readAll(int fd, void* buffer, std::size_t size) {
    auto* out = static_cast<char*>(buffer);
    return detail::transferAll([&](std::size_t done, off_t) { return ::read(fd, out + done, size - done); }, size, -1);
}

// readAll from offset, without moving the file position.
inline ssize_t preadAll(int fd, void* buffer, std::size_t size, off_t offset) {
    auto* out = static_cast<char*>(buffer);
    return detail::transferAll([&](std::size_t done, off_t at) { return ::pread(fd, out + done, size - done, at); },
                               size, offset);
}

// Exactly size bytes from offset, or false (errno is 0 when the file ended first).
inline bool preadExact(int fd, void* buffer, std::size_t size, off_t offset) {
    errno = 0;
    return preadAll(fd, buffer, size, offset) == static_cast<ssize_t>(size);
}

// Writes everything or fails (false, errno set).
inline bool writeAll(int fd, const void* data, std::size_t size) {
    const auto* in = static_cast<const char*>(data);
    return detail::transferAll([&](std::size_t done, off_t) { return ::write(fd, in + done, size - done); }, size,
                               -1) == static_cast<ssize_t>(size);
}

// writeAll from offset, without moving the file position.
inline bool pwriteAll(int fd, const void* data, std::size_t size, off_t offset) {
    const auto* in = static_cast<const char*>(data);
    return detail::transferAll([&](std::size_t done, off_t at) { return ::pwrite(fd, in + done, size - done, at); },
                               size, offset) == static_cast<ssize_t>(size);
}

} // namespace skiffmate
