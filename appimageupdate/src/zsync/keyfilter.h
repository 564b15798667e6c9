#pragma once

// A filter in front of the block index: it rules out almost every position of the old file
// with one read from a table small enough for the cache. Four bits in one 32-bit word per
// key (a blocked Bloom filter, about 0.1 % false hits at 32 to 64 bits per key). Only 32-bit
// multiplications, so that the scan can test eight positions at a time with AVX2.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace appimage {
namespace update {
namespace zsync {

class KeyFilter {
public:
    // entries: the number of keys that will be added (sizes the table).
    explicit KeyFilter(uint64_t entries = 0) {
        int bits = 6;
        while (bits < 30 && (uint64_t(1) << bits) < entries)
            ++bits;
        _words.assign(size_t(1) << bits, 0);
        _wordShift = 32 - bits;
    }

    // k0: a block's masked checksum; k1: its successor's, or 0 when blocks are looked up alone.
    void add(uint32_t k0, uint32_t k1) {
        const uint32_t x = mix(k0, k1);
        _words[wordOf(x, _wordShift)] |= bitsOf(x);
    }
    bool mayContain(uint32_t k0, uint32_t k1) const {
        const uint32_t x = mix(k0, k1);
        const uint32_t bits = bitsOf(x);
        return (_words[wordOf(x, _wordShift)] & bits) == bits;
    }

    // The pieces, for the vector scan, which must compute exactly the same.
    static constexpr uint32_t mixFactor = 0x9E3779B1u;
    static constexpr uint32_t wordFactor = 0x85EBCA77u;
    static constexpr uint32_t bitFactor = 0xC2B2AE3Du;
    static uint32_t mix(uint32_t k0, uint32_t k1) { return k0 * mixFactor + k1; }
    static uint32_t wordOf(uint32_t x, int wordShift) { return (x * wordFactor) >> wordShift; }
    static uint32_t bitsOf(uint32_t x) {
        const uint32_t z = x * bitFactor;
        return (uint32_t(1) << (z >> 27)) | (uint32_t(1) << ((z >> 22) & 31)) | (uint32_t(1) << ((z >> 17) & 31)) |
               (uint32_t(1) << ((z >> 12) & 31));
    }
    const uint32_t* words() const { return _words.data(); }
    int wordShift() const { return _wordShift; }

private:
    std::vector<uint32_t> _words;
    int _wordShift = 26;
};

} // namespace zsync
} // namespace update
} // namespace appimage
