/*
 * Computes MD4 digests of data that may arrive in pieces of any size. update() collects bytes into
 * 64-byte blocks and passes each full one to transform(), which mixes it into the four-word state;
 * finish() pads through update() and writes the state out. Since finish() changes that state, an
 * object yields one digest.
 */
#include "md4.h"

#include <cstring>

namespace appimage {
namespace update {
namespace zsync {

namespace {

// s must be 1 to 31, since a shift by 32 is undefined; the rounds use 3 to 19.
inline uint32_t rotl(uint32_t x, int s) {
    return (x << s) | (x >> (32 - s));
}
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) {
    return (x & y) | (~x & z);
}
inline uint32_t G(uint32_t x, uint32_t y, uint32_t z) {
    return (x & y) | (x & z) | (y & z);
}
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) {
    return x ^ y ^ z;
}

// Built from single bytes, so block needs no alignment and the host's byte order does not matter.
inline uint32_t load32le(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

Md4::Md4() : _state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

// The three rounds of RFC 1320, section 3.4.
void Md4::transform(const uint8_t* block) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = load32le(block + 4 * i);
    uint32_t a = _state[0], b = _state[1], c = _state[2], d = _state[3];

#define R1(a, b, c, d, k, s) a = rotl(a + F(b, c, d) + x[k], s)
#define R2(a, b, c, d, k, s) a = rotl(a + G(b, c, d) + x[k] + 0x5a827999u, s)
#define R3(a, b, c, d, k, s) a = rotl(a + H(b, c, d) + x[k] + 0x6ed9eba1u, s)
    for (int k = 0; k < 16; k += 4) {
        R1(a, b, c, d, k, 3);
        R1(d, a, b, c, k + 1, 7);
        R1(c, d, a, b, k + 2, 11);
        R1(b, c, d, a, k + 3, 19);
    }
    for (int k = 0; k < 4; ++k) {
        R2(a, b, c, d, k, 3);
        R2(d, a, b, c, k + 4, 5);
        R2(c, d, a, b, k + 8, 9);
        R2(b, c, d, a, k + 12, 13);
    }
    // Two-bit reversal of 0 to 3: k = 2 takes words 2, 10, 6, 14.
    static const int order[4] = {0, 2, 1, 3};
    for (int k : order) {
        R3(a, b, c, d, k, 3);
        R3(d, a, b, c, k + 8, 9);
        R3(c, d, a, b, k + 4, 11);
        R3(b, c, d, a, k + 12, 15);
    }
#undef R1
#undef R2
#undef R3

    _state[0] += a;
    _state[1] += b;
    _state[2] += c;
    _state[3] += d;
}

void Md4::update(const void* data, size_t size) {
    auto p = static_cast<const uint8_t*>(data);
    _length += size;
    if (_buffered) {
        const size_t take = std::min(size, sizeof _buffer - _buffered);
        std::memcpy(_buffer + _buffered, p, take);
        _buffered += take;
        p += take;
        size -= take;
        // Still short of a block: the bytes wait for the next call.
        if (_buffered < sizeof _buffer)
            return;
        transform(_buffer);
        _buffered = 0;
    }
    for (; size >= 64; p += 64, size -= 64)
        transform(p);
    std::memcpy(_buffer, p, size);
    _buffered = size;
}

Md4::Digest Md4::finish() {
    // Taken before padding, because update() counts the pad bytes in _length too.
    const uint64_t bits = _length * 8;
    static const uint8_t pad[64] = {0x80};
    // Leaves 8 bytes free for the length: 55 buffered bytes need 1 pad byte, 56 need 64 and spill
    // into another block.
    const size_t padLength = _buffered < 56 ? 56 - _buffered : 120 - _buffered;
    update(pad, padLength);
    uint8_t lengthBytes[8];
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = uint8_t(bits >> (8 * i));
    update(lengthBytes, 8);

    Digest digest;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            digest[size_t(4 * i + j)] = uint8_t(_state[i] >> (8 * j));
    return digest;
}

Md4::Digest Md4::of(const void* data, size_t size) {
    Md4 md4;
    md4.update(data, size);
    return md4.finish();
}

} // namespace zsync
} // namespace update
} // namespace appimage
