#pragma once

// A file opened read-only for a few positioned reads; closed when it goes out of scope.

#include <cerrno>
#include <cstddef>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const char* path) : _fd(::open(path, O_RDONLY | O_CLOEXEC)) {}
    ~ReadOnlyFile() {
        if (_fd >= 0)
            ::close(_fd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool valid() const { return _fd >= 0; }

    off_t size() const {
        struct stat status {};
        return ::fstat(_fd, &status) == 0 ? status.st_size : -1;
    }

    // One read of up to length bytes at offset: the count read, or -1.
    ssize_t readUpTo(void* buffer, size_t length, off_t offset) const {
        ssize_t n;
        do {
            n = ::pread(_fd, buffer, length, offset);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    // Reads exactly length bytes at offset.
    bool readAt(void* buffer, size_t length, off_t offset) const {
        auto* out = static_cast<char*>(buffer);
        while (length > 0) {
            const auto n = readUpTo(out, length, offset);
            if (n <= 0)
                return false;
            out += n;
            length -= static_cast<size_t>(n);
            offset += n;
        }
        return true;
    }

private:
    int _fd;
};
