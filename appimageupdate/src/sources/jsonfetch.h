#pragma once

// Release descriptions as JSON from the release APIs of code hosting services, read
// leniently and within bounds (size, time; redirects never leave https for http).

#include <nlohmann/json.hpp>

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace appimage {
namespace update {

using Json = nlohmann::json;

// Answers larger than this are refused while they arrive.
constexpr std::size_t MAX_JSON_BYTES = 16 * 1024 * 1024;

struct JsonAnswer {
    std::optional<Json> document; // an object or a list
    long status = 0;              // HTTP status when the server answered
};

// service names the host in the "not found" sentence ("GitHub"). On failure the document is
// empty and error says why.
JsonAnswer fetchJson(const std::string& url, const char* service, const std::atomic<bool>* cancel,
                     const std::vector<std::pair<std::string, std::string>>& headers, std::string& error);

// Members read leniently: one that is missing or of another type counts as empty or false.
std::string textOf(const Json& object, const char* key);
bool flagOf(const Json& object, const char* key);
uint64_t numberOf(const Json& object, const char* key);
const Json& listOf(const Json& object, const char* key);
const Json& objectOf(const Json& object, const char* key);

// Names of owners and repositories as the hosts allow them: letters, digits, ".", "-", "_".
bool isPlainName(const std::string& name);
std::string percentEncode(const std::string& text);

} // namespace update
} // namespace appimage
