// The descriptor owner closes exactly the descriptor it holds, once.

#include "common/filedescriptor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

using skiffmate::FileDescriptor;

namespace {

// Descriptors on /dev/null go from openNull into a FileDescriptor, and isOpen then asks the kernel
// whether the number is still in use. The tests copy the raw number out first, because an owner
// that was released or moved from no longer gives it. A closed number can be handed out again by
// the next open, so nothing is opened between a close and its check.
bool isOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

int openNull() {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(fd, 0);
    return fd;
}

TEST(FileDescriptor, ClosesAtEndOfScope) {
    int raw;
    {
        FileDescriptor fd(openNull());
        raw = fd.get();
        EXPECT_TRUE(fd.valid());
        EXPECT_TRUE(isOpen(raw));
    }
    EXPECT_FALSE(isOpen(raw));
}

TEST(FileDescriptor, ReleaseHandsOverWithoutClosing) {
    int raw;
    {
        FileDescriptor fd(openNull());
        raw = fd.release();
        EXPECT_FALSE(fd.valid());
    }
    // The destructor has run on an emptied owner, so raw is still open and the test must close it.
    EXPECT_TRUE(isOpen(raw));
    ::close(raw);
}

TEST(FileDescriptor, MoveLeavesOneOwner) {
    FileDescriptor first(openNull());
    const int raw = first.get();
    FileDescriptor second(std::move(first));
    EXPECT_FALSE(first.valid());
    EXPECT_EQ(second.get(), raw);

    FileDescriptor third(openNull());
    const int replaced = third.get();
    third = std::move(second);
    EXPECT_EQ(third.get(), raw);
    // Taking over raw must also close what third held before, or that descriptor would leak.
    EXPECT_FALSE(isOpen(replaced));
    EXPECT_TRUE(isOpen(raw));

    third = std::move(third); // self-assignment keeps the descriptor
    EXPECT_TRUE(isOpen(raw));
}

TEST(FileDescriptor, ResetClosesTheOldOne) {
    FileDescriptor fd(openNull());
    const int old = fd.get();
    // Opened while old is still held, so the two numbers differ.
    const int next = openNull();
    fd.reset(next);
    EXPECT_FALSE(isOpen(old) && old != next);
    EXPECT_EQ(fd.get(), next);
    fd.reset();
    EXPECT_FALSE(fd.valid());
    EXPECT_FALSE(isOpen(next));
}

TEST(FileDescriptor, CloseReportsAndEmpties) {
    FileDescriptor none;
    EXPECT_TRUE(none.close());

    FileDescriptor fd(openNull());
    EXPECT_TRUE(fd.close());
    EXPECT_FALSE(fd.valid());
    EXPECT_TRUE(fd.close()); // a second close touches nothing

    // a descriptor that was never open: close fails with EBADF
    FileDescriptor bogus(1 << 20);
    EXPECT_FALSE(bogus.close());
    EXPECT_EQ(errno, EBADF);
}

} // namespace
