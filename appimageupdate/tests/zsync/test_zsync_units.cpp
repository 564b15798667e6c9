// Unit tests of the zsync pieces: MD4, the rolling checksum, control files made by Debian's
// zsyncmake (and hostile ones), multipart/byteranges bodies, and block matching between
// old and new files.

#include "testsupport.h"

#include "common/hex.h"
#include "common/noncopyable.h"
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

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <initializer_list>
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

// A data row per entry of a table: the row's name and the entry's index.
template <class Table>
void addRows(const Table& table) {
    QTest::addColumn<int>("index");
    for (size_t i = 0; i < table.size(); ++i)
        QTest::newRow(std::string(table[i].name).c_str()) << int(i);
}

// Rows of two text columns, each named by its first text.
void addTextRows(const char* first, const char* second,
                 std::initializer_list<std::pair<const char*, const char*>> rows) {
    QTest::addColumn<QString>(first);
    QTest::addColumn<QString>(second);
    for (const auto& row : rows)
        QTest::newRow(row.first) << QString(row.first) << QString(row.second);
}

// The shapes of the candidate searches: block size (as a shift) and whether pairs of blocks
// are looked for.
struct Shape {
    int shift;
    bool pairs;
};

std::string shapeName(const Shape& shape, int rsumBytes) {
    return "block size " + std::to_string(size_t(1) << shape.shift) + (shape.pairs ? ", pairs" : ", single") +
           ", rsum bytes " + std::to_string(rsumBytes);
}

uint32_t maskOf(int rsumBytes) {
    return rsumBytes == 4 ? 0xffffffffu : (1u << (8 * rsumBytes)) - 1;
}

// --- The search for candidate windows ---

struct Candidate {
    size_t position;
    uint32_t k0, k1;
    bool operator==(const Candidate& o) const { return position == o.position && k0 == o.k0 && k1 == o.k1; }
};

// Where two candidate lists part, for the failure message.
std::string firstDifference(const std::vector<Candidate>& got, const std::vector<Candidate>& expected) {
    size_t i = 0;
    while (i < got.size() && i < expected.size() && got[i] == expected[i])
        ++i;
    if (i == got.size() && i == expected.size())
        return "none";
    const auto describe = [](const std::vector<Candidate>& list, size_t at) {
        if (at >= list.size())
            return std::string("nothing");
        char keys[32];
        std::snprintf(keys, sizeof keys, " (%x, %x)", list[at].k0, list[at].k1);
        return "at " + std::to_string(list[at].position) + keys;
    };
    return "candidate " + std::to_string(i) + ": " + describe(got, i) + " instead of " + describe(expected, i);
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

// Every candidate of a parallel search in file order, each checked against the bytes of the
// file that its segment holds. Where segments do not follow one another, says so in *problem
// (the first one found) and goes on collecting.
std::vector<Candidate> collectSegments(ParallelSearch& search, const std::string& padded, size_t window, bool& sawLast,
                                       std::string& problem) {
    std::vector<Candidate> found;
    uint64_t expectedStart = 0;
    sawLast = false;
    const auto fault = [&](const std::string& what) {
        if (problem.empty())
            problem = what;
    };
    while (const ParallelSearch::Segment* segment = search.next()) {
        if (sawLast)
            fault("a segment after the last");
        if (segment->error != 0)
            fault("error " + std::to_string(segment->error));
        if (segment->start != expectedStart)
            fault("segment at " + std::to_string(segment->start) + ", expected " + std::to_string(expectedStart));
        expectedStart = segment->start + segment->positions;
        sawLast = segment->last;
        if (segment->positions &&
            std::memcmp(segment->bytes.data(), padded.data() + segment->start, segment->positions - 1 + window) != 0)
            fault("bytes of the segment at " + std::to_string(segment->start));
        for (const ParallelSearch::Candidate& c : segment->candidates) {
            if (c.offset >= segment->positions)
                fault("candidate beyond its segment at " + std::to_string(segment->start));
            found.push_back({size_t(segment->start + c.offset), c.k0, c.k1});
        }
    }
    return found;
}

// A search for 16-byte windows with one key in its filter: for what a search covers, not
// what it finds.
struct SmallSearch : skiffmate::NonCopyable {
    KeyFilter filter{1};
    CandidateScan::Setup setup;
    SmallSearch() {
        setup.shift = 4;
        setup.mask = 0xffffffffu;
        setup.filter = &filter;
    }
};

// The parallel searches compared with one plain scan.
struct ParallelSearchCase {
    std::string name;
    bool rolling;
    unsigned workers;
    size_t segment; // positions per segment (0: the smallest, a window or 777)
};

const std::vector<ParallelSearchCase>& parallelSearches() {
    static const std::vector<ParallelSearchCase> searches = {
        {"fastest, 1 worker, segments of the smallest", false, 1, 0},
        {"fastest, 3 workers, segments of 4099", false, 3, 4099},
        {"rolling, 2 workers, segments of 12288", true, 2, 12288},
        {"fastest, 8 workers, segments of 12288", false, 8, 12288},
        {"fastest, 2 workers, one segment for all", false, 2, 1 << 20},
    };
    return searches;
}

// --- HTTP Range answers ---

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

// --- Block matching between versions ---

struct Pair {
    std::string name;
    unsigned blocksize;
    std::function<std::string(const std::string& old)> makeNew;
    uint64_t maxMissing; // bytes that may have to be downloaded
};

// Seeds a BlockMatcher from `oldData`, fills what is missing from `newData`, and checks the
// result; sets missingBytes to the number of bytes that were missing. The caller checks
// QTest::currentTestFailed() afterwards.
void seedAndComplete(const ControlFile& cf, const std::string& oldData, const std::string& newData,
                     const TemporaryDirectory& dir, uint64_t& missingBytes) {
    writeFile(dir.file("old"), oldData);
    const FileDescriptor out(::open(dir.file("out").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    const FileDescriptor old(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
    QVERIFY(out.valid());
    QVERIFY(old.valid());
    missingBytes = 0;
    {
        BlockMatcher matcher(cf, out.get());
        QVERIFY(matcher.seedFromFile(old.get()));
        uint64_t previousEnd = 0;
        for (const ByteRange& r : matcher.missingRanges()) {
            QVERIFY(r.begin < r.end);
            QVERIFY2(r.begin == 0 || r.begin > previousEnd, "neighbouring ranges are merged");
            QCOMPARE(r.begin % cf.blocksize, uint64_t(0));
            previousEnd = r.end;
            missingBytes += r.end - r.begin;
            QCOMPARE(::pwrite(out.get(), newData.data() + r.begin, r.end - r.begin, off_t(r.begin)),
                     ssize_t(r.end - r.begin));
            matcher.markWritten(r.begin, r.end);
        }
        QCOMPARE(matcher.knownBytes(), cf.length);
        QVERIFY(matcher.complete());
        QVERIFY(matcher.missingRanges().empty());
    }
    QCOMPARE(::ftruncate(out.get(), off_t(cf.length)), 0);
    QVERIFY2(readFile(dir.file("out")) == newData, "reassembled file differs");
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

// --- Tables of cases ---

struct Piece {
    size_t begin, end;
};

struct Sha1Case {
    std::string name;
    std::vector<Piece> early;  // written before, out of band (found locally)
    std::vector<Piece> pieces; // written one after the other and reported
    std::vector<Piece> late;   // written after those, out of band
    bool readsBack;            // whether the digest needs the file read back
};

const std::vector<Sha1Case>& sha1Cases() {
    static const std::vector<Sha1Case> cases = {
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
    return cases;
}

// Input that has to be refused, with a piece of the message that says why.
struct Refused {
    std::string name;
    std::string input;
    std::string message;
};

// Pieces of hostile control files.
const std::string sha = "SHA-1: " + std::string(40, '0') + "\n";
const std::string rec(20, '\x01');

std::string header(const std::string& blocksize, const std::string& length, const std::string& extra = "") {
    return "zsync: 0.6.2\nBlocksize: " + blocksize + "\nLength: " + length + "\nURL: x\n" + sha + extra;
}

const std::vector<Refused>& hostileCases() {
    static const std::vector<Refused> cases = {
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
    return cases;
}

struct ContentRangeCase {
    std::string name;
    bool ok;
    uint64_t first, last, complete;
};

const std::vector<ContentRangeCase>& contentRangeCases() {
    static const std::vector<ContentRangeCase> cases = {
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
    return cases;
}

const std::vector<Refused>& multipartFaults() {
    static const std::vector<Refused> cases = {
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
    return cases;
}

struct LocalCopy {
    std::string name;
    std::function<std::string(std::string)> makeLocal;
    InPlaceComparison expected;
};

const std::vector<LocalCopy>& localCopies() {
    static const std::vector<LocalCopy> cases = {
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
    return cases;
}

// Positions a search covers: each window starting in the file or right at its end (over the
// padding), none in an empty file. Taken from an offset, as from a descriptor that was read
// before or where a search in one thread left off (afterData).
const size_t fileEndSegment = 64;

struct FileEnd {
    std::string name;
    size_t size, offset;
    bool afterData;
    size_t positions;
    unsigned workers;
};

const std::vector<FileEnd>& fileEnds() {
    static const std::vector<FileEnd> cases = [] {
        const size_t window = 16, segment = fileEndSegment;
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
        std::vector<FileEnd> all;
        for (const auto& f : files)
            for (unsigned workers : {1u, 4u})
                all.push_back({"file of " + std::to_string(f.size) + " bytes from " + std::to_string(f.offset) +
                                   (f.afterData ? " after data, " : ", ") + std::to_string(workers) + " workers",
                               f.size, f.offset, f.afterData, f.positions, workers});
        return all;
    }();
    return cases;
}

struct HashLengths {
    int seq, rsumBytes, checksumBytes;
};

std::string hashLengthsName(const HashLengths& v) {
    return "hash lengths " + std::to_string(v.seq) + "," + std::to_string(v.rsumBytes) + "," +
           std::to_string(v.checksumBytes);
}

} // namespace

class ZsyncUnitsTest : public QObject {
    Q_OBJECT

private slots:
    // MD4 (RFC 1320, appendix A.5)
    void md4Rfc1320TestSuite_data();
    void md4Rfc1320TestSuite();
    void md4PiecewiseEqualsWhole_data();
    void md4PiecewiseEqualsWhole();
    // The rolling checksum
    void rollingEqualsFreshSum_data();
    void rollingEqualsFreshSum();
    // The search for candidate windows
    void candidateScansFollowThePlainDefinition_data();
    void candidateScansFollowThePlainDefinition();
    void parallelSearchListsWhatOneScanFinds_data();
    void parallelSearchListsWhatOneScanFinds();
    void parallelSearchFileEnds_data();
    void parallelSearchFileEnds();
    void parallelSearchReadError();
    // Writing the new file and its SHA-1
    void backgroundSyncHandsOnTheErrorOfAFailedSync();
    void inOrderSha1TakesTheDigestFromPiecesInOrder_data();
    void inOrderSha1TakesTheDigestFromPiecesInOrder();
    // Control files
    void controlFileReadsWhatZsyncmakeWrites_data();
    void controlFileReadsWhatZsyncmakeWrites();
    void controlFileDefaultsAndOptionalKeys();
    void controlFileReadPieceByPiece_data();
    void controlFileReadPieceByPiece();
    void controlFileRefusedWhileItArrives();
    void controlFileHostileInputGivesClearErrors_data();
    void controlFileHostileInputGivesClearErrors();
    void controlFileRandomDamageNeverCrashes();
    // HTTP Range answers
    void contentRangeValues_data();
    void contentRangeValues();
    void boundaries_data();
    void boundaries();
    void multipartBodies_data();
    void multipartBodies();
    void multipartFaults_data();
    void multipartFaults();
    void multipartCutShort();
    // Comparing a local file with the control file
    void inPlaceComparisonTellsADifferenceAnywhere_data();
    void inPlaceComparisonTellsADifferenceAnywhere();
    void inPlaceComparisonWithoutBlockRecordsOrWhenCancelled();
    // Block matching between versions
    void blockMatcherFixturePairs_data();
    void blockMatcherFixturePairs();
    void blockMatcherHashLengthVariants_data();
    void blockMatcherHashLengthVariants();
    void blockMatcherSecondMatchNeededWithSeqMatchesTwo_data();
    void blockMatcherSecondMatchNeededWithSeqMatchesTwo();
    void blockMatcherResumesFromPartOfTheNewFile();
    void blockMatcherFastAndRollingScansFindTheSameBlocks_data();
    void blockMatcherFastAndRollingScansFindTheSameBlocks();
    void blockMatcherSearchStopsWhenCancelled_data();
    void blockMatcherSearchStopsWhenCancelled();
    void blockMatcherWorkersTakeOverWhereOneThreadLeftOff_data();
    void blockMatcherWorkersTakeOverWhereOneThreadLeftOff();
};

// --- MD4 ---

void ZsyncUnitsTest::md4Rfc1320TestSuite_data() {
    addTextRows(
        "input", "digest",
        {
            {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
            {"a", "bde52cb31de33e46245e05fbdbd6fb24"},
            {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
            {"message digest", "d9130a8164549fe818874806e1c7014b"},
            {"abcdefghijklmnopqrstuvwxyz", "d79e1c308aa5bbcdeea8ed63df412da9"},
            {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "043f8582f241db351ce627e153e7f0e4"},
            {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
             "e33b4ddc9c38f2199c3e7b164fcc0536"},
        });
}

void ZsyncUnitsTest::md4Rfc1320TestSuite() {
    QFETCH(QString, input);
    QFETCH(QString, digest);
    const QByteArray bytes = input.toLatin1();
    const Md4::Digest d = Md4::of(bytes.constData(), size_t(bytes.size()));
    QCOMPARE(QString::fromStdString(hex(d.data(), d.size())), digest);
}

void ZsyncUnitsTest::md4PiecewiseEqualsWhole_data() {
    QTest::addColumn<int>("piece");
    for (int piece : {1, 3, 55, 56, 63, 64, 65, 4096})
        QTest::newRow(("pieces of " + std::to_string(piece)).c_str()) << piece;
}

void ZsyncUnitsTest::md4PiecewiseEqualsWhole() {
    QFETCH(int, piece);
    const std::string data = randomData(10000, 1);
    const Md4::Digest whole = Md4::of(data.data(), data.size());
    Md4 md4;
    for (size_t i = 0; i < data.size(); i += size_t(piece))
        md4.update(data.data() + i, std::min(size_t(piece), data.size() - i));
    QVERIFY(md4.finish() == whole);
}

// --- The rolling checksum ---

void ZsyncUnitsTest::rollingEqualsFreshSum_data() {
    QTest::addColumn<int>("shift");
    QTest::newRow("window 16") << 4;
    QTest::newRow("window 2048") << 11;
}

void ZsyncUnitsTest::rollingEqualsFreshSum() {
    QFETCH(int, shift);
    const std::string s = randomData(9000, 2);
    const auto* data = reinterpret_cast<const uint8_t*>(s.data());
    const size_t n = size_t(1) << shift;
    RollingChecksum r(shift);
    r.reset(data);
    QCOMPARE(r.value(), RollingChecksum::of(data, shift));
    for (size_t i = 1; i + n <= s.size(); ++i) {
        r.roll(data[i - 1], data[i - 1 + n]);
        if (r.value() != RollingChecksum::of(data + i, shift))
            QFAIL(("differs at offset " + std::to_string(i)).c_str());
    }
}

// --- The search for candidate windows ---

void ZsyncUnitsTest::candidateScansFollowThePlainDefinition_data() {
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("pairs");
    QTest::addColumn<int>("rsumBytes");
    const Shape shapes[] = {
        {0, false}, {0, true},  {1, true},  {4, false},  {4, true}, {10, false},
        {10, true}, {12, true}, {13, true}, {14, false}, {14, true}}; // the last: too wide for tiles
    for (const Shape& shape : shapes)
        for (int rsumBytes = 1; rsumBytes <= 4; ++rsumBytes)
            QTest::newRow(shapeName(shape, rsumBytes).c_str()) << shape.shift << shape.pairs << rsumBytes;
}

void ZsyncUnitsTest::candidateScansFollowThePlainDefinition() {
    QFETCH(int, shift);
    QFETCH(bool, pairs);
    QFETCH(int, rsumBytes);
    // Three tiles of the vector scan and more; a run of zeros inside and a window of zeros
    // at the end, as the block matcher pads the old file.
    const std::string body = randomData(50000, 31) + std::string(9000, '\0') + randomData(48000, 32);
    const size_t bs = size_t(1) << shift;
    const size_t window = pairs ? 2 * bs : bs;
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
    CandidateScan::Setup setup;
    setup.shift = shift;
    setup.mask = maskOf(rsumBytes);
    setup.pairs = pairs;
    setup.lastKey = UINT64_MAX;
    KeyFilter filter(planted.size());
    setup.filter = &filter;
    {
        ReferenceScan keys(data, setup); // only for the planted keys
        for (size_t p : planted)
            filter.add(keys.keyAt(p), pairs ? keys.keyAt(p + bs) : 0);
        if (pairs)
            setup.lastKey = keys.keyAt(61234);
    }
    ReferenceScan reference(data, setup);
    for (size_t p : planted)
        QVERIFY2(reference.passes(p), ("planted window at " + std::to_string(p)).c_str());
    CandidateScan fast(setup, CandidateScan::Method::Fastest);
    CandidateScan rolling(setup, CandidateScan::Method::Rolling);
    if (__builtin_cpu_supports("avx2")) {
        QCOMPARE(fast.vectorised(), window <= 16384);
    }
    QVERIFY(!rolling.vectorised());
    // Both scans, in pieces and in one, are compared before any failure is reported.
    std::string problems;
    for (size_t piece : {size_t(4999), data.size()}) {
        const std::vector<Candidate> expected = driveScan(reference, data, window, piece);
        const std::pair<const char*, CandidateScan*> scans[] = {{"fast", &fast}, {"rolling", &rolling}};
        for (const auto& scan : scans) {
            const std::string difference = firstDifference(driveScan(*scan.second, data, window, piece), expected);
            if (difference != "none")
                problems +=
                    std::string(scan.first) + " scan, pieces of " + std::to_string(piece) + ": " + difference + "; ";
        }
    }
    QVERIFY2(problems.empty(), problems.c_str());
}

void ZsyncUnitsTest::parallelSearchListsWhatOneScanFinds_data() {
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("pairs");
    QTest::addColumn<int>("rsumBytes");
    QTest::addColumn<int>("search"); // in parallelSearches()
    const Shape shapes[] = {{0, false}, {2, true}, {10, false}, {10, true}, {12, true}};
    for (const Shape& shape : shapes)
        for (int rsumBytes = 1; rsumBytes <= 4; ++rsumBytes)
            for (size_t i = 0; i < parallelSearches().size(); ++i)
                QTest::newRow((shapeName(shape, rsumBytes) + ", " + parallelSearches()[i].name).c_str())
                    << shape.shift << shape.pairs << rsumBytes << int(i);
}

void ZsyncUnitsTest::parallelSearchListsWhatOneScanFinds() {
    QFETCH(int, shift);
    QFETCH(bool, pairs);
    QFETCH(int, rsumBytes);
    QFETCH(int, search);
    const bool rolling = parallelSearches()[size_t(search)].rolling;
    const unsigned workers = parallelSearches()[size_t(search)].workers;
    const size_t segment = parallelSearches()[size_t(search)].segment;
    TemporaryDirectory dir;
    const std::string body = randomData(60000, 41) + std::string(7000, '\0') + randomData(23001, 42);
    writeFile(dir.file("old"), body);
    // The caller's check sees each candidate's window: this one keeps those starting with an
    // even byte, so a window taken from the wrong place shows.
    const auto evenFirstByte = [](const uint8_t* window, uint32_t, uint32_t) { return window[0] % 2 == 0; };
    const size_t bs = size_t(1) << shift;
    const size_t window = pairs ? 2 * bs : bs;
    const std::string padded = body + std::string(window, '\0');
    const size_t last = body.size(); // the last window lies wholly in the padding
    CandidateScan::Setup setup;
    setup.shift = shift;
    setup.mask = maskOf(rsumBytes);
    setup.pairs = pairs;
    setup.lastKey = UINT64_MAX;
    // Windows planted at the seams of every segment size of the table, at each alignment
    // around them, and at the end over the padding.
    std::vector<size_t> planted;
    const size_t smallest = std::max(window, size_t(777)); // segments of at least a window
    for (size_t seamEvery : {smallest, size_t(4099), size_t(12288)}) {
        for (size_t seam = seamEvery; seam < last; seam += seamEvery) {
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
            filter.add(keys.keyAt(p), pairs ? keys.keyAt(p + bs) : 0);
        if (pairs)
            setup.lastKey = keys.keyAt(33333);
    }
    ReferenceScan reference(padded, setup);
    std::vector<Candidate> every, everyEven;
    for (size_t p = 0; p <= last; ++p) {
        if (!reference.passes(p))
            continue;
        every.push_back({p, reference.keyAt(p), pairs ? reference.keyAt(p + bs) : 0});
        if (uint8_t(padded[p]) % 2 == 0)
            everyEven.push_back(every.back());
    }
    for (size_t p : planted)
        QVERIFY2(reference.passes(p), ("planted window at " + std::to_string(p)).c_str());
    const auto method = rolling ? CandidateScan::Method::Rolling : CandidateScan::Method::Fastest;
    const size_t positions = segment ? segment : smallest;
    const FileDescriptor fd(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
    QVERIFY(fd.valid());
    // Both searches run before any failure is reported.
    std::string allProblem, checkedProblem;
    bool allSawLast = false, checkedSawLast = false;
    ParallelSearch all(fd.get(), 0, false, setup, method, nullptr, workers, positions);
    const std::string allDifference =
        firstDifference(collectSegments(all, padded, window, allSawLast, allProblem), every);
    ParallelSearch checked(fd.get(), 0, false, setup, method, evenFirstByte, workers, positions);
    const std::string checkedDifference =
        firstDifference(collectSegments(checked, padded, window, checkedSawLast, checkedProblem), everyEven);
    const std::string report = "without a check: " + allDifference + (allSawLast ? "" : ", no last segment") +
                               (allProblem.empty() ? "" : ", " + allProblem) +
                               "; with the check: " + checkedDifference +
                               (checkedProblem.empty() ? "" : ", " + checkedProblem);
    QVERIFY2(allDifference == "none" && allSawLast && allProblem.empty() && checkedDifference == "none" &&
                 checkedProblem.empty(),
             report.c_str());
}

void ZsyncUnitsTest::parallelSearchFileEnds_data() {
    addRows(fileEnds());
}

void ZsyncUnitsTest::parallelSearchFileEnds() {
    QFETCH(int, index);
    const FileEnd& f = fileEnds()[size_t(index)];
    TemporaryDirectory dir;
    const SmallSearch small;
    writeFile(dir.file("f"), randomData(f.size, 43));
    const FileDescriptor fd(::open(dir.file("f").c_str(), O_RDONLY | O_CLOEXEC));
    QVERIFY(fd.valid());
    ParallelSearch search(fd.get(), off_t(f.offset), f.afterData, small.setup, CandidateScan::Method::Fastest, nullptr,
                          f.workers, fileEndSegment);
    uint64_t covered = 0;
    bool last = false;
    while (const ParallelSearch::Segment* s = search.next()) {
        QVERIFY(!last);
        QCOMPARE(uint64_t(s->start), covered);
        QVERIFY(s->positions <= fileEndSegment);
        covered += s->positions;
        last = s->last;
    }
    QVERIFY(last);
    QCOMPARE(covered, uint64_t(f.positions));
}

void ZsyncUnitsTest::parallelSearchReadError() {
    // A descriptor that cannot be read: the first segment carries the error and is the last.
    TemporaryDirectory dir;
    const SmallSearch small;
    const FileDescriptor directory(::open(dir.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    QVERIFY(directory.valid());
    ParallelSearch search(directory.get(), 0, false, small.setup, CandidateScan::Method::Fastest, nullptr, 3, 64);
    const ParallelSearch::Segment* s = search.next();
    QVERIFY(s != nullptr);
    QCOMPARE(s->error, EISDIR);
    QVERIFY(s->last);
    QVERIFY(search.next() == nullptr);
}

// --- Writing the new file and its SHA-1 ---

void ZsyncUnitsTest::backgroundSyncHandsOnTheErrorOfAFailedSync() {
    // The caller's own fsync would not hear of it again: the kernel reports a write error
    // once per open file.
    int pipeEnds[2];
    QCOMPARE(::pipe2(pipeEnds, O_CLOEXEC), 0);
    const FileDescriptor readEnd(pipeEnds[0]), writeEnd(pipeEnds[1]);
    appimage::update::BackgroundSync onPipe(writeEnd.get());
    QCOMPARE(onPipe.stop(), EINVAL);
    QCOMPARE(onPipe.stop(), EINVAL); // stopping twice

    TemporaryDirectory dir;
    const FileDescriptor file(::open(dir.file("f").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600));
    QVERIFY(file.valid());
    const std::string data = randomData(3 << 20, 23);
    {
        appimage::update::BackgroundSync onFile(file.get());
        for (size_t at = 0; at < data.size(); at += 1 << 16)
            QCOMPARE(::pwrite(file.get(), data.data() + at, 1 << 16, off_t(at)), ssize_t(1 << 16));
        QCOMPARE(onFile.stop(), 0);
    }
    QVERIFY(readFile(dir.file("f")) == data);
}

void ZsyncUnitsTest::inOrderSha1TakesTheDigestFromPiecesInOrder_data() {
    addRows(sha1Cases());
}

void ZsyncUnitsTest::inOrderSha1TakesTheDigestFromPiecesInOrder() {
    QFETCH(int, index);
    const Sha1Case& c = sha1Cases()[size_t(index)];
    const std::string data = randomData(300000, 41);
    appimage::update::Sha1 whole;
    whole.add(data.data(), data.size());
    const std::string expected = whole.hexDigest();
    TemporaryDirectory dir;
    const std::string path = dir.file("out");
    // Written through a descriptor that cannot be read where nothing should be read back.
    const FileDescriptor fd(
        ::open(path.c_str(), (c.readsBack ? O_RDWR : O_WRONLY) | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    QVERIFY(fd.valid());
    std::vector<bool> written(data.size(), false);
    for (const Piece& p : c.early) {
        QCOMPARE(::pwrite(fd.get(), data.data() + p.begin, p.end - p.begin, off_t(p.begin)), ssize_t(p.end - p.begin));
        std::fill(written.begin() + long(p.begin), written.begin() + long(p.end), true);
    }
    appimage::update::InOrderSha1 sha1;
    const auto gapWritten = [&](uint64_t begin, uint64_t end) {
        return std::all_of(written.begin() + long(begin), written.begin() + long(end), [](bool w) { return w; });
    };
    for (const Piece& p : c.pieces) {
        QCOMPARE(::pwrite(fd.get(), data.data() + p.begin, p.end - p.begin, off_t(p.begin)), ssize_t(p.end - p.begin));
        sha1.written(fd.get(), p.begin, data.data() + p.begin, p.end - p.begin, gapWritten);
        std::fill(written.begin() + long(p.begin), written.begin() + long(p.end), true);
    }
    for (const Piece& p : c.late)
        QCOMPARE(::pwrite(fd.get(), data.data() + p.begin, p.end - p.begin, off_t(p.begin)), ssize_t(p.end - p.begin));
    QCOMPARE(sha1.finish(fd.get(), data.size()), expected);
}

// --- Control files written by zsyncmake ---

void ZsyncUnitsTest::controlFileReadsWhatZsyncmakeWrites_data() {
    QTest::addColumn<qulonglong>("size");
    QTest::addColumn<unsigned>("blocksize"); // 0: zsyncmake's choice
    const struct {
        size_t size;
        unsigned blocksize;
    } cases[] = {
        {0, 0}, {1, 0}, {2048, 0}, {2049, 0}, {100000, 0}, {8192 * 5, 4096}, {8192 * 5 + 77, 4096}, {300000, 2048},
    };
    for (const auto& c : cases)
        QTest::newRow(("size " + std::to_string(c.size) + " blocksize " + std::to_string(c.blocksize)).c_str())
            << qulonglong(c.size) << c.blocksize;
}

void ZsyncUnitsTest::controlFileReadsWhatZsyncmakeWrites() {
    QFETCH(qulonglong, size);
    QFETCH(unsigned, blocksize);
    TemporaryDirectory dir;
    const std::string path = dir.file("data-" + std::to_string(size));
    const std::string data = randomData(size, uint32_t(size));
    writeFile(path, data);
    const std::string text = zsyncmake(path, blocksize);

    const ControlFile cf = parseControlFile(text);
    QCOMPARE(cf.zsyncVersion, std::string("0.6.2"));
    QCOMPARE(cf.filename, path.substr(path.rfind('/') + 1));
    QCOMPARE(cf.url, cf.filename);
    QVERIFY(!cf.mtime.empty());
    QCOMPARE(uint64_t(cf.length), uint64_t(size));
    QCOMPARE(unsigned(cf.blocksize), blocksize ? blocksize : 2048u);
    QCOMPARE(cf.sha1, appimage::update::sha1OfFile(path));
    QCOMPARE(cf.seqMatches, cf.blockCount() > 1 ? 2 : 1);
    QCOMPARE(uint64_t(cf.blocks.size()), uint64_t(cf.blockCount()));
    // Our own checksums of each (zero-padded) block agree with the records.
    QVERIFY(recordsOf(makeControlFile(data, cf.blocksize, cf.seqMatches, cf.rsumBytes, cf.checksumBytes)) ==
            recordsOf(text));

    const ControlFile header = parseControlFile(text.substr(0, text.find("\n\n") + 2), true);
    QCOMPARE(header.sha1, cf.sha1);
    QVERIFY(header.blocks.empty());
}

void ZsyncUnitsTest::controlFileDefaultsAndOptionalKeys() {
    const std::string base = "zsync: 0.6.2\nBlocksize: 1024\nLength: 10\nURL: x\nSHA-1: " + std::string(40, 'A') + "\n";
    const std::string record(20, 'r');

    ControlFile cf = parseControlFile(base + "\n" + record);
    QCOMPARE(cf.seqMatches, 1);
    QCOMPARE(cf.rsumBytes, 4);
    QCOMPARE(cf.checksumBytes, 16);
    QCOMPARE(cf.sha1, std::string(40, 'a'));
    QCOMPARE(uint64_t(cf.blocks.size()), uint64_t(1));
    QCOMPARE(uint32_t(cf.blocks.rsum(0)), 0x72727272u);
    QCOMPARE(cf.blocks.checksumBytes(), 16);
    QCOMPARE(std::string(reinterpret_cast<const char*>(cf.blocks.checksum(0)), 16), std::string(16, 'r'));
    // Copies share the table: a downloader's copy of the control file costs no second one.
    const ControlFile copy = cf;
    QVERIFY(copy.blocks.checksum(0) == cf.blocks.checksum(0));

    cf = parseControlFile(base + "X-Extra: 1\nSafe: X-Extra Other\nURL: mirror\n\n" + record);
    QCOMPARE(cf.url, std::string("x"));

    cf = parseControlFile(base + "Z-URL: x.gz\nZ-Map2: 2\n12345678Recompress: gzip\n\n" + record);
    QCOMPARE(cf.zUrl, std::string("x.gz"));
    QCOMPARE(uint64_t(cf.blocks.size()), uint64_t(1));

    cf = parseControlFile("zsync: 0.6.2\r\nBlocksize: 1024\r\nLength: 0\r\nURL: x\r\nSHA-1: " + std::string(40, '0') +
                          "\r\n\r\n");
    QCOMPARE(uint64_t(cf.length), uint64_t(0));
    QVERIFY(cf.blocks.empty());
}

// Pieces of any size, split records and a split header line included, give what the whole
// file gives.
void ZsyncUnitsTest::controlFileReadPieceByPiece_data() {
    QTest::addColumn<qulonglong>("piece"); // 0: the whole file at once
    for (qulonglong piece : {1, 3, 1000, 0})
        QTest::newRow(piece ? ("pieces of " + std::to_string(piece)).c_str() : "all at once") << piece;
}

void ZsyncUnitsTest::controlFileReadPieceByPiece() {
    QFETCH(qulonglong, piece);
    TemporaryDirectory dir;
    const std::string path = dir.file("data");
    writeFile(path, randomData(300000, 7));
    const std::string text = zsyncmake(path, 2048);
    const ControlFile whole = parseControlFile(text);
    const size_t step = piece ? size_t(piece) : text.size();
    ControlFileReader reader;
    for (size_t at = 0; at < text.size(); at += step)
        reader.feed(text.data() + at, std::min(step, text.size() - at));
    const ControlFile cf = reader.finish();
    QCOMPARE(cf.sha1, whole.sha1);
    QCOMPARE(uint64_t(cf.blocks.size()), uint64_t(whole.blocks.size()));
    QCOMPARE(cf.blocks.checksumBytes(), whole.blocks.checksumBytes());
    for (size_t i = 0; i < cf.blocks.size(); ++i) {
        if (cf.blocks.rsum(i) != whole.blocks.rsum(i) ||
            std::memcmp(cf.blocks.checksum(i), whole.blocks.checksum(i), size_t(cf.checksumBytes)) != 0)
            QFAIL(("block " + std::to_string(i) + " differs").c_str());
    }
}

// A file that cannot be valid is refused while it arrives, not after its end.
void ZsyncUnitsTest::controlFileRefusedWhileItArrives() {
    TemporaryDirectory dir;
    writeFile(dir.file("data"), randomData(300000, 7));
    const std::string text = zsyncmake(dir.file("data"), 2048);

    // More records than "Length" needs: refused at the first record too many.
    ControlFileReader reader;
    reader.feed(text.data(), text.size());
    QVERIFY_EXCEPTION_THROWN(reader.feed(text.data() + text.size() - 20, 20), ControlFileError);

    // Too many blocks: refused as soon as the header is in.
    const std::string header =
        "zsync: 0.6.2\nBlocksize: 2048\nLength: 1000000000000\nURL: x\nSHA-1: " + std::string(40, '0') + "\n\n";
    ControlFileReader huge;
    QVERIFY_EXCEPTION_THROWN(huge.feed(header.data(), header.size()), ControlFileError);
}

void ZsyncUnitsTest::controlFileHostileInputGivesClearErrors_data() {
    addRows(hostileCases());
}

void ZsyncUnitsTest::controlFileHostileInputGivesClearErrors() {
    QFETCH(int, index);
    const Refused& c = hostileCases()[size_t(index)];
    std::string error;
    try {
        parseControlFile(c.input);
        QFAIL("accepted");
    } catch (const ControlFileError& e) {
        error = e.what();
    }
    QVERIFY2(error.find(c.message) != std::string::npos, error.c_str());
    QVERIFY2(error.rfind("The zsync control file is invalid: ", 0) == 0, error.c_str());
}

void ZsyncUnitsTest::controlFileRandomDamageNeverCrashes() {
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

void ZsyncUnitsTest::contentRangeValues_data() {
    addRows(contentRangeCases());
}

void ZsyncUnitsTest::contentRangeValues() {
    QFETCH(int, index);
    const ContentRangeCase& c = contentRangeCases()[size_t(index)];
    uint64_t first = 0, last = 0, complete = 0;
    QCOMPARE(parseContentRange(c.name, first, last, complete), c.ok);
    if (c.ok) {
        QCOMPARE(first, c.first);
        QCOMPARE(last, c.last);
        QCOMPARE(complete, c.complete);
    }
}

void ZsyncUnitsTest::boundaries_data() {
    addTextRows("contentType", "boundary",
                {
                    {"multipart/byteranges; boundary=3d6b6a416f9b5", "3d6b6a416f9b5"},
                    {"Multipart/ByteRanges;boundary=\"a b:c\"", "a b:c"},
                    {"multipart/byteranges; charset=x; boundary=q", "q"},
                    {"multipart/byteranges", ""},
                    {"application/octet-stream", ""},
                    {"multipart/mixed; boundary=q", ""},
                });
}

void ZsyncUnitsTest::boundaries() {
    QFETCH(QString, contentType);
    QFETCH(QString, boundary);
    QCOMPARE(QString::fromStdString(byteRangesBoundary(contentType.toStdString())), boundary);
}

void ZsyncUnitsTest::multipartBodies_data() {
    QTest::addColumn<int>("piece");
    for (int piece : {1, 2, 5, 13, 1000})
        QTest::newRow(("pieces of " + std::to_string(piece)).c_str()) << piece;
}

void ZsyncUnitsTest::multipartBodies() {
    QFETCH(int, piece);
    const std::string wellFormed =
        "preamble text\r\n--XYZ\r\nContent-Type: application/octet-stream\r\n"
        "Content-Range: bytes 0-3/100\r\n\r\nabcd\r\n--XYZ\r\ncontent-range: bytes 10-14/100\r\n\r\n"
        "--XYZ\r\n--XYZ--\r\nepilogue";
    Collected got;
    std::string error;
    bool finished = false;
    QVERIFY2(feedInPieces(wellFormed, size_t(piece), got, error, finished), error.c_str());
    QVERIFY(finished);
    // A part's data may itself look like a delimiter; the length decides.
    QCOMPARE(got.file.substr(0, 16), std::string("abcd......--XYZ."));
    for (const auto& part : got.parts)
        QVERIFY(part.first == 0 || part.first == 10);
}

void ZsyncUnitsTest::multipartFaults_data() {
    addRows(::multipartFaults());
}

void ZsyncUnitsTest::multipartFaults() {
    QFETCH(int, index);
    const Refused& c = ::multipartFaults()[size_t(index)];
    Collected got;
    std::string error;
    bool finished = false;
    QVERIFY(!feedInPieces(c.input, 7, got, error, finished));
    QVERIFY2(error.find(c.message) != std::string::npos, error.c_str());
}

void ZsyncUnitsTest::multipartCutShort() {
    // Cut short: no error, but not finished either.
    Collected got;
    std::string error;
    bool finished = true;
    QVERIFY(feedInPieces("--XYZ\r\nContent-Range: bytes 0-9/100\r\n\r\nabc", 4, got, error, finished));
    QVERIFY(!finished);
}

// --- Comparing a local file with the control file ---

void ZsyncUnitsTest::inPlaceComparisonTellsADifferenceAnywhere_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("seq");
    QTest::addColumn<int>("rsumBytes");
    QTest::addColumn<int>("checksumBytes");
    const HashLengths variants[] = {{1, 4, 16}, {2, 2, 3}, {2, 3, 5}, {1, 1, 3}};
    for (const HashLengths& v : variants)
        for (size_t i = 0; i < localCopies().size(); ++i)
            QTest::newRow((localCopies()[i].name + ", " + hashLengthsName(v)).c_str())
                << int(i) << v.seq << v.rsumBytes << v.checksumBytes;
}

void ZsyncUnitsTest::inPlaceComparisonTellsADifferenceAnywhere() {
    QFETCH(int, index);
    QFETCH(int, seq);
    QFETCH(int, rsumBytes);
    QFETCH(int, checksumBytes);
    const LocalCopy& c = localCopies()[size_t(index)];
    // Several reads long (the first covers 64 KiB), and not a multiple of the block size, so
    // that the last block is compared padded with zeros.
    const std::string newData = randomData(700001, 20);
    const ControlFile cf = parseControlFile(makeControlFile(newData, 4096, seq, rsumBytes, checksumBytes));
    TemporaryDirectory dir;
    writeFile(dir.file("local"), c.makeLocal(newData));
    const FileDescriptor fd(::open(dir.file("local").c_str(), O_RDONLY | O_CLOEXEC));
    QVERIFY(fd.valid());
    QCOMPARE(compareInPlace(cf, fd.get()), c.expected);
}

void ZsyncUnitsTest::inPlaceComparisonWithoutBlockRecordsOrWhenCancelled() {
    const std::string newData = randomData(20000, 21);
    TemporaryDirectory dir;
    writeFile(dir.file("local"), randomData(20000, 22));
    const FileDescriptor fd(::open(dir.file("local").c_str(), O_RDONLY | O_CLOEXEC));
    QVERIFY(fd.valid());
    const std::string control = makeControlFile(newData, 2048, 1, 4, 16);
    QCOMPARE(compareInPlace(parseControlFile(control, true), fd.get()), InPlaceComparison::NoDifference);
    const std::atomic<bool> cancel{true};
    QCOMPARE(compareInPlace(parseControlFile(control), fd.get(), &cancel), InPlaceComparison::ReadFailed);
    QCOMPARE(compareInPlace(parseControlFile(control), fd.get()), InPlaceComparison::Differs);
}

// --- Block matching between versions ---

void ZsyncUnitsTest::blockMatcherFixturePairs_data() {
    QTest::addColumn<int>("index");
    const std::vector<Pair> pairs = fixturePairs();
    for (size_t i = 0; i < pairs.size(); ++i)
        QTest::newRow((pairs[i].name + ", blocksize " + std::to_string(pairs[i].blocksize)).c_str()) << int(i);
}

void ZsyncUnitsTest::blockMatcherFixturePairs() {
    QFETCH(int, index);
    const Pair pair = fixturePairs()[size_t(index)];
    // Not a multiple of either block size, and with a run of zero blocks inside.
    const std::string oldData = randomData(150000, 5) + std::string(20000, '\0') + randomData(31234, 6);
    TemporaryDirectory dir;
    const std::string newData = pair.makeNew(oldData);
    writeFile(dir.file("new"), newData);
    const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), pair.blocksize));
    QCOMPARE(unsigned(cf.blocksize), pair.blocksize);
    uint64_t missing = 0;
    seedAndComplete(cf, oldData, newData, dir, missing);
    if (QTest::currentTestFailed())
        return;
    if (pair.maxMissing != UINT64_MAX)
        QVERIFY2(missing <= pair.maxMissing, std::to_string(missing).c_str());
    else
        QCOMPARE(missing, uint64_t(newData.size())); // nothing of a different file is reused
}

void ZsyncUnitsTest::blockMatcherHashLengthVariants_data() {
    QTest::addColumn<int>("seq");
    QTest::addColumn<int>("rsumBytes");
    QTest::addColumn<int>("checksumBytes");
    const HashLengths variants[] = {{1, 4, 16}, {1, 2, 8}, {2, 4, 16}, {2, 3, 6}, {2, 2, 3}, {1, 1, 3}};
    for (const HashLengths& v : variants)
        QTest::newRow(hashLengthsName(v).c_str()) << v.seq << v.rsumBytes << v.checksumBytes;
}

void ZsyncUnitsTest::blockMatcherHashLengthVariants() {
    QFETCH(int, seq);
    QFETCH(int, rsumBytes);
    QFETCH(int, checksumBytes);
    const std::string oldData = randomData(100000, 12);
    std::string newData = oldData;
    newData.insert(5000, "inserted");
    newData.replace(60000, 3, "abc");
    TemporaryDirectory dir;
    const ControlFile cf = parseControlFile(makeControlFile(newData, 1024, seq, rsumBytes, checksumBytes));
    uint64_t missing = 0;
    seedAndComplete(cf, oldData, newData, dir, missing);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(missing <= 4u * 1024, std::to_string(missing).c_str());
}

void ZsyncUnitsTest::blockMatcherSecondMatchNeededWithSeqMatchesTwo_data() {
    QTest::addColumn<int>("seq");
    QTest::addColumn<qulonglong>("missing");
    QTest::newRow("seq_matches 1") << 1 << qulonglong(1024);
    QTest::newRow("seq_matches 2") << 2 << qulonglong(2048);
}

void ZsyncUnitsTest::blockMatcherSecondMatchNeededWithSeqMatchesTwo() {
    // The new file's first block is unchanged but its second is new: with seq_matches 2 the
    // first block has no confirmed successor and has to be downloaded; with 1 it is reused.
    QFETCH(int, seq);
    QFETCH(qulonglong, missing);
    const std::string oldData = randomData(8 * 1024, 13);
    std::string newData = oldData;
    newData.replace(1024 + 5, 1, "#");
    TemporaryDirectory dir;
    const ControlFile cf = parseControlFile(makeControlFile(newData, 1024, seq, 4, 16));
    uint64_t missingBytes = 0;
    seedAndComplete(cf, oldData, newData, dir, missingBytes);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(missingBytes, uint64_t(missing));
}

void ZsyncUnitsTest::blockMatcherResumesFromPartOfTheNewFile() {
    TemporaryDirectory dir;
    const std::string newData = randomData(40000, 14);
    writeFile(dir.file("new"), newData);
    const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), 2048));
    // An interrupted download: the first 25000 bytes are there, one block of them damaged.
    std::string partial = newData.substr(0, 25000);
    partial[4096 + 3] ^= 1;
    writeFile(dir.file("out"), partial);
    const FileDescriptor out(::open(dir.file("out").c_str(), O_RDWR | O_CLOEXEC));
    QVERIFY(out.valid());
    BlockMatcher matcher(cf, out.get());
    QVERIFY(matcher.seedFromOutputInPlace());
    QCOMPARE(uint64_t(matcher.knownBytes()), uint64_t(11 * 2048));
    const std::vector<ByteRange> expected = {{4096, 6144}, {12 * 2048, 40000}};
    QVERIFY(matcher.missingRanges() == expected);
}

void ZsyncUnitsTest::blockMatcherFastAndRollingScansFindTheSameBlocks_data() {
    QTest::addColumn<qulonglong>("blocksize");
    QTest::addColumn<int>("seq");
    QTest::addColumn<int>("rsumBytes");
    const struct { int seq, rsumBytes; } variants[] = {{1, 4}, {1, 2}, {1, 1}, {2, 4}, {2, 3}, {2, 2}};
    for (qulonglong bs : {1024, 4096})
        for (const auto& v : variants)
            QTest::newRow(("block size " + std::to_string(bs) + ", hash lengths " + std::to_string(v.seq) + "," +
                           std::to_string(v.rsumBytes))
                              .c_str())
                << bs << v.seq << v.rsumBytes;
}

void ZsyncUnitsTest::blockMatcherFastAndRollingScansFindTheSameBlocks() {
    QFETCH(qulonglong, blocksize);
    QFETCH(int, seq);
    QFETCH(int, rsumBytes);
    const size_t bs = size_t(blocksize);
    // Several reads of the old file long, so that blocks straddle the reads; it
    // ends in zeros and a short tail that the new file's padded last block repeats.
    const size_t mib = size_t(1) << 20;
    const std::string oldData = randomData(2 * mib + 777, 21) + std::string(20000, '\0') + randomData(3001, 22);
    TemporaryDirectory dir;
    writeFile(dir.file("old"), oldData);
    // Two blocks of the target from each place (none overlapping), between new blocks.
    std::string newData = randomData(3 * bs, 23);
    for (size_t at : {mib - bs / 2 - 1, mib + 3 * bs + 1, 2 * mib - 3 - 4 * bs, size_t(12345), 2 * mib + 800})
        newData += oldData.substr(at, 2 * bs) + randomData(bs, uint32_t(at));
    newData += oldData.substr(oldData.size() - 1500);
    const ControlFile cf = parseControlFile(makeControlFile(newData, unsigned(bs), seq, rsumBytes, 16));
    std::vector<std::string> outputs;
    std::vector<std::vector<ByteRange>> missing;
    std::vector<uint64_t> known;
    // Searched in this thread, and by workers with segments whose seams fall on, just
    // before and inside the copied windows, at every few alignments.
    const auto fast = CandidateScan::Method::Fastest, rolling = CandidateScan::Method::Rolling;
    // Workers from the start, and taking over from the caller's thread partway through.
    const SearchOptions searches[] = {{fast, 0, 0, 0},       {rolling, 0, 0, 0},          {fast, 1, 12345, 0},
                                      {fast, 8, 12344, 0},   {rolling, 3, 12345 - bs, 0}, {fast, 4, 12345, 300000},
                                      {fast, -1, 0, 1 << 20}};
    for (const SearchOptions& search : searches) {
        const std::string path = dir.file("out" + std::to_string(outputs.size()));
        const FileDescriptor out(::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
        const FileDescriptor old(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
        QVERIFY(out.valid());
        QVERIFY(old.valid());
        {
            BlockMatcher matcher(cf, out.get(), search);
            QVERIFY(matcher.seedFromFile(old.get()));
            missing.push_back(matcher.missingRanges());
            known.push_back(matcher.knownBytes());
        }
        outputs.push_back(readFile(path));
    }
    // Every search is compared with the first before a failure is reported.
    std::string problems;
    if (known[0] != 10 * bs + 1500)
        problems += "the copied blocks are not found: " + std::to_string(known[0]) + " bytes known; ";
    for (size_t i = 1; i < outputs.size(); ++i) {
        if (known[0] != known[i])
            problems += "search " + std::to_string(i) + " knows " + std::to_string(known[i]) + " bytes; ";
        if (!(missing[0] == missing[i]))
            problems += "search " + std::to_string(i) + " misses other ranges; ";
        if (outputs[0] != outputs[i])
            problems += "search " + std::to_string(i) + " writes another output; ";
    }
    QVERIFY2(problems.empty(), problems.c_str());
}

void ZsyncUnitsTest::blockMatcherSearchStopsWhenCancelled_data() {
    QTest::addColumn<int>("workers");
    for (int workers : {0, 1, 4})
        QTest::newRow((std::to_string(workers) + " workers").c_str()) << workers;
}

void ZsyncUnitsTest::blockMatcherSearchStopsWhenCancelled() {
    // Cancelled when the search reports its first progress: nothing is searched after that,
    // and the workers are stopped before seedFromFile returns.
    QFETCH(int, workers);
    TemporaryDirectory dir;
    const std::string oldData = randomData(3 << 20, 51);
    writeFile(dir.file("old"), oldData);
    writeFile(dir.file("new"), oldData.substr(1 << 20));
    const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), 4096));
    const FileDescriptor out(::open(dir.file("out").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    const FileDescriptor old(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
    QVERIFY(out.valid() && old.valid());
    BlockMatcher matcher(cf, out.get(), {CandidateScan::Method::Fastest, workers, 64 * 1024, 0});
    std::atomic<bool> cancel{false};
    int reports = 0;
    QVERIFY(!matcher.seedFromFile(old.get(), &cancel, [&](uint64_t) {
        ++reports;
        cancel = true;
    }));
    QCOMPARE(errno, ECANCELED);
    QCOMPARE(reports, 1);
    QCOMPARE(uint64_t(matcher.knownBytes()), uint64_t(0)); // the copied part starts after the first piece
}

void ZsyncUnitsTest::blockMatcherWorkersTakeOverWhereOneThreadLeftOff_data() {
    // The caller's thread first reads on at this position of a file with nothing to match
    // (its buffer of 256 KiB, plus two); with handOverAfter 1 the workers take over there. A
    // match that ends there leaves the next block to the expected-block check, and one that
    // starts there is the first position the workers must look at.
    const qulonglong bs = 1024, handOver = (256 << 10) + 2;
    QTest::addColumn<qulonglong>("from");
    QTest::addColumn<qulonglong>("length");
    QTest::addColumn<int>("workers");
    for (int workers : {0, 2}) {
        const std::string suffix = ", " + std::to_string(workers) + " workers";
        QTest::newRow(("a match ends there" + suffix).c_str()) << handOver - 2 * bs << 3 * bs << workers;
        QTest::newRow(("a match starts there" + suffix).c_str()) << handOver << 2 * bs << workers;
    }
}

void ZsyncUnitsTest::blockMatcherWorkersTakeOverWhereOneThreadLeftOff() {
    QFETCH(qulonglong, from);
    QFETCH(qulonglong, length);
    QFETCH(int, workers);
    const size_t bs = 1024;
    TemporaryDirectory dir;
    const std::string oldData = randomData(1 << 20, 61);
    writeFile(dir.file("old"), oldData);
    writeFile(dir.file("new"), randomData(3 * bs, 62) + oldData.substr(from, length) + randomData(bs, 63));
    const ControlFile cf = parseControlFile(zsyncmake(dir.file("new"), unsigned(bs)));
    QCOMPARE(cf.seqMatches, 2);
    const FileDescriptor out(::open(dir.file("out").c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    const FileDescriptor old(::open(dir.file("old").c_str(), O_RDONLY | O_CLOEXEC));
    QVERIFY(out.valid() && old.valid());
    BlockMatcher matcher(cf, out.get(), {CandidateScan::Method::Fastest, workers, 0, 1});
    QVERIFY(matcher.seedFromFile(old.get()));
    QCOMPARE(uint64_t(matcher.knownBytes()), uint64_t(length));
}

QTEST_GUILESS_MAIN(ZsyncUnitsTest)
#include "test_zsync_units.moc"
