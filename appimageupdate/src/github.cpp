#include "github.h"
#include "io/http.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cstdlib>

namespace appimage {
namespace update {

namespace {

constexpr std::size_t MAX_JSON_BYTES = 16 * 1024 * 1024;

// GitHub owner and repository names use letters, digits, ".", "-" and "_"; anything else
// would change the meaning of the request path.
bool isPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..")
        return false;
    for (const unsigned char c : name) {
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_')
            return false;
    }
    return true;
}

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

using Json = nlohmann::json;

std::optional<Json> fetchJson(const std::string& url, const std::atomic<bool>* cancel, std::string& error) {
    std::string body;
    const http::Response response =
        http::getToString(url, body, MAX_JSON_BYTES, cancel,
                          {{"Accept", "application/vnd.github+json"}, {"X-GitHub-Api-Version", "2022-11-28"}});
    if (response.outcome == http::Response::Outcome::Aborted) {
        error = "The update check was cancelled.";
        return std::nullopt;
    }
    if (response.outcome == http::Response::Outcome::Failed) {
        error = "Could not fetch the release information from " + http::redactUrl(url) + ": " + response.error + ".";
        return std::nullopt;
    }
    if (response.status == 404) {
        error = "The release was not found on GitHub (" + http::redactUrl(url) + " answered 404 Not Found).";
        return std::nullopt;
    }
    if (!response.ok()) {
        error = "The release information could not be fetched: " + http::redactUrl(url) +
                " answered with HTTP status " + std::to_string(response.status) + ".";
        return std::nullopt;
    }
    // Without exceptions: a document that cannot be parsed comes back discarded. The API
    // answers with an object or a list; a bare value is no answer of it.
    Json document = Json::parse(body, nullptr, false);
    if (document.is_discarded() || !(document.is_object() || document.is_array())) {
        error = "The release information from " + http::redactUrl(url) + " is not valid JSON.";
        return std::nullopt;
    }
    return document;
}

// Members read leniently: one that is missing or of another type counts as empty or false.
std::string textOf(const Json& object, const char* key) {
    const auto it = object.find(key); // end() for anything but an object
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flagOf(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() && it->is_boolean() && it->get<bool>();
}

const Json& listOf(const Json& object, const char* key) {
    static const Json none = Json::array();
    const auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : none;
}

std::string releaseTime(const Json& release) {
    const std::string published = textOf(release, "published_at");
    return published.empty() ? textOf(release, "created_at") : published;
}

} // namespace

std::string gitHubApiBaseUrl() {
    const char* value = std::getenv(GITHUB_API_URL_VARIABLE);
    std::string base = (value && *value) ? value : "https://api.github.com";
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

std::optional<GitHubRelease> findGitHubRelease(const UpdateSource& source, const std::atomic<bool>* cancel,
                                               std::string& error) {
    if (!isPlainName(source.owner) || !isPlainName(source.repo)) {
        error = "The GitHub owner \"" + source.owner + "\" or repository \"" + source.repo + "\" is not a valid name.";
        return std::nullopt;
    }
    const std::string repository = gitHubApiBaseUrl() + "/repos/" + source.owner + "/" + source.repo;
    const bool pickFromList = source.release == "latest-pre" || source.release == "latest-all";
    std::string url;
    if (source.release == "latest")
        url = repository + "/releases/latest";
    else if (pickFromList)
        url = repository + "/releases?per_page=100";
    else
        url = repository + "/releases/tags/" + percentEncode(source.release);

    const auto document = fetchJson(url, cancel, error);
    if (!document)
        return std::nullopt;

    static const Json noRelease = Json::object();
    const Json* release = &noRelease;
    if (pickFromList) {
        if (!document->is_array()) {
            error = "The release list from " + http::redactUrl(url) + " is not a list.";
            return std::nullopt;
        }
        const bool preOnly = source.release == "latest-pre";
        std::string newest;
        for (const Json& candidate : *document) {
            if (!candidate.is_object() || candidate.empty() || flagOf(candidate, "draft"))
                continue;
            if (preOnly && !flagOf(candidate, "prerelease"))
                continue;
            // The list comes newest first; a strictly newer time found later still wins.
            if (release->empty() || releaseTime(candidate) > newest) {
                release = &candidate;
                newest = releaseTime(candidate);
            }
        }
        if (release->empty()) {
            error = preOnly ? "The GitHub repository has no pre-release." : "The GitHub repository has no release.";
            return std::nullopt;
        }
    } else {
        if (!document->is_object()) {
            error = "The release information from " + http::redactUrl(url) + " is not a release.";
            return std::nullopt;
        }
        release = &*document;
    }

    const std::string tag = textOf(*release, "tag_name");
    for (const Json& asset : listOf(*release, "assets")) {
        const std::string name = textOf(asset, "name");
        const std::string download = textOf(asset, "browser_download_url");
        if (!name.empty() && !download.empty() && matchesWildcard(source.pattern, name))
            return GitHubRelease{tag, name, download};
    }
    error = "The release \"" + tag + "\" has no file matching \"" + source.pattern + "\".";
    return std::nullopt;
}

} // namespace update
} // namespace appimage
