// The update information parser on arbitrary text, the resolvers made from it, release
// sources as users name them, and the wildcard matcher that release forms use on asset names.

#include "appimage/update.h"
#include "sources/resolver.h"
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

    // Every kind gets a resolver or a reason; a release source becomes information of a
    // kind that has one.
    std::string why;
    if (!makeResolver(text, why) && why.empty()) {
        std::cerr << "no resolver and no reason" << std::endl;
        std::abort();
    }
    std::string sourceError;
    const std::string information = parseReleaseSource(text, sourceError);
    if (information.empty() == sourceError.empty() || (!information.empty() && !makeResolver(information, why))) {
        std::cerr << "release source parsed inconsistently" << std::endl;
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
