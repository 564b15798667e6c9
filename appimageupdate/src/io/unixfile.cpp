#include "io/unixfile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace appimage {
namespace update {

FileDescriptor::~FileDescriptor()
{
    close();
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept
{
    if (this != &other) {
        close();
        _fd = other.release();
    }
    return *this;
}

int FileDescriptor::release()
{
    const int fd = _fd;
    _fd = -1;
    return fd;
}

bool FileDescriptor::close()
{
    if (_fd < 0)
        return true;
    // close() is not retried on EINTR on Linux: the descriptor is gone either way.
    const int result = ::close(_fd);
    _fd = -1;
    return result == 0 || errno == EINTR;
}

FileDescriptor openRegularFile(const std::string& path, struct stat* st, int extraFlags)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | extraFlags));
    struct stat own {};
    struct stat& status = st ? *st : own;
    if (!fd.valid() || ::fstat(fd.get(), &status) != 0)
        return FileDescriptor();
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        return FileDescriptor();
    }
    return fd;
}

FileIdentity FileIdentity::of(const struct stat& st)
{
    FileIdentity identity;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.mtime = st.st_mtim;
    return identity;
}

bool FileIdentity::operator==(const FileIdentity& o) const
{
    return device == o.device && inode == o.inode && size == o.size && mtime.tv_sec == o.mtime.tv_sec
        && mtime.tv_nsec == o.mtime.tv_nsec;
}

ssize_t preadRetrying(int fd, void* buffer, std::size_t size, off_t offset)
{
    for (;;) {
        const ssize_t n = ::pread(fd, buffer, size, offset);
        if (n < 0 && errno == EINTR)
            continue;
        return n;
    }
}

namespace {

// Repeats a short or interrupted write until everything is written. offset < 0: write().
bool writeLoop(int fd, const void* data, std::size_t size, off_t offset)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = offset < 0 ? ::write(fd, p, size) : ::pwrite(fd, p, size, offset);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        size -= static_cast<std::size_t>(n);
        if (offset >= 0)
            offset += n;
    }
    return true;
}

} // namespace

bool writeAll(int fd, const void* data, std::size_t size)
{
    return writeLoop(fd, data, size, -1);
}

bool pwriteAll(int fd, const void* data, std::size_t size, off_t offset)
{
    return writeLoop(fd, data, size, offset);
}

std::string systemErrorText(int error)
{
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be in buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

} // namespace update
} // namespace appimage
