#pragma once

// Digests as zsync control files, desktop entry names and checksum tools write them: two
// lowercase hexadecimal digits a byte.

#include <cstddef>
#include <string>

namespace skiffmate {

inline std::string lowercaseHex(const unsigned char* data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[data[i] >> 4];
        text += digits[data[i] & 0xf];
    }
    return text;
}

} // namespace skiffmate
