#pragma once

// Running a program from an argument vector and waiting for it, never through a shell.

#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/noncopyable.h"

#include <cerrno>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace skiffmate {

// Owner of a posix_spawn file-action list.
class SpawnFileActions : skiffmate::NonCopyable {
public:
    SpawnFileActions() { posix_spawn_file_actions_init(&_actions); }
    ~SpawnFileActions() { posix_spawn_file_actions_destroy(&_actions); }

    posix_spawn_file_actions_t* get() { return &_actions; }

private:
    posix_spawn_file_actions_t _actions{};
};

enum class ChildOutput {
    Inherit, // the child writes to our standard output
    Discard, // to /dev/null
    Capture, // into RunResult::output, through a pipe
};

struct RunOptions {
    bool searchPath = true; // look the program up on PATH (posix_spawnp)
    ChildOutput output = ChildOutput::Inherit;
    // Applied in the child before its standard output is redirected: each pair makes the
    // child's descriptor .second a copy of our descriptor .first.
    std::vector<std::pair<int, int>> duplicates;
    // Capture reads at most this many bytes, then closes the pipe, so that a child with more
    // to say ends on a broken pipe instead of blocking.
    std::size_t captureLimit = 1u << 20;
};

struct RunResult {
    bool started = false;
    int error = 0;      // why it did not start (posix_spawn's error, e.g. ENOEXEC), else 0
    int waitStatus = 0; // as waitpid reports it
    std::string output; // with ChildOutput::Capture

    bool exitedNormally() const { return started && WIFEXITED(waitStatus); }
    // The exit status, or -1 when the program did not start or did not end normally.
    int exitCode() const { return exitedNormally() ? WEXITSTATUS(waitStatus) : -1; }
    // The signal that ended the program, or 0.
    int signal() const { return started && WIFSIGNALED(waitStatus) ? WTERMSIG(waitStatus) : 0; }
};

// Waits for the child pid, retrying on EINTR: true with its wait status, false on error.
inline bool waitForChild(pid_t pid, int& waitStatus) {
    while (::waitpid(pid, &waitStatus, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return true;
}

// Starts argv[0] with argv (each element one argument, as given) in our environment and
// waits for it to end. An empty argv starts nothing.
inline RunResult runAndWait(const std::vector<std::string>& argv, const RunOptions& options = {}) {
    RunResult result;
    if (argv.empty())
        return result;

    SpawnFileActions actions;
    for (const auto& [from, onto] : options.duplicates) {
        if (posix_spawn_file_actions_adddup2(actions.get(), from, onto) != 0)
            return result;
    }

    FileDescriptor readEnd;
    FileDescriptor writeEnd;
    switch (options.output) {
        case ChildOutput::Inherit:
            break;
        case ChildOutput::Discard:
            if (posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0) != 0)
                return result;
            break;
        case ChildOutput::Capture: {
            // both ends close-on-exec: the child keeps only the copy on its standard output
            int fds[2];
            if (::pipe2(fds, O_CLOEXEC) != 0)
                return result;
            readEnd.reset(fds[0]);
            writeEnd.reset(fds[1]);
            if (posix_spawn_file_actions_adddup2(actions.get(), writeEnd.get(), STDOUT_FILENO) != 0)
                return result;
            break;
        }
    }

    std::vector<char*> arguments;
    arguments.reserve(argv.size() + 1);
    for (const auto& argument : argv)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);

    pid_t pid = -1;
    const int error = options.searchPath
                          ? posix_spawnp(&pid, arguments[0], actions.get(), nullptr, arguments.data(), environ)
                          : posix_spawn(&pid, arguments[0], actions.get(), nullptr, arguments.data(), environ);
    if (error != 0) {
        result.error = error;
        return result;
    }
    result.started = true;

    if (readEnd.valid()) {
        writeEnd.close();
        result.output.resize(options.captureLimit);
        const auto n = readAll(readEnd.get(), result.output.data(), result.output.size());
        result.output.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
        readEnd.close();
    }
    if (!waitForChild(pid, result.waitStatus))
        result.started = false;
    return result;
}

} // namespace skiffmate
