#include "blockmatcher.h"

#include "candidatescan.h"
#include "io/unixfile.h"
#include "keyfilter.h"
#include "md4.h"
#include "parallelsearch.h"
#include "rollingchecksum.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

namespace appimage {
namespace update {
namespace zsync {

namespace {

constexpr uint32_t none = std::numeric_limits<uint32_t>::max();
constexpr uint64_t noBlock = std::numeric_limits<uint64_t>::max();
constexpr size_t maxPendingWrite = 256 * 1024;

} // namespace

// Hash index over the blocks' rolling checksums. With seq_matches 2 a block is looked up
// by its own checksum together with its successor's, as zsync does, so the short stored
// checksums rarely produce candidates that need an MD4 to reject.
class BlockMatcher::Index {
public:
    // repeated: the entries whose key an earlier entry has (see linkIdenticalBlocks). Only
    // one entry per distinct block (or pair) goes into the chains; accepting it fills all
    // its copies.
    Index(const BlockTable& blocks, bool pairs, const std::vector<bool>& repeated) : _pairs(pairs) {
        const uint64_t n = blocks.size();
        const uint64_t entries = pairs ? (n > 0 ? n - 1 : 0) : n;
        // One chain head per entry: chains are walked only where the filter lets a position
        // through, so a fuller table costs next to nothing and halves its memory.
        int headBits = 10;
        while (headBits < 31 && (uint64_t(1) << headBits) < entries)
            ++headBits;
        _headShift = 64 - headBits;
        _head.assign(size_t(1) << headBits, none);
        _next.assign(size_t(entries), none);
        _filter = KeyFilter(entries);
        for (uint64_t i = 0; i < entries; ++i) {
            if (repeated[size_t(i)])
                continue;
            const uint32_t k0 = blocks.rsum(i), k1 = pairs ? blocks.rsum(i + 1) : 0;
            const size_t bucket = bucketOf(keyOf(k0, k1));
            _next[i] = _head[bucket];
            _head[bucket] = uint32_t(i);
            _filter.add(k0, k1);
        }
    }

    static uint64_t keyOf(uint32_t r0, uint32_t r1) { return (uint64_t(r0) << 32) | r1; }

    const KeyFilter& filter() const { return _filter; }
    bool mayContain(uint32_t k0, uint32_t k1) const { return _filter.mayContain(k0, k1); }
    uint32_t first(uint64_t key) const { return _head[bucketOf(key)]; }
    uint32_t next(uint32_t entry) const { return _next[entry]; }
    bool pairs() const { return _pairs; }

private:
    bool _pairs;
    int _headShift = 64;
    std::vector<uint32_t> _head;
    std::vector<uint32_t> _next;
    KeyFilter _filter;

    size_t bucketOf(uint64_t key) const { return size_t((key * 0x9E3779B97F4A7C15ull) >> _headShift); }
};

BlockMatcher::BlockMatcher(const ControlFile& controlFile, int outputFd, const SearchOptions& search)
    : _cf(controlFile), _outputFd(outputFd), _search(search), _shift(controlFile.blockShift()),
      _blockCount(controlFile.blocks.size()),
      _rsumMask(controlFile.rsumMask()),
      _known(size_t(_blockCount), false) {
    // The index uses 32-bit entry numbers; no control file that fits in memory comes close.
    if (_blockCount < none) {
        const bool pairs = _cf.seqMatches > 1;
        std::vector<bool> repeated;
        {
            // The classes go before the index tables are made.
            const std::vector<uint32_t> classOf = linkIdenticalBlocks();
            repeated = repeatedEntries(classOf, pairs);
        }
        _index = std::make_unique<Index>(_cf.blocks, pairs, repeated);
    }
}

// Files often hold the same block many times (runs of zeros, repeated resources); one
// match in the old file then serves all of them.
// Returns each block's class: blocks with the same number have identical checksums.
std::vector<uint32_t> BlockMatcher::linkIdenticalBlocks() {
    const BlockTable& blocks = _cf.blocks;
    const size_t checksumBytes = size_t(blocks.checksumBytes());
    std::vector<uint32_t> order(static_cast<size_t>(_blockCount));
    for (uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    auto same = [&](uint32_t x, uint32_t y) {
        return blocks.rsum(x) == blocks.rsum(y) &&
               std::memcmp(blocks.checksum(x), blocks.checksum(y), checksumBytes) == 0;
    };
    std::sort(order.begin(), order.end(), [&](uint32_t x, uint32_t y) {
        if (blocks.rsum(x) != blocks.rsum(y))
            return blocks.rsum(x) < blocks.rsum(y);
        const int c = std::memcmp(blocks.checksum(x), blocks.checksum(y), checksumBytes);
        return c != 0 ? c < 0 : x < y;
    });
    std::vector<uint32_t> classOf(order.size());
    _copies.clear();
    for (size_t i = 0; i < order.size();) {
        size_t j = i + 1;
        while (j < order.size() && same(order[i], order[j]))
            ++j;
        for (size_t k = i; k < j; ++k) {
            classOf[order[k]] = uint32_t(i);
            if (j - i > 1)
                _copies.emplace_back(order[k], order[k + 1 < j ? k + 1 : i]);
        }
        i = j;
    }
    std::sort(_copies.begin(), _copies.end());
    _copies.shrink_to_fit();
    return classOf;
}

// The index entries (blocks, or with pairs a block and its successor) whose key an earlier
// entry has already: those stay out of the index. A key is the class of the entry's block,
// with pairs also its successor's. Only entries of blocks with copies can repeat one, so only
// those are sorted, by key and position: the first of each run stays.
std::vector<bool> BlockMatcher::repeatedEntries(const std::vector<uint32_t>& classOf, bool pairs) const {
    const size_t entries = pairs ? (classOf.empty() ? 0 : classOf.size() - 1) : classOf.size();
    std::vector<bool> repeated(entries, false);
    std::vector<uint32_t> candidates;
    for (uint32_t i = 0; i < entries; ++i) {
        if (nextCopy(i) != none)
            candidates.push_back(i);
    }
    const auto keyOf = [&](uint32_t i) { return uint64_t(classOf[i]) << 32 | (pairs ? classOf[size_t(i) + 1] : 0); };
    std::sort(candidates.begin(), candidates.end(), [&](uint32_t x, uint32_t y) {
        const uint64_t a = keyOf(x), b = keyOf(y);
        return a != b ? a < b : x < y;
    });
    for (size_t k = 1; k < candidates.size(); ++k) {
        if (keyOf(candidates[k]) == keyOf(candidates[k - 1]))
            repeated[candidates[k]] = true;
    }
    return repeated;
}

uint32_t BlockMatcher::nextCopy(uint64_t block) const {
    const auto it = std::lower_bound(_copies.begin(), _copies.end(), std::make_pair(uint32_t(block), uint32_t(0)));
    return it != _copies.end() && it->first == block ? it->second : none;
}

BlockMatcher::~BlockMatcher() = default;

uint64_t BlockMatcher::blockLength(uint64_t block) const {
    const uint64_t begin = block << _shift;
    return std::min<uint64_t>(_cf.blocksize, _cf.length - begin);
}

bool BlockMatcher::md4Matches(uint64_t block, const uint8_t* data) const {
    const Md4::Digest digest = Md4::of(data, _cf.blocksize);
    return std::memcmp(digest.data(), _cf.blocks.checksum(block), size_t(_cf.checksumBytes)) == 0;
}

bool BlockMatcher::write(uint64_t offset, const uint8_t* data, size_t size) {
    if (!_pending.empty() && (offset != _pendingOffset + _pending.size() || _pending.size() + size > maxPendingWrite)) {
        if (!flush())
            return false;
    }
    if (_pending.empty()) {
        _pendingOffset = offset;
        // Room for the largest write at once: growing by doubling would hold two buffers.
        _pending.reserve(maxPendingWrite);
    }
    _pending.insert(_pending.end(), data, data + size);
    return true;
}

bool BlockMatcher::flush() {
    if (_writeFailed)
        return false;
    if (_pending.empty())
        return true;
    if (!pwriteAll(_outputFd, _pending.data(), _pending.size(), off_t(_pendingOffset))) {
        _writeFailed = true;
        return false;
    }
    _pending.clear();
    return true;
}

// data: a whole block's worth of bytes (the target's last block zero-padded).
bool BlockMatcher::accept(uint64_t block, const uint8_t* data) {
    // Copies are filled together, so a known block means its copies are done too (blocks
    // known one by one, from downloads, are found again through their own entries).
    if (_known[size_t(block)])
        return true;
    uint64_t b = block;
    do {
        if (!_known[size_t(b)]) {
            const uint64_t length = blockLength(b);
            if (!write(b << _shift, data, size_t(length)))
                return false;
            _known[size_t(b)] = true;
            ++_knownBlocks;
            _knownBytes += length;
        }
        const uint32_t copy = _copies.empty() ? none : nextCopy(b);
        b = copy == none ? block : copy;
    } while (b != block);
    return true;
}

// Looks the window up; on a confirmed match copies the block(s) and returns how many
// blocks the scan may skip.
size_t BlockMatcher::tryMatchAt(const uint8_t* window, uint32_t r0, uint32_t r1, uint64_t& nextExpected) {
    const bool pairs = _index->pairs();
    const uint32_t k0 = r0 & _rsumMask;
    const uint32_t k1 = pairs ? r1 & _rsumMask : 0;
    size_t advance = 0;

    const uint64_t key = Index::keyOf(k0, k1);
    if (_index->mayContain(k0, k1)) {
        bool haveFirst = false, haveSecond = false;
        Md4::Digest first{}, second{};
        for (uint32_t e = _index->first(key); e != none; e = _index->next(e)) {
            if (_cf.blocks.rsum(e) != k0 || (pairs && _cf.blocks.rsum(e + 1) != k1))
                continue;
            if (!haveFirst) {
                first = Md4::of(window, _cf.blocksize);
                haveFirst = true;
            }
            if (std::memcmp(first.data(), _cf.blocks.checksum(e), size_t(_cf.checksumBytes)) != 0)
                continue;
            if (pairs) {
                if (!haveSecond) {
                    second = Md4::of(window + _cf.blocksize, _cf.blocksize);
                    haveSecond = true;
                }
                if (std::memcmp(second.data(), _cf.blocks.checksum(e + 1), size_t(_cf.checksumBytes)) != 0)
                    continue;
            }
            accept(e, window);
            if (pairs)
                accept(e + 1, window + _cf.blocksize);
            if (!advance) {
                advance = pairs ? 2 : 1;
                nextExpected = e + advance < _blockCount ? e + advance : noBlock;
            }
        }
    }

    // The last block has no successor, so with seq_matches 2 it is looked up on its own.
    const uint64_t last = _blockCount - 1;
    if (!advance && pairs && _cf.blocks.rsum(last) == k0 && !_known[size_t(last)] && md4Matches(last, window)) {
        accept(last, window);
        advance = 1;
        nextExpected = noBlock;
    }
    return advance;
}

// Whether tryMatchAt could find anything in this window, whatever is known by then: an
// entry with these checksums, or with pairs the last block on its own. Reads only what stays
// the same during a search, so the search's worker threads may call it.
bool BlockMatcher::mayMatchAt(const uint8_t* window, uint32_t k0, uint32_t k1) const {
    const bool pairs = _index->pairs();
    for (uint32_t e = _index->first(Index::keyOf(k0, k1)); e != none; e = _index->next(e)) {
        if (_cf.blocks.rsum(e) == k0 && (!pairs || _cf.blocks.rsum(e + 1) == k1))
            return true;
    }
    const uint64_t last = _blockCount - 1;
    return pairs && _cf.blocks.rsum(last) == k0 && md4Matches(last, window);
}

// Right after a match the next block of the target is the likely one here; the MD4 alone
// decides, which saves summing the window in long unchanged stretches.
bool BlockMatcher::acceptExpected(const uint8_t* window, uint64_t& expected) {
    const uint64_t block = expected;
    expected = noBlock;
    if (!md4Matches(block, window))
        return false;
    accept(block, window);
    expected = block + 1 < _blockCount ? block + 1 : noBlock;
    return true;
}

CandidateScan::Setup BlockMatcher::scanSetup() const {
    CandidateScan::Setup setup;
    setup.shift = _shift;
    setup.mask = _rsumMask;
    setup.pairs = _index->pairs();
    // With pairs the last block is also looked for on its own (see tryMatchAt); a value
    // above 32 bits stands for "nothing to look for".
    setup.lastKey = setup.pairs && !_known[size_t(_blockCount - 1)] ? _cf.blocks.rsum(_blockCount - 1) : noBlock;
    setup.filter = &_index->filter();
    return setup;
}

bool BlockMatcher::seedFromFile(int fd, const std::atomic<bool>* cancel,
                                const std::function<void(uint64_t)>& onProgress) {
    if (_blockCount == 0 || !_index)
        return true;
    // Threads may take over in regular files (they read with pread from where fd stands).
    Seed seed{fd, ::lseek(fd, 0, SEEK_CUR), 0, false, noBlock, cancel, onProgress};
    struct stat st {};
    if (_search.workers != 0 && seed.offset >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        seed.workers = _search.workers > 0
                           ? unsigned(_search.workers)
                           : ParallelSearch::workersFor(uint64_t(std::max<off_t>(st.st_size - seed.offset, 0)));
    }
    for (;;) {
        // The search in this thread ends, or stops where the workers are to take over (its
        // buffers are gone by then: memory counts at 1 GB).
        bool handOver = false;
        const bool ok = seedInOneThread(seed, handOver);
        if (!ok || !handOver)
            return ok;
        bool started = false;
        const bool result = seedInParallel(seed, started);
        if (started) {
            // What the workers' threads allocated stays with their malloc arenas unless
            // given back; the download that follows would come on top of it.
            ::malloc_trim(0);
            return result;
        }
        // No thread could be started: on in this thread from there.
        if (::lseek(fd, seed.offset, SEEK_SET) < 0)
            return false;
        seed.workers = 0;
    }
}

// Reads the file in pieces and searches each in this thread. Where the old file has much
// that is not in the new one, worker threads are to take over the rest of the search (they
// would only add work where nearly everything matches and is found without searching):
// then seed is moved on to where they start, and handOver set.
bool BlockMatcher::seedInOneThread(Seed& seed, bool& handOver) {
    const int fd = seed.fd;
    const size_t bs = _cf.blocksize;
    const size_t window = _index->pairs() ? 2 * bs : bs; // bytes each check looks at
    const size_t chunk = std::max<size_t>(size_t(256) << 10, 8 * bs);
    std::vector<uint8_t> buffer(chunk + 2 * window + 1);

    size_t p = 0, e = 0;
    bool eof = false;
    uint64_t totalRead = 0;

    // Keeps the unscanned tail and reads more behind it. At the end of the file a
    // window of zeros is added: zsync pads the target's last block the same way.
    auto refill = [&]() -> bool {
        std::memmove(buffer.data(), buffer.data() + p, e - p);
        e -= p;
        p = 0;
        while (!eof && e < chunk) {
            const ssize_t n = readRetrying(fd, buffer.data() + e, chunk + window + 1 - e);
            if (n < 0)
                return false;
            if (n == 0) {
                eof = true;
                if (totalRead > 0 || seed.afterData) {
                    std::memset(buffer.data() + e, 0, window);
                    e += window;
                }
            }
            totalRead += uint64_t(n);
            e += size_t(n);
        }
        return true;
    };

    CandidateScan scan(scanSetup(), _search.method);
    uint64_t expected = seed.expected;
    uint64_t searched = 0; // bytes passed over by the search rather than by matches

    for (;;) {
        if (e - p < window + 1 && !eof) {
            if (seed.cancel && seed.cancel->load()) {
                errno = ECANCELED;
                return false;
            }
            if (seed.workers > 0 && searched >= _search.handOverAfter) {
                // The file's bytes [totalRead - e, totalRead) are in the buffer.
                seed.offset += off_t(totalRead - e + p);
                seed.afterData = seed.afterData || totalRead > 0;
                seed.expected = expected;
                handOver = true;
                return true;
            }
            if (!refill())
                return false;
            scan.forget();
            if (seed.onProgress)
                seed.onProgress(_knownBytes);
        }
        if (e - p < window || _writeFailed)
            break;

        if (expected != noBlock && acceptExpected(buffer.data() + p, expected)) {
            p += bs;
            continue;
        }

        uint32_t k0 = 0, k1 = 0;
        const size_t found = scan.next(buffer.data(), p, e - window, k0, k1);
        if (found == CandidateScan::none) {
            searched += e - window + 1 - p;
            p = e - window + 1; // read on
            if (eof)
                break;
            continue;
        }
        searched += found - p;
        p = found;
        const size_t advance = tryMatchAt(buffer.data() + p, k0, k1, expected);
        p += advance ? advance * bs : 1;
    }
    return flush();
}

// The same walk as in one thread, over the segments and candidate lists the workers make.
// Segments overlap by a window, so the window at any position of a segment is in its
// bytes. started: whether any worker thread ran (if not, nothing was done).
bool BlockMatcher::seedInParallel(const Seed& seed, bool& started) {
    const auto check = [this](const uint8_t* window, uint32_t k0, uint32_t k1) { return mayMatchAt(window, k0, k1); };
    ParallelSearch search(seed.fd, seed.offset, seed.afterData, scanSetup(), _search.method, check, seed.workers,
                          _search.segmentBytes);
    started = search.started();
    if (!started)
        return false;
    const size_t bs = _cf.blocksize;
    uint64_t expected = seed.expected;
    uint64_t p = 0; // position from where the workers began
    while (const ParallelSearch::Segment* segment = search.next()) {
        if (seed.cancel && seed.cancel->load()) {
            errno = ECANCELED;
            return false;
        }
        if (segment->error) {
            errno = segment->error;
            return false;
        }
        if (seed.onProgress)
            seed.onProgress(_knownBytes);
        const uint64_t end = segment->start + segment->positions;
        auto candidate = segment->candidates.begin();
        while (p < end && !_writeFailed) {
            const uint8_t* const w = segment->bytes.data() + (p - segment->start);
            if (expected != noBlock && acceptExpected(w, expected)) {
                p += bs;
                continue;
            }
            const size_t at = size_t(p - segment->start);
            while (candidate != segment->candidates.end() && candidate->offset < at)
                ++candidate;
            if (candidate == segment->candidates.end()) {
                p = end;
                break;
            }
            p = segment->start + candidate->offset;
            const size_t advance = tryMatchAt(segment->bytes.data() + candidate->offset, candidate->k0,
                                              candidate->k1, expected);
            p += advance ? advance * bs : 1;
        }
        if (_writeFailed)
            break;
    }
    return flush();
}

bool BlockMatcher::seedFromOutputInPlace(const std::atomic<bool>* cancel) {
    std::vector<uint8_t> block(_cf.blocksize);
    for (uint64_t i = 0; i < _blockCount; ++i) {
        if (_known[size_t(i)])
            continue;
        if (cancel && cancel->load())
            return false;
        const size_t length = size_t(blockLength(i));
        std::fill(block.begin(), block.end(), 0);
        const ssize_t n = preadRetrying(_outputFd, block.data(), length, off_t(i << _shift));
        if (n < 0)
            return false;
        if (size_t(n) < length)
            break; // the partial file ends here
        if ((RollingChecksum::of(block.data(), _shift) & _rsumMask) == _cf.blocks.rsum(i) &&
            md4Matches(i, block.data())) {
            _known[size_t(i)] = true;
            ++_knownBlocks;
            _knownBytes += length;
        }
    }
    return true;
}

void BlockMatcher::markWritten(uint64_t begin, uint64_t end) {
    end = std::min(end, _cf.length);
    if (begin >= end)
        return;
    const uint64_t first = (begin + _cf.blocksize - 1) >> _shift;
    const uint64_t last = end == _cf.length ? _blockCount : end >> _shift; // exclusive
    for (uint64_t i = first; i < last; ++i) {
        if (!_known[size_t(i)]) {
            _known[size_t(i)] = true;
            ++_knownBlocks;
            _knownBytes += blockLength(i);
        }
    }
}

bool BlockMatcher::knownBetween(uint64_t begin, uint64_t end) const {
    end = std::min(end, _cf.length);
    for (uint64_t i = begin >> _shift; i < _blockCount && (i << _shift) < end; ++i) {
        if (!_known[size_t(i)])
            return false;
    }
    return true;
}

std::vector<ByteRange> BlockMatcher::missingRanges() const {
    std::vector<ByteRange> ranges;
    for (uint64_t i = 0; i < _blockCount;) {
        if (_known[size_t(i)]) {
            ++i;
            continue;
        }
        uint64_t j = i;
        while (j < _blockCount && !_known[size_t(j)])
            ++j;
        ranges.push_back({i << _shift, std::min(j << _shift, _cf.length)});
        i = j;
    }
    return ranges;
}

} // namespace zsync
} // namespace update
} // namespace appimage
