#pragma once

// zsync's rolling checksum (the rsync "weak" sum): a is the sum of the bytes of the window,
// b the sum of a after each byte, both modulo 2^16. Stored as A then B, big-endian.

#include <cstddef>
#include <cstdint>

namespace appimage {
namespace update {
namespace zsync {

class RollingChecksum {
public:
    // blockShift: log2 of the window length, which zsync requires to be a power of two.
    explicit RollingChecksum(int blockShift) : _shift(blockShift) {}

    void reset(const uint8_t* window) {
        uint32_t a = 0, b = 0;
        const size_t n = size_t(1) << _shift;
        for (size_t i = 0; i < n; ++i) {
            a += window[i];
            b += a;
        }
        _a = uint16_t(a);
        _b = uint16_t(b);
    }

    // Moves the window one byte on: `out` leaves it at the front, `in` joins at the back.
    void roll(uint8_t out, uint8_t in) {
        _a = uint16_t(_a + in - out);
        _b = uint16_t(_b + _a - (uint32_t(out) << _shift));
    }

    uint32_t value() const { return uint32_t(_a) << 16 | _b; }

    static uint32_t of(const uint8_t* data, int blockShift) {
        RollingChecksum r(blockShift);
        r.reset(data);
        return r.value();
    }

private:
    int _shift;
    uint16_t _a = 0;
    uint16_t _b = 0;
};

} // namespace zsync
} // namespace update
} // namespace appimage
