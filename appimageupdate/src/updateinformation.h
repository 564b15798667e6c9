#pragma once

// An AppImage's update information: where it is stored and what it says.
//   type 2: the ELF section ".upd_info" of the runtime, NUL-padded;
//   type 1: the 512-byte application-use field of the ISO 9660 primary volume descriptor.
// Formats, fields separated by "|":
//   zsync|<URL of a .zsync control file>
//   gh-releases-zsync|<owner>|<repo>|<tag, latest, latest-pre or latest-all>|<file name pattern with *>

#include <optional>
#include <string>

namespace appimage {
namespace update {

// File offset of the application-use field of a type-1 AppImage (32768 + 883).
constexpr long TYPE1_UPDATE_INFORMATION_OFFSET = 33651;
constexpr int TYPE1_UPDATE_INFORMATION_LENGTH = 512;

// The update information, empty when the file carries none or cannot be read.
std::string readUpdateInformation(const std::string& pathToAppImage);

struct UpdateSource {
    enum class Kind { Zsync, GitHubReleases };
    Kind kind = Kind::Zsync;
    std::string url;   // zsync
    std::string owner; // gh-releases-zsync
    std::string repo;
    std::string release;
    std::string pattern;
};

// Parses update information; on failure returns nothing and sets error to a sentence
// that names the problem (an unsupported format is named).
std::optional<UpdateSource> parseUpdateInformation(const std::string& text, std::string& error);

// Shell-style match where only "*" is special (any run of characters).
bool matchesWildcard(const std::string& pattern, const std::string& name);

} // namespace update
} // namespace appimage
