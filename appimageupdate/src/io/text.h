#pragma once

// Small text helpers shared by the updater's units.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace appimage {
namespace update {

inline std::string lowercase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The "|"-separated fields of update information, empty ones kept.
inline std::vector<std::string> splitFields(const std::string& text) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (;;) {
        const auto bar = text.find('|', start);
        fields.push_back(text.substr(start, bar - start));
        if (bar == std::string::npos)
            return fields;
        start = bar + 1;
    }
}

} // namespace update
} // namespace appimage
