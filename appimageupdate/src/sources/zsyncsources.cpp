// The two kinds of update information built on zsync control files: "zsync|<URL>" and
// "gh-releases-zsync|<owner>|<repo>|<release>|<pattern>" (a control file among a GitHub
// release's files).

#include "sources/zsyncsources.h"
#include "github.h"
#include "io/http.h"
#include "sources/controlfilefetch.h"

namespace appimage {
namespace update {

namespace {

// Resolves to whatever the control file at one fixed URL describes. fetchControlFile works on the
// release in place, so on failure the partly filled object is dropped and only error reaches the
// caller.
class ZsyncResolver : public SourceResolver {
public:
    explicit ZsyncResolver(std::string url) : _url(std::move(url)) {}

    std::string describe() const override { return "zsync|" + http::redactUrl(_url); }

    std::optional<Release> resolve(const ResolveContext& context, std::string& error) override {
        Release release;
        // Set before the fetch, because baseUrl() falls back to this address while controlFileUrl
        // is empty.
        release.sourceUrl = _url;
        if (!fetchControlFile(_url, context, release, error))
            return std::nullopt;
        return release;
    }

private:
    std::string _url;
};

// Works in two steps: findGitHubRelease picks the release and its control file, then
// fetchControlFile reads that file. The text is kept beside the parsed source so that describe()
// can return it unchanged.
class GitHubZsyncResolver : public SourceResolver {
public:
    GitHubZsyncResolver(UpdateSource source, std::string text) : _source(std::move(source)), _text(std::move(text)) {}

    std::string describe() const override { return _text; }

    std::optional<Release> resolve(const ResolveContext& context, std::string& error) override {
        context.status("Looking up release \"" + _source.release + "\" of " + _source.owner + "/" + _source.repo +
                       " on " + http::redactUrl(gitHubApiBaseUrl()));
        const auto found = findGitHubRelease(_source, context.cancel, error);
        if (!found)
            return std::nullopt;
        // The control file's address comes from the lookup, not from the user, so it is compared
        // with the API's address before it is fetched: an https API may not lead to a plain http
        // file.
        if (http::isDowngrade(gitHubApiBaseUrl(), found->controlFileUrl)) {
            error = http::downgradeRefusal(gitHubApiBaseUrl(), found->controlFileUrl) + ".";
            return std::nullopt;
        }
        context.status("Release " + found->tagName + " offers " + found->assetName);
        Release release;
        release.version = found->tagName;
        release.sourceUrl = gitHubApiBaseUrl();
        if (!fetchControlFile(found->controlFileUrl, context, release, error))
            return std::nullopt;
        return release;
    }

private:
    UpdateSource _source;
    std::string _text;
};

} // namespace

// A parsed source of a kind other than Zsync gets the GitHub resolver, so a further kind accepted
// by parseUpdateInformation would need its own branch here.
std::unique_ptr<SourceResolver> makeZsyncResolver(const std::string& text, std::string& error) {
    const auto source = parseUpdateInformation(text, error);
    if (!source)
        return nullptr;
    if (source->kind == UpdateSource::Kind::Zsync)
        return std::make_unique<ZsyncResolver>(source->url);
    return std::make_unique<GitHubZsyncResolver>(*source, text);
}

} // namespace update
} // namespace appimage
