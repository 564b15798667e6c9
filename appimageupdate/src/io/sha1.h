#pragma once

// SHA-1 (OpenSSL libcrypto), as zsync control files state it: lowercase hex.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

namespace appimage {
namespace update {

class Sha1 {
public:
    Sha1();
    ~Sha1();
    Sha1(const Sha1&) = delete;
    Sha1& operator=(const Sha1&) = delete;

    void add(const void* data, std::size_t size);
    std::string hexDigest(); // ends the computation

private:
    struct Context;
    std::unique_ptr<Context> _context;
};

// SHA-1 of a file's contents, read in pieces. Empty when the file cannot be read
// (or the cancel flag was raised).
std::string sha1OfFile(const std::string& path, const std::atomic<bool>* cancel = nullptr);
// Same, for an open descriptor read from offset 0 with pread.
std::string sha1OfDescriptor(int fd, const std::atomic<bool>* cancel = nullptr);

} // namespace update
} // namespace appimage
