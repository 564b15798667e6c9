// Programs started from argument vectors: exit statuses, signals, output capture, and no
// shell in between.

#include "common/spawn.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using skiffmate::ChildOutput;
using skiffmate::runAndWait;
using skiffmate::RunOptions;

namespace {

TEST(Spawn, ExitStatusesAndSignals) {
    const struct {
        std::vector<std::string> argv;
        bool started;
        int exitCode;
        int signal;
    } cases[] = {
        {{"true"}, true, 0, 0},
        {{"false"}, true, 1, 0},
        {{"sh", "-c", "exit 42"}, true, 42, 0},
        {{"sh", "-c", "kill -TERM $$"}, true, -1, SIGTERM},
        {{"skiffmate-no-such-program"}, false, -1, 0},
        {{}, false, -1, 0},
    };
    for (const auto& c : cases) {
        const auto result = runAndWait(c.argv);
        const auto name = c.argv.empty() ? std::string("(empty)") : c.argv.back();
        EXPECT_EQ(result.started, c.started) << name;
        EXPECT_EQ(result.exitCode(), c.exitCode) << name;
        EXPECT_EQ(result.signal(), c.signal) << name;
    }
}

// A program that does not start says why, as posix_spawn reports it.
TEST(Spawn, WhyAProgramDidNotStart) {
    char path[] = "/tmp/skiffmate-spawn-test-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    // executable, but neither ELF nor a script: the kernel has no format for it
    ASSERT_EQ(::write(fd, "\x01\x02\x03\x04garbage", 11), 11);
    ::close(fd);
    ASSERT_EQ(::chmod(path, 0700), 0);

    const struct {
        std::string program;
        int error;
    } cases[] = {
        {"/bin/true", 0},
        {path, ENOEXEC},
        {"/nonexistent/skiffmate-no-such-program", ENOENT},
    };
    RunOptions options;
    options.searchPath = false;
    for (const auto& c : cases) {
        const auto result = runAndWait({c.program}, options);
        EXPECT_EQ(result.started, c.error == 0) << c.program;
        EXPECT_EQ(result.error, c.error) << c.program;
    }
    ::unlink(path);
}

TEST(Spawn, WithoutPathSearchOnlyPathsStart) {
    RunOptions options;
    options.searchPath = false;
    EXPECT_FALSE(runAndWait({"true"}, options).started);
    EXPECT_EQ(runAndWait({"/bin/sh", "-c", "exit 3"}, options).exitCode(), 3);
}

// Each element reaches the program as one argument, whatever it contains.
TEST(Spawn, ArgumentsReachTheProgramUntouched) {
    const std::vector<std::string> arguments = {"plain", "two words", "$HOME", "; rm -rf /", "'quoted'", "*", ""};
    std::vector<std::string> argv = {"printf", "[%s]\\n"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    RunOptions options;
    options.output = ChildOutput::Capture;
    const auto result = runAndWait(argv, options);
    ASSERT_EQ(result.exitCode(), 0);
    std::string expected;
    for (const auto& argument : arguments)
        expected += "[" + argument + "]\n";
    EXPECT_EQ(result.output, expected);
}

TEST(Spawn, CaptureStopsAtItsLimit) {
    RunOptions options;
    options.output = ChildOutput::Capture;
    options.captureLimit = 10;
    // "yes" never ends by itself: it must end on the closed pipe instead of blocking
    const auto result = runAndWait({"yes", "abc"}, options);
    EXPECT_TRUE(result.started);
    EXPECT_EQ(result.output, "abc\nabc\nab");
    EXPECT_EQ(result.signal(), SIGPIPE);
}

TEST(Spawn, DiscardAndDuplicates) {
    // standard output into a file of ours, standard error onto it, as the cache refresh does
    // for "which" with the roles swapped
    char path[] = "/tmp/skiffmate-spawn-XXXXXX";
    const int fd = ::mkstemp(path);
    ASSERT_GE(fd, 0);
    ::unlink(path);

    RunOptions options;
    options.output = ChildOutput::Discard;
    options.duplicates = {{fd, STDERR_FILENO}};
    const auto result = runAndWait({"sh", "-c", "echo out; echo err >&2"}, options);
    EXPECT_EQ(result.exitCode(), 0);

    std::string written(64, '\0');
    const auto n = ::pread(fd, written.data(), written.size(), 0);
    ::close(fd);
    ASSERT_GE(n, 0);
    written.resize(static_cast<std::size_t>(n));
    EXPECT_EQ(written, "err\n"); // "out" went to /dev/null
}

// The capture pipe reaches the child only as its standard output: no other descriptor of
// the child leads to that pipe (the read end and the write end share it).
TEST(Spawn, CapturePipeDoesNotLeak) {
    RunOptions options;
    options.output = ChildOutput::Capture;
    // "cd" resolves /proc/self for the shell itself; readlink then runs on the shell's entries
    const auto result =
        runAndWait({"sh", "-c", "cd /proc/self/fd && for f in *; do echo \"$f $(readlink $f)\"; done"}, options);
    ASSERT_EQ(result.exitCode(), 0);
    std::map<std::string, std::string> targets;
    std::istringstream lines(result.output);
    for (std::string line; std::getline(lines, line);) {
        const auto blank = line.find(' ');
        targets[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    ASSERT_EQ(targets["1"].rfind("pipe:", 0), 0u) << result.output;
    for (const auto& [fd, target] : targets) {
        if (fd != "1") {
            EXPECT_NE(target, targets["1"]) << "descriptor " << fd << " leads to the capture pipe";
        }
    }
}

} // namespace
