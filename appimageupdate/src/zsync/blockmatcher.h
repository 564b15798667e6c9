#pragma once

// Finds the blocks of a zsync target in local data (the old AppImage, or a partly written
// new file) and copies them into the output, keeping track of which blocks are still
// missing so that only those are downloaded.

#include "candidatescan.h"
#include "common/noncopyable.h"
#include "controlfile.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace appimage {
namespace update {
namespace zsync {

struct ByteRange {
    uint64_t begin = 0; // first byte
    uint64_t end = 0;   // one past the last byte
    bool operator==(const ByteRange& o) const { return begin == o.begin && end == o.end; }
};

// How local files are searched; the same blocks are found whichever way.
struct SearchOptions {
    CandidateScan::Method method = CandidateScan::Method::Fastest;
    int workers = -1;        // threads searching ahead (0: none, the caller's thread alone; -1: by file size)
    size_t segmentBytes = 0; // what each worker takes at a time (0: the default)
    // The threads take over once the search in the caller's thread has passed over this many
    // bytes without a match.
    uint64_t handOverAfter = 1 << 20;
};

class BlockMatcher : skiffmate::NonCopyable {
public:
    // The control file must hold its block records. outputFd: the new file, written with pwrite.
    BlockMatcher(const ControlFile& controlFile, int outputFd, const SearchOptions& search = {});
    ~BlockMatcher();

    // Rolls over the readable descriptor from where it stands, byte by byte, and copies every
    // target block found in it. In regular files of some size, worker threads take over
    // the search once it finds little (see SearchOptions). Returns false on a read or write
    // error (errno set) or when cancelled.
    // onProgress, when set, hears knownBytes() now and then.
    bool seedFromFile(int fd, const std::atomic<bool>* cancel = nullptr,
                      const std::function<void(uint64_t knownBytes)>& onProgress = nullptr);

    // Takes blocks that are already in place in the output (a resumed download), each
    // confirmed by its checksums. Returns false on a read error.
    bool seedFromOutputInPlace(const std::atomic<bool>* cancel = nullptr);

    // Records data from the server: bytes [begin, end) of the target are now in the output.
    // Only blocks lying wholly inside the range become known.
    void markWritten(uint64_t begin, uint64_t end);

    // Writes out data still buffered from seeding. Returns false on a write error.
    bool flush();

    // The byte ranges still missing, neighbouring blocks merged into one range.
    std::vector<ByteRange> missingRanges() const;
    uint64_t knownBytes() const { return _knownBytes; }
    // Whether every block holding bytes of [begin, end) is known.
    bool knownBetween(uint64_t begin, uint64_t end) const;
    bool complete() const { return _knownBlocks == _blockCount; }

private:
    class Index;

    std::vector<uint32_t> linkIdenticalBlocks();
    std::vector<bool> repeatedEntries(const std::vector<uint32_t>& classOf, bool pairs) const;
    uint32_t nextCopy(uint64_t block) const;
    uint64_t blockLength(uint64_t block) const;
    bool md4Matches(uint64_t block, const uint8_t* data) const;
    bool accept(uint64_t block, const uint8_t* data);
    bool acceptExpected(const uint8_t* window, uint64_t& expected);
    bool mayMatchAt(const uint8_t* window, uint32_t k0, uint32_t k1) const;
    CandidateScan::Setup scanSetup() const;
    struct Seed {
        int fd;
        off_t offset;      // where the search begins (or goes on)
        unsigned workers;  // threads that may take over (0: none)
        bool afterData;    // the file has bytes before offset (its end is then a position to look at)
        uint64_t expected; // the block expected at offset after a match there, or none
        const std::atomic<bool>* cancel;
        const std::function<void(uint64_t)>& onProgress;
    };
    bool seedInOneThread(Seed& seed, bool& handOver);
    bool seedInParallel(const Seed& seed, bool& started);
    size_t tryMatchAt(const uint8_t* window, uint32_t r0, uint32_t r1, uint64_t& nextExpected);
    bool write(uint64_t offset, const uint8_t* data, size_t size);

    const ControlFile& _cf;
    int _outputFd;
    SearchOptions _search;
    int _shift = 0;
    uint64_t _blockCount = 0;
    uint32_t _rsumMask = 0;
    std::vector<bool> _known;
    // Rings of blocks with identical checksums, as (block, its next copy) sorted by block;
    // unique blocks, nearly all of them in most files, take no room.
    std::vector<std::pair<uint32_t, uint32_t>> _copies;
    uint64_t _knownBlocks = 0;
    uint64_t _knownBytes = 0;
    std::unique_ptr<Index> _index;

    // Consecutive block copies are gathered into one write.
    std::vector<uint8_t> _pending;
    uint64_t _pendingOffset = 0;
    bool _writeFailed = false;
};

} // namespace zsync
} // namespace update
} // namespace appimage
