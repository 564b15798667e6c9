#pragma once

// Small text helpers shared by the updater's units.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common/split.h"

namespace appimage {
namespace update {

inline std::string lowercase(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Without the spaces, tabs and line ends around it.
inline std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Whether url begins with scheme (lowercase) and a colon, in any case.
inline bool hasScheme(const std::string& url, const char* scheme) {
    const std::size_t length = std::char_traits<char>::length(scheme);
    return url.size() > length && url[length] == ':' && lowercase(url.substr(0, length)) == scheme;
}

using skiffmate::split;

// The "|"-separated fields of update information, empty ones kept.
inline std::vector<std::string> splitFields(const std::string& text) {
    return split(text, '|');
}

} // namespace update
} // namespace appimage
