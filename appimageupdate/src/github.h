#pragma once

// Finding the control file of a "gh-releases-zsync" source through the GitHub REST API
// (GET /repos/{owner}/{repo}/releases/latest, /releases/tags/{tag}, /releases).
//
// The API's base URL is "https://api.github.com" unless the environment variable
// SKIFFMATE_GITHUB_API_URL names another one (a mirror, or a local server in tests).

#include "updateinformation.h"

#include <atomic>
#include <optional>
#include <string>

namespace appimage {
namespace update {

constexpr const char* GITHUB_API_URL_VARIABLE = "SKIFFMATE_GITHUB_API_URL";

struct GitHubRelease {
    std::string tagName;        // the release's tag, shown as the new version
    std::string assetName;      // the matching control file's name
    std::string controlFileUrl; // its browser_download_url
};

// The base URL in use, without a trailing "/".
std::string gitHubApiBaseUrl();

// Looks the release up and picks the first asset whose name matches the pattern.
// On failure returns nothing and sets error to a sentence a user understands.
std::optional<GitHubRelease> findGitHubRelease(const UpdateSource& source, const std::atomic<bool>* cancel,
                                               std::string& error);

} // namespace update
} // namespace appimage
