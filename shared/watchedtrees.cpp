#include "watchedtrees_p.h"

#include "common/fileio.h"

#include <memory>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>

namespace watched {

namespace {

// Far more than any user's icon folders hold; a tree beyond it is read by its callers instead.
constexpr std::size_t MAX_DIRECTORIES = 2048;

constexpr std::uint32_t NAME_EVENTS =
    IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB;
constexpr std::uint32_t SELF_EVENTS = IN_DELETE_SELF | IN_MOVE_SELF | IN_IGNORED | IN_UNMOUNT | IN_Q_OVERFLOW;

struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

std::mutex registryMutex;
int openBatches = 0;
// One clock for every tree, so that a count seen in an earlier batch never looks current.
std::uint64_t changeClock = 0;
std::map<std::string, std::unique_ptr<Tree>> trees;

unsigned char typeOf(mode_t mode) {
    return S_ISREG(mode)    ? DT_REG
           : S_ISDIR(mode)  ? DT_DIR
           : S_ISLNK(mode)  ? DT_LNK
           : S_ISFIFO(mode) ? DT_FIFO
           : S_ISSOCK(mode) ? DT_SOCK
           : S_ISCHR(mode)  ? DT_CHR
           : S_ISBLK(mode)  ? DT_BLK
                            : DT_UNKNOWN;
}

std::string joined(const std::string& relative, const std::string& name) {
    return relative.empty() ? name : relative + '/' + name;
}

} // namespace

Tree::Tree(std::string root, bool recursive) : _root(std::move(root)), _recursive(recursive) {}

void Tree::forget() {
    _inotify.reset();
    _relativeOf.clear();
    _directories.clear();
    _current = false;
}

bool Tree::refresh() {
    if (_givenUp)
        return false;
    struct stat status {};
    if (::stat(_root.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        forget();
        return false;
    }
    // Another directory under the root's path (made anew, a parent moved) is read afresh.
    if (_current && (status.st_dev != _device || status.st_ino != _inode))
        _current = false;
    if (_current)
        takeEvents();
    if (!_current && !rebuild()) {
        forget();
        return false;
    }
    return true;
}

bool Tree::rebuild() {
    forget();
    _inotify.reset(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC));
    if (!_inotify.valid()) {
        _givenUp = true;
        return false;
    }
    struct stat status {};
    if (!watchAndList(std::string()) || ::stat(_root.c_str(), &status) != 0)
        return false;
    _device = status.st_dev;
    _inode = status.st_ino;
    _current = true;
    // What happened while listing is in the queue and is taken in now.
    takeEvents();
    return _current;
}

bool Tree::watchAndList(const std::string& relative) {
    if (_directories.size() >= MAX_DIRECTORIES) {
        _givenUp = true;
        return false;
    }
    const auto path = relative.empty() ? _root : _root + '/' + relative;
    // The root may be reached through a link; below it only real directories count.
    const std::uint32_t mask =
        NAME_EVENTS | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | (relative.empty() ? 0 : IN_DONT_FOLLOW);
    const int wd = ::inotify_add_watch(_inotify.get(), path.c_str(), mask);
    if (wd < 0) {
        // Out of watches, or a directory that cannot be watched: the callers read the
        // directories, as without a batch. One that went meanwhile is tried again later.
        if (errno != ENOENT && errno != ENOTDIR)
            _givenUp = true;
        return false;
    }
    _relativeOf[wd] = relative;
    auto& listing = _directories[relative];
    const std::unique_ptr<DIR, DirCloser> dir(::opendir(path.c_str()));
    if (!dir)
        return true; // unreadable: nothing listed, as a walk would find
    std::vector<std::string> subdirectories;
    while (const auto* entry = ::readdir(dir.get())) {
        const std::string name(entry->d_name);
        if (name == "." || name == "..")
            continue;
        auto type = entry->d_type;
        if (type == DT_UNKNOWN) {
            struct stat status {};
            if (::fstatat(::dirfd(dir.get()), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0)
                type = typeOf(status.st_mode);
        }
        listing[name] = Name{type, ++changeClock};
        if (type == DT_DIR && _recursive)
            subdirectories.push_back(joined(relative, name));
    }
    for (const auto& subdirectory : subdirectories) {
        if (!watchAndList(subdirectory))
            return false;
    }
    return true;
}

void Tree::takeEvents() {
    alignas(struct inotify_event) char buffer[16 * 1024];
    for (;;) {
        const auto n = skiffmate::readRetrying(_inotify.get(), buffer, sizeof buffer);
        if (n <= 0)
            return;
        for (const char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(p);
            p += sizeof(struct inotify_event) + event->len;
            if (!_current)
                continue; // read only to empty the queue
            // The root's own attributes (its permissions) decide what a walk would see.
            if ((event->mask & SELF_EVENTS) || (event->len == 0 && (event->mask & IN_ATTRIB))) {
                _current = false;
                continue;
            }
            const auto directory = _relativeOf.find(event->wd);
            if (directory == _relativeOf.end() || event->len == 0)
                continue;
            // A directory made, removed, moved or changed in a tree reshapes it.
            if ((event->mask & IN_ISDIR) && _recursive) {
                _current = false;
                continue;
            }
            auto& listing = _directories[directory->second];
            const std::string name(event->name);
            if (event->mask & (IN_DELETE | IN_MOVED_FROM)) {
                listing.erase(name);
            } else if (event->mask & (IN_CREATE | IN_MOVED_TO)) {
                unsigned char type = DT_UNKNOWN;
                struct stat status {};
                const auto path = _root + '/' + joined(directory->second, name);
                if (::lstat(path.c_str(), &status) == 0)
                    type = typeOf(status.st_mode);
                listing[name] = Name{type, ++changeClock};
            } else {
                const auto known = listing.find(name);
                if (known != listing.end())
                    known->second.changed = ++changeClock;
            }
        }
    }
}

std::uint64_t Tree::changes() const {
    return changeClock;
}

TreeAccess tree(std::string root, bool recursive) {
    std::unique_lock<std::mutex> lock(registryMutex);
    if (openBatches == 0)
        return {};
    // One tree however the path ends.
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    // One tree per root; a recursive one serves those who look at the root alone too.
    auto& slot = trees[root];
    if (!slot || (recursive && !slot->recursive()))
        slot = std::make_unique<Tree>(root, recursive);
    if (!slot->refresh())
        return {};
    return TreeAccess(std::move(lock), slot.get());
}

void openBatch() {
    const std::lock_guard<std::mutex> lock(registryMutex);
    ++openBatches;
}

bool closeBatch() {
    const std::lock_guard<std::mutex> lock(registryMutex);
    if (openBatches == 0 || --openBatches > 0)
        return false;
    trees.clear();
    return true;
}

} // namespace watched
