/*
 * Picks the resolver for a piece of update information by looking up its first field in a fixed
 * table of names and factory functions. The same table answers whether a kind is supported and
 * builds its resolver, so the two cannot disagree. The factory receives the whole text, kind
 * included, since several names share one factory.
 */
#include "sources/resolver.h"
#include "sources/hostedreleases.h"
#include "sources/zsyncsources.h"

namespace appimage {
namespace update {

namespace {

using Factory = std::unique_ptr<SourceResolver> (*)(const std::string& updateInformation, std::string& error);

struct Kind {
    const char* name; // the text before the first "|"
    Factory make;
};

// Every kind of update information this library follows; a new source is one line here.
const Kind KINDS[] = {
    {"zsync", makeZsyncResolver},
    {"gh-releases-zsync", makeZsyncResolver},
    {"github", makeHostedReleasesResolver},
    {"gitlab", makeHostedReleasesResolver},
    {"forgejo", makeHostedReleasesResolver},
};

const Kind* findKind(const std::string& name) {
    for (const Kind& kind : KINDS) {
        if (name == kind.name)
            return &kind;
    }
    return nullptr;
}

} // namespace

bool isSupportedKind(const std::string& kind) {
    return findKind(kind) != nullptr;
}

std::unique_ptr<SourceResolver> makeResolver(const std::string& updateInformation, std::string& error,
                                             bool* unsupported) {
    // Without a "|", find gives npos and substr takes the whole text, so a bare "zsync" still
    // finds its kind and is left to the factory to judge.
    const std::string name = updateInformation.substr(0, updateInformation.find('|'));
    const Kind* kind = findKind(name);
    if (unsupported)
        *unsupported = kind == nullptr;
    if (!kind) {
        error = "The update information uses the format \"" + name + "\", which is not supported.";
        return nullptr;
    }
    return kind->make(updateInformation, error);
}

} // namespace update
} // namespace appimage
