#pragma once

// Reading the answers to HTTP Range requests (RFC 7233): "Content-Range" values and
// "multipart/byteranges" bodies, the latter parsed as the body streams in.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace appimage {
namespace update {
namespace zsync {

// "bytes first-last/complete" (complete may be "*", reported as 0). False when malformed.
bool parseContentRange(const std::string& value, uint64_t& first, uint64_t& last, uint64_t& complete);

// Why a Range answer does not fit: the server's file is not the one described.
std::string sizeMismatch(uint64_t serverLength, uint64_t expectedLength);

// The boundary of a "multipart/byteranges; boundary=..." content type; empty for any other type.
std::string byteRangesBoundary(const std::string& contentType);

class ByteRangesParser {
public:
    // Receives each piece of a part: the part's first byte offset, the piece's offset and data.
    using Sink = std::function<bool(uint64_t partBegin, uint64_t offset, const char* data, std::size_t size)>;

    // fileLength: parts reaching beyond it are refused.
    ByteRangesParser(std::string boundary, uint64_t fileLength, Sink sink);

    // Feeds the next piece of the body. False when the body is malformed (see error())
    // or the sink refused the data.
    bool feed(const char* data, std::size_t size);
    // True once the closing boundary has been read.
    bool finished() const { return _state == State::Done; }
    const std::string& error() const { return _error; }

private:
    enum class State { Boundary, Headers, Body, Done };
    bool handleLine(const std::string& line);
    bool fail(const std::string& message);

    std::string _delimiter; // "--" + boundary
    uint64_t _fileLength;
    Sink _sink;
    State _state = State::Boundary;
    std::string _line;
    std::size_t _skipped = 0;     // bytes of preamble and unknown lines, bounded
    std::size_t _headerBytes = 0; // of the current part's headers, bounded
    bool _haveRange = false;
    uint64_t _partBegin = 0;
    uint64_t _offset = 0;
    uint64_t _remaining = 0;
    std::string _error;
};

} // namespace zsync
} // namespace update
} // namespace appimage
