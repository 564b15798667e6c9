#pragma once

// Whether a local file is the target of a control file, decided cheaply where it is not:
// each block of the file, at its own position, against the block checksums. The first block
// that does not match proves the files differ, usually after a small part of the file has
// been read; matching checksums prove nothing (they are short), so the caller still compares
// the whole file's digest then.

#include "controlfile.h"

#include <atomic>

namespace appimage {
namespace update {
namespace zsync {

enum class InPlaceComparison {
    Differs,     // a block at its position does not match: not the target
    NoDifference, // every block matched its checksums, or the table cannot tell
    ReadFailed,  // a read error, or cancelled
};

// fd: the local file, read with pread from its start; its size must be the control file's length.
InPlaceComparison compareInPlace(const ControlFile& controlFile, int fd, const std::atomic<bool>* cancel = nullptr);

} // namespace zsync
} // namespace update
} // namespace appimage
