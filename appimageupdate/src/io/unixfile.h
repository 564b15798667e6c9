#pragma once

// Small RAII and EINTR-safe helpers around file descriptors.

#include <cstddef>
#include <ctime>
#include <string>
#include <sys/stat.h>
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

// Opens a file for reading that must be a regular file. O_NONBLOCK: a FIFO or device in its
// place never blocks the open; it is refused with EINVAL. st, when given, receives its fstat.
FileDescriptor openRegularFile(const std::string& path, struct stat* st = nullptr, int extraFlags = 0);

// Which file a path named at one moment, to notice that it was replaced or changed since.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec mtime{};

    static FileIdentity of(const struct stat& st);
    bool known() const { return size >= 0; }
    bool operator==(const FileIdentity& o) const;
    bool operator!=(const FileIdentity& o) const { return !(*this == o); }
};

ssize_t preadRetrying(int fd, void* buffer, std::size_t size, off_t offset);
// Writes everything or fails (false, errno set).
bool writeAll(int fd, const void* data, std::size_t size);
bool pwriteAll(int fd, const void* data, std::size_t size, off_t offset);

// strerror text for errno values, for messages.
std::string systemErrorText(int error);

} // namespace update
} // namespace appimage
