#pragma once

// Renaming a file into place without replacing one that is there.

#include <cerrno>

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

namespace skiffmate {

// Puts from at to, failing with EEXIST when to exists (also when it appeared meanwhile).
inline bool renameWithoutReplacing(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // File systems without RENAME_NOREPLACE: link() refuses an existing name too.
    if (::link(from, to) != 0)
        return false;
    ::unlink(from);
    return true;
}

} // namespace skiffmate
