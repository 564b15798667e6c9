// The update information parser on arbitrary text, and the wildcard matcher that the GitHub
// releases form uses on asset names.

#include "updateinformation.h"

#include <cstdlib>
#include <iostream>
#include <string>

using namespace appimage::update;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);

    std::string error;
    const auto source = parseUpdateInformation(text, error);
    // Either a result or a reason, never neither.
    if (!source.has_value() && error.empty()) {
        std::cerr << "rejected without a reason" << std::endl;
        std::abort();
    }

    // Split at the first NUL: pattern before, asset name behind.
    const auto split = text.find('\0');
    const auto pattern = text.substr(0, split);
    const auto name = split == std::string::npos ? std::string() : text.substr(split + 1);
    const bool matches = matchesWildcard(pattern, name);
    // A pattern without "*" matches exactly itself.
    if (pattern.find('*') == std::string::npos && matches != (pattern == name)) {
        std::cerr << "literal pattern matched wrongly" << std::endl;
        std::abort();
    }
    if (!matchesWildcard(pattern, pattern) && pattern.find('*') == std::string::npos) {
        std::cerr << "literal pattern does not match itself" << std::endl;
        std::abort();
    }
    return 0;
}
