// Replacing files through a temporary file beside them, removed again on interruption.

#include "atomicfile.h"

#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/noncopyable.h"
#include "common/regularfile.h"
#include "common/rename.h"

#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The temporary files that exist right now, for the signal handler. A fixed table: the
// handler may neither allocate nor lock. A slot is claimed (1) before its file is made and
// active (2) while the file exists under its path.
struct PendingSlot {
    std::atomic<int> state{0};
    char path[PATH_MAX];
};
constexpr int PENDING_SLOTS = 16;
PendingSlot pendingSlots[PENDING_SLOTS];

const int CLEANUP_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int CLEANUP_SIGNAL_COUNT = sizeof CLEANUP_SIGNALS / sizeof CLEANUP_SIGNALS[0];

std::mutex handlerMutex;
int handlerUsers = 0;
bool handlerInstalled[CLEANUP_SIGNAL_COUNT] = {};
struct sigaction previousActions[CLEANUP_SIGNAL_COUNT];

// Async-signal-safe: unlink, sigaction and raise only. The signal is blocked while its
// handler runs, so the raised one is delivered, with its default action, once this returns.
extern "C" void removePendingFilesAndResignal(int signal) {
    const int savedErrno = errno;
    for (auto& slot : pendingSlots) {
        if (slot.state.load(std::memory_order_acquire) == 2)
            ::unlink(slot.path);
    }
    struct sigaction defaultAction {};
    defaultAction.sa_handler = SIG_DFL;
    sigemptyset(&defaultAction.sa_mask);
    ::sigaction(signal, &defaultAction, nullptr);
    ::raise(signal);
    errno = savedErrno;
}

// Installs the handler for the signals still at their default action while one user needs
// it. A program with handlers of its own (the daemon ends in order on SIGTERM) or that
// ignores a signal keeps them.
void acquireHandler() {
    const std::lock_guard<std::mutex> lock(handlerMutex);
    if (handlerUsers++ > 0)
        return;
    for (int i = 0; i < CLEANUP_SIGNAL_COUNT; ++i) {
        struct sigaction current {};
        handlerInstalled[i] = false;
        if (::sigaction(CLEANUP_SIGNALS[i], nullptr, &current) != 0 || current.sa_handler != SIG_DFL ||
            (current.sa_flags & SA_SIGINFO))
            continue;
        struct sigaction action {};
        action.sa_handler = removePendingFilesAndResignal;
        sigemptyset(&action.sa_mask);
        for (const int other : CLEANUP_SIGNALS)
            sigaddset(&action.sa_mask, other);
        if (::sigaction(CLEANUP_SIGNALS[i], &action, &previousActions[i]) == 0)
            handlerInstalled[i] = true;
    }
}

void releaseHandler() {
    const std::lock_guard<std::mutex> lock(handlerMutex);
    if (--handlerUsers > 0)
        return;
    for (int i = 0; i < CLEANUP_SIGNAL_COUNT; ++i) {
        if (handlerInstalled[i])
            ::sigaction(CLEANUP_SIGNALS[i], &previousActions[i], nullptr);
        handlerInstalled[i] = false;
    }
}

// The path and the system's own words for errno (already in the user's language).
QString systemError(const QString& path) {
    return path + ": " + QString::fromLocal8Bit(std::strerror(errno));
}

bool fail(QString* error, const QString& message) {
    if (error != nullptr)
        *error = message;
    return false;
}

// A hidden file beside its target, removed unless it was renamed into place, and while it
// exists also by the signal handler. The hidden name keeps watchers (the daemon, menus)
// away from it, and it carries no part of the target's name, so no registration check
// mistakes a leftover for an entry.
class TemporaryFile : skiffmate::NonCopyable {
public:
    explicit TemporaryFile(const QString& target) : _directory(QFile::encodeName(QFileInfo(target).absolutePath())) {
        acquireHandler();
        std::vector<char> path(_directory.constData(), _directory.constData() + _directory.size());
        const char name[] = "/.skiffmate-write-XXXXXX";
        path.insert(path.end(), name, name + sizeof name);
        if (path.size() > PATH_MAX)
            return;
        for (auto& slot : pendingSlots) {
            int expected = 0;
            if (slot.state.compare_exchange_strong(expected, 1)) {
                _slot = &slot;
                break;
            }
        }
        // The file is made and entered in the table with the signals held, so that none
        // can come between and leave it behind.
        sigset_t held, saved;
        sigemptyset(&held);
        for (const int signal : CLEANUP_SIGNALS)
            sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &saved);
        _fd.reset(::mkostemp(path.data(), O_CLOEXEC));
        if (_fd.valid() && _slot != nullptr) {
            std::memcpy(_slot->path, path.data(), path.size());
            _slot->state.store(2, std::memory_order_release);
        }
        ::pthread_sigmask(SIG_SETMASK, &saved, nullptr);
        if (_fd.valid())
            _path = QByteArray(path.data());
    }

    ~TemporaryFile() {
        if (!_path.isEmpty() && !_committed)
            ::unlink(_path.constData());
        if (_slot != nullptr)
            _slot->state.store(0, std::memory_order_release);
        releaseHandler();
    }

    bool valid() const { return _fd.valid(); }
    int fd() const { return _fd.get(); }

    // Flushes the file and renames it to target; replace false fails when target exists.
    bool commit(const QString& target, bool replace, QString* error) {
        if (::fsync(_fd.get()) != 0)
            return fail(error, systemError(target));
        if (!_fd.close())
            return fail(error, systemError(target));
        const auto targetPath = QFile::encodeName(target);
        const bool renamed = replace ? ::rename(_path.constData(), targetPath.constData()) == 0
                                     : skiffmate::renameWithoutReplacing(_path.constData(), targetPath.constData());
        if (!renamed)
            return fail(error, systemError(target));
        // The directory is not flushed: after a crash the rename may be lost, which leaves the
        // old file, complete; the content flushed first is what rules out a cut-off new one.
        _committed = true;
        return true;
    }

private:
    QByteArray _directory;
    QByteArray _path;
    PendingSlot* _slot = nullptr;
    skiffmate::FileDescriptor _fd;
    bool _committed = false;
};

// Copies everything from in to out: copy_file_range where the kernel can (reflinks,
// in-kernel copies), plain reads and writes otherwise.
bool copyContent(int in, int out) {
    for (;;) {
        const auto n = ::copy_file_range(in, nullptr, out, nullptr, 1 << 30, 0);
        if (n == 0)
            return true;
        if (n > 0)
            continue;
        if (errno == EINTR)
            continue;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)
            break;
        return false;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const auto n = skiffmate::readRetrying(in, buffer.data(), buffer.size());
        if (n < 0)
            return false;
        if (n == 0)
            return true;
        if (!skiffmate::writeAll(out, buffer.data(), static_cast<std::size_t>(n)))
            return false;
    }
}

} // namespace

bool writeFileAtomically(const QString& path, const QByteArray& content, mode_t mode, QString* error) {
    TemporaryFile temporary(path);
    if (!temporary.valid())
        return fail(error, systemError(path));
    if (!skiffmate::writeAll(temporary.fd(), content.constData(), static_cast<std::size_t>(content.size())) ||
        ::fchmod(temporary.fd(), mode) != 0)
        return fail(error, systemError(path));
    return temporary.commit(path, true, error);
}

bool copyFileAtomically(const QString& source, const QString& target, QString* error) {
    struct stat status {};
    const auto in = skiffmate::openRegularFile(QFile::encodeName(source).constData(), &status);
    if (!in.valid())
        return fail(error, systemError(source));
    // Cleared again: the runtime opens AppImages in blocking mode anyway, and reads expect it.
    ::fcntl(in.get(), F_SETFL, ::fcntl(in.get(), F_GETFL) & ~O_NONBLOCK);

    TemporaryFile temporary(target);
    if (!temporary.valid())
        return fail(error, systemError(target));
    if (!copyContent(in.get(), temporary.fd()) || ::fchmod(temporary.fd(), status.st_mode & 07777) != 0)
        return fail(error, systemError(target));
    return temporary.commit(target, false, error);
}

bool moveFileAtomically(const QString& source, const QString& target, QString* error) {
    const auto sourcePath = QFile::encodeName(source);
    const auto targetPath = QFile::encodeName(target);
    bool renamed =
        ::renameat2(AT_FDCWD, sourcePath.constData(), AT_FDCWD, targetPath.constData(), RENAME_NOREPLACE) == 0;
    if (!renamed && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without RENAME_NOREPLACE.
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            errno = EEXIST;
            return fail(error, systemError(target));
        }
        renamed = ::rename(sourcePath.constData(), targetPath.constData()) == 0;
    }
    if (renamed)
        return true;
    if (errno != EXDEV)
        return fail(error, systemError(errno == EEXIST ? target : source));

    if (!copyFileAtomically(source, target, error))
        return false;
    if (::unlink(sourcePath.constData()) != 0) {
        const auto message = systemError(source);
        ::unlink(targetPath.constData());
        return fail(error, message);
    }
    return true;
}
