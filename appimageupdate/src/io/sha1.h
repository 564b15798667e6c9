#pragma once

// SHA-1 (OpenSSL libcrypto), as zsync control files state it: lowercase hex.

#include "common/noncopyable.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace appimage {
namespace update {

class Sha1 : skiffmate::NonCopyable {
public:
    Sha1();
    ~Sha1();

    void add(const void* data, std::size_t size);
    // Adds bytes [begin, end) of an open descriptor, read with pread. False on a read error,
    // a file shorter than end, or when the cancel flag was raised.
    bool addRange(int fd, std::uint64_t begin, std::uint64_t end, const std::atomic<bool>* cancel = nullptr);
    std::string hexDigest(); // ends the computation

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

// The SHA-1 of a file written piece by piece, taken from the pieces themselves as long as
// they continue the part hashed so far, so that a file written in order is never read
// back. A gap that is already in the file (written earlier, out of band) is read back to
// join the next piece; anything else out of order leaves it all to one pass at the end.
class InOrderSha1 {
public:
    // Bytes [at, at + size) were just written to fd. gapWritten(begin, end) tells whether
    // bytes [begin, end) before them are in the file already.
    void written(int fd, std::uint64_t at, const void* data, std::size_t size,
                 const std::function<bool(std::uint64_t begin, std::uint64_t end)>& gapWritten);
    // The digest of the first length bytes of fd, reading only what was not hashed yet.
    // Empty on a read error or when the cancel flag was raised.
    std::string finish(int fd, std::uint64_t length, const std::atomic<bool>* cancel = nullptr);

private:
    Sha1 _sha1;
    std::uint64_t _hashedTo = 0;
    bool _inOrder = true;
};

// SHA-1 of a file's contents, read in pieces. Empty when the file cannot be read
// (or the cancel flag was raised).
std::string sha1OfFile(const std::string& path, const std::atomic<bool>* cancel = nullptr);
// Same, for an open descriptor read from offset 0 with pread.
std::string sha1OfDescriptor(int fd, const std::atomic<bool>* cancel = nullptr);

} // namespace update
} // namespace appimage
