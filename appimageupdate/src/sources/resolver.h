#pragma once

// The extension point for release sources. Each kind of update information ("zsync",
// "gh-releases-zsync", ...) has one resolver that turns it into the newest Release;
// the check and the download work on Releases only.

#include "download/downloader.h"
#include "sources/release.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace appimage {
namespace update {

// Control files larger than this are refused, so that one check holds at most about this
// much (zsyncmake describes a 4 GiB AppImage in 5 to 20 MiB).
constexpr std::size_t MAX_CONTROL_FILE_BYTES = 32u * 1024 * 1024;

struct ResolveContext {
    StatusCallback onStatus;                   // optional
    const std::atomic<bool>* cancel = nullptr; // optional
    std::size_t maxControlFileBytes = MAX_CONTROL_FILE_BYTES;
    // The ELF machine (e_machine) of the AppImage being updated, 0 when unknown: sources
    // that publish one file per architecture choose by it.
    unsigned elfMachine = 0;

    void status(const std::string& message) const {
        if (onStatus)
            onStatus(message);
    }
    bool cancelled() const { return cancel && cancel->load(); }
};

class SourceResolver {
public:
    virtual ~SourceResolver() = default;
    // The update information as it may be shown (no secrets of URLs).
    virtual std::string describe() const = 0;
    // The newest release; on failure nothing, with error set to a sentence a user understands.
    virtual std::optional<Release> resolve(const ResolveContext& context, std::string& error) = 0;
};

// The resolver for a piece of update information. Nothing when the text is malformed or of
// an unknown kind; error then says which, and unsupported tells the two apart.
std::unique_ptr<SourceResolver> makeResolver(const std::string& updateInformation, std::string& error,
                                             bool* unsupported = nullptr);

// Whether update information of this kind (the text before the first "|") has a resolver.
bool isSupportedKind(const std::string& kind);

} // namespace update
} // namespace appimage
