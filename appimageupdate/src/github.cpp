/*
 * Turns a GitHub update source into the download address of its control file. The source's release
 * word selects one of three API endpoints: the latest release, a list to choose from, or a single
 * tag. Whichever answers, the code ends up with one release object, whose assets are then matched
 * against the source's pattern. Each failure sets the error text and returns nothing.
 */
#include "github.h"
#include "io/http.h"
#include "sources/jsonfetch.h"

#include <cstdlib>

namespace appimage {
namespace update {

namespace {

// These times are compared as strings, which works because GitHub's ISO 8601 UTC timestamps sort
// in time order.
std::string releaseTime(const Json& release) {
    const std::string published = textOf(release, "published_at");
    return published.empty() ? textOf(release, "created_at") : published;
}

} // namespace

std::string gitHubApiBaseUrl() {
    const char* value = std::getenv(GITHUB_API_URL_VARIABLE);
    // A variable that is set but empty counts as unset.
    std::string base = (value && *value) ? value : "https://api.github.com";
    // Paths are appended with their own leading "/", so "base//" has to become "base" to avoid
    // doubled slashes.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

std::optional<GitHubRelease> findGitHubRelease(const UpdateSource& source, const std::atomic<bool>* cancel,
                                               std::string& error) {
    // Both names go into the URL path unencoded, so they are checked before it is built.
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

    const auto document =
        fetchJson(url, "GitHub", cancel,
                  {{"Accept", "application/vnd.github+json"}, {"X-GitHub-Api-Version", "2022-11-28"}}, error)
            .document;
    if (!document)
        return std::nullopt;

    // The empty object stands for "nothing chosen yet", which lets the loop and the check after it
    // ask release->empty() instead of handling a null pointer.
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
            // Empty objects are skipped because a chosen one would look the same as having no
            // choice.
            if (!candidate.is_object() || candidate.empty() || flagOf(candidate, "draft"))
                continue;
            // "latest-all" passes over this test and takes releases and pre-releases alike.
            if (preOnly && !flagOf(candidate, "prerelease"))
                continue;
            // The list comes newest first; a strictly newer time found later still wins.
            if (release->empty() || releaseTime(candidate) > newest) {
                // This points into document, which therefore has to outlive every use of release.
                // On equal times the earlier entry stays chosen.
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
        // An asset lacking a name or an address is passed over, so a later match can still be
        // used.
        if (!name.empty() && !download.empty() && matchesWildcard(source.pattern, name))
            return GitHubRelease{tag, name, download};
    }
    // Also reached when the release has no assets at all.
    error = "The release \"" + tag + "\" has no file matching \"" + source.pattern + "\".";
    return std::nullopt;
}

} // namespace update
} // namespace appimage
