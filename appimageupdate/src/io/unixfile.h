#pragma once

// The descriptor owner and the EINTR-safe reads and writes of the low-level layer, under the
// updater's names; regular files and their identity; error texts for messages.

#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/noncopyable.h"
#include "common/regularfile.h"

#include <atomic>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <thread>
#include <vector>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace appimage {
namespace update {

using skiffmate::FileDescriptor;
using skiffmate::preadRetrying;
using skiffmate::readRetrying;
using skiffmate::pwriteAll;
using skiffmate::writeAll;

// A regular file opened for reading without blocking; anything else refused with EINVAL.
inline FileDescriptor openRegularFile(const std::string& path, struct stat* st = nullptr, int extraFlags = 0) {
    return skiffmate::openRegularFile(path.c_str(), st, extraFlags);
}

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

// Writes a file that is being written to the disk as it grows (fdatasync again and again on a
// thread of its own, a short pause between), so that the fsync before the file is used finds
// little left to write instead of all of it. A write error the kernel reports to one of these
// syncs is not reported again to the caller's fsync on the same descriptor: stop() returns it.
class BackgroundSync : skiffmate::NonCopyable {
public:
    explicit BackgroundSync(int fd);
    ~BackgroundSync();

    // Waits for a sync under way and ends the thread; the errno of the first failed sync, or 0.
    int stop();

private:
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _stop = false;
    int _error = 0;
    std::thread _thread;
};

// strerror text for errno values, for messages.
inline std::string systemErrorText(int error) {
    char buffer[256];
    // GNU strerror_r returns the text, which may or may not be in buffer.
    return strerror_r(error, buffer, sizeof buffer);
}

// Reads the whole file from its start in pieces of 1 MiB, handing each to add(data, size, offset).
// False on a read error or when cancel is raised.
template <typename Add>
bool readInPieces(int fd, const std::atomic<bool>* cancel, Add&& add) {
    std::vector<char> buffer(1 << 20);
    off_t offset = 0;
    for (;;) {
        if (cancel && cancel->load())
            return false;
        const ssize_t n = preadRetrying(fd, buffer.data(), buffer.size(), offset);
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        add(buffer.data(), static_cast<std::size_t>(n), offset);
        offset += n;
    }
}

} // namespace update
} // namespace appimage
