/*
 * Compares file identities and runs the thread that keeps syncing a growing file. The thread and
 * stop() share _stop and _error under _mutex, and fd has to stay open until stop() has returned.
 */
#include "io/unixfile.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace appimage {
namespace update {

FileIdentity FileIdentity::of(const struct stat& st) {
    FileIdentity identity;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = st.st_size;
    identity.mtime = st.st_mtim;
    return identity;
}

bool FileIdentity::operator==(const FileIdentity& o) const {
    return device == o.device && inode == o.inode && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
           mtime.tv_nsec == o.mtime.tv_nsec;
}

BackgroundSync::BackgroundSync(int fd)
    : _thread([this, fd] {
          // At least once, however soon it is stopped.
          std::unique_lock<std::mutex> lock(_mutex);
          do {
              // Unlocked during the sync, so that stop() can set its flag meanwhile; the predicate
              // sees it before any wait.
              lock.unlock();
              const int error = ::fdatasync(fd) == 0 ? 0 : errno;
              lock.lock();
              if (_error == 0)
                  _error = error;
          } while (!_wake.wait_for(lock, std::chrono::milliseconds(1), [this] { return _stop; }));
      }) {}

BackgroundSync::~BackgroundSync() {
    stop();
}

int BackgroundSync::stop() {
    {
        const std::lock_guard<std::mutex> lock(_mutex);
        _stop = true;
    }
    _wake.notify_one();
    // Joined only once, so the destructor may follow an explicit stop(). After the join nothing
    // else writes _error.
    if (_thread.joinable())
        _thread.join();
    return _error;
}

} // namespace update
} // namespace appimage
