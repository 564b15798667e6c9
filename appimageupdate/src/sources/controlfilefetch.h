#pragma once

// Fetching and parsing a zsync control file, for every source that offers one.

#include "sources/resolver.h"

namespace appimage {
namespace update {

// Fills release.controlFile, controlFileUrl and what the control file states (file name,
// size, date, URL, SHA-1). False with error set when it cannot.
bool fetchControlFile(const std::string& url, const ResolveContext& context, Release& release, std::string& error);

} // namespace update
} // namespace appimage
