// The integration library's side of the libappimage helper process.

#include "libappimagehelper_p.h"

#include "diagnostics.h"
#include "integrationbatch.h"
#include "standarderror_p.h"

#include "common/filedescriptor.h"
#include "common/loadablemodule.h"
#include "common/spawn.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <string>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>

namespace {

// The helper reads its requests from this descriptor.
constexpr int HELPER_CHANNEL = 3;

// Set by runLibAppImageInHelperProcess and not cleared again here. It is atomic because it is read
// without the session's lock.
std::atomic<bool> helperEnabled{false};

// Takes the raw status from waiting for the child, not an exit code: a raw 256 gives "it exited
// with status 1", a raw 9 gives "it was ended by signal 9" with the signal's name.
std::string describeEnd(int waitStatus) {
    if (WIFSIGNALED(waitStatus))
        return "it was ended by signal " + std::to_string(WTERMSIG(waitStatus)) + " (" +
               ::strsignal(WTERMSIG(waitStatus)) + ")";
    if (WIFEXITED(waitStatus))
        return "it exited with status " + std::to_string(WEXITSTATUS(waitStatus));
    return "it stopped answering";
}

// Owns at most one helper. The lock is held from a request to its result, so calls from several
// threads queue up and no reply reaches the wrong caller. _channel and _pid change together: spawn
// sets both once the helper runs, stop clears both.
class Session {
public:
    std::optional<libappimagewire::Message> call(const libappimagewire::Message& request) {
        const std::lock_guard<std::mutex> lock(_mutex);
        auto result = callLocked(request);
        if (_batches == 0) {
            stop();
            _startWarned = false;
        }
        return result;
    }

    void beginBatch() {
        const std::lock_guard<std::mutex> lock(_mutex);
        ++_batches;
    }

    void endBatch() {
        const std::lock_guard<std::mutex> lock(_mutex);
        // With two batches open, the first end takes the count from 2 to 1 and keeps the helper;
        // the second stops it. An end without a begin leaves the count at 0.
        if (_batches > 0 && --_batches == 0) {
            stop();
            _startWarned = false;
        }
    }

private:
    // The caller holds _mutex. After a failure the helper is gone, so the next call in the same
    // batch starts a new one.
    std::optional<libappimagewire::Message> callLocked(const libappimagewire::Message& request) {
        if (!_channel.valid() && !start())
            return std::nullopt;
        libappimagewire::Message reply;
        if (libappimagewire::send(_channel.get(), request)) {
            while (libappimagewire::receive(_channel.get(), reply) && !reply.empty()) {
                if (reply[0] == libappimagewire::RESULT) {
                    // Drops the tag: {"result", "0"} becomes {"0"}. A bare "result" comes back as
                    // an empty message, which differs from nullopt.
                    reply.erase(reply.begin());
                    return reply;
                }
                if (reply[0] == libappimagewire::LOG && reply.size() == 3)
                    forwardLog(std::atoi(reply[1].c_str()), reply[2]);
            }
        }
        // Ended, or said what it should not: it does not get another request.
        if (_pid > 0)
            ::kill(_pid, SIGKILL);
        // The kill comes first because stop waits, and closing the channel alone does not
        // interrupt an operation in progress.
        const auto end = stop();
        standarderror::warning("the libappimage helper ended during \"" + request[0] + "\" for " +
                               (request.size() > 1 ? request[1] : std::string()) + ": " + end +
                               "; the operation failed");
        return std::nullopt;
    }

    static void forwardLog(int level, const std::string& message) {
        static const DiagnosticLevel levels[] = {DiagnosticLevel::Debug, DiagnosticLevel::Info,
                                                 DiagnosticLevel::Warning, DiagnosticLevel::Error};
        // Level 3 maps to Error; 4 or -1 falls back to Info, so the array is not read out of
        // bounds.
        reportDiagnostic(level >= 0 && level <= 3 ? levels[level] : DiagnosticLevel::Info, "libappimage", message);
    }

    bool start() {
        std::string error;
        if (!spawn(error)) {
            // Once per batch: every operation after it fails the same way.
            if (!_startWarned)
                standarderror::warning("the libappimage helper could not be started: " + error);
            _startWarned = true;
            return false;
        }
        return true;
    }

    bool spawn(std::string& error) {
        const auto directory = skiffmate::directoryOfObject(reinterpret_cast<const void*>(&describeEnd));
        if (directory.empty()) {
            error = "the library's own directory is unknown";
            return false;
        }
        const auto program = directory + "/" + SKIFFMATE_LIBAPPIMAGE_HELPER;
        int ends[2];
        // Close-on-exec matters for our end: a helper that inherited it would not see the stream
        // end when we close ours, and stop would wait forever.
        if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
            error = std::strerror(errno);
            return false;
        }
        skiffmate::FileDescriptor ours(ends[0]);
        skiffmate::FileDescriptor theirs(ends[1]);
        // Above the standard descriptors and the channel, so that the copy onto the channel
        // is a real copy (and loses close-on-exec).
        skiffmate::FileDescriptor moved(::fcntl(theirs.get(), F_DUPFD_CLOEXEC, HELPER_CHANNEL + 1));
        skiffmate::SpawnFileActions actions;
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        // A process group of its own: the terminal's interrupt is for the program, which
        // ends the helper by closing the channel once its current file is done.
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        posix_spawnattr_setpgroup(&attributes, 0);
        pid_t pid = -1;
        int status = moved.valid() ? 0 : errno;
        if (status == 0)
            status = posix_spawn_file_actions_adddup2(actions.get(), moved.get(), HELPER_CHANNEL);
        if (status == 0) {
            char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
            status = posix_spawn(&pid, program.c_str(), actions.get(), &attributes, argv, environ);
        }
        posix_spawnattr_destroy(&attributes);
        if (status != 0) {
            error = program + ": " + std::strerror(status);
            return false;
        }
        // On return theirs and moved close, which leaves the helper's copy as the other end, so
        // its death shows up here as the end of the stream.
        _channel = std::move(ours);
        _pid = pid;
        return true;
    }

    // Closes the channel, which ends the helper, and collects it: how it ended.
    std::string stop() {
        if (_pid <= 0)
            return {};
        // Closing must precede the wait: an idle helper leaves its receive loop only when the
        // stream ends.
        _channel.close();
        int waitStatus = 0;
        const bool collected = skiffmate::waitForChild(_pid, waitStatus);
        // Once collected, the number may go to another process, so it must not be signalled again.
        _pid = -1;
        return collected ? describeEnd(waitStatus) : std::string("it could not be collected");
    }

    std::mutex _mutex;
    skiffmate::FileDescriptor _channel;
    pid_t _pid = -1;
    int _batches = 0;
    bool _startWarned = false;
};

Session& session() {
    static Session instance;
    return instance;
}

} // namespace

void runLibAppImageInHelperProcess() {
    helperEnabled = true;
}

namespace libappimagehelper {

bool enabled() {
    return helperEnabled;
}

// The request needs at least the operation's name, as in {"getMd5", path}, because the failure
// warning reads request[0].
std::optional<libappimagewire::Message> call(const libappimagewire::Message& request) {
    return session().call(request);
}

// Only counts; the helper starts with the first call. Each begin needs its endBatch, or the helper
// stays.
void beginBatch() {
    session().beginBatch();
}

void endBatch() {
    session().endBatch();
}

} // namespace libappimagehelper
