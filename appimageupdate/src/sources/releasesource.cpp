// Release sources as users name them, turned into update information of the hosted kinds.

#include "appimage/update.h"
#include "sources/resolver.h"

namespace appimage {
namespace update {

std::string parseReleaseSource(const std::string& source, std::string& error) {
    const auto colon = source.find(':');
    const std::string kind = colon == std::string::npos ? std::string() : source.substr(0, colon);
    const bool forgejo = kind == "forgejo";
    if (kind != "github" && kind != "gitlab" && !forgejo) {
        error = "\"" + source +
                "\" names no known release source; use github:<owner>/<repo>[/<asset pattern>], "
                "gitlab:<owner>/<repo>[/<asset pattern>] or forgejo:<host>/<owner>/<repo>[/<asset pattern>].";
        return {};
    }
    // Owner and repository (and the host) are the leading parts; the rest is the pattern.
    std::string rest = source.substr(colon + 1);
    std::string information = kind;
    const int parts = forgejo ? 3 : 2;
    for (int i = 0; i < parts; ++i) {
        const auto slash = rest.find('/');
        if (i + 1 < parts && slash == std::string::npos) {
            rest.clear();
            information += "|";
            break;
        }
        information += "|" + rest.substr(0, slash);
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    }
    if (rest.find('|') != std::string::npos) {
        error = "The asset pattern \"" + rest + "\" may not contain \"|\".";
        return {};
    }
    information += "|" + rest;
    std::string problem;
    if (!makeResolver(information, problem)) {
        error = "\"" + source + "\" does not name an owner and a repository" +
                (forgejo ? std::string(" on a host") : std::string()) + ".";
        return {};
    }
    return information;
}

} // namespace update
} // namespace appimage
