#pragma once

// zsync 0.6.2 control files: the header lines and the per-block checksums behind them.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace appimage {
namespace update {
namespace zsync {

// A control file that cannot be used; what() is a sentence a user understands.
class ControlFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The per-block checksums of a control file, kept as compactly as they are stored: each
// block's rolling checksum and the leading checksumBytes of its MD4, nothing more (a file
// of gigabytes has hundreds of thousands of blocks). Copies share the table, which does
// not change once read.
class BlockTable {
public:
    std::size_t size() const { return _data ? _data->rsums.size() : 0; }
    bool empty() const { return size() == 0; }
    // The stored trailing rsumBytes of the block's rolling checksum (A<<16 | B).
    uint32_t rsum(std::size_t block) const { return _data->rsums[block]; }
    // The leading checksumBytes() of the block's MD4.
    const uint8_t* checksum(std::size_t block) const { return &_data->checksums[block * _data->checksumBytes]; }
    int checksumBytes() const { return _data ? _data->checksumBytes : 0; }

private:
    friend class ControlFileReader;
    struct Data {
        std::vector<uint32_t> rsums;
        std::vector<uint8_t> checksums;
        int checksumBytes = 0;
    };
    std::shared_ptr<Data> _data;
};

struct ControlFile {
    std::string zsyncVersion; // "zsync"
    std::string filename;     // "Filename", as written (not validated here)
    std::string mtime;        // "MTime", RFC 2822 text
    uint32_t blocksize = 0;   // "Blocksize", a power of two
    uint64_t length = 0;      // "Length" of the new file
    int seqMatches = 1;       // "Hash-Lengths"
    int rsumBytes = 4;
    int checksumBytes = 16;
    std::string url;                    // "URL", possibly relative to the control file's URL
    std::string zUrl;                   // "Z-URL"
    std::string sha1;                   // "SHA-1", lowercase hex of the whole new file
    BlockTable blocks;                  // ceil(length / blocksize) entries

    uint64_t blockCount() const { return blocksize ? length / blocksize + (length % blocksize ? 1 : 0) : 0; }
    // log2 of blocksize.
    int blockShift() const {
        int shift = 0;
        while (shift < 31 && (uint32_t(1) << shift) < blocksize)
            ++shift;
        return shift;
    }
    // What of a block's rolling checksum the file stores (its trailing rsumBytes).
    uint32_t rsumMask() const { return rsumBytes >= 4 ? 0xffffffffu : (uint32_t(1) << (8 * rsumBytes)) - 1; }
};

// Parses a whole control file. Throws ControlFileError on anything malformed.
// headerOnly: stop after the header (the block records are not read or required).
ControlFile parseControlFile(const std::string& data, bool headerOnly = false);

// Reads a control file piece by piece as it arrives. The header is parsed as soon as its
// empty line is in, and each block record goes straight into the table: what is held is the
// header and the table, never the file's text. A file that cannot be valid (a bad header, more
// blocks than are supported, more records than "Length" needs) throws ControlFileError from
// feed() as soon as that shows.
class ControlFileReader {
public:
    void feed(const char* data, std::size_t size);
    // The whole file has arrived. headerOnly: the records need not be complete.
    ControlFile finish(bool headerOnly = false);

private:
    void addRecordBytes(const char* data, std::size_t size);
    void addRecord(const uint8_t* record);

    std::string _pending; // the header while it arrives, then an incomplete record
    bool _headerDone = false;
    ControlFile _cf;
    std::shared_ptr<BlockTable::Data> _blocks; // becomes _cf.blocks when finished
    uint64_t _count = 0; // records "Length" needs
    std::size_t _recordSize = 0;
};

} // namespace zsync
} // namespace update
} // namespace appimage
