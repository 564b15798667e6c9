#pragma once

// A small HTTP(S) client on top of libcurl: one GET per call, the body streamed to a
// callback. Certificates are always verified; proxies come from the usual environment
// variables (http_proxy, https_proxy, no_proxy, ALL_PROXY); a CA bundle can be named by
// CURL_CA_BUNDLE or SSL_CERT_FILE (and a directory by SSL_CERT_DIR).

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace appimage {
namespace update {
namespace http {

struct Response {
    enum class Outcome {
        Completed, // the server answered; look at status (any status, 404 included)
        Failed,    // no usable answer: connection, TLS, protocol or write error; see error
        Aborted,   // stopped by the cancel flag or by a callback returning false
    };

    Outcome outcome = Outcome::Failed;
    long status = 0;                            // HTTP status of the final response
    std::map<std::string, std::string> headers; // final response; names lowercased, repeated headers joined by ", "
    std::string effectiveUrl;                   // after redirects
    std::string error;                          // a sentence a user understands when Failed

    bool ok() const { return outcome == Outcome::Completed && status >= 200 && status < 300; }
    std::string header(const std::string& lowercaseName) const;
};

// Called once with the final response's status and headers, before its first body byte
// (also when the body is empty). Return false to abort.
using ResponseCallback = std::function<bool(const Response& head)>;
// Called with each piece of the final response's body. Return false to abort.
using BodyCallback = std::function<bool(const char* data, std::size_t size)>;

struct Request {
    std::string url;                                          // http:// or https:// only
    std::vector<std::pair<std::string, std::string>> headers; // extra request headers, e.g. {"Range", "bytes=0-99"}
    ResponseCallback onResponse;                              // optional
    BodyCallback onBody;                                      // optional; the body is dropped without one
    const std::atomic<bool>* cancel = nullptr;                // optional; true aborts promptly
    bool followRedirects = true;                              // up to 10, http/https only
};

// Bounds every transfer keeps, whatever the server sends (tests shorten them). A transfer
// ends as Failed when it cannot connect within connectSeconds, receives nothing for
// stallSeconds, or, after graceSeconds, has received less than minimumRate bytes per second
// on average since it began (so a trickle just above the stall limit ends too: a response
// of N bytes takes at most graceSeconds + N / minimumRate seconds). Response headers are
// capped at maxHeaderBytes.
struct Limits {
    long connectSeconds = 30;
    long stallSeconds = 60;
    long graceSeconds = 60;
    uint64_t minimumRate = 2048;
    std::size_t maxHeaderBytes = 256 * 1024;
};
Limits& limits();

// Performs the request. Never throws for network trouble: see Response::outcome.
// Redirects from https never lead to plain http: the transfer fails and says why.
Response get(const Request& request);

// Convenience: the whole body in memory, for small documents (control files, JSON).
// A body longer than maxBytes makes the outcome Failed.
Response getToString(const std::string& url, std::string& body, std::size_t maxBytes,
                     const std::atomic<bool>* cancel = nullptr,
                     const std::vector<std::pair<std::string, std::string>>& headers = {});

// Resolves a possibly relative reference against a base URL (RFC 3986). Returns an empty
// string when either cannot be parsed.
std::string resolveUrl(const std::string& base, const std::string& reference);

// Whether going from the address from to the address to gives up https for plain http.
bool isDowngrade(const std::string& from, const std::string& to);
// The sentence that refuses such a step.
std::string downgradeRefusal(const std::string& from, const std::string& to);

// The URL without user name, password, query and fragment, for status messages and logs.
std::string redactUrl(const std::string& url);

} // namespace http
} // namespace update
} // namespace appimage
