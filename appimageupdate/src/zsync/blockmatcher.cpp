#include "blockmatcher.h"

#include "io/unixfile.h"
#include "md4.h"
#include "rollingchecksum.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <unistd.h>

namespace appimage {
namespace update {
namespace zsync {

namespace {

constexpr uint32_t none = std::numeric_limits<uint32_t>::max();
constexpr uint64_t noBlock = std::numeric_limits<uint64_t>::max();
constexpr size_t maxPendingWrite = 256 * 1024;

int log2Of(uint32_t powerOfTwo) {
    int shift = 0;
    while ((uint32_t(1) << shift) < powerOfTwo)
        ++shift;
    return shift;
}

} // namespace

// A filter in front of the index's chains: it rules out almost every position of the old
// file with two multiplications and one read from a table small enough for the cache. Two
// bits in one 64-bit word per entry (a blocked Bloom filter, about 0.3 % false hits at 32
// bits per entry): the word from the top of one product, the bits from the top of another.
struct KeyFilter {
    const uint64_t* words = nullptr;
    int wordShift = 64; // 64 minus log2 of the number of words

    static uint64_t hash(uint64_t key) { return key * 0x9E3779B97F4A7C15ull; }
    static uint64_t bitsOf(uint64_t key) {
        const uint64_t g = key * 0xC2B2AE3D27D4EB4Full;
        return (uint64_t(1) << (g >> 58)) | (uint64_t(1) << ((g >> 52) & 63));
    }
    bool mayContain(uint64_t key) const {
        const uint64_t bits = bitsOf(key);
        return (words[hash(key) >> wordShift] & bits) == bits;
    }
};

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
        int filterWordBits = 8; // 32 filter bits per entry
        while (filterWordBits < 29 && (uint64_t(1) << filterWordBits) < entries / 2)
            ++filterWordBits;
        _head.assign(size_t(1) << headBits, none);
        _next.assign(size_t(entries), none);
        _filterWords.assign(size_t(1) << filterWordBits, 0);
        _filter.words = _filterWords.data();
        _filter.wordShift = 64 - filterWordBits;
        for (uint64_t i = 0; i < entries; ++i) {
            if (repeated[size_t(i)])
                continue;
            const uint64_t k = keyOf(blocks.rsum(i), pairs ? blocks.rsum(i + 1) : 0);
            const uint64_t h = KeyFilter::hash(k);
            const size_t bucket = size_t(h >> _headShift);
            _next[i] = _head[bucket];
            _head[bucket] = uint32_t(i);
            _filterWords[size_t(h >> _filter.wordShift)] |= KeyFilter::bitsOf(k);
        }
    }

    static uint64_t keyOf(uint32_t r0, uint32_t r1) { return (uint64_t(r0) << 32) | r1; }

    const KeyFilter& filter() const { return _filter; }
    bool mayContain(uint64_t key) const { return _filter.mayContain(key); }
    uint32_t first(uint64_t key) const { return _head[size_t(KeyFilter::hash(key) >> _headShift)]; }
    uint32_t next(uint32_t entry) const { return _next[entry]; }
    bool pairs() const { return _pairs; }

private:
    bool _pairs;
    int _headShift = 64;
    std::vector<uint32_t> _head;
    std::vector<uint32_t> _next;
    std::vector<uint64_t> _filterWords;
    KeyFilter _filter;
};

namespace {

// The scan where nothing matches, which is the whole cost of searching an unrelated old
// file: rolls the sums on from data + p while the filter rules the position out, in plain
// locals with nothing called. Returns true with p at the first position the filter lets
// through; false with p at rollLimit (checked too) when none before it passed. Positions
// below rollLimit have the byte after their window in data.
// lastKey: the last block's checksum, looked for on its own with pairs (above 32 bits: none).
template <bool pairs>
bool rollPastMisses(const uint8_t* data, size_t& position, size_t rollLimit, size_t bs, int shift, uint32_t mask,
                    uint64_t lastKey, const KeyFilter filter, RollingChecksum& r0, RollingChecksum& r1) {
    size_t p = position; // a local: the byte reads could alias the caller's variable
    // Sums modulo 2^32; only their low 16 bits count, which wrap-around leaves right.
    uint32_t a0 = r0.value() >> 16, b0 = r0.value() & 0xffff;
    uint32_t a1 = r1.value() >> 16, b1 = r1.value() & 0xffff;
    bool candidate = false;
    for (;; ++p) {
        const uint32_t k0 = ((a0 << 16) | (b0 & 0xffff)) & mask;
        const uint32_t k1 = pairs ? ((a1 << 16) | (b1 & 0xffff)) & mask : 0;
        candidate = filter.mayContain((uint64_t(k0) << 32) | k1) || k0 == lastKey;
        if (candidate || p >= rollLimit)
            break;
        const uint8_t* const w = data + p;
        const uint32_t out0 = w[0], in0 = w[bs];
        a0 += in0 - out0;
        b0 += a0 - (out0 << shift);
        if (pairs) {
            const uint32_t in1 = w[2 * bs];
            a1 += in1 - in0;
            b1 += a1 - (in0 << shift);
        }
    }
    r0.set(a0, b0);
    r1.set(a1, b1);
    position = p;
    return candidate;
}

} // namespace

BlockMatcher::BlockMatcher(const ControlFile& controlFile, int outputFd)
    : _cf(controlFile), _outputFd(outputFd), _shift(log2Of(controlFile.blocksize)),
      _blockCount(controlFile.blocks.size()),
      _rsumMask(controlFile.rsumBytes >= 4 ? 0xffffffffu : (uint32_t(1) << (8 * controlFile.rsumBytes)) - 1),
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
        return blocks.rsum(x) == blocks.rsum(y) && std::memcmp(blocks.checksum(x), blocks.checksum(y), checksumBytes) == 0;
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
    if (_index->mayContain(key)) {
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

bool BlockMatcher::seedFromFile(int fd, const std::atomic<bool>* cancel,
                                const std::function<void(uint64_t)>& onProgress) {
    if (_blockCount == 0 || !_index)
        return true;
    const size_t bs = _cf.blocksize;
    const bool pairs = _index->pairs();
    const size_t window = pairs ? 2 * bs : bs; // bytes each check looks at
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
            const ssize_t n = ::read(fd, buffer.data() + e, chunk + window + 1 - e);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                return false;
            }
            if (n == 0) {
                eof = true;
                if (totalRead > 0) {
                    std::memset(buffer.data() + e, 0, window);
                    e += window;
                }
            }
            totalRead += uint64_t(n);
            e += size_t(n);
        }
        return true;
    };

    RollingChecksum r0(_shift), r1(_shift);
    // With pairs the last block is also looked for on its own (see tryMatchAt); a value
    // above 32 bits stands for "nothing to look for".
    const uint64_t lastKey = pairs && !_known[size_t(_blockCount - 1)] ? _cf.blocks.rsum(_blockCount - 1) : noBlock;
    const auto rollOn = pairs ? rollPastMisses<true> : rollPastMisses<false>;
    bool sumsValid = false;
    uint64_t expected = noBlock;

    for (;;) {
        if (e - p < window + 1 && !eof) {
            if (cancel && cancel->load()) {
                errno = ECANCELED;
                return false;
            }
            if (!refill())
                return false;
            if (onProgress)
                onProgress(_knownBytes);
        }
        if (e - p < window || _writeFailed)
            break;
        const uint8_t* w = buffer.data() + p;

        // Right after a match the next block of the target is the likely one here; the MD4
        // alone decides, which saves summing the window in long unchanged stretches.
        if (expected != noBlock) {
            const uint64_t block = expected;
            expected = noBlock;
            if (md4Matches(block, w)) {
                accept(block, w);
                expected = block + 1 < _blockCount ? block + 1 : noBlock;
                p += bs;
                sumsValid = false;
                continue;
            }
        }
        if (!sumsValid) {
            r0.reset(w);
            if (pairs)
                r1.reset(w + bs);
            sumsValid = true;
        }

        const bool candidate =
            rollOn(buffer.data(), p, e - window, bs, _shift, _rsumMask, lastKey, _index->filter(), r0, r1);
        if (!candidate) {
            if (eof)
                break;
            continue; // read on; the sums stay valid
        }

        w = buffer.data() + p;
        const size_t advance = tryMatchAt(w, r0.value(), pairs ? r1.value() : 0, expected);
        if (advance) {
            p += advance * bs;
            sumsValid = false;
            continue;
        }

        if (e - p < window + 1) {
            if (eof)
                break;
            continue; // this position again after reading on, then past it
        }
        r0.roll(w[0], w[bs]);
        if (pairs)
            r1.roll(w[bs], w[2 * bs]);
        ++p;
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
