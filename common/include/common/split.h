#pragma once

// Splitting text at a separator, as configuration values, mount tables and update
// information are split.

#include <string>
#include <vector>

namespace skiffmate {

// The parts of text between separators, empty ones kept ("a::b" gives "a", "", "b"; "" gives "").
inline std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const auto found = text.find(separator, start);
        parts.push_back(text.substr(start, found == std::string::npos ? std::string::npos : found - start));
        if (found == std::string::npos)
            return parts;
        start = found + 1;
    }
}

} // namespace skiffmate
