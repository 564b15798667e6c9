#include "lib.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "binfmt-bypass-preload.h"
#include "binfmt-bypass-preload_32bit.h"

namespace {

const char PRELOAD_LIB_NAME[] = "libbinfmt-bypass-preload.so";
const char PRELOAD_LIB_NAME_32BIT[] = "libbinfmt-bypass-preload_32bit.so";
const char TEMP_FILE_TEMPLATE[] = "/tmp/skiffmate-preload-XXXXXX.so";
constexpr int TEMP_FILE_SUFFIX_LENGTH = 3;

}  // namespace

std::filesystem::path find_preload_library(bool is_32bit)
{
    // "/proc/self/exe" names the resolved executable, so a symlinked interpreter still finds
    // the libraries next to its real file
    const auto own_binary_path = std::filesystem::read_symlink("/proc/self/exe");
    const auto dir_path = own_binary_path.parent_path();
    auto rv = dir_path / (is_32bit ? PRELOAD_LIB_NAME_32BIT : PRELOAD_LIB_NAME);
    return rv;
}

EmbeddedPreloadLibrary embedded_preload_library(bool is_32bit)
{
    if (is_32bit)
        return {libbinfmt_bypass_preload_32bit_so, libbinfmt_bypass_preload_32bit_so_len};
    return {libbinfmt_bypass_preload_so, libbinfmt_bypass_preload_so_len};
}

TemporaryPreloadLibFile::TemporaryPreloadLibFile(const unsigned char* libContents, std::streamsize libContentsSize)
{
    char tempFilePattern[sizeof(TEMP_FILE_TEMPLATE)];
    std::memcpy(tempFilePattern, TEMP_FILE_TEMPLATE, sizeof(TEMP_FILE_TEMPLATE));

    // mode 0600; close-on-exec so that the runtime does not inherit a descriptor it never uses
    _fd = mkostemps(tempFilePattern, TEMP_FILE_SUFFIX_LENGTH, O_CLOEXEC);
    if (_fd == -1)
        throw std::runtime_error("could not create temporary preload lib file");
    _path = tempFilePattern;

    // write in a loop: a single write may be short
    std::streamsize written = 0;
    while (written < libContentsSize) {
        const ssize_t rv = ::write(_fd, libContents + written, static_cast<size_t>(libContentsSize - written));
        if (rv < 0 && errno == EINTR)
            continue;
        if (rv <= 0) {
            // the destructor does not run for a throwing constructor: clean up here
            ::close(_fd);
            ::unlink(_path.c_str());
            throw std::runtime_error("failed to write contents to temporary preload lib");
        }
        written += rv;
    }
}

TemporaryPreloadLibFile::~TemporaryPreloadLibFile()
{
    ::close(_fd);
    ::unlink(_path.c_str());
}

std::string TemporaryPreloadLibFile::path() const
{
    return _path.string();
}
