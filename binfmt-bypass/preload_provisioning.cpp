/*
 * Provides the library to preload, either as a file beside the running executable or as an
 * embedded copy written to a temporary file. find_preload_library only composes a path, so its
 * caller has to test that the file exists before falling back to the embedded bytes. The
 * TemporaryPreloadLibFile must stay alive until the library has been loaded, because its
 * destructor deletes the file.
 */
#include "bypass_runner.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "binfmt-bypass-preload.h"
#include "binfmt-bypass-preload_32bit.h"
#include "common/filedescriptor.h"
#include "common/fileio.h"

namespace {

const char PRELOAD_LIB_NAME[] = "libbinfmt-bypass-preload.so";
const char PRELOAD_LIB_NAME_32BIT[] = "libbinfmt-bypass-preload_32bit.so";
const char TEMP_FILE_TEMPLATE[] = "/tmp/skiffmate-preload-XXXXXX.so";
// Counts the characters of ".so"; mkostemps expects the six X directly before that suffix.
constexpr int TEMP_FILE_SUFFIX_LENGTH = 3;

} // namespace

std::string find_preload_library(bool is_32bit) {
    // "/proc/self/exe" names the resolved executable, so a symlinked interpreter still finds
    // the libraries next to its real file
    char own_binary_path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", own_binary_path, sizeof(own_binary_path));
    // readlink cuts a long path silently, so a completely filled buffer is rejected as possibly
    // truncated.
    if (length <= 0 || static_cast<size_t>(length) >= sizeof(own_binary_path))
        throw std::runtime_error(std::string("could not read /proc/self/exe: ") +
                                 (length < 0 ? std::strerror(errno) : "name too long"));
    const std::string own(own_binary_path, static_cast<size_t>(length));
    // Keeps the trailing slash: "/opt/a/run" has its last one at index 6, and the first 7
    // characters give "/opt/a/".
    const std::string dir_path = own.substr(0, own.rfind('/') + 1);
    return dir_path + (is_32bit ? PRELOAD_LIB_NAME_32BIT : PRELOAD_LIB_NAME);
}

EmbeddedPreloadLibrary embedded_preload_library(bool is_32bit) {
    if (is_32bit)
        return {libbinfmt_bypass_preload_32bit_so, libbinfmt_bypass_preload_32bit_so_len};
    return {libbinfmt_bypass_preload_so, libbinfmt_bypass_preload_so_len};
}

TemporaryPreloadLibFile::TemporaryPreloadLibFile(const unsigned char* lib_contents, std::streamsize lib_contents_size) {
    // mkostemps replaces the X in place, which needs a writable copy, terminating zero included.
    char temp_file_pattern[sizeof(TEMP_FILE_TEMPLATE)];
    std::memcpy(temp_file_pattern, TEMP_FILE_TEMPLATE, sizeof(TEMP_FILE_TEMPLATE));

    // mode 0600; close-on-exec so that the runtime does not inherit a descriptor it never uses
    _fd.reset(mkostemps(temp_file_pattern, TEMP_FILE_SUFFIX_LENGTH, O_CLOEXEC));
    if (!_fd.valid())
        throw std::runtime_error("could not create temporary preload lib file");
    _path = temp_file_pattern;
    _owner = getpid();

    if (!skiffmate::writeAll(_fd.get(), lib_contents, static_cast<size_t>(lib_contents_size))) {
        // the destructor does not run for a throwing constructor: the file is removed here
        ::unlink(_path.c_str());
        throw std::runtime_error("failed to write contents to temporary preload lib");
    }
}

TemporaryPreloadLibFile::~TemporaryPreloadLibFile() {
    _fd.close();
    // A forked child holds a copy of this object; destroying that copy must not delete the
    // creator's file.
    if (getpid() == _owner)
        ::unlink(_path.c_str());
}

std::string TemporaryPreloadLibFile::path() const {
    return _path;
}
