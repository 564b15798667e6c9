/*
 * Hashes an open file with SHA-256, clearing the given ranges in each piece before it is added;
 * the file itself is not changed.
 */
#include "io/sha256.h"
#include "io/unixfile.h"

#include "common/digest.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace appimage {
namespace update {

namespace {

void zeroOverlaps(char* data, uint64_t at, std::size_t size, const std::vector<ByteRange>& zeroed) {
    for (const ByteRange& range : zeroed) {
        // Offsets count from the file's start. For a piece of 100 bytes at 1000 and a range of 200
        // at 1050, bytes 50 to 99 are cleared, and the next piece clears the rest.
        const uint64_t begin = std::max(at, range.offset);
        const uint64_t end = std::min(at + size, range.offset + range.size);
        if (begin < end)
            std::memset(data + (begin - at), 0, end - begin);
    }
}

} // namespace

std::string sha256OfDescriptor(int fd, const std::atomic<bool>* cancel, const std::vector<ByteRange>& zeroed) {
    skiffmate::Digest digest(skiffmate::DigestAlgorithm::Sha256);
    if (!digest.valid())
        return {};
    const bool read = readInPieces(fd, cancel, [&](char* data, std::size_t size, off_t offset) {
        zeroOverlaps(data, uint64_t(offset), size, zeroed);
        digest.add(data, size);
    });
    if (!read)
        return {};
    return digest.finishHex();
}

} // namespace update
} // namespace appimage
