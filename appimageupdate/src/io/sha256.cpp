#include "io/sha256.h"
#include "io/unixfile.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace appimage {
namespace update {

namespace {

struct ContextDeleter {
    void operator()(EVP_MD_CTX* ctx) const { EVP_MD_CTX_free(ctx); }
};

void zeroOverlaps(char* data, uint64_t at, std::size_t size, const std::vector<ByteRange>& zeroed) {
    for (const ByteRange& range : zeroed) {
        const uint64_t begin = std::max(at, range.offset);
        const uint64_t end = std::min(at + size, range.offset + range.size);
        if (begin < end)
            std::memset(data + (begin - at), 0, end - begin);
    }
}

} // namespace

std::string sha256OfDescriptor(int fd, const std::atomic<bool>* cancel, const std::vector<ByteRange>& zeroed) {
    const std::unique_ptr<EVP_MD_CTX, ContextDeleter> ctx(EVP_MD_CTX_new());
    if (!ctx || EVP_DigestInit_ex(ctx.get(), EVP_sha256(), nullptr) != 1)
        return {};
    const bool read = readInPieces(fd, cancel, [&](char* data, std::size_t size, off_t offset) {
        zeroOverlaps(data, uint64_t(offset), size, zeroed);
        EVP_DigestUpdate(ctx.get(), data, size);
    });
    if (!read)
        return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_DigestFinal_ex(ctx.get(), digest, &length) != 1)
        return {};
    static const char hex[] = "0123456789abcdef";
    std::string text;
    for (unsigned int i = 0; i < length; ++i) {
        text += hex[digest[i] >> 4];
        text += hex[digest[i] & 0xf];
    }
    return text;
}

} // namespace update
} // namespace appimage
