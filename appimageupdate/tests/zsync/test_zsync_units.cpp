// Unit tests of the zsync pieces: MD4, the rolling checksum, control files made by Debian's
// zsyncmake (and hostile ones), multipart/byteranges bodies, and block matching between
// old and new files.

#include "testsupport.h"

#include "common/hex.h"
#include "io/sha1.h"
#include "io/unixfile.h"
#include "zsync/blockmatcher.h"
#include "zsync/byteranges.h"
#include "zsync/candidatescan.h"
#include "zsync/controlfile.h"
#include "zsync/inplacecompare.h"
#include "zsync/md4.h"
#include "zsync/parallelsearch.h"
#include "zsync/rollingchecksum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <ostream>
#include <random>
#include <unistd.h>

using namespace appimage::update::zsync;
using namespace zsynctest;
using appimage::update::FileDescriptor;

namespace {

std::string hex(const uint8_t* data, size_t size) {
    return skiffmate::lowercaseHex(data, size);
}

int shiftOf(uint32_t blocksize) {
    int shift = 0;
    while ((1u << shift) < blocksize)
        ++shift;
    return shift;
}

// Writes the block records the way zsync 0.6.2 defines them, for hash lengths zsyncmake
// does not choose by itself (seq_matches 1, full-length sums).
std::string makeControlFile(const std::string& data, uint32_t blocksize, int seq, int rsumBytes, int checksumBytes) {
    std::string cf = "zsync: 0.6.2\nFilename: new\nBlocksize: " + std::to_string(blocksize) +
                     "\nLength: " + std::to_string(data.size()) + "\nHash-Lengths: " + std::to_string(seq) + "," +
                     std::to_string(rsumBytes) + "," + std::to_string(checksumBytes) +
                     "\nURL: new\nSHA-1: " + std::string(40, '0') + "\n\n";
    for (size_t offset = 0; offset < data.size(); offset += blocksize) {
        std::string block = data.substr(offset, blocksize);
        block.resize(blocksize, '\0');
        const auto* p = reinterpret_cast<const uint8_t*>(block.data());
        const uint32_t rsum = RollingChecksum::of(p, shiftOf(blocksize));
        for (int i = rsumBytes - 1; i >= 0; --i)
            cf += char((rsum >> (8 * i)) & 0xff);
        const Md4::Digest digest = Md4::of(p, blocksize);
        cf.append(reinterpret_cast<const char*>(digest.data()), size_t(checksumBytes));
    }
    return cf;
}

std::string recordsOf(const std::string& controlFile) {
    return controlFile.substr(controlFile.find("\n\n") + 2);
}

} // namespace

// --- MD4 (RFC 1320, appendix A.5) ---

TEST(Md4, Rfc1320TestSuite) {
    const struct {
        const char* input;
        const char* digest;
    } cases[] = {
        {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
        {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
        {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
        {"message digest", "d9130a8164549fe818874806e1c7014b"},
        {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "043f8582f241db351ce627e153e7f0e4"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "e33b4ddc9c38f2199c3e7b164fcc0536"},
    };
    for (const auto& c : cases) {
        const Md4::Digest d = Md4::of(c.input, std::strlen(c.input));
        EXPECT_EQ(hex(d.data(), d.size()), c.digest) << "input \"" << c.input << "\"";
    }
}

TEST(Md4, PiecewiseEqualsWhole) {
    const std::string data = randomData(10000, 1);
    const Md4::Digest whole = Md4::of(data.data(), data.size());
    for (size_t piece : {1, 3, 55, 56, 63, 64, 65, 4096}) {
        Md4 md4;
        for (size_t i = 0; i < data.size(); i += piece)
            md4.update(data.data() + i, std::min(piece, data.size() - i));
        EXPECT_EQ(md4.finish(), whole) << "pieces of " << piece;
    }
}

// --- Rolling checksum ---

TEST(RollingChecksum, RollingEqualsFreshSum) {
    const std::string s = randomData(9000, 2);
    const auto* data = reinterpret_cast<const uint8_t*>(s.data());
    for (int shift : {4, 11}) {
        const size_t n = size_t(1) << shift;
        RollingChecksum r(shift);
        r.reset(data);
        for (size_t i = 1; i + n <= s.size(); ++i) {
            r.roll(data[i - 1], data[i - 1 + n]);
            ASSERT_EQ(r.value(), RollingChecksum::of(data + i, shift)) << "offset " << i << " window " << n;
        }
    }
}

// --- The search for candidate windows ---

namespace {

struct Candidate {
    size_t position;
    uint32_t k0, k1;
    bool operator==(const Candidate& o) const { return position == o.position && k0 == o.k0 && k1 == o.k1; }
};

std::ostream& operator<<(std::ostream& os, const Candidate& c) {
    return os << "{at " << c.position << ", " << std::hex << c.k0 << ", " << c.k1 << std::dec << "}";
}

// The plain definition: every window's checksum from one rolling pass, then the filter
// (or the last key) position by position.
class ReferenceScan {
public:
    ReferenceScan(const std::string& data, const CandidateScan::Setup& s) {
        const size_t bs = size_t(1) << s.shift;
        const auto* d = reinterpret_cast<const uint8_t*>(data.data());
        RollingChecksum r(s.shift);
        r.reset(d);
        _keys.push_back(r.value() & s.mask);
        for (size_t i = 1; i + bs <= data.size(); ++i) {
            r.roll(d[i - 1], d[i - 1 + bs]);
            _keys.push_back(r.value() & s.mask);
        }
        const size_t window = s.pairs ? 2 * bs : bs;
        for (size_t p = 0; p + window <= data.size(); ++p) {
            const uint32_t k1 = s.pairs ? _keys[p + bs] : 0;
            _candidates.push_back(s.filter->mayContain(_keys[p], k1) || _keys[p] == s.lastKey ? p : SIZE_MAX);
        }
        _bs = s.pairs ? bs : 0;
    }
    size_t next(const uint8_t*, size_t from, size_t limit, uint32_t& k0, uint32_t& k1) {
        for (size_t p = from; p <= limit; ++p) {
            if (_candidates[p] != SIZE_MAX) {
                k0 = _keys[p];
                k1 = _bs ? _keys[p + _bs] : 0;
                return p;
            }
        }
        return CandidateScan::none;
    }
    void forget() {}
    uint32_t keyAt(size_t p) const { return _keys[p]; }
    bool passes(size_t p) const { return _candidates[p] != SIZE_MAX; }

private:
    std::vector<uint32_t> _keys;
    std::vector<size_t> _candidates;
    size_t _bs = 0;
};

// Drives a scan the way the block matcher does: pieces of `piece` positions with a refill
// between them, and a jump past the window after every third candidate (a match).
template <class Scan>
std::vector<Candidate> driveScan(Scan& scan, const std::string& data, size_t window, size_t piece) {
    const auto* d = reinterpret_cast<const uint8_t*>(data.data());
    const size_t last = data.size() - window;
    std::vector<Candidate> found;
    size_t p = 0;
    while (p <= last) {
        const size_t limit = std::min(last, p + piece);
        uint32_t k0 = 0, k1 = 0;
        const size_t at = scan.next(d, p, limit, k0, k1);
        if (at == CandidateScan::none) {
            p = limit + 1;
            scan.forget();
            continue;
        }
        found.push_back({at, k0, k1});
        p = found.size() % 3 == 0 ? at + window : at + 1;
    }
    return found;
}

} // namespace

TEST(CandidateScan, FastAndRollingScansFollowThePlainDefinition) {
    // Three tiles of the vector scan and more; a run of zeros inside and a window of zeros
    // at the end, as the block matcher pads the old file.
    const std::string body = randomData(50000, 31) + std::string(9000, '\0') + randomData(48000, 32);
    const struct {
        int shift;
        bool pairs;
    } shapes[] = {{0, false}, {0, true},  {1, true},  {4, false},  {4, true}, {10, false},
                  {10, true}, {12, true}, {13, true}, {14, false}, {14, true}}; // the last: too wide for tiles
    for (const auto& shape : shapes) {
        const size_t bs = size_t(1) << shape.shift;
        const size_t window = shape.pairs ? 2 * bs : bs;
        const std::string data = body + std::string(window, '\0');
        const size_t last = data.size() - window;
        // Planted windows: every alignment at the start, around every 4096th position (tile
        // edges included) and at the very end over the padding.
        std::vector<size_t> planted;
        for (size_t p = 0; p < 40; ++p)
            planted.push_back(p);
        for (size_t edge = 4096; edge + 20 < last; edge += 4096) {
            for (size_t d : {0, 1, 7, 8, 9, 15, 16, 17})
                planted.push_back(edge - d);
        }
        for (size_t p = last - 40; p <= last; ++p)
            planted.push_back(p);
        for (int rsumBytes = 1; rsumBytes <= 4; ++rsumBytes) {
            SCOPED_TRACE("block size " + std::to_string(bs) + (shape.pairs ? ", pairs" : ", single") + ", rsum bytes " +
                         std::to_string(rsumBytes));
            CandidateScan::Setup setup;
            setup.shift = shape.shift;
            setup.mask = rsumBytes == 4 ? 0xffffffffu : (1u << (8 * rsumBytes)) - 1;
            setup.pairs = shape.pairs;
            setup.lastKey = UINT64_MAX;
            KeyFilter filter(planted.size());
            setup.filter = &filter;
            {
                ReferenceScan keys(data, setup); // only for the planted keys
                for (size_t p : planted)
                    filter.add(keys.keyAt(p), shape.pairs ? keys.keyAt(p + bs) : 0);
                if (shape.pairs)
                    setup.lastKey = keys.keyAt(61234);
            }
            ReferenceScan reference(data, setup);
            for (size_t p : planted)
                ASSERT_TRUE(reference.passes(p)) << "planted window at " << p;
            CandidateScan fast(setup, CandidateScan::Method::Fastest);
            CandidateScan rolling(setup, CandidateScan::Method::Rolling);
            if (__builtin_cpu_supports("avx2")) {
                EXPECT_EQ(fast.vectorised(), window <= 16384);
            }
            EXPECT_FALSE(rolling.vectorised());
            for (size_t piece : {size_t(4999), data.size()}) {
                const std::vector<Candidate> expected = driveScan(reference, data, window, piece);
                EXPECT_EQ(driveScan(fast, data, window, piece), expected) << "pieces of " << piece;
                EXPECT_EQ(driveScan(rolling, data, window, piece), expected) << "pieces of " << piece;
            }
        }
    }
}

namespace {

// Every candidate of a parallel search in file order, each checked against the bytes of the
// file that its segment holds. Fails the test where segments do not follow one another.
std::vector<Candidate> collectSegments(ParallelSearch& search, const std::string& padded, size_t window,
                                       bool& sawLast) {
    std::vector<Candidate> found;
    uint64_t expectedStart = 0;
    sawLast = false;
    while (const ParallelSearch::Segment* segment = search.next()) {
        EXPECT_FALSE(sawLast) << "a segment after the last";
        EXPECT_EQ(segment->error, 0);
        EXPECT_EQ(segment->start, expectedStart);
        expectedStart = segment->start + segment->positions;
        sawLast = segment->last;
        if (segment->positions) {
            EXPECT_EQ(std::memcmp(segment->bytes.data(), padded.data() + segment->start,
                                  segment->positions - 1 + window),
                      0)
                << "bytes of the segment at " << segment->start;
        }
        for (const ParallelSearch::Candidate& c : segment->candidates) {
            EXPECT_LT(c.offset, segment->positions);
            found.push_back({size_t(segment->start + c.offset), c.k0, c.k1});
        }
    }
    return found;
}

} // namespace

TEST(ParallelSearch, ListsWhatOneScanOverTheWholeFileFinds) {
    TemporaryDirectory dir;
    const std::string body = randomData(60000, 41) + std::string(7000, '\0') + randomData(23001, 42);
    writeFile(dir.file("old"), body);
    // The caller's check sees each candidate's window: this one keeps those starting with an
    // even byte, so a window taken from the wrong place shows.
    const auto evenFirstByte = [](const uint8_t* window, uint32_t, uint32_t) { return window[0] % 2 == 0; };
    const struct {
        int shift;
        bool pairs;
    } shapes[] = {{0, false}, {2, true}, {10, false}, {10, true}, {12, true}};
    for (const auto& shape : shapes) {
        const size_t bs = size_t(1) << shape.shift;
        const size_t window = shape.pairs ? 2 * bs : bs;
        const std::string padded = body + std::string(window, '\0');
        const size_t last = body.size(); // the last window lies wholly in the padding
        for (int rsumBytes = 1; rsumBytes <= 4; ++rsumBytes) {
            CandidateScan::Setup setup;
            setup.shift = shape.shift;
            setup.mask = rsumBytes == 4 ? 0xffffffffu : (1u << (8 * rsumBytes)) - 1;
            setup.pairs = shape.pairs;
            setup.lastKey = UINT64_MAX;
            // Windows planted at the seams of every segment size below, at each alignment
            // around them, and at the end over the padding.
            std::vector<size_t> planted;
            const size_t smallest = std::max(window, size_t(777)); // segments of at least a window
            for (size_t segment : {smallest, size_t(4099), size_t(12288)}) {
                for (size_t seam = segment; seam < last; seam += segment) {
                    for (size_t d = 0; d < 3; ++d) {
                        planted.push_back(seam - 1 - d);
                        planted.push_back(seam + d);
                    }
                }
            }
            for (size_t p = last - 10; p <= last; ++p)
                planted.push_back(p);
            KeyFilter filter(planted.size());
            setup.filter = &filter;
            {
                ReferenceScan keys(padded, setup);
                for (size_t p : planted)
                    filter.add(keys.keyAt(p), shape.pairs ? keys.keyAt(p + bs) : 0);
                if (shape.pairs)
                    setup.lastKey = keys.keyAt(33333);
            }
            ReferenceScan reference(padded, setup);
            std::vector<Candidate> every, everyEven;
            for (size_t p = 0; p <= last; ++p) {
                if (!reference.passes(p))
                    continue;
                every.push_back({p, reference.keyAt(p), shape.pairs ? reference.keyAt(p + bs) : 0});
                if (uint8_t(padded[p]) % 2 == 0)
                    everyEven.push_back(every.back());
            }
            for (size_t p : planted)
                ASSERT_TRUE(reference.passes(p)) << "planted window at " << p;
            const struct {
                CandidateScan::Method method;
                unsigned workers;
                size_t segment; // positions per segment
            } searches[] = {{CandidateScan::Method::Fastest, 1, smallest},
                            {CandidateScan::Method::Fastest, 3, 4099},
                            {CandidateScan::Method::Rolling, 2, 12288},
                            {CandidateScan::Method::Fastest, 8, 12288},
                            {CandidateScan::Method::Fastest, 2, 1 << 20}}; // one segment for all
            for (const auto& search : searches) {
                SCOPED_TRACE("block size " + std::to_string(bs) + (shape.pairs ? ", pairs" : ", single") +
                             ", rsum bytes " + std::to_string(rsumBytes) + ", " + std::to_string(search.workers) +
                             " workers, segments of " + std::to_string(search.segment));
                const FileDescriptor fd(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
                ASSERT_TRUE(fd.valid());
                bool sawLast = false;
                ParallelSearch all(fd.get(), 0, false, setup, search.method, nullptr, search.workers, search.segment);
                EXPECT_EQ(collectSegments(all, padded, window, sawLast), every);
                EXPECT_TRUE(sawLast);
                ParallelSearch checked(fd.get(), 0, false, setup, search.method, evenFirstByte, search.workers,
                                       search.segment);
                EXPECT_EQ(collectSegments(checked, padded, window, sawLast), everyEven);
            }
        }
    }
}

TEST(ParallelSearch, FileEndsAndReadErrors) {
    TemporaryDirectory dir;
    CandidateScan::Setup setup;
    setup.shift = 4;
    setup.mask = 0xffffffffu;
    KeyFilter filter(1);
    setup.filter = &filter;
    const size_t window = 16, segment = 64;
    // Positions a search covers: each window starting in the file or right at its end (over
    // the padding), none in an empty file. Taken from an offset, as from a descriptor that
    // was read before or where a search in one thread left off (afterData).
    const struct {
        size_t size, offset;
        bool afterData;
        size_t positions;
    } files[] = {{0, 0, false, 0},
                 {1, 0, false, 2},
                 {window - 1, 0, false, window},
                 {segment - 1, 0, false, segment},
                 {segment, 0, false, segment + 1},
                 {segment + window - 1, 0, false, segment + window},
                 {segment + window, 0, false, segment + window + 1},
                 {5 * segment, 0, false, 5 * segment + 1},
                 {100, 100, false, 0},
                 {100, 100, true, 1},
                 {100, 37, false, 64},
                 {100, 37, true, 64}};
    for (const auto& f : files) {
        SCOPED_TRACE("file of " + std::to_string(f.size) + " bytes from " + std::to_string(f.offset) +
                     (f.afterData ? " after data" : ""));
        writeFile(dir.file("f"), randomData(f.size, 43));
        const FileDescriptor fd(::open(dir.file("f").c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(fd.valid());
        for (unsigned workers : {1u, 4u}) {
            ParallelSearch search(fd.get(), off_t(f.offset), f.afterData, setup, CandidateScan::Method::Fastest,
                                  nullptr, workers, segment);
            size_t positions = 0;
            bool last = false;
            while (const ParallelSearch::Segment* s = search.next()) {
                EXPECT_FALSE(last);
                EXPECT_EQ(s->start, positions);
                EXPECT_LE(s->positions, segment);
                positions += s->positions;
                last = s->last;
            }
            EXPECT_TRUE(last);
            EXPECT_EQ(positions, f.positions);
        }
    }
    // A descriptor that cannot be read: the first segment carries the error and is the last.
    const FileDescriptor directory(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    ASSERT_TRUE(directory.valid());
    ParallelSearch search(directory.get(), 0, false, setup, CandidateScan::Method::Fastest, nullptr, 3, segment);
    const ParallelSearch::Segment* s = search.next();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->error, EISDIR);
    EXPECT_TRUE(s->last);
    EXPECT_EQ(search.next(), nullptr);
}

// --- The SHA-1 of a file written in pieces ---

TEST(BackgroundSync, HandsOnTheErrorOfAFailedSync) {
    // The caller's own fsync would not hear of it again: the kernel reports a write error
    // once per open file.
    int pipeEnds[2];
    ASSERT_EQ(::pipe2(pipeEnds, O_CLOEXEC), 0);
    const FileDescriptor readEnd(pipeEnds[0]), writeEnd(pipeEnds[1]);
    appimage::update::BackgroundSync onPipe(writeEnd.get());
    EXPECT_EQ(onPipe.stop(), EINVAL);
    EXPECT_EQ(onPipe.stop(), EINVAL) << "stopping twice";

    TemporaryDirectory dir;
    const FileDescriptor file(::open(dir.file("f").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    ASSERT_TRUE(file.valid());
    const std::string data = randomData(3 << 20, 23);
    {
        appimage::update::BackgroundSync onFile(file.get());
        for (size_t at = 0; at < data.size(); at += 1 << 16)
            ASSERT_EQ(::pwrite(file.get(), data.data() + at, 1 << 16, off_t(at)), ssize_t(1 << 16));
        EXPECT_EQ(onFile.stop(), 0);
    }
    EXPECT_TRUE(readFile(dir.file("f")) == data);
}

TEST(InOrderSha1, TakesTheDigestFromPiecesInOrder) {
    const std::string data = randomData(300000, 41);
    appimage::update::Sha1 whole;
    whole.add(data.data(), data.size());
    const std::string expected = whole.hexDigest();
    struct Piece {
        size_t begin, end;
    };
    const struct {
        const char* name;
        std::vector<Piece> early;  // written before, out of band (found locally)
        std::vector<Piece> pieces; // written one after the other and reported
        std::vector<Piece> late;   // written after those, out of band
        bool readsBack;            // whether the digest needs the file read back
    } cases[] = {
        {"all in order", {}, {{0, 1000}, {1000, 70000}, {70000, 300000}}, {}, false},
        {"gaps found locally", {{0, 4096}, {8192, 20000}}, {{4096, 8192}, {20000, 300000}}, {}, true},
        {"local data at the end", {{200000, 300000}}, {{0, 200000}}, {}, true},
        {"out of order", {}, {{100000, 300000}, {0, 100000}}, {}, true},
        {"a gap filled later", {}, {{0, 5000}, {9000, 300000}, {5000, 9000}}, {}, true},
        {"a gap filled later, out of band", {}, {{0, 5000}, {9000, 300000}}, {{5000, 9000}}, true},
        {"rewritten from the start", {}, {{0, 5000}, {0, 300000}}, {}, true},
        // Read back in more than one piece of the reading buffer.
        {"all found locally", {{0, 300000}}, {}, {}, true},
        {"a long gap found locally", {{0, 290000}}, {{290000, 300000}}, {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TemporaryDirectory dir;
        const std::string path = dir.file("out");
        // Written through a descriptor that cannot be read where nothing should be read back.
        const int fd = ::open(path.c_str(), (c.readsBack ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ASSERT_GE(fd, 0);
        std::vector<bool> written(data.size(), false);
        for (const Piece& p : c.early) {
            ASSERT_EQ(::pwrite(fd, data.data() + p.begin, p.end - p.begin, off_t(p.begin)), ssize_t(p.end - p.begin));
            std::fill(written.begin() + long(p.begin), written.begin() + long(p.end), true);
        }
        appimage::update::InOrderSha1 sha1;
        const auto gapWritten = [&](uint64_t begin, uint64_t end) {
            return std::all_of(written.begin() + long(begin), written.begin() + long(end), [](bool w) { return w; });
        };
        for (const Piece& p : c.pieces) {
            ASSERT_EQ(::pwrite(fd, data.data() + p.begin, p.end - p.begin, off_t(p.begin)), ssize_t(p.end - p.begin));
            sha1.written(fd, p.begin, data.data() + p.begin, p.end - p.begin, gapWritten);
            std::fill(written.begin() + long(p.begin), written.begin() + long(p.end), true);
        }
        for (const Piece& p : c.late)
            ASSERT_EQ(::pwrite(fd, data.data() + p.begin, p.end - p.begin, off_t(p.begin)), ssize_t(p.end - p.begin));
        EXPECT_EQ(sha1.finish(fd, data.size()), expected);
        ::close(fd);
    }
}

// --- Control files written by zsyncmake ---

TEST(ControlFile, ReadsWhatZsyncmakeWrites) {
    const struct {
        size_t size;
        unsigned blocksize; // 0: zsyncmake's choice
    } cases[] = {
        {0, 0}, {1, 0}, {2048, 0}, {2049, 0}, {100000, 0}, {8192 * 5, 4096}, {8192 * 5 + 77, 4096}, {300000, 2048},
    };
    TemporaryDirectory dir;
    for (const auto& c : cases) {
        SCOPED_TRACE("size " + std::to_string(c.size) + " blocksize " + std::to_string(c.blocksize));
        const std::string path = dir.file("data-" + std::to_string(c.size));
        const std::string data = randomData(c.size, uint32_t(c.size));
        writeFile(path, data);
        const std::string text = zsyncmake(path, c.blocksize);

        const ControlFile cf = parseControlFile(text);
        EXPECT_EQ(cf.zsyncVersion, "0.6.2");
        EXPECT_EQ(cf.filename, path.substr(path.rfind('/') + 1));
        EXPECT_EQ(cf.url, cf.filename);
        EXPECT_FALSE(cf.mtime.empty());
        EXPECT_EQ(cf.length, c.size);
        EXPECT_EQ(cf.blocksize, c.blocksize ? c.blocksize : 2048u);
        EXPECT_EQ(cf.sha1, appimage::update::sha1OfFile(path));
        EXPECT_EQ(cf.seqMatches, cf.blockCount() > 1 ? 2 : 1);
        ASSERT_EQ(cf.blocks.size(), cf.blockCount());
        // Our own checksums of each (zero-padded) block agree with the records.
        EXPECT_EQ(recordsOf(makeControlFile(data, cf.blocksize, cf.seqMatches, cf.rsumBytes, cf.checksumBytes)),
                  recordsOf(text));

        const ControlFile header = parseControlFile(text.substr(0, text.find("\n\n") + 2), true);
        EXPECT_EQ(header.sha1, cf.sha1);
        EXPECT_TRUE(header.blocks.empty());
    }
}

TEST(ControlFile, DefaultsAndOptionalKeys) {
    const std::string base = "zsync: 0.6.2\nBlocksize: 1024\nLength: 10\nURL: x\nSHA-1: " + std::string(40, 'A') + "\n";
    const std::string record(20, 'r');

    ControlFile cf = parseControlFile(base + "\n" + record);
    EXPECT_EQ(cf.seqMatches, 1);
    EXPECT_EQ(cf.rsumBytes, 4);
    EXPECT_EQ(cf.checksumBytes, 16);
    EXPECT_EQ(cf.sha1, std::string(40, 'a'));
    ASSERT_EQ(cf.blocks.size(), 1u);
    EXPECT_EQ(cf.blocks.rsum(0), 0x72727272u);
    EXPECT_EQ(cf.blocks.checksumBytes(), 16);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(cf.blocks.checksum(0)), 16), std::string(16, 'r'));
    // Copies share the table: a downloader's copy of the control file costs no second one.
    const ControlFile copy = cf;
    EXPECT_EQ(copy.blocks.checksum(0), cf.blocks.checksum(0));

    cf = parseControlFile(base + "X-Extra: 1\nSafe: X-Extra Other\nURL: mirror\n\n" + record);
    EXPECT_EQ(cf.url, "x");

    cf = parseControlFile(base + "Z-URL: x.gz\nZ-Map2: 2\n12345678Recompress: gzip\n\n" + record);
    EXPECT_EQ(cf.zUrl, "x.gz");
    EXPECT_EQ(cf.blocks.size(), 1u);

    cf = parseControlFile("zsync: 0.6.2\r\nBlocksize: 1024\r\nLength: 0\r\nURL: x\r\nSHA-1: " + std::string(40, '0') +
                          "\r\n\r\n");
    EXPECT_EQ(cf.length, 0u);
    EXPECT_TRUE(cf.blocks.empty());
}

// Pieces of any size, split records and a split header line included, give what the whole
// file gives; a file that cannot be valid is refused while it arrives, not after its end.
TEST(ControlFile, ReadPieceByPiece) {
    TemporaryDirectory dir;
    const std::string path = dir.file("data");
    writeFile(path, randomData(300000, 7));
    const std::string text = zsyncmake(path, 2048);
    const ControlFile whole = parseControlFile(text);

    for (const size_t piece : {size_t(1), size_t(3), size_t(1000), text.size()}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        ControlFileReader reader;
        for (size_t at = 0; at < text.size(); at += piece)
            reader.feed(text.data() + at, std::min(piece, text.size() - at));
        const ControlFile cf = reader.finish();
        EXPECT_EQ(cf.sha1, whole.sha1);
        ASSERT_EQ(cf.blocks.size(), whole.blocks.size());
        ASSERT_EQ(cf.blocks.checksumBytes(), whole.blocks.checksumBytes());
        for (size_t i = 0; i < cf.blocks.size(); ++i) {
            ASSERT_EQ(cf.blocks.rsum(i), whole.blocks.rsum(i)) << i;
            ASSERT_EQ(std::memcmp(cf.blocks.checksum(i), whole.blocks.checksum(i), size_t(cf.checksumBytes)), 0) << i;
        }
    }

    // More records than "Length" needs: refused at the first record too many.
    ControlFileReader reader;
    reader.feed(text.data(), text.size());
    EXPECT_THROW(reader.feed(text.data() + text.size() - 20, 20), ControlFileError);

    // Too many blocks: refused as soon as the header is in.
    const std::string header =
        "zsync: 0.6.2\nBlocksize: 2048\nLength: 1000000000000\nURL: x\nSHA-1: " + std::string(40, '0') + "\n\n";
    ControlFileReader huge;
    EXPECT_THROW(huge.feed(header.data(), header.size()), ControlFileError);
}

TEST(ControlFile, HostileInputGivesClearErrors) {
    const std::string sha = "SHA-1: " + std::string(40, '0') + "\n";
    auto header = [&](const std::string& blocksize, const std::string& length, const std::string& extra = "") {
        return "zsync: 0.6.2\nBlocksize: " + blocksize + "\nLength: " + length + "\nURL: x\n" + sha + extra;
    };
    const std::string rec(20, '\x01');
    const struct {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"empty", "", "empty"},
        {"no blank line", header("1024", "10"), "not ended by an empty line"},
        {"blank line missing, records glued on", header("1024", "10") + rec, "not ended by an empty line"},
        {"blocksize zero", header("0", "10") + "\n" + rec, "power of two"},
        {"blocksize not a power of two", header("3000", "10") + "\n" + rec, "power of two"},
        {"blocksize negative", header("-1024", "10") + "\n" + rec, "not a number"},
        {"blocksize enormous", header("1073741824", "10") + "\n" + rec, "too large"},
        {"length not a number", header("1024", "ten") + "\n" + rec, "not a number"},
        {"length overflows", header("1024", "99999999999999999999") + "\n" + rec, "too large"},
        {"huge length, few records", header("1024", "18446744073709551615") + "\n" + rec, "are supported"},
        {"huge length, blocksize 1", header("1", "18446744073709551615") + "\n" + rec, "are supported"},
        {"one block more than supported", header("2048", "17179869185") + "\n" + rec, "8388609 blocks"},
        {"fewer records than length needs", header("1024", "3000") + "\n" + rec + rec, "holds 2 block checksums"},
        {"more records than length needs", header("1024", "1000") + "\n" + rec + rec, "more block checksum"},
        {"partial record", header("1024", "10") + "\n" + rec.substr(0, 19), "holds 0 block checksums"},
        {"seq matches 3", header("1024", "10", "Hash-Lengths: 3,4,16\n") + "\n" + rec, "sequential matches"},
        {"seq matches 0", header("1024", "10", "Hash-Lengths: 0,4,16\n") + "\n" + rec, "sequential matches"},
        {"rsum bytes 5", header("1024", "10", "Hash-Lengths: 2,5,16\n") + "\n" + rec, "rolling checksum bytes"},
        {"rsum bytes 0", header("1024", "10", "Hash-Lengths: 2,0,16\n") + "\n" + rec, "rolling checksum bytes"},
        {"checksum bytes 2", header("1024", "10", "Hash-Lengths: 2,4,2\n") + "\n" + rec, "MD4 checksum bytes"},
        {"checksum bytes 17", header("1024", "10", "Hash-Lengths: 2,4,17\n") + "\n" + rec, "MD4 checksum bytes"},
        {"two hash lengths", header("1024", "10", "Hash-Lengths: 2,4\n") + "\n" + rec, "three numbers"},
        {"four hash lengths", header("1024", "10", "Hash-Lengths: 2,4,16,1\n") + "\n" + rec, "three numbers"},
        {"unknown key", header("1024", "10", "Colour: blue\n") + "\n" + rec, "\"Colour\""},
        {"unknown key, other Safe", header("1024", "10", "Safe: Shape\nColour: blue\n") + "\n" + rec, "\"Colour\""},
        {"line without colon", header("1024", "10", "garbage\n") + "\n" + rec, "not of the form"},
        {"repeated key", header("1024", "10", "Length: 10\n") + "\n" + rec, "appears twice"},
        {"sha1 short", "zsync: 0.6.2\nBlocksize: 1024\nLength: 10\nURL: x\nSHA-1: abc\n\n" + rec, "40 hexadecimal"},
        {"sha1 not hex",
         "zsync: 0.6.2\nBlocksize: 1024\nLength: 10\nURL: x\nSHA-1: " + std::string(40, 'g') + "\n\n" + rec,
         "40 hexadecimal"},
        {"sha1 missing", "zsync: 0.6.2\nBlocksize: 1024\nLength: 10\nURL: x\n\n" + rec, "\"SHA-1\" is missing"},
        {"url missing", "zsync: 0.6.2\nBlocksize: 1024\nLength: 10\n" + sha + "\n" + rec, "\"URL\" is missing"},
        {"only compressed url", "zsync: 0.6.2\nBlocksize: 1024\nLength: 10\nZ-URL: x.gz\n" + sha + "\n" + rec,
         "compressed"},
        {"blocksize missing", "zsync: 0.6.2\nLength: 10\nURL: x\n" + sha + "\n" + rec, "\"Blocksize\" is missing"},
        {"length missing", "zsync: 0.6.2\nBlocksize: 1024\nURL: x\n" + sha + "\n" + rec, "\"Length\" is missing"},
        {"version missing", "Blocksize: 1024\nLength: 10\nURL: x\n" + sha + "\n" + rec, "\"zsync\" version"},
        {"newer zsync needed", header("1024", "10", "Min-Version: 0.7.0\n") + "\n" + rec, "needs zsync 0.7.0"},
        {"z-map longer than file", header("1024", "10", "Z-Map2: 4000000000\n") + "\n" + rec, "cut short"},
        {"overlong header line", "zsync: 0.6.2\nFilename: " + std::string(100000, 'n') + "\n\n", "too long"},
        {"html error page", "<html><body>Not found</body></html>\n", "not of the form"},
    };
    for (const auto& c : cases) {
        try {
            parseControlFile(c.text);
            ADD_FAILURE() << c.name << ": accepted";
        } catch (const ControlFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("The zsync control file is invalid: ", 0), 0u) << c.name;
        }
    }
}

TEST(ControlFile, RandomDamageNeverCrashes) {
    TemporaryDirectory dir;
    writeFile(dir.file("data"), randomData(50000, 3));
    const std::string good = zsyncmake(dir.file("data"));
    std::mt19937 generator(4);
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        const int edits = 1 + int(generator() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = generator() % (text.size() + 1);
            switch (generator() % 3) {
                case 0:
                    if (at < text.size())
                        text[at] = char(generator());
                    break;
                case 1:
                    text.erase(at, generator() % 40);
                    break;
                default:
                    text.insert(at, std::string(1 + generator() % 8, char(generator())));
            }
        }
        try {
            parseControlFile(text);
        } catch (const ControlFileError&) {
        }
    }
}

// --- HTTP Range answers ---

TEST(ByteRanges, ContentRangeValues) {
    const struct {
        const char* value;
        bool ok;
        uint64_t first, last, complete;
    } cases[] = {
        {"bytes 0-99/1000", true, 0, 99, 1000},
        {" bytes 5-5/6", true, 5, 5, 6},
        {"BYTES 10-19/*", true, 10, 19, 0},
        {"bytes 9-5/100", false, 0, 0, 0},
        {"bytes 0-100/100", false, 0, 0, 0},
        {"bytes */100", false, 0, 0, 0},
        {"bytes -5/100", false, 0, 0, 0},
        {"items 0-1/2", false, 0, 0, 0},
        {"bytes 0-99999999999999999999/1", false, 0, 0, 0},
        {"", false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        uint64_t first = 0, last = 0, complete = 0;
        ASSERT_EQ(parseContentRange(c.value, first, last, complete), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(first, c.first) << c.value;
            EXPECT_EQ(last, c.last) << c.value;
            EXPECT_EQ(complete, c.complete) << c.value;
        }
    }
}

TEST(ByteRanges, Boundaries) {
    EXPECT_EQ(byteRangesBoundary("multipart/byteranges; boundary=3d6b6a416f9b5"), "3d6b6a416f9b5");
    EXPECT_EQ(byteRangesBoundary("Multipart/ByteRanges;boundary=\"a b:c\""), "a b:c");
    EXPECT_EQ(byteRangesBoundary("multipart/byteranges; charset=x; boundary=q"), "q");
    EXPECT_EQ(byteRangesBoundary("multipart/byteranges"), "");
    EXPECT_EQ(byteRangesBoundary("application/octet-stream"), "");
    EXPECT_EQ(byteRangesBoundary("multipart/mixed; boundary=q"), "");
}

namespace {

struct Collected {
    std::string file;
    std::vector<std::pair<uint64_t, uint64_t>> parts; // (part begin, bytes) per piece
};

bool feedInPieces(const std::string& body, size_t piece, Collected& out, std::string& error, bool& finished) {
    out.file.assign(100, '.');
    ByteRangesParser parser("XYZ", 100, [&](uint64_t begin, uint64_t offset, const char* data, size_t size) {
        out.file.replace(size_t(offset), size, data, size);
        out.parts.emplace_back(begin, size);
        return true;
    });
    bool ok = true;
    for (size_t i = 0; ok && i < body.size(); i += piece)
        ok = parser.feed(body.data() + i, std::min(piece, body.size() - i));
    error = parser.error();
    finished = parser.finished();
    return ok;
}

} // namespace

TEST(ByteRanges, MultipartBodies) {
    const std::string wellFormed =
        "preamble text\r\n--XYZ\r\nContent-Type: application/octet-stream\r\n"
        "Content-Range: bytes 0-3/100\r\n\r\nabcd\r\n--XYZ\r\ncontent-range: bytes 10-14/100\r\n\r\n"
        "--XYZ\r\n--XYZ--\r\nepilogue";
    for (size_t piece : {1, 2, 5, 13, 1000}) {
        Collected got;
        std::string error;
        bool finished = false;
        ASSERT_TRUE(feedInPieces(wellFormed, piece, got, error, finished)) << error;
        EXPECT_TRUE(finished);
        // A part's data may itself look like a delimiter; the length decides.
        EXPECT_EQ(got.file.substr(0, 16), "abcd......--XYZ.");
        for (const auto& part : got.parts)
            EXPECT_TRUE(part.first == 0 || part.first == 10);
    }

    const struct {
        const char* name;
        std::string body;
        const char* error;
    } bad[] = {
        {"no content-range", "--XYZ\r\nContent-Type: x\r\n\r\nabcd\r\n--XYZ--\r\n", "no Content-Range"},
        {"range beyond the file", "--XYZ\r\nContent-Range: bytes 90-120/200\r\n\r\nabcd", "unusable Content-Range"},
        {"garbage range", "--XYZ\r\nContent-Range: bytes x-y/100\r\n\r\nabcd", "unusable Content-Range"},
        {"other file length", "--XYZ\r\nContent-Range: bytes 0-3/120\r\n\r\nabcd",
         "has 120 bytes, but the update description says 100"},
        {"no boundary at all",
         [] {
             std::string s;
             for (int i = 0; i < 20000; ++i)
                 s += "aaaa\r\n";
             return s;
         }(),
         "no part boundary"},
        {"overlong header line", "--XYZ\r\nX: " + std::string(10000, 'h') + "\r\n", "overlong line"},
    };
    for (const auto& c : bad) {
        Collected got;
        std::string error;
        bool finished = false;
        EXPECT_FALSE(feedInPieces(c.body, 7, got, error, finished)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }

    // Cut short: no error, but not finished either.
    Collected got;
    std::string error;
    bool finished = true;
    EXPECT_TRUE(feedInPieces("--XYZ\r\nContent-Range: bytes 0-9/100\r\n\r\nabc", 4, got, error, finished));
    EXPECT_FALSE(finished);
}

// --- Block matching between versions ---

namespace {

struct Pair {
    const char* name;
    unsigned blocksize;
    std::function<std::string(const std::string& old)> makeNew;
    uint64_t maxMissing; // bytes that may have to be downloaded
};

// Seeds a BlockMatcher from `oldData`, fills what is missing from `newData`, and checks the
// result. Returns the number of bytes that were missing.
uint64_t seedAndComplete(const ControlFile& cf, const std::string& oldData, const std::string& newData,
                         const TemporaryDirectory& dir) {
    writeFile(dir.file("old"), oldData);
    const int out = ::open(dir.file("out").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int old = ::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC);
    EXPECT_GE(out, 0);
    EXPECT_GE(old, 0);
    uint64_t missingBytes = 0;
    {
        BlockMatcher matcher(cf, out);
        EXPECT_TRUE(matcher.seedFromFile(old));
        uint64_t previousEnd = 0;
        for (const ByteRange& r : matcher.missingRanges()) {
            EXPECT_LT(r.begin, r.end);
            EXPECT_TRUE(r.begin == 0 || r.begin > previousEnd) << "neighbouring ranges are merged";
            EXPECT_EQ(r.begin % cf.blocksize, 0u);
            previousEnd = r.end;
            missingBytes += r.end - r.begin;
            EXPECT_EQ(::pwrite(out, newData.data() + r.begin, r.end - r.begin, off_t(r.begin)),
                      ssize_t(r.end - r.begin));
            matcher.markWritten(r.begin, r.end);
        }
        EXPECT_EQ(matcher.knownBytes(), cf.length);
        EXPECT_TRUE(matcher.complete());
        EXPECT_TRUE(matcher.missingRanges().empty());
    }
    EXPECT_EQ(::ftruncate(out, off_t(cf.length)), 0);
    ::close(out);
    ::close(old);
    EXPECT_TRUE(readFile(dir.file("out")) == newData) << "reassembled file differs";
    return missingBytes;
}

std::vector<Pair> fixturePairs() {
    std::vector<Pair> pairs;
    for (unsigned bs : {2048u, 4096u}) {
        const uint64_t b = bs;
        pairs.push_back({"identical", bs, [](const std::string& o) { return o; }, 0});
        pairs.push_back({"identical, exact multiple", bs,
                         [bs](const std::string& o) { return o.substr(0, o.size() / bs * bs); }, b});
        pairs.push_back({"one changed block", bs,
                         [bs](std::string o) {
                             o.replace(7 * bs + 10, 4, "ZZZZ");
                             return o;
                         },
                         b});
        pairs.push_back({"byte inserted near the start", bs, [](std::string o) { return o.insert(100, 1, 'X'); }, b});
        pairs.push_back({"1 KB inserted near the start", bs,
                         [](std::string o) { return o.insert(300, randomData(1024, 9)); }, 2 * b});
        pairs.push_back({"data appended", bs, [](std::string o) { return o + randomData(5000, 10); }, 5000 + 2 * b});
        pairs.push_back({"truncated", bs, [](const std::string& o) { return o.substr(0, 70001); }, b});
        pairs.push_back(
            {"totally different", bs, [](const std::string& o) { return randomData(o.size() + 3, 11); }, UINT64_MAX});
        pairs.push_back({"mostly zeros", bs,
                         [bs](const std::string&) {
                             std::string z(100 * bs, '\0');
                             for (size_t at : {size_t(3 * bs + 5), size_t(50 * bs), size_t(99 * bs + 1)})
                                 z[at] = 'x';
                             return z;
                         },
                         3 * b});
        pairs.push_back({"blocks reordered and repeated", bs,
                         [bs](const std::string& o) {
                             return o.substr(20 * bs, 10 * bs) + std::string(6 * bs, '\0') + o.substr(0, 20 * bs) +
                                    o.substr(20 * bs, 10 * bs);
                         },
                         0});
    }
    return pairs;
}

} // namespace

TEST(InPlaceComparison, AFileThatDiffersAnywhereIsToldFromItsBlocks) {
    // Several reads long (the first covers 64 KiB), and not a multiple of the block size, so
    // that the last block is compared padded with zeros.
    const std::string newData = randomData(700001, 20);
    const struct {
        const char* name;
        std::function<std::string(std::string)> makeLocal;
        InPlaceComparison expected;
    } cases[] = {
        {"identical", [](std::string d) { return d; }, InPlaceComparison::NoDifference},
        {"first byte changed", [](std::string d) { return d.replace(0, 1, 1, char(d[0] ^ 1)); },
         InPlaceComparison::Differs},
        {"byte changed in a later read", [](std::string d) { return d.replace(500000, 1, 1, char(d[500000] ^ 0x80)); },
         InPlaceComparison::Differs},
        {"last byte changed", [](std::string d) { return d.replace(d.size() - 1, 1, 1, char(d.back() ^ 1)); },
         InPlaceComparison::Differs},
        {"shorter", [](std::string d) { return d.substr(0, d.size() - 10); }, InPlaceComparison::Differs},
        {"shifted by one byte", [](std::string d) { return "x" + d.substr(0, d.size() - 1); },
         InPlaceComparison::Differs},
    };
    const struct {
        int seq, rsumBytes, checksumBytes;
    } variants[] = {{1, 4, 16}, {2, 2, 3}, {2, 3, 5}, {1, 1, 3}};
    for (const auto& v : variants) {
        const ControlFile cf = parseControlFile(makeControlFile(newData, 4096, v.seq, v.rsumBytes, v.checksumBytes));
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", hash lengths " + std::to_string(v.seq) + "," +
                         std::to_string(v.rsumBytes) + "," + std::to_string(v.checksumBytes));
            TemporaryDirectory dir;
            writeFile(dir.file("local"), c.makeLocal(newData));
            const FileDescriptor fd(::open(dir.file("local").c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_TRUE(fd.valid());
            EXPECT_EQ(compareInPlace(cf, fd.get()), c.expected);
        }
    }
}

TEST(InPlaceComparison, WithoutBlockRecordsOrWhenCancelledItTellsNothing) {
    const std::string newData = randomData(20000, 21);
    TemporaryDirectory dir;
    writeFile(dir.file("local"), randomData(20000, 22));
    const FileDescriptor fd(::open(dir.file("local").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(fd.valid());
    const std::string control = makeControlFile(newData, 2048, 1, 4, 16);
    EXPECT_EQ(compareInPlace(parseControlFile(control, true), fd.get()), InPlaceComparison::NoDifference);
    const std::atomic<bool> cancel{true};
    EXPECT_EQ(compareInPlace(parseControlFile(control), fd.get(), &cancel), InPlaceComparison::ReadFailed);
    EXPECT_EQ(compareInPlace(parseControlFile(control), fd.get()), InPlaceComparison::Differs);
}

TEST(BlockMatcher, FixturePairsWithZsyncmakeControlFiles) {
    // Not a multiple of either block size, and with a run of zero blocks inside.
    const std::string oldData = randomData(150000, 5) + std::string(20000, '\0') + randomData(31234, 6);
    for (const Pair& pair : fixturePairs()) {
        SCOPED_TRACE(std::string(pair.name) + ", blocksize " + std::to_string(pair.blocksize));
        TemporaryDirectory dir;
        const std::string newData = pair.makeNew(oldData);
        writeFile(dir.file("new"), newData);
        const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), pair.blocksize));
        ASSERT_EQ(cf.blocksize, pair.blocksize);
        const uint64_t missing = seedAndComplete(cf, oldData, newData, dir);
        if (pair.maxMissing != UINT64_MAX)
            EXPECT_LE(missing, pair.maxMissing);
        else
            EXPECT_EQ(missing, newData.size()) << "nothing of a different file is reused";
    }
}

TEST(BlockMatcher, HashLengthVariants) {
    const std::string oldData = randomData(100000, 12);
    std::string newData = oldData;
    newData.insert(5000, "inserted");
    newData.replace(60000, 3, "abc");
    const struct {
        int seq, rsumBytes, checksumBytes;
    } variants[] = {{1, 4, 16}, {1, 2, 8}, {2, 4, 16}, {2, 3, 6}, {2, 2, 3}, {1, 1, 3}};
    for (const auto& v : variants) {
        SCOPED_TRACE("hash lengths " + std::to_string(v.seq) + "," + std::to_string(v.rsumBytes) + "," +
                     std::to_string(v.checksumBytes));
        TemporaryDirectory dir;
        const ControlFile cf = parseControlFile(makeControlFile(newData, 1024, v.seq, v.rsumBytes, v.checksumBytes));
        EXPECT_LE(seedAndComplete(cf, oldData, newData, dir), 4u * 1024);
    }
}

TEST(BlockMatcher, SecondMatchNeededWithSeqMatchesTwo) {
    // The new file's first block is unchanged but its second is new: with seq_matches 2 the
    // first block has no confirmed successor and has to be downloaded; with 1 it is reused.
    const std::string oldData = randomData(8 * 1024, 13);
    std::string newData = oldData;
    newData.replace(1024 + 5, 1, "#");
    for (int seq : {1, 2}) {
        TemporaryDirectory dir;
        const ControlFile cf = parseControlFile(makeControlFile(newData, 1024, seq, 4, 16));
        EXPECT_EQ(seedAndComplete(cf, oldData, newData, dir), seq == 1 ? 1024u : 2048u) << "seq_matches " << seq;
    }
}

TEST(BlockMatcher, ResumesFromPartOfTheNewFile) {
    TemporaryDirectory dir;
    const std::string newData = randomData(40000, 14);
    writeFile(dir.file("new"), newData);
    const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), 2048));
    // An interrupted download: the first 25000 bytes are there, one block of them damaged.
    std::string partial = newData.substr(0, 25000);
    partial[4096 + 3] ^= 1;
    writeFile(dir.file("out"), partial);
    const int out = ::open(dir.file("out").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(out, 0);
    BlockMatcher matcher(cf, out);
    EXPECT_TRUE(matcher.seedFromOutputInPlace());
    EXPECT_EQ(matcher.knownBytes(), 11u * 2048);
    const std::vector<ByteRange> expected = {{4096, 6144}, {12 * 2048, 40000}};
    EXPECT_EQ(matcher.missingRanges(), expected);
    ::close(out);
}

TEST(BlockMatcher, FastAndRollingScansFindTheSameBlocks) {
    // Several reads of the old file long, so that blocks straddle the reads; it
    // ends in zeros and a short tail that the new file's padded last block repeats.
    const size_t mib = size_t(1) << 20;
    const std::string oldData = randomData(2 * mib + 777, 21) + std::string(20000, '\0') + randomData(3001, 22);
    TemporaryDirectory dir;
    writeFile(dir.file("old"), oldData);
    for (size_t bs : {size_t(1024), size_t(4096)}) {
        // Two blocks of the target from each place (none overlapping), between new blocks.
        std::string newData = randomData(3 * bs, 23);
        for (size_t at : {mib - bs / 2 - 1, mib + 3 * bs + 1, 2 * mib - 3 - 4 * bs, size_t(12345), 2 * mib + 800})
            newData += oldData.substr(at, 2 * bs) + randomData(bs, uint32_t(at));
        newData += oldData.substr(oldData.size() - 1500);
        const struct { int seq, rsumBytes; } variants[] = {{1, 4}, {1, 2}, {1, 1}, {2, 4}, {2, 3}, {2, 2}};
        for (const auto& v : variants) {
            SCOPED_TRACE("block size " + std::to_string(bs) + ", hash lengths " + std::to_string(v.seq) + "," +
                         std::to_string(v.rsumBytes));
            const ControlFile cf = parseControlFile(makeControlFile(newData, unsigned(bs), v.seq, v.rsumBytes, 16));
            std::vector<std::string> outputs;
            std::vector<std::vector<ByteRange>> missing;
            std::vector<uint64_t> known;
            // Searched in this thread, and by workers with segments whose seams fall on, just
            // before and inside the copied windows, at every few alignments.
            const auto fast = CandidateScan::Method::Fastest, rolling = CandidateScan::Method::Rolling;
            // Workers from the start, and taking over from the caller's thread partway through.
            const SearchOptions searches[] = {{fast, 0, 0, 0},           {rolling, 0, 0, 0},
                                              {fast, 1, 12345, 0},       {fast, 8, 12344, 0},
                                              {rolling, 3, 12345 - bs, 0}, {fast, 4, 12345, 300000},
                                              {fast, -1, 0, 1 << 20}};
            for (const SearchOptions& search : searches) {
                const std::string path = dir.file("out" + std::to_string(outputs.size()));
                const int out = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
                const int old = ::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC);
                ASSERT_GE(out, 0);
                ASSERT_GE(old, 0);
                {
                    BlockMatcher matcher(cf, out, search);
                    EXPECT_TRUE(matcher.seedFromFile(old));
                    missing.push_back(matcher.missingRanges());
                    known.push_back(matcher.knownBytes());
                }
                ::close(out);
                ::close(old);
                outputs.push_back(readFile(path));
            }
            EXPECT_EQ(known[0], 10 * bs + 1500) << "the copied blocks are found";
            for (size_t i = 1; i < outputs.size(); ++i) {
                SCOPED_TRACE("search " + std::to_string(i));
                EXPECT_EQ(known[0], known[i]);
                EXPECT_EQ(missing[0], missing[i]);
                EXPECT_TRUE(outputs[0] == outputs[i]) << "the outputs differ";
            }
        }
    }
}

TEST(BlockMatcher, SearchStopsWhenCancelled) {
    // Cancelled when the search reports its first progress: nothing is searched after that,
    // and the workers are stopped before seedFromFile returns.
    TemporaryDirectory dir;
    const std::string oldData = randomData(3 << 20, 51);
    writeFile(dir.file("old"), oldData);
    writeFile(dir.file("new"), oldData.substr(1 << 20));
    const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), 4096));
    for (int workers : {0, 1, 4}) {
        SCOPED_TRACE(std::to_string(workers) + " workers");
        const FileDescriptor out(::open(dir.file("out").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        const FileDescriptor old(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(out.valid() && old.valid());
        BlockMatcher matcher(cf, out.get(), {CandidateScan::Method::Fastest, workers, 64 * 1024, 0});
        std::atomic<bool> cancel{false};
        int reports = 0;
        EXPECT_FALSE(matcher.seedFromFile(old.get(), &cancel, [&](uint64_t) {
            ++reports;
            cancel = true;
        }));
        EXPECT_EQ(errno, ECANCELED);
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(matcher.knownBytes(), 0u) << "the copied part starts after the first piece";
    }
}

TEST(BlockMatcher, WorkersTakeOverWhereTheSearchInOneThreadLeftOff) {
    // The caller's thread first reads on at this position of a file with nothing to match
    // (its buffer of 256 KiB, plus two); with handOverAfter 1 the workers take over there. A
    // match that ends there leaves the next block to the expected-block check, and one that
    // starts there is the first position the workers must look at.
    const size_t bs = 1024, handOver = (256 << 10) + 2;
    TemporaryDirectory dir;
    const std::string oldData = randomData(1 << 20, 61);
    writeFile(dir.file("old"), oldData);
    const struct {
        const char* name;
        size_t from, length;
    } copies[] = {{"a match ends there", handOver - 2 * bs, 3 * bs}, {"a match starts there", handOver, 2 * bs}};
    for (const auto& copy : copies) {
        SCOPED_TRACE(copy.name);
        writeFile(dir.file("new"), randomData(3 * bs, 62) + oldData.substr(copy.from, copy.length) + randomData(bs, 63));
        const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), unsigned(bs)));
        ASSERT_EQ(cf.seqMatches, 2);
        for (int workers : {0, 2}) {
            const FileDescriptor out(::open(dir.file("out").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
            const FileDescriptor old(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_TRUE(out.valid() && old.valid());
            BlockMatcher matcher(cf, out.get(), {CandidateScan::Method::Fastest, workers, 0, 1});
            EXPECT_TRUE(matcher.seedFromFile(old.get()));
            EXPECT_EQ(matcher.knownBytes(), copy.length) << workers << " workers";
        }
    }
}
