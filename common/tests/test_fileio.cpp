// Reads and writes that carry on through signals, short transfers and the end of a file.

#include "common/filedescriptor.h"
#include "common/fileio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

using skiffmate::FileDescriptor;

namespace {

std::atomic<int> signalsHandled{0};

void countSignal(int) {
    signalsHandled.fetch_add(1, std::memory_order_relaxed);
}

// A handler without SA_RESTART, so that blocked reads and writes fail with EINTR or end short.
class InterruptingSignal {
public:
    InterruptingSignal() {
        struct sigaction action {};
        action.sa_handler = countSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        sigaction(SIGUSR1, &action, &_previous);
    }
    ~InterruptingSignal() { sigaction(SIGUSR1, &_previous, nullptr); }

private:
    struct sigaction _previous {};
};

FileDescriptor memoryFile(const std::string& contents) {
    FileDescriptor fd(::memfd_create("fileio-test", MFD_CLOEXEC));
    EXPECT_TRUE(fd.valid());
    EXPECT_EQ(::write(fd.get(), contents.data(), contents.size()), static_cast<ssize_t>(contents.size()));
    EXPECT_EQ(::lseek(fd.get(), 0, SEEK_SET), 0);
    return fd;
}

std::vector<char> pattern(std::size_t size) {
    std::vector<char> bytes(size);
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131) ^ (i >> 11));
    return bytes;
}

// Megabytes through a pipe while both ends are hit by signals: everything arrives, in order.
TEST(FileIo, PipeTransferSurvivesSignals) {
    InterruptingSignal handler;
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    FileDescriptor readEnd(fds[0]);
    FileDescriptor writeEnd(fds[1]);

    const auto sent = pattern(8u << 20);
    std::vector<char> received(sent.size() + 1);
    ssize_t readCount = -2;
    std::atomic<bool> done{false};

    std::thread reader([&] { readCount = skiffmate::readAll(readEnd.get(), received.data(), received.size()); });
    const pthread_t readerThread = reader.native_handle();
    const pthread_t writerThread = pthread_self();
    std::thread bomber([&] {
        while (!done.load()) {
            pthread_kill(readerThread, SIGUSR1);
            pthread_kill(writerThread, SIGUSR1);
            std::this_thread::yield();
        }
    });

    // On a busy machine the bomber may first run after the transfer: start once it hits.
    while (signalsHandled.load() == 0)
        std::this_thread::yield();
    const bool written = skiffmate::writeAll(writeEnd.get(), sent.data(), sent.size());
    writeEnd.close();
    // the bomber stops before the reader is joined: a joined thread's handle is gone
    done = true;
    bomber.join();
    reader.join();

    EXPECT_TRUE(written);
    EXPECT_GT(signalsHandled.load(), 0);
    ASSERT_EQ(readCount, static_cast<ssize_t>(sent.size())); // the end of the pipe ended it
    received.resize(sent.size());
    EXPECT_TRUE(received == sent);
}

TEST(FileIo, ReadAllStopsAtTheEnd) {
    const struct {
        std::string contents;
        std::size_t asked;
        ssize_t expected;
    } cases[] = {
        {"", 10, 0},
        {"0123456789", 10, 10},
        {"0123456789", 4, 4},
        {"0123456789", 100, 10},
    };
    for (const auto& c : cases) {
        auto fd = memoryFile(c.contents);
        std::string buffer(c.asked, '\0');
        EXPECT_EQ(skiffmate::readAll(fd.get(), buffer.data(), buffer.size()), c.expected) << c.contents;
        EXPECT_EQ(buffer.substr(0, static_cast<std::size_t>(c.expected)),
                  c.contents.substr(0, static_cast<std::size_t>(c.expected)));
    }
}

TEST(FileIo, PositionedTransfersLeaveThePosition) {
    const struct {
        off_t offset;
        std::size_t size;
        ssize_t expectedRead;
    } cases[] = {
        {0, 4, 4}, {6, 4, 4}, {8, 4, 2}, {10, 4, 0}, {50, 4, 0},
    };
    for (const auto& c : cases) {
        auto fd = memoryFile("0123456789");
        ASSERT_EQ(::lseek(fd.get(), 3, SEEK_SET), 3);
        std::string buffer(c.size, '\0');
        EXPECT_EQ(skiffmate::preadAll(fd.get(), buffer.data(), c.size, c.offset), c.expectedRead) << c.offset;
        EXPECT_EQ(skiffmate::preadExact(fd.get(), buffer.data(), c.size, c.offset),
                  c.expectedRead == static_cast<ssize_t>(c.size));
        EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), 3);
    }

    auto fd = memoryFile("0123456789");
    ASSERT_TRUE(skiffmate::pwriteAll(fd.get(), "abc", 3, 12)); // past the end: a hole in between
    EXPECT_EQ(::lseek(fd.get(), 0, SEEK_CUR), 0);
    std::string all(20, 'x');
    ASSERT_EQ(skiffmate::preadAll(fd.get(), all.data(), all.size(), 0), 15);
    EXPECT_EQ(all.substr(0, 15), std::string("0123456789\0\0abc", 15));
}

// A call is repeated only while it fails with EINTR; any other outcome ends the retries.
TEST(FileIo, RetryingInterruptedRepeatsOnlyInterruptions) {
    const struct {
        std::vector<std::pair<int, int>> outcomes; // result and errno of each call in turn
        int expectedResult;
        int expectedErrno;
        std::size_t expectedCalls;
    } cases[] = {
        {{{7, 0}}, 7, 0, 1},
        {{{-1, EINTR}, {-1, EINTR}, {0, 0}}, 0, 0, 3},
        {{{-1, EINTR}, {-1, EAGAIN}, {5, 0}}, -1, EAGAIN, 2},
        {{{-1, EBADF}, {5, 0}}, -1, EBADF, 1},
    };
    for (const auto& c : cases) {
        std::size_t calls = 0;
        const int result = skiffmate::retryingInterrupted([&] {
            const auto [value, error] = c.outcomes.at(calls++);
            errno = error;
            return value;
        });
        EXPECT_EQ(result, c.expectedResult);
        EXPECT_EQ(errno, c.expectedErrno);
        EXPECT_EQ(calls, c.expectedCalls);
    }
}

// One write() that carries the whole record, as files taking one record per write need.
TEST(FileIo, WriteRetryingWritesOnce) {
    auto fd = memoryFile("");
    EXPECT_EQ(skiffmate::writeRetrying(fd.get(), "record", 6), 6);
    std::string back(6, '\0');
    EXPECT_TRUE(skiffmate::preadExact(fd.get(), back.data(), back.size(), 0));
    EXPECT_EQ(back, "record");
    errno = 0;
    EXPECT_EQ(skiffmate::writeRetrying(-1, "x", 1), -1);
    EXPECT_EQ(errno, EBADF);
}

TEST(FileIo, ErrorsReportErrno) {
    char byte = 0;
    errno = 0;
    EXPECT_EQ(skiffmate::readAll(-1, &byte, 1), -1);
    EXPECT_EQ(errno, EBADF);
    EXPECT_FALSE(skiffmate::writeAll(-1, &byte, 1));
    EXPECT_EQ(errno, EBADF);

    // the end of the file is no error: errno 0
    auto fd = memoryFile("ab");
    char buffer[4];
    EXPECT_FALSE(skiffmate::preadExact(fd.get(), buffer, sizeof buffer, 0));
    EXPECT_EQ(errno, 0);

    // nobody reads any more
    std::signal(SIGPIPE, SIG_IGN);
    int fds[2];
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    ::close(fds[0]);
    FileDescriptor writeEnd(fds[1]);
    EXPECT_FALSE(skiffmate::writeAll(writeEnd.get(), "x", 1));
    EXPECT_EQ(errno, EPIPE);

    EXPECT_TRUE(skiffmate::writeAll(writeEnd.get(), "", 0)); // nothing to write succeeds at once
}

} // namespace
