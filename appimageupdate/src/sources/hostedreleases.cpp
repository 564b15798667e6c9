/*
 * Finds the newest published AppImage in the release list of GitHub, GitLab or a Forgejo host. The
 * factory at the end checks the source text and turns it into a Service, which holds what differs
 * between the three, so that one resolver class can serve them all. Resolving walks the list page
 * by page to the first stable release, picks the asset that fits the name pattern and the
 * architecture, and then adds the details of a control file if one lies beside it. The address of
 * the list page travels along, because asset addresses are checked against it for a downgrade.
 */
#include "sources/hostedreleases.h"
#include "github.h"
#include "io/http.h"
#include "io/text.h"
#include "sources/controlfilefetch.h"
#include "sources/jsonfetch.h"
#include "updateinformation.h"

#include <elf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace appimage {
namespace update {

namespace {

// How each service lays out its release list.
struct Service {
    // Shown in messages; points to a string literal, so nothing has to free it.
    const char* name;
    std::string listUrl;                                      // without the page
    std::vector<std::pair<std::string, std::string>> headers; // for its API
    bool gitlab = false;                                      // assets under assets.links, no sizes
};

// The base address of an API: the environment variable's value, or the fallback when it is unset
// or empty.
std::string baseUrlFrom(const char* variable, const char* fallback) {
    const char* value = std::getenv(variable);
    std::string base = (value && *value) ? value : fallback;
    // Callers append paths that begin with "/", so trailing slashes would be doubled.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base;
}

// The names a file uses for the architectures AppImages are built for; a name counts when
// it stands between non-alphanumeric characters ("arm" is not in "arm64").
const std::vector<std::pair<unsigned, std::vector<const char*>>>& architectureNames() {
    // The words must be lower case, since they are searched for in a lowercased name.
    static const std::vector<std::pair<unsigned, std::vector<const char*>>> names{
        {EM_X86_64, {"x86_64", "x86-64", "amd64", "x64"}},
        {EM_386, {"i386", "i486", "i586", "i686", "ia32"}},
        {EM_AARCH64, {"aarch64", "arm64"}},
        {EM_ARM, {"armhf", "armv7l", "armv7", "arm"}},
    };
    return names;
}

// Tries each occurrence, not just the first: in "charm-arm.appimage", "arm" is found at 2, where
// the "h" before it rules it out, then at 6, between "-" and ".", where it counts. An underscore
// is a separator too.
bool namesWord(const std::string& name, const std::string& word) {
    for (std::size_t at = name.find(word); at != std::string::npos; at = name.find(word, at + 1)) {
        // The cast is needed because isalnum is undefined for negative char values.
        const bool before = at == 0 || !std::isalnum(static_cast<unsigned char>(name[at - 1]));
        const std::size_t end = at + word.size();
        const bool after = end == name.size() || !std::isalnum(static_cast<unsigned char>(name[end]));
        if (before && after)
            return true;
    }
    return false;
}

// 1: names this architecture, 0: names none, -1: names only others.
int architectureFit(const std::string& name, unsigned elfMachine) {
    const std::string lower = lowercase(name);
    bool other = false;
    for (const auto& [machine, words] : architectureNames()) {
        for (const char* word : words) {
            if (namesWord(lower, word)) {
                if (machine == elfMachine)
                    return 1;
                // Only remembered, since a later word may still name the wanted architecture: for
                // EM_386, "tool-amd64-i386" meets "amd64" first and yet gives 1.
                other = true;
            }
        }
    }
    return other ? -1 : 0;
}

// Ignores case. The name must be longer than the suffix, so a bare ".AppImage" does not count, and
// neither does "Tool.AppImage.zsync".
bool endsWithAppImage(const std::string& name) {
    static const std::string suffix = ".appimage";
    return name.size() > suffix.size() && lowercase(name.substr(name.size() - suffix.size())) == suffix;
}

std::string sha256Of(const std::string& digest) {
    // GitHub states "sha256:<64 hex digits>"; anything else is no usable digest.
    if (digest.rfind("sha256:", 0) != 0 || digest.size() != 7 + 64)
        return {};
    // 7 is the length of "sha256:". The digits are returned in lower case, or as an empty string
    // if one of them is not hex.
    const std::string hex = lowercase(digest.substr(7));
    return hex.find_first_not_of("0123456789abcdef") == std::string::npos ? hex : std::string();
}

// Brings both JSON layouts into one list. The order of the service is kept, which matters because
// chooseAsset prefers earlier entries.
std::vector<ReleaseAsset> assetsOf(const Json& release, bool gitlab) {
    std::vector<ReleaseAsset> assets;
    const Json& list = gitlab ? listOf(objectOf(release, "assets"), "links") : listOf(release, "assets");
    for (const Json& entry : list) {
        ReleaseAsset asset;
        asset.name = textOf(entry, "name");
        asset.url = gitlab ? textOf(entry, "direct_asset_url") : textOf(entry, "browser_download_url");
        // The direct address is preferred; the plain one stands in when it is missing.
        if (gitlab && asset.url.empty())
            asset.url = textOf(entry, "url");
        asset.size = numberOf(entry, "size");
        asset.sha256 = sha256Of(textOf(entry, "digest"));
        // An asset without a name cannot be matched, and one without an address cannot be fetched.
        if (!asset.name.empty() && !asset.url.empty())
            assets.push_back(std::move(asset));
    }
    return assets;
}

bool isStable(const Json& release, bool gitlab) {
    if (gitlab)
        return !flagOf(release, "upcoming_release");
    return !flagOf(release, "draft") && !flagOf(release, "prerelease");
}

// Resolves one release source; the fields are set once from the checked source text.
class HostedReleasesResolver : public SourceResolver {
public:
    HostedReleasesResolver(Service service, std::string pattern, std::string text)
        : _service(std::move(service)), _pattern(std::move(pattern)), _text(std::move(text)) {}

    std::string describe() const override { return _text; }

    std::optional<Release> resolve(const ResolveContext& context, std::string& error) override {
        context.status("Looking up the newest release on " + http::redactUrl(_service.listUrl));
        const auto newest = newestRelease(context, error);
        if (!newest)
            return std::nullopt;
        const Json& release = newest->first;
        const std::string tag = textOf(release, "tag_name");
        const std::vector<ReleaseAsset> assets = assetsOf(release, _service.gitlab);
        // Only the newest stable release is considered: if it has no fitting file, the lookup
        // fails instead of going on to an older release.
        const int chosen = chooseAsset(assets, _pattern, context.elfMachine);
        if (chosen < 0) {
            error = "The release \"" + tag + "\" has no AppImage file" +
                    (_pattern.empty() ? std::string() : " matching \"" + _pattern + "\"") +
                    " for this AppImage's architecture.";
            return std::nullopt;
        }
        const ReleaseAsset& asset = assets[std::size_t(chosen)];
        // The asset's address is weighed against the list page it was read from.
        if (http::isDowngrade(newest->second, asset.url)) {
            error = http::downgradeRefusal(newest->second, asset.url) + ".";
            return std::nullopt;
        }
        context.status("Release " + tag + " offers " + asset.name);
        Release result;
        result.version = tag;
        result.fileName = asset.name;
        result.size = asset.size;
        result.date = textOf(release, _service.gitlab ? "released_at" : "published_at");
        result.fileUrl = asset.url;
        result.sourceUrl = newest->second;
        result.sha256 = asset.sha256;
        // A control file beside the AppImage opens the delta road; the stated digest stays.
        for (const ReleaseAsset& other : assets) {
            // A control file whose address would be a downgrade is passed over, which leaves the
            // release with its plain file address.
            if (other.name != asset.name + ".zsync" || http::isDowngrade(newest->second, other.url))
                continue;
            // Once a control file is offered, failing to read it fails the whole lookup.
            if (!fetchControlFile(other.url, context, result, error))
                return std::nullopt;
            // fetchControlFile has put the control file's own name, size, date and file address
            // into result; of these, only the name goes back to the asset's.
            result.fileName = asset.name;
            break;
        }
        return result;
    }

private:
    // The newest stable release and the address of the page it came from.
    std::optional<std::pair<Json, std::string>> newestRelease(const ResolveContext& context, std::string& error) {
        // The first stable entry in list order is taken as the newest, so this relies on the
        // service listing newest releases first. The page limit bounds the number of requests.
        for (int page = 1; page <= MAX_RELEASE_PAGES; ++page) {
            const std::string url = _service.listUrl + (_service.listUrl.find('?') == std::string::npos ? "?" : "&") +
                                    "page=" + std::to_string(page);
            JsonAnswer answer = fetchJson(url, _service.name, context.cancel, _service.headers, error);
            // Past the first page, a missing page is the end of the list.
            if (!answer.document && page > 1 && answer.status == 404)
                break;
            // Other failures end the search, so that a failed request is not mistaken for an empty
            // list.
            if (!answer.document)
                return std::nullopt;
            if (!answer.document->is_array()) {
                error = "The release list from " + http::redactUrl(url) + " is not a list.";
                return std::nullopt;
            }
            // An empty page lies past the end of the list.
            if (answer.document->empty())
                break;
            for (Json& release : *answer.document) {
                // The entry is moved out because the document it belongs to ends with this pass of
                // the loop.
                if (release.is_object() && !release.empty() && isStable(release, _service.gitlab))
                    return std::make_pair(std::move(release), url);
            }
        }
        // Reached after an empty page, a 404 past the first page or the page limit; the assignment
        // replaces any earlier text in error.
        error = std::string("No release on ") + _service.name +
                " is a published release (drafts and pre-releases "
                "are not offered as updates).";
        return std::nullopt;
    }

    Service _service;
    // Wildcard pattern for the asset name; empty accepts any AppImage name.
    std::string _pattern;
    std::string _text;
};

// A GitLab group with its subgroups ("group/sub"): plain names joined by "/", which the
// request sends encoded as one part of the path.
bool isPlainGroupPath(const std::string& path) {
    const std::vector<std::string> names = split(path, '/');
    return std::all_of(names.begin(), names.end(), isPlainName);
}

// A host name with an optional port, nothing that could change the request's meaning.
bool isPlainHost(const std::string& host) {
    // The loop below then refuses characters such as "/", "@" and "?": "host:3000" passes,
    // "host/path" does not.
    if (host.empty() || host.front() == '.' || host.front() == '-')
        return false;
    for (const unsigned char c : host) {
        if (!std::isalnum(c) && c != '.' && c != '-' && c != ':')
            return false;
    }
    return true;
}

} // namespace

// Returns an index into assets, or -1 if nothing fits. With "Tool.AppImage",
// "Tool-aarch64.AppImage" and "Tool-x86_64.AppImage", EM_X86_64 gets 2, while EM_386 gets 0, the
// file that names no architecture. Without that first file EM_386 gets -1.
int chooseAsset(const std::vector<ReleaseAsset>& assets, const std::string& pattern, unsigned elfMachine) {
    int neutral = -1;
    for (std::size_t i = 0; i < assets.size(); ++i) {
        const std::string& name = assets[i].name;
        if (!endsWithAppImage(name) || (!pattern.empty() && !matchesWildcard(pattern, name)))
            continue;
        const int fit = architectureFit(name, elfMachine);
        // An exact fit wins at once, even over a neutral name seen earlier.
        if (fit > 0)
            return int(i);
        if (fit == 0 && neutral < 0)
            neutral = int(i);
    }
    return neutral;
}

// The text holds the kind, then for forgejo a host, then owner, repository and pattern. Callers
// must pass one of the three kinds, because the last branch below takes whatever is not github or
// gitlab as Forgejo.
std::unique_ptr<SourceResolver> makeHostedReleasesResolver(const std::string& text, std::string& error) {
    const std::vector<std::string> fields = splitFields(text);
    const std::string& kind = fields.front();
    const bool forgejo = kind == "forgejo";
    const std::size_t expected = forgejo ? 5 : 4;
    const std::size_t first = forgejo ? 2 : 1;
    // The count is tested first, since the tests after it index into fields; first + 1 is at most
    // 3 of 5 fields for forgejo and 2 of 4 otherwise.
    if (fields.size() != expected || (forgejo && !isPlainHost(fields[1])) ||
        !(kind == "gitlab" ? isPlainGroupPath(fields[first]) : isPlainName(fields[first])) ||
        !isPlainName(fields[first + 1])) {
        error = "The release source \"" + text + "\" does not name " +
                (kind == "gitlab" ? "a group and a project." : forgejo ? "an owner and a repository on a host."
                                                                      : "an owner and a repository.");
        return nullptr;
    }
    const std::string& owner = fields[first];
    const std::string& repo = fields[first + 1];
    const std::string per = std::to_string(RELEASES_PER_PAGE);
    Service service;
    if (kind == "github") {
        service.name = "GitHub";
        service.listUrl = gitHubApiBaseUrl() + "/repos/" + owner + "/" + repo + "/releases?per_page=" + per;
        service.headers = {{"Accept", "application/vnd.github+json"}, {"X-GitHub-Api-Version", "2022-11-28"}};
    } else if (kind == "gitlab") {
        service.name = "GitLab";
        // The slashes are encoded too, so "group/sub" and "app" become "group%2Fsub%2Fapp".
        service.listUrl = baseUrlFrom(GITLAB_API_URL_VARIABLE, "https://gitlab.com/api/v4") + "/projects/" +
                          percentEncode(owner + "/" + repo) + "/releases?per_page=" + per;
        service.gitlab = true;
    } else {
        service.name = "Forgejo";
        // Forgejo names the page size "limit", where the other two use "per_page".
        service.listUrl = "https://" + fields[1] + "/api/v1/repos/" + owner + "/" + repo + "/releases?limit=" + per;
    }
    return std::make_unique<HostedReleasesResolver>(std::move(service), fields.back(), text);
}

} // namespace update
} // namespace appimage
