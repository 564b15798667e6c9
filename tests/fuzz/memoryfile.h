// An anonymous in-memory file that fuzz targets fill with each input, for code that takes a
// file name: "/proc/self/fd/N" opens it like any file.
#pragma once

#include "common/noncopyable.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/mman.h>
#include <unistd.h>

class MemoryFile : skiffmate::NonCopyable {
public:
    explicit MemoryFile(const char* name) : _fd(memfd_create(name, MFD_CLOEXEC)) {
        if (_fd < 0) {
            std::perror("memfd_create");
            std::abort();
        }
    }
    ~MemoryFile() { close(_fd); }

    void replace(const uint8_t* data, size_t size) const {
        if (ftruncate(_fd, 0) != 0) {
            std::perror("ftruncate");
            std::abort();
        }
        size_t written = 0;
        while (written < size) {
            const auto n = pwrite(_fd, data + written, size - written, static_cast<off_t>(written));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                std::perror("pwrite");
                std::abort();
            }
            written += static_cast<size_t>(n);
        }
    }

    int fd() const { return _fd; }
    std::string path() const { return "/proc/self/fd/" + std::to_string(_fd); }

private:
    int _fd;
};
