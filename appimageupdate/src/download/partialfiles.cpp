/*
 * Names the hidden partial files an update writes to, finds the ones other runs left beside it,
 * and deletes those nobody holds. The template and the search rely on the same marker, so a name
 * made by the first is recognised by the second through everything up to and including that
 * marker.
 */
#include "download/partialfiles.h"
#include "io/unixfile.h"

#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace appimage {
namespace update {

namespace {

constexpr const char* MARKER = ".part-";

// name cut to at most size bytes, not inside a UTF-8 sequence.
std::string shortened(const std::string& name, std::size_t size) {
    // The byte at size is the first one cut off. If it is a continuation byte, the cut would split
    // a character, so it moves back: "aé" cut to 2 bytes becomes "a".
    if (name.size() <= size)
        return name;
    while (size > 0 && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    return name.substr(0, size);
}

} // namespace

std::string partialFileTemplate(const std::string& directory, const std::string& filename) {
    const std::string suffix = std::string(MARKER) + "XXXXXX";
    // With a NAME_MAX of 255 and a 12-byte suffix, 242 bytes remain for the filename.
    const std::size_t room = NAME_MAX - 1 - suffix.size(); // 1 for the leading "."
    return (directory == "/" ? "" : directory) + "/." + shortened(filename, room) + suffix;
}

std::vector<std::string> siblingPartialFiles(const std::string& partialPath) {
    const size_t slash = partialPath.rfind('/');
    // A slash at index 0 means the root directory, whose "/" must be kept rather than cut to an
    // empty path.
    const std::string directory = slash == std::string::npos ? "." : partialPath.substr(0, slash ? slash : 1);
    const std::string name = partialPath.substr(slash == std::string::npos ? 0 : slash + 1);
    // The last marker counts, as the filename may itself contain ".part-".
    const size_t marker = name.rfind(MARKER);
    if (marker == std::string::npos)
        return {};
    const std::string prefix = name.substr(0, marker + std::char_traits<char>::length(MARKER));
    std::vector<std::string> files;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), &::closedir);
    if (!dir)
        return files;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string entryName = entry->d_name;
        if (entryName != name && entryName.size() > prefix.size() && entryName.compare(0, prefix.size(), prefix) == 0)
            files.push_back((directory == "/" ? "" : directory) + "/" + entryName);
    }
    return files;
}

void removeSiblingPartialFiles(const std::string& partialPath) {
    for (const std::string& path : siblingPartialFiles(partialPath)) {
        struct stat st {};
        const FileDescriptor fd = openRegularFile(path, &st, O_NOFOLLOW);
        // LOCK_NB makes a file held by a running update get skipped at once instead of waited for.
        if (!fd.valid() || st.st_uid != ::geteuid() || ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Still the file that was opened and locked: only then is the name removed.
        struct stat now {};
        if (::lstat(path.c_str(), &now) == 0 && now.st_dev == st.st_dev && now.st_ino == st.st_ino)
            ::unlink(path.c_str());
    }
}

} // namespace update
} // namespace appimage
