#pragma once

// What a source says about the newest release of an application: enough to decide whether
// the local file is current and to fetch the new one. The control file, when a source
// offers one, opens the delta road; otherwise the file is fetched whole.

#include "zsync/controlfile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace appimage {
namespace update {

struct Release {
    std::string version;  // the release's name (a tag), when the source names one
    std::string fileName; // of the new version, as published (checked before use)
    uint64_t size = 0;    // in bytes; 0 when the source does not state it
    std::string date;     // as published, may be empty
    // Where to fetch the file: absolute, or relative to baseUrl().
    std::string fileUrl;
    // The address the release description came from (an API answer or the control file).
    std::string sourceUrl;
    // The control file's address as published (before redirects), when there is one.
    std::string controlFileUrl;
    std::optional<zsync::ControlFile> controlFile;
    std::string sha1;   // lowercase hex, stated by the control file
    std::string sha256; // lowercase hex, when the source states a digest

    // Relative addresses resolve against the control file's own address, otherwise
    // against the description's; an https base never leads to plain http.
    const std::string& baseUrl() const { return controlFileUrl.empty() ? sourceUrl : controlFileUrl; }
};

} // namespace update
} // namespace appimage
