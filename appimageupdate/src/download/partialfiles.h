#pragma once

// The partial files of updates: the new version is written to "<dir>/.<Filename>.part-XXXXXX"
// before it is renamed into place. An interrupted update leaves one behind; the next update
// of the same file seeds from it and, once it succeeded, removes it.

#include <string>
#include <vector>

namespace appimage {
namespace update {

// The mkostemp template for a partial file of filename in directory. A long filename is
// shortened (at a UTF-8 character boundary) so that the name fits NAME_MAX.
std::string partialFileTemplate(const std::string& directory, const std::string& filename);

// The other partial files of the same Filename next to partialPath (itself excluded).
std::vector<std::string> siblingPartialFiles(const std::string& partialPath);

// Removes the sibling partial files that are regular files of this user and that no running
// update holds (each update keeps an flock on its own partial file).
void removeSiblingPartialFiles(const std::string& partialPath);

} // namespace update
} // namespace appimage
