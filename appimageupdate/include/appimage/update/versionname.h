#pragma once

// The version a file name carries, for showing what an update offers when the server names
// no release: "Notepad-2.0-x86_64.AppImage" and "tool_v1.4.2.AppImage" give "2.0" and
// "1.4.2"; the architecture ("x86_64") and a digest are no versions.

#include <regex>
#include <string>

namespace appimage {
namespace update {

// Empty when the name carries none.
inline std::string versionInFileName(const std::string& fileName) {
    // Digits with at least one dot, standing apart from the words around them.
    static const std::regex pattern(
        "(?:^|[-_ ])[vV]?(\\d+(?:\\.\\d+)+(?:-?(?:alpha|beta|rc)\\d*)?)(?=$|[-_ ]|\\.[A-Za-z])",
        std::regex::ECMAScript | std::regex::icase);
    std::smatch match;
    return std::regex_search(fileName, match, pattern) ? match[1].str() : std::string();
}

// What to call a release the server names: a tag such as "v2.0" is shown as "2.0".
inline std::string releaseVersion(const std::string& releaseName) {
    if (releaseName.size() > 1 && (releaseName[0] == 'v' || releaseName[0] == 'V') && releaseName[1] >= '0' &&
        releaseName[1] <= '9')
        return releaseName.substr(1);
    return releaseName;
}

} // namespace update
} // namespace appimage
