#pragma once

// A fresh directory for each test of the low-level layer, removed with all it holds
// afterwards; file system work done with system calls, never through a shell.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <ftw.h>
#include <sys/stat.h>

namespace commontest {

// Removes path and everything below it; links are removed, never followed.
inline void removeTree(const std::string& path) {
    ::nftw(
        path.c_str(), [](const char* name, const struct stat*, int, struct FTW*) { return ::remove(name); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// mkdir -p: path and the directories above it.
inline void makeDirectories(const std::string& path) {
    for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    ::mkdir(path.c_str(), 0700);
}

// The names in a directory other than "." and "..".
inline std::size_t entryCount(const std::string& directory) {
    std::size_t count = 0;
    if (DIR* dir = ::opendir(directory.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            count += std::string(entry->d_name) != "." && std::string(entry->d_name) != "..";
        ::closedir(dir);
    }
    return count;
}

class ScratchDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/skiffmate-common-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override { removeTree(dir); }
    std::string path(const char* name) const { return dir + "/" + name; }

    std::string dir;
};

} // namespace commontest
