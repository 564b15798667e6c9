/*
 * Fetches a release description over HTTP and hands it out as parsed JSON, together with small
 * readers that take members from it without throwing. fetchJson sorts the response into one of
 * several outcomes, each failure with its own sentence in error, and fills the document only after
 * the last check has passed. Callers can nest the member readers, because a missing list or object
 * comes back as an empty one. Two helpers check names and encode text for use in a URL.
 */
#include "sources/jsonfetch.h"
#include "io/http.h"

#include <cctype>

namespace appimage {
namespace update {

JsonAnswer fetchJson(const std::string& url, const char* service, const std::atomic<bool>* cancel,
                     const std::vector<std::pair<std::string, std::string>>& headers, std::string& error) {
    JsonAnswer answer;
    std::string body;
    const http::Response response = http::getToString(url, body, MAX_JSON_BYTES, cancel, headers);
    // The status stays 0 unless the transfer completed, so a caller can tell a server's refusal,
    // such as 403, from a connection that failed.
    answer.status = response.outcome == http::Response::Outcome::Completed ? response.status : 0;
    if (response.outcome == http::Response::Outcome::Aborted) {
        error = "The update check was cancelled.";
        return answer;
    }
    if (response.outcome == http::Response::Outcome::Failed) {
        error = "Could not fetch the release information from " + http::redactUrl(url) + ": " + response.error + ".";
        return answer;
    }
    if (response.status == 404) {
        error = std::string("The release was not found on ") + service + " (" + http::redactUrl(url) +
                " answered 404 Not Found).";
        return answer;
    }
    if (!response.ok()) {
        error = "The release information could not be fetched: " + http::redactUrl(url) +
                " answered with HTTP status " + std::to_string(response.status) + ".";
        return answer;
    }
    // Without exceptions: a document that cannot be parsed comes back discarded. The APIs
    // answer with an object or a list; a bare value is no answer of theirs.
    Json document = Json::parse(body, nullptr, false);
    if (document.is_discarded() || !(document.is_object() || document.is_array())) {
        error = "The release information from " + http::redactUrl(url) + " is not valid JSON.";
        return answer;
    }
    answer.document = std::move(document);
    return answer;
}

std::string textOf(const Json& object, const char* key) {
    const auto it = object.find(key); // end() for anything but an object
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flagOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

uint64_t numberOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_number_unsigned() ? it->get<uint64_t>() : 0;
}

// The result refers into object or to the static empty list, and nothing is copied. The object
// must therefore outlive the result; a temporary must not be passed.
const Json& listOf(const Json& object, const char* key) {
    static const Json none = Json::array();
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : none;
}

const Json& objectOf(const Json& object, const char* key) {
    static const Json none = Json::object();
    const auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : none;
}

// "." and ".." would pass the character test but mean directories in a path, so they are refused
// by name. "a/b" fails at the slash.
bool isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const unsigned char c : name) {
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_')
            return false;
    }
    return true;
}

// A "/" is encoded too, so "group/project" becomes "group%2Fproject" and stays one path segment.
// Encoding goes byte by byte: a space, 0x20, gives "%20".
std::string percentEncode(const std::string& text) {
    std::string encoded;
    static const char hex[] = "0123456789ABCDEF";
    for (const unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 0xf];
        }
    }
    return encoded;
}

} // namespace update
} // namespace appimage
