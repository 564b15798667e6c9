// Release sources as users name them, turned into update information of the hosted kinds.

#include "appimage/update.h"
#include "io/text.h"
#include "sources/resolver.h"

#include <vector>

namespace appimage {
namespace update {

namespace {

// GitLab nests up to 20 subgroups in a group; a project path of more parts names none.
constexpr int MAX_GITLAB_PATH_PARTS = 1 + 20 + 1;

// The last part of a GitLab source is its asset pattern when it can match an asset and
// cannot be a path: it holds "*" (no group or project name may) or ends in ".AppImage"
// (a pattern without "*" matches only the one name, which must end so).
bool isAssetPattern(const std::string& part) {
    static const std::string suffix = ".appimage";
    const std::string lower = lowercase(part);
    return part.find('*') != std::string::npos ||
           (lower.size() > suffix.size() && lower.compare(lower.size() - suffix.size(), suffix.size(), suffix) == 0);
}

// The fields of update information before the pattern, and the pattern. GitHub and Forgejo
// name a fixed number of parts (host, owner, repository) and the rest is the pattern; a
// GitLab project path has as many parts as its groups nest, kept together in one field with
// its "/" (the resolver checks each name).
std::vector<std::string> fieldsOf(const std::string& kind, const std::string& rest, std::string& pattern) {
    if (kind == "gitlab") {
        std::vector<std::string> parts = split(rest, '/');
        if (parts.size() > 2 && isAssetPattern(parts.back())) {
            pattern = parts.back();
            parts.pop_back();
        }
        if (parts.size() < 2 || parts.size() > std::size_t(MAX_GITLAB_PATH_PARTS))
            return {std::string(), std::string()};
        std::string group = parts.front();
        for (std::size_t i = 1; i + 1 < parts.size(); ++i)
            group += "/" + parts[i];
        return {group, parts.back()};
    }
    const std::size_t count = kind == "forgejo" ? 3 : 2;
    std::vector<std::string> fields;
    std::string remaining = rest;
    while (fields.size() < count) {
        const auto slash = remaining.find('/');
        fields.push_back(remaining.substr(0, slash));
        remaining = slash == std::string::npos ? std::string() : remaining.substr(slash + 1);
    }
    pattern = remaining;
    return fields;
}

} // namespace

std::string parseReleaseSource(const std::string& source, std::string& error) {
    const auto colon = source.find(':');
    const std::string kind = colon == std::string::npos ? std::string() : source.substr(0, colon);
    const bool forgejo = kind == "forgejo";
    if (kind != "github" && kind != "gitlab" && !forgejo) {
        error = "\"" + source +
                "\" names no known release source; use github:<owner>/<repo>[/<asset pattern>], "
                "gitlab:<group>[/<subgroup>...]/<project>[/<asset pattern>] or "
                "forgejo:<host>/<owner>/<repo>[/<asset pattern>].";
        return {};
    }
    std::string pattern;
    std::string information = kind;
    for (const auto& field : fieldsOf(kind, source.substr(colon + 1), pattern))
        information += "|" + field;
    if (pattern.find('|') != std::string::npos) {
        error = "The asset pattern \"" + pattern + "\" may not contain \"|\".";
        return {};
    }
    information += "|" + pattern;
    std::string problem;
    if (!makeResolver(information, problem)) {
        error = "\"" + source + "\" does not name " +
                (kind == "gitlab" ? std::string("a group and a project") : std::string("an owner and a repository")) +
                (forgejo ? std::string(" on a host") : std::string()) + ".";
        return {};
    }
    return information;
}

} // namespace update
} // namespace appimage
