#include "inplacecompare.h"
#include "md4.h"
#include "rollingchecksum.h"

#include "common/fileio.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace appimage {
namespace update {
namespace zsync {

InPlaceComparison compareInPlace(const ControlFile& cf, int fd, const std::atomic<bool>* cancel) {
    const uint64_t blockCount = cf.blockCount();
    if (cf.blocksize == 0 || cf.blocks.size() != blockCount)
        return InPlaceComparison::NoDifference;
    const int shift = cf.blockShift();
    const uint32_t mask = cf.rsumMask();
    const auto checksumBytes = std::size_t(cf.checksumBytes);
    // Small pieces first: a file that differs usually shows it early, and one that does not
    // is read to its end anyway.
    std::size_t pieceBlocks = std::max<std::size_t>(1, (64 * 1024) >> shift);
    const std::size_t maxPieceBlocks = std::max<std::size_t>(1, (1 << 20) >> shift);
    std::vector<uint8_t> buffer;
    for (uint64_t block = 0; block < blockCount;) {
        if (cancel && cancel->load())
            return InPlaceComparison::ReadFailed;
        const uint64_t count = std::min<uint64_t>(pieceBlocks, blockCount - block);
        const uint64_t offset = block << shift;
        const std::size_t wanted = std::size_t(std::min<uint64_t>(count << shift, cf.length - offset));
        // The last block counts as padded with zeros to the block size, as zsync computes it.
        buffer.assign(std::size_t(count << shift), 0);
        const ssize_t n = skiffmate::preadRetrying(fd, buffer.data(), wanted, off_t(offset));
        if (n < 0)
            return InPlaceComparison::ReadFailed;
        if (std::size_t(n) < wanted)
            return InPlaceComparison::Differs; // shorter than it claimed: not the same file
        for (uint64_t i = 0; i < count; ++i, ++block) {
            const uint8_t* data = buffer.data() + (i << shift);
            if ((RollingChecksum::of(data, shift) & mask) != cf.blocks.rsum(std::size_t(block)))
                return InPlaceComparison::Differs;
            const Md4::Digest digest = Md4::of(data, cf.blocksize);
            if (std::memcmp(digest.data(), cf.blocks.checksum(std::size_t(block)), checksumBytes) != 0)
                return InPlaceComparison::Differs;
        }
        pieceBlocks = std::min(pieceBlocks * 2, maxPieceBlocks);
    }
    return InPlaceComparison::NoDifference;
}

} // namespace zsync
} // namespace update
} // namespace appimage
