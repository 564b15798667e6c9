// Only regular files open, and nothing in a file's place can hold the caller in open().

#include "common/regularfile.h"
#include "scratchdirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class RegularFile : public commontest::ScratchDirectoryTest {};

TEST_F(RegularFile, OpensRegularFilesAndTheirLinks) {
    const skiffmate::FileDescriptor writer(::open(path("file").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(writer.valid());
    ASSERT_EQ(::write(writer.get(), "abc", 3), 3);
    ASSERT_EQ(::symlink(path("file").c_str(), path("link").c_str()), 0);

    for (const char* name : {"file", "link"}) {
        struct stat info {};
        const auto fd = skiffmate::openRegularFile(path(name).c_str(), &info);
        EXPECT_TRUE(fd.valid()) << name;
        EXPECT_EQ(info.st_size, 3) << name;
        // A regular file reads normally although it was opened without blocking.
        char buffer[4] = {};
        EXPECT_EQ(::read(fd.get(), buffer, sizeof buffer), 3) << name;
    }
    // A caller that must not follow links may say so.
    EXPECT_FALSE(skiffmate::openRegularFile(path("link").c_str(), nullptr, O_NOFOLLOW).valid());
}

TEST_F(RegularFile, RefusesEverythingElseWithoutBlocking) {
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(path("dir").c_str(), 0700), 0);

    // A FIFO without a writer would block a plain open() for reading forever.
    const struct {
        std::string path;
        int error;
    } cases[] = {
        {path("fifo"), EINVAL},
        {path("dir"), EINVAL},
        {"/dev/null", EINVAL},
        {path("missing"), ENOENT},
    };
    for (const auto& c : cases) {
        errno = 0;
        EXPECT_FALSE(skiffmate::openRegularFile(c.path.c_str()).valid()) << c.path;
        EXPECT_EQ(errno, c.error) << c.path;
    }
}

} // namespace
