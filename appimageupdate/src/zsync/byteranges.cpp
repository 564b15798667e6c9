/*
 * Checks the headers of partial HTTP answers and takes multipart bodies apart while they arrive in
 * pieces of any size. ByteRangesParser::feed switches between two ways of reading: delimiters and
 * part headers are gathered into lines for handleLine, while body bytes go straight to the sink,
 * counted down from the length the part's Content-Range gave. The state carries over between
 * calls, so pieces must be fed in order. A failure is final: it sets the error text and the Done
 * state, and feed then refuses further data.
 */
#include "byteranges.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace appimage {
namespace update {
namespace zsync {

namespace {

constexpr std::size_t maxLine = 8192;
// Added up over the whole answer, not per part: _skipped is never reset.
constexpr std::size_t maxSkipped = 64 * 1024;
constexpr std::size_t maxPartHeaders = 16 * 1024;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which
// bytes above 127 would be where char is signed.
std::string lowercase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool parseUnsigned(const std::string& s, uint64_t& value) {
    // Nineteen digits always fit into 64 bits, so std::stoull below cannot throw.
    if (s.empty() || s.size() > 19 || !std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); }))
        return false;
    value = std::stoull(s);
    return true;
}

} // namespace

// "bytes 100-149/1000" gives 100, 149 and 1000. The outputs may be partly overwritten even when
// the result is false.
bool parseContentRange(const std::string& value, uint64_t& first, uint64_t& last, uint64_t& complete) {
    const std::string v = trim(value);
    if (lowercase(v.substr(0, 6)) != "bytes ")
        return false;
    const std::string range = trim(v.substr(6));
    const size_t dash = range.find('-');
    const size_t slash = range.find('/');
    // The dash must come before the slash, or the length slash - dash - 1 below would wrap around.
    if (dash == std::string::npos || slash == std::string::npos || dash > slash)
        return false;
    if (!parseUnsigned(range.substr(0, dash), first) ||
        !parseUnsigned(range.substr(dash + 1, slash - dash - 1), last) || first > last)
        return false;
    const std::string total = range.substr(slash + 1);
    if (total == "*") {
        complete = 0;
        return true;
    }
    // Since last must be below the total, "/0" is refused, and a complete of 0 can only mean "*".
    return parseUnsigned(total, complete) && last < complete;
}

std::string sizeMismatch(uint64_t serverLength, uint64_t expectedLength) {
    return "the file on the server has " + std::to_string(serverLength) + " bytes, but the update description says " +
           std::to_string(expectedLength) + " (the server may not have finished publishing the new version)";
}

std::string byteRangesBoundary(const std::string& contentType) {
    const size_t semicolon = contentType.find(';');
    if (lowercase(trim(contentType.substr(0, semicolon))) != "multipart/byteranges" || semicolon == std::string::npos)
        return {};
    // Parameters: name=value or name="value" (RFC 2046 boundaries may need the quotes).
    size_t pos = semicolon + 1;
    while (pos < contentType.size()) {
        size_t end = contentType.find(';', pos);
        if (end == std::string::npos)
            end = contentType.size();
        const std::string param = trim(contentType.substr(pos, end - pos));
        const size_t eq = param.find('=');
        if (eq != std::string::npos && lowercase(trim(param.substr(0, eq))) == "boundary") {
            std::string b = trim(param.substr(eq + 1));
            if (b.size() >= 2 && b.front() == '"' && b.back() == '"')
                b = b.substr(1, b.size() - 2);
            // An overlong boundary is reported like a missing one, as an empty string.
            return b.size() <= 200 ? b : std::string();
        }
        pos = end + 1;
    }
    return {};
}

ByteRangesParser::ByteRangesParser(std::string boundary, uint64_t fileLength, Sink sink)
    : _delimiter("--" + std::move(boundary)), _fileLength(fileLength), _sink(std::move(sink)) {}

bool ByteRangesParser::fail(const std::string& message) {
    _error = message;
    _state = State::Done;
    return false;
}

bool ByteRangesParser::handleLine(const std::string& line) {
    if (_state == State::Boundary) {
        // Anything before a delimiter (a preamble, the CRLF ending the previous part) is skipped.
        if (line == _delimiter + "--") {
            _state = State::Done;
        } else if (line == _delimiter || trim(line) == _delimiter) {
            _state = State::Headers;
            // Each part must bring its own Content-Range; the previous part's must not count for
            // it.
            _haveRange = false;
            _headerBytes = 0;
        } else if ((_skipped += line.size() + 1) > maxSkipped) {
            return fail("the server's multipart answer has no part boundary where one was expected");
        }
        return true;
    }
    // Headers of a part, up to an empty line.
    if ((_headerBytes += line.size() + 1) > maxPartHeaders)
        return fail("a part of the server's multipart answer has endless headers");
    if (line.empty()) {
        if (!_haveRange)
            return fail("a part of the server's multipart answer has no Content-Range");
        _state = _remaining ? State::Body : State::Boundary;
        return true;
    }
    const size_t colon = line.find(':');
    if (colon != std::string::npos && lowercase(trim(line.substr(0, colon))) == "content-range") {
        uint64_t first = 0, last = 0, complete = 0;
        // With last below the file length, last - first + 1 cannot overflow, and it is at least 1.
        if (!parseContentRange(line.substr(colon + 1), first, last, complete) || last >= _fileLength)
            return fail("the server sent an unusable Content-Range (\"" + trim(line.substr(colon + 1)).substr(0, 80) +
                        "\")");
        if (complete && complete != _fileLength)
            return fail(sizeMismatch(complete, _fileLength));
        _haveRange = true;
        _partBegin = _offset = first;
        _remaining = last - first + 1;
    }
    return true;
}

bool ByteRangesParser::feed(const char* data, std::size_t size) {
    while (size > 0) {
        // Done follows both the closing delimiter and a failure; only the error text tells them
        // apart.
        if (_state == State::Done)
            return _error.empty(); // the epilogue is ignored
        if (_state == State::Body) {
            // The body is taken by count and never searched for delimiters. With 50 bytes
            // remaining at offset 100, pieces of 30 and 40 bytes reach the sink as 30 at 100 and
            // 20 at 130; the other 20 are read as lines.
            const std::size_t n = std::size_t(std::min<uint64_t>(_remaining, size));
            if (!_sink(_partBegin, _offset, data, n))
                return fail("the received data could not be stored");
            _offset += n;
            _remaining -= n;
            data += n;
            size -= n;
            if (_remaining == 0)
                _state = State::Boundary;
            continue;
        }
        const char* newline = static_cast<const char*>(std::memchr(data, '\n', size));
        const std::size_t take = newline ? std::size_t(newline - data) : size;
        // Checked before appending, so a line spread over many calls cannot grow past the limit
        // either.
        if (_line.size() + take > maxLine)
            return fail("the server's multipart answer has an overlong line");
        _line.append(data, take);
        data += take;
        size -= take;
        // The unfinished line stays in _line until a later call brings its end.
        if (!newline)
            break;
        ++data;
        --size;
        // Removed only once the newline is there, so a CRLF split between two pieces is handled
        // too.
        if (!_line.empty() && _line.back() == '\r')
            _line.pop_back();
        const std::string line = std::move(_line);
        // A moved-from string has unspecified content, so it is emptied before the next line is
        // gathered.
        _line.clear();
        if (!handleLine(line))
            return false;
    }
    return true;
}

} // namespace zsync
} // namespace update
} // namespace appimage
