#pragma once

// MD4 message digest (RFC 1320), which zsync uses as its strong per-block checksum.

#include <array>
#include <cstddef>
#include <cstdint>

namespace appimage {
namespace update {
namespace zsync {

class Md4 {
public:
    using Digest = std::array<uint8_t, 16>;

    Md4();
    void update(const void* data, size_t size);
    Digest finish();

    static Digest of(const void* data, size_t size);

private:
    void transform(const uint8_t* block);

    uint32_t _state[4];
    uint64_t _length = 0; // bytes hashed so far
    uint8_t _buffer[64];
    size_t _buffered = 0;
};

} // namespace zsync
} // namespace update
} // namespace appimage
