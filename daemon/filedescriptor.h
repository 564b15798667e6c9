/*
 * Keeps a descriptor number, with -1 for none, and closes it on destruction or when another is
 * moved in. Moving leaves -1 behind, so two owners never close the same number.
 */
#pragma once

// Owns one file descriptor of the daemon's watchers and locks; closed with the owner.

#include <unistd.h>

class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : _fd(fd) {}
    ~FileDescriptor() { reset(); }
    FileDescriptor(FileDescriptor&& other) noexcept : _fd(other._fd) { other._fd = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        // Without this test, moving an object onto itself would close its own descriptor.
        if (this != &other) {
            reset();
            _fd = other._fd;
            other._fd = -1;
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }

private:
    void reset() {
        if (_fd >= 0)
            ::close(_fd);
        _fd = -1;
    }

    int _fd;
};
