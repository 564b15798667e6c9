#pragma once

// Resolvers of the zsync-based kinds ("zsync", "gh-releases-zsync").

#include "sources/resolver.h"

namespace appimage {
namespace update {

std::unique_ptr<SourceResolver> makeZsyncResolver(const std::string& updateInformation, std::string& error);

} // namespace update
} // namespace appimage
