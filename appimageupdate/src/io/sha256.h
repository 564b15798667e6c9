#pragma once

// SHA-256 of a file, optionally with some byte ranges read as zeros (the signature
// sections of a signed AppImage are zeroed for its digest).

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

namespace appimage {
namespace update {

struct ByteRange {
    uint64_t offset = 0;
    uint64_t size = 0;
};

// Lowercase hex; empty when the file cannot be read or cancel was set.
std::string sha256OfDescriptor(int fd, const std::atomic<bool>* cancel = nullptr,
                               const std::vector<ByteRange>& zeroed = {});

} // namespace update
} // namespace appimage
