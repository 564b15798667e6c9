/*
 * Reads the update information text stored in an AppImage, turns such text into an UpdateSource,
 * and matches file names against wildcard patterns. Reading picks the storage place by AppImage
 * type and answers any failure with an empty string, whereas parsing reports its failures as a
 * sentence in error. The functions share no state and can be called independently.
 */
#include "updateinformation.h"
#include "io/elfsection.h"
#include "io/text.h"
#include "io/unixfile.h"

#include "common/appimagemagic.h"

#include <cstring>
#include <fcntl.h>
#include <vector>

namespace appimage {
namespace update {

namespace {

// Stored text ends at the first NUL; ISO 9660 fields may also be padded with spaces.
std::string cleanStoredText(const char* data, std::size_t size) {
    // strnlen stops at size, so a field filled to its last byte without a NUL is still read within
    // bounds.
    std::string text(data, strnlen(data, size));
    const auto last = text.find_last_not_of(" \t\r\n");
    // Text of blanks alone gives npos and is erased from position 0, leaving it empty.
    text.erase(last == std::string::npos ? 0 : last + 1);
    const auto first = text.find_first_not_of(" \t\r\n");
    return first == std::string::npos ? std::string() : text.substr(first);
}

// The buffer is allocated at full size up front, so callers must bound size first. A short read
// gives an empty string rather than half a text.
std::string readRegion(int fd, uint64_t offset, uint64_t size) {
    std::vector<char> buffer(size);
    if (preadRetrying(fd, buffer.data(), buffer.size(), static_cast<off_t>(offset)) !=
        static_cast<ssize_t>(buffer.size()))
        return {};
    return cleanStoredText(buffer.data(), buffer.size());
}

} // namespace

std::string readUpdateInformation(const std::string& pathToAppImage) {
    const FileDescriptor fd = openRegularFile(pathToAppImage);
    if (!fd.valid())
        return {};
    switch (skiffmate::appImageMagicType(fd.get())) {
        case 1:
            return readRegion(fd.get(), TYPE1_UPDATE_INFORMATION_OFFSET, TYPE1_UPDATE_INFORMATION_LENGTH);
        case 2:
            if (const auto section = findElfSection(fd.get(), ".upd_info")) {
                // The section is 1024 bytes in the runtimes in use; more would be a damaged file.
                if (section->size == 0 || section->size > 64 * 1024)
                    return {};
                return readRegion(fd.get(), section->offset, section->size);
            }
            return {};
        default:
            return {};
    }
}

std::optional<UpdateSource> parseUpdateInformation(const std::string& text, std::string& error) {
    const std::vector<std::string> fields = splitFields(text);
    const std::string& format = fields.front();
    UpdateSource source;
    if (format == "zsync") {
        // The count must match exactly: a URL that itself contains "|" splits into a third field
        // and is refused.
        if (fields.size() != 2 || fields[1].empty()) {
            error = "The update information \"" + text + "\" is not of the form zsync|<URL>.";
            return std::nullopt;
        }
        source.kind = UpdateSource::Kind::Zsync;
        source.url = fields[1];
        return source;
    }
    if (format == "gh-releases-zsync") {
        if (fields.size() != 5 || fields[1].empty() || fields[2].empty() || fields[3].empty() || fields[4].empty()) {
            error = "The update information \"" + text +
                    "\" is not of the form gh-releases-zsync|<owner>|<repo>|<release>|<file name pattern>.";
            return std::nullopt;
        }
        source.kind = UpdateSource::Kind::GitHubReleases;
        source.owner = fields[1];
        source.repo = fields[2];
        source.release = fields[3];
        source.pattern = fields[4];
        return source;
    }
    error = "The update information uses the format \"" + format + "\", which is not supported.";
    return std::nullopt;
}

// Traced for "a*c" and "abcc": the star first takes nothing, then "b", then "bc", after which the
// last "c" matches and both ends are reached.
bool matchesWildcard(const std::string& pattern, const std::string& name) {
    // Greedy match with backtracking to the last "*" (linear for a single star).
    std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        // Tested before the literal comparison, so a "*" in the pattern acts as a wildcard even
        // where the name has a "*" too.
        if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && pattern[p] == name[n]) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            // On a mismatch the last star takes one more character and matching resumes right
            // behind it.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left over match an empty rest, so "app*" accepts "app"; any other remainder means the
    // name was too short.
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

} // namespace update
} // namespace appimage
