#pragma once

// Small text helpers shared by the updater's units.

#include <algorithm>
#include <cctype>
#include <string>

namespace appimage {
namespace update {

inline std::string lowercase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace update
} // namespace appimage
