/*
 * Computes SHA-1 over memory, descriptor ranges, whole files and files still being written. Sha1
 * holds the running digest that the rest feed: sha1OfFile opens the path for sha1OfDescriptor,
 * which adds the file piece by piece. InOrderSha1 also keeps the offset its digest has reached;
 * written moves it on, and finish adds the tail or falls back to sha1OfDescriptor.
 */
#include "io/sha1.h"
#include "io/unixfile.h"

#include "common/digest.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>
#include <vector>

namespace appimage {
namespace update {

struct Sha1::Context {
    skiffmate::Digest digest{skiffmate::DigestAlgorithm::Sha1};
};

Sha1::Sha1() : _context(std::make_unique<Context>()) {
    if (!_context->digest.valid())
        throw std::runtime_error("SHA-1 is not available");
}

// Defined here because unique_ptr needs the complete Context to delete it.
Sha1::~Sha1() = default;

void Sha1::add(const void* data, std::size_t size) {
    _context->digest.add(data, size);
}

std::string Sha1::hexDigest() {
    return _context->digest.finishHex();
}

// After false the digest may already hold part of the range, so it is of no further use.
bool Sha1::addRange(int fd, std::uint64_t begin, std::uint64_t end, const std::atomic<bool>* cancel) {
    if (begin >= end)
        return true;
    // A quarter MiB reads as fast as more and keeps the update's peak memory down (it runs
    // while the search's tables and libcurl are all held).
    std::vector<char> buffer(std::min<std::uint64_t>(end - begin, 256 << 10));
    while (begin < end) {
        if (cancel && cancel->load())
            return false;
        const ssize_t n =
            preadRetrying(fd, buffer.data(), std::min<std::uint64_t>(buffer.size(), end - begin), off_t(begin));
        // 0 means that the file ends before end, which counts as a failure.
        if (n <= 0)
            return false;
        add(buffer.data(), static_cast<std::size_t>(n));
        begin += std::uint64_t(n);
    }
    return true;
}

std::string sha1OfDescriptor(int fd, const std::atomic<bool>* cancel) {
    Sha1 sha1;
    if (!readInPieces(fd, cancel, [&sha1](char* data, std::size_t size, off_t) { sha1.add(data, size); }))
        return {};
    return sha1.hexDigest();
}

void InOrderSha1::written(int fd, std::uint64_t at, const void* data, std::size_t size,
                          const std::function<bool(std::uint64_t, std::uint64_t)>& gapWritten) {
    if (!_inOrder)
        return;
    // With 100 bytes hashed, a piece at 100 is simply added, one at 150 first needs bytes 100 to
    // 150 read back, and one at 80 rewrites hashed bytes, which ends the in-order way for good.
    if (at < _hashedTo || (at > _hashedTo && !(gapWritten(_hashedTo, at) && _sha1.addRange(fd, _hashedTo, at)))) {
        _inOrder = false;
        return;
    }
    _sha1.add(data, size);
    _hashedTo = at + size;
}

std::string InOrderSha1::finish(int fd, std::uint64_t length, const std::atomic<bool>* cancel) {
    // Bytes beyond length cannot be taken out of a digest again.
    if (!_inOrder || _hashedTo > length)
        return sha1OfDescriptor(fd, cancel);
    if (!_sha1.addRange(fd, _hashedTo, length, cancel))
        return {};
    return _sha1.hexDigest();
}

std::string sha1OfFile(const std::string& path, const std::atomic<bool>* cancel) {
    const FileDescriptor fd = openRegularFile(path);
    if (!fd.valid())
        return {};
    return sha1OfDescriptor(fd.get(), cancel);
}

} // namespace update
} // namespace appimage
