#pragma once

// Small RAII and EINTR-safe helpers around file descriptors.

#include <cstddef>
#include <string>
#include <sys/types.h>

namespace appimage {
namespace update {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : _fd(fd) {}
    ~FileDescriptor();
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept;
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    int release();
    // Closes now and reports close's failure (a late write error on some file systems).
    bool close();

private:
    int _fd;
};

ssize_t preadRetrying(int fd, void* buffer, std::size_t size, off_t offset);
// Writes everything or fails (false, errno set).
bool writeAll(int fd, const void* data, std::size_t size);
bool pwriteAll(int fd, const void* data, std::size_t size, off_t offset);

// strerror text for errno values, for messages.
std::string systemErrorText(int error);

} // namespace update
} // namespace appimage
