#pragma once

// Releases published on code hosting services (GitHub, GitLab, Forgejo and Gitea), for
// AppImages that carry no update information of their own. Update information of these
// kinds is made from a source a user names (parseReleaseSource in appimage/update.h):
//   github|<owner>|<repo>|<asset pattern>
//   gitlab|<group>[/<subgroup>...]|<project>|<asset pattern>
//   forgejo|<host>|<owner>|<repo>|<asset pattern>
// The pattern may be empty. The newest release that is no draft and no pre-release is
// taken (the lists are read page by page, newest first); its file is the one ending in
// ".AppImage" that matches the pattern and names the AppImage's architecture (or none).
// A file "<name>.zsync" beside it opens the delta road.

#include "sources/resolver.h"

namespace appimage {
namespace update {

constexpr const char* GITLAB_API_URL_VARIABLE = "SKIFFMATE_GITLAB_API_URL";
// How many pages of releases are read before giving up (newest first).
constexpr int MAX_RELEASE_PAGES = 5;
constexpr int RELEASES_PER_PAGE = 30;

std::unique_ptr<SourceResolver> makeHostedReleasesResolver(const std::string& updateInformation, std::string& error);

struct ReleaseAsset {
    std::string name;
    std::string url;
    uint64_t size = 0;
    std::string sha256; // lowercase hex when the service states a digest
};

// The asset an AppImage built for elfMachine takes (index into assets), or -1.
int chooseAsset(const std::vector<ReleaseAsset>& assets, const std::string& pattern, unsigned elfMachine);

} // namespace update
} // namespace appimage
