#include "github.h"
#include "io/http.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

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

std::optional<QJsonDocument> fetchJson(const std::string& url, const std::atomic<bool>* cancel, std::string& error) {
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
    QJsonParseError parseError{};
    QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(body), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        error = "The release information from " + http::redactUrl(url) + " is not valid JSON.";
        return std::nullopt;
    }
    return document;
}

QString releaseTime(const QJsonObject& release) {
    const QString published = release.value("published_at").toString();
    return published.isEmpty() ? release.value("created_at").toString() : published;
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

    QJsonObject release;
    if (pickFromList) {
        if (!document->isArray()) {
            error = "The release list from " + http::redactUrl(url) + " is not a list.";
            return std::nullopt;
        }
        const bool preOnly = source.release == "latest-pre";
        QString newest;
        for (const QJsonValue& value : document->array()) {
            const QJsonObject candidate = value.toObject();
            if (candidate.value("draft").toBool())
                continue;
            if (preOnly && !candidate.value("prerelease").toBool())
                continue;
            // The list comes newest first; a strictly newer time found later still wins.
            if (release.isEmpty() || releaseTime(candidate) > newest) {
                release = candidate;
                newest = releaseTime(candidate);
            }
        }
        if (release.isEmpty()) {
            error = preOnly ? "The GitHub repository has no pre-release." : "The GitHub repository has no release.";
            return std::nullopt;
        }
    } else {
        if (!document->isObject()) {
            error = "The release information from " + http::redactUrl(url) + " is not a release.";
            return std::nullopt;
        }
        release = document->object();
    }

    const std::string tag = release.value("tag_name").toString().toStdString();
    for (const QJsonValue& value : release.value("assets").toArray()) {
        const QJsonObject asset = value.toObject();
        const std::string name = asset.value("name").toString().toStdString();
        const std::string download = asset.value("browser_download_url").toString().toStdString();
        if (!name.empty() && !download.empty() && matchesWildcard(source.pattern, name))
            return GitHubRelease{tag, name, download};
    }
    error = "The release \"" + tag + "\" has no file matching \"" + source.pattern + "\".";
    return std::nullopt;
}

} // namespace update
} // namespace appimage
