#include "controlfile.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>

// Reader for zsync 0.6.2 control files as written by zsyncmake: "Key: value" header lines
// up to an empty line, then one binary record per block of the target file.

namespace appimage {
namespace update {
namespace zsync {

namespace {

// Far above what zsyncmake chooses (2048 to 8192); refusing larger blocks keeps a hostile
// file from making us allocate huge block buffers.
constexpr uint64_t maxBlocksize = uint64_t(1) << 20;

// The longest header line we accept; real ones are well under a kilobyte.
constexpr size_t maxHeaderLine = 64 * 1024;

// The whole header, with the "Z-Map2" entries of a compressed version; real ones are a few
// hundred bytes, or up to a few megabytes of map for compressed files of gigabytes (which are
// not AppImages). Held while it arrives: a header without end stops here.
constexpr size_t maxHeaderBytes = 4 * 1024 * 1024;

// 8 Mi blocks: files of 16 GiB at zsyncmake's smallest block size. The table then holds
// 160 MiB; a control file describing more is refused before its records are read.
constexpr uint64_t maxBlocks = uint64_t(1) << 23;

[[noreturn]] void fail(const std::string& message) {
    throw ControlFileError("The zsync control file is invalid: " + message);
}

uint64_t parseNumber(const std::string& key, const std::string& value) {
    if (value.empty() || value.size() > 20 ||
        !std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c); }))
        fail("\"" + key + "\" is not a number (\"" + value.substr(0, 40) + "\").");
    uint64_t result = 0;
    for (char c : value) {
        const uint64_t digit = uint64_t(c - '0');
        if (result > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            fail("\"" + key + "\" is too large.");
        result = result * 10 + digit;
    }
    return result;
}

// "seq_matches,rsum_bytes,checksum_bytes"
void parseHashLengths(const std::string& value, ControlFile& cf) {
    int fields[3];
    size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t comma = value.find(',', pos);
        const bool last = i == 2;
        if (last != (comma == std::string::npos))
            fail("\"Hash-Lengths\" must be three numbers separated by commas (\"" + value.substr(0, 40) + "\").");
        const std::string part = value.substr(pos, last ? std::string::npos : comma - pos);
        const uint64_t n = parseNumber("Hash-Lengths", part);
        fields[i] = n > 100 ? 100 : int(n);
        pos = comma + 1;
    }
    if (fields[0] < 1 || fields[0] > 2)
        fail("\"Hash-Lengths\" asks for " + std::to_string(fields[0]) + " sequential matches; 1 or 2 are allowed.");
    if (fields[1] < 1 || fields[1] > 4)
        fail("\"Hash-Lengths\" gives " + std::to_string(fields[1]) + " rolling checksum bytes; 1 to 4 are allowed.");
    if (fields[2] < 3 || fields[2] > 16)
        fail("\"Hash-Lengths\" gives " + std::to_string(fields[2]) + " MD4 checksum bytes; 3 to 16 are allowed.");
    cf.seqMatches = fields[0];
    cf.rsumBytes = fields[1];
    cf.checksumBytes = fields[2];
}

// Compares dotted version numbers ("0.6.2") numerically.
bool versionNewerThan(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        uint64_t x = 0, y = 0;
        while (i < a.size() && std::isdigit((unsigned char)a[i]) && x < 1000000)
            x = x * 10 + uint64_t(a[i++] - '0');
        while (j < b.size() && std::isdigit((unsigned char)b[j]) && y < 1000000)
            y = y * 10 + uint64_t(b[j++] - '0');
        if (x != y)
            return x > y;
        while (i < a.size() && !std::isdigit((unsigned char)a[i]))
            ++i;
        while (j < b.size() && !std::isdigit((unsigned char)b[j]))
            ++j;
    }
    return false;
}

bool isHex(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c); });
}

} // namespace

namespace {

// Parses the header that data begins with; pos is set behind its empty line.
ControlFile parseHeader(const std::string& data, size_t& pos) {
    ControlFile cf;
    std::set<std::string> seen;
    std::set<std::string> safe;
    std::vector<std::string> unknown;

    pos = 0;
    for (;;) {
        const size_t eol = data.find('\n', pos);
        if (eol == std::string::npos) {
            if (data.empty())
                fail("the file is empty.");
            fail("the header is not ended by an empty line (the file may be truncated).");
        }
        if (eol - pos > maxHeaderLine)
            fail("a header line is too long.");
        std::string line = data.substr(pos, eol - pos);
        pos = eol + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            break;

        const size_t colon = line.find(": ");
        if (colon == std::string::npos || colon == 0)
            fail("the header line \"" + line.substr(0, 60) + "\" is not of the form \"Key: value\".");
        const std::string key = line.substr(0, colon);
        const std::string value = line.substr(colon + 2);

        // Several URL lines name mirrors of the same file; the first one is used.
        if (key != "URL" && key != "Z-URL" && !seen.insert(key).second)
            fail("the header key \"" + key + "\" appears twice.");

        if (key == "zsync") {
            cf.zsyncVersion = value;
        } else if (key == "Min-Version") {
            if (versionNewerThan(value, "0.6.2"))
                fail("it needs zsync " + value.substr(0, 20) + " or newer.");
        } else if (key == "Filename") {
            cf.filename = value;
        } else if (key == "MTime") {
            cf.mtime = value;
        } else if (key == "Blocksize") {
            const uint64_t bs = parseNumber(key, value);
            if (bs == 0 || (bs & (bs - 1)) != 0)
                fail("\"Blocksize\" must be a power of two, not " + value + ".");
            if (bs > maxBlocksize)
                fail("\"Blocksize\" " + value + " is too large.");
            cf.blocksize = uint32_t(bs);
        } else if (key == "Length") {
            cf.length = parseNumber(key, value);
        } else if (key == "Hash-Lengths") {
            parseHashLengths(value, cf);
        } else if (key == "URL") {
            if (cf.url.empty())
                cf.url = value;
        } else if (key == "Z-URL") {
            if (cf.zUrl.empty())
                cf.zUrl = value;
        } else if (key == "SHA-1") {
            if (value.size() != 40 || !isHex(value))
                fail("\"SHA-1\" must be 40 hexadecimal digits.");
            cf.sha1 = value;
            std::transform(cf.sha1.begin(), cf.sha1.end(), cf.sha1.begin(),
                           [](unsigned char c) { return char(std::tolower(c)); });
        } else if (key == "Z-Map2") {
            // N entries of 4 bytes follow the line; they only matter for compressed downloads.
            const uint64_t n = parseNumber(key, value);
            if (n > (data.size() - pos) / 4)
                fail("the \"Z-Map2\" data is cut short.");
            pos += size_t(n) * 4;
        } else if (key == "Safe") {
            size_t start = 0;
            while (start < value.size()) {
                size_t end = value.find(' ', start);
                if (end == std::string::npos)
                    end = value.size();
                if (end > start)
                    safe.insert(value.substr(start, end - start));
                start = end + 1;
            }
        } else if (key == "Z-Filename" || key == "Recompress") {
            // Only used for compressed downloads, which we do not do.
        } else {
            unknown.push_back(key);
        }
    }

    for (const std::string& key : unknown) {
        if (!safe.count(key))
            fail("it uses the header key \"" + key.substr(0, 60) + "\", which this version does not understand.");
    }
    if (cf.zsyncVersion.empty())
        fail("the \"zsync\" version line is missing.");
    if (!seen.count("Blocksize"))
        fail("\"Blocksize\" is missing.");
    if (!seen.count("Length"))
        fail("\"Length\" is missing.");
    if (cf.sha1.empty())
        fail("\"SHA-1\" is missing.");
    if (cf.url.empty()) {
        if (!cf.zUrl.empty())
            fail("it only offers a compressed download (\"Z-URL\"), which is not supported.");
        fail("\"URL\" is missing.");
    }

    return cf;
}

// Where the header that data begins with ends (behind its empty line), or npos while that
// line has not arrived. The binary "Z-Map2" entries inside the header are stepped over.
size_t headerEnd(const std::string& data) {
    static const std::string zMap = "Z-Map2: ";
    size_t pos = 0;
    for (;;) {
        const size_t eol = data.find('\n', pos);
        if (eol == std::string::npos)
            return std::string::npos;
        const bool empty = eol == pos || (eol == pos + 1 && data[pos] == '\r');
        const bool zMapLine = data.compare(pos, zMap.size(), zMap) == 0;
        uint64_t entries = 0;
        if (zMapLine) {
            for (size_t i = pos + zMap.size();
                 i < eol && std::isdigit((unsigned char)data[i]) && entries < (uint64_t(1) << 40); ++i)
                entries = entries * 10 + uint64_t(data[i] - '0');
        }
        pos = eol + 1;
        if (empty)
            return pos;
        if (entries > (data.size() - pos) / 4)
            return std::string::npos;
        pos += size_t(entries) * 4;
    }
}

} // namespace

void ControlFileReader::feed(const char* data, std::size_t size) {
    if (_headerDone) {
        addRecordBytes(data, size);
        return;
    }
    _pending.append(data, size);
    const size_t end = headerEnd(_pending);
    if (end == std::string::npos) {
        if (_pending.size() > maxHeaderBytes)
            fail("the header is too long.");
        return;
    }

    size_t pos = 0;
    _cf = parseHeader(_pending, pos);
    _headerDone = true;
    _count = _cf.blockCount();
    _recordSize = size_t(_cf.rsumBytes + _cf.checksumBytes);
    if (_count > maxBlocks)
        fail("\"Length\" and \"Blocksize\" describe " + std::to_string(_count) + " blocks; at most " +
             std::to_string(maxBlocks) + " are supported.");
    // Reserved, not touched: a small file that claims many blocks costs no memory until its
    // records really arrive.
    _blocks = std::make_shared<BlockTable::Data>();
    _blocks->checksumBytes = _cf.checksumBytes;
    _blocks->rsums.reserve(size_t(_count));
    _blocks->checksums.reserve(size_t(_count) * size_t(_cf.checksumBytes));

    const std::string records = _pending.substr(pos);
    _pending.clear();
    _pending.shrink_to_fit();
    addRecordBytes(records.data(), records.size());
}

void ControlFileReader::addRecordBytes(const char* data, std::size_t size) {
    while (size > 0) {
        if (_blocks->rsums.size() == _count)
            fail("it has more block checksum data than \"Length\" needs; \"Length\" or the file is wrong.");
        if (_pending.empty() && size >= _recordSize) {
            addRecord(reinterpret_cast<const uint8_t*>(data));
            data += _recordSize;
            size -= _recordSize;
            continue;
        }
        // A record split between two pieces of the file.
        const size_t take = std::min(_recordSize - _pending.size(), size);
        _pending.append(data, take);
        data += take;
        size -= take;
        if (_pending.size() == _recordSize) {
            addRecord(reinterpret_cast<const uint8_t*>(_pending.data()));
            _pending.clear();
        }
    }
}

void ControlFileReader::addRecord(const uint8_t* p) {
    uint32_t rsum = 0;
    for (int i = 0; i < _cf.rsumBytes; ++i)
        rsum = (rsum << 8) | *p++;
    _blocks->rsums.push_back(rsum);
    _blocks->checksums.insert(_blocks->checksums.end(), p, p + _cf.checksumBytes);
}

ControlFile ControlFileReader::finish(bool headerOnly) {
    if (!_headerDone) {
        // Fails with what is wrong: an empty file, or a header without its end.
        size_t pos = 0;
        parseHeader(_pending, pos);
    }
    const size_t records = _blocks ? _blocks->rsums.size() : 0;
    if (!headerOnly && (records != _count || !_pending.empty()))
        fail("it holds " + std::to_string(records) + " block checksums, but \"Length\" needs " +
             std::to_string(_count) + ".");
    if (records > 0)
        _cf.blocks._data = std::move(_blocks);
    return std::move(_cf);
}

ControlFile parseControlFile(const std::string& data, bool headerOnly) {
    if (headerOnly) {
        size_t pos = 0;
        return parseHeader(data, pos);
    }
    ControlFileReader reader;
    reader.feed(data.data(), data.size());
    return reader.finish();
}

} // namespace zsync
} // namespace update
} // namespace appimage
