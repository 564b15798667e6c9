#include "bypass_runner.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include "common/appimagemagic.h"
#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/i386support.h"
#include "common/regularfile.h"
#include "elf_runtime.h"
#include "logging.h"
#include "runtime_child.h"

namespace {

// Where the kernel cannot splice from the AppImage's file system, the runtime is copied
// through a fixed buffer: the ELF size comes from the file and must not decide how much
// memory is taken.
constexpr size_t COPY_BUFFER_SIZE = 64 * 1024;

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

// Opens the AppImage once for every check and the copy. Without blocking: a FIFO or a device
// in the AppImage's place would otherwise hold the interpreter forever; only a regular file
// is an AppImage. -1 after the error lines.
int open_appimage(const std::string& appimage_path) {
    skiffmate::FileDescriptor fd = skiffmate::openRegularFile(appimage_path.c_str());
    if (!fd.valid() && errno == EINVAL) {
        log_error("AppImage %s is not a regular file\n", appimage_path.c_str());
        return -1;
    }
    if (!fd.valid()) {
        log_error("could not open file\n");
        log_error("failed to detect runtime size\n");
        return -1;
    }
    return fd.release();
}

// The preload library for a dynamically linked runtime: the one next to the interpreter, or
// a temporary copy of the embedded image, owned by temporary and removed when the run ends.
std::string provide_preload_library(bool is_32bit, bool is_static,
                                    std::unique_ptr<TemporaryPreloadLibFile>& temporary) {
    // a statically linked runtime has no dynamic loader that would read LD_PRELOAD: the
    // library is looked for only to be named in the debug lines
    if (is_static && !log_debug_enabled())
        return {};
    auto preload_lib_path = find_preload_library(is_32bit);
    log_debug("preload lib path: %s\n", preload_lib_path.c_str());
    if (is_static)
        return {};

    // as std::filesystem::exists: whatever stands there counts, even if it cannot be read
    struct stat info = {};
    if (::stat(preload_lib_path.c_str(), &info) != 0) {
        log_warning("could not find preload library, creating new temporary file for it\n");
        const auto image = embedded_preload_library(is_32bit);
        temporary = std::make_unique<TemporaryPreloadLibFile>(image.contents, image.size);
        return temporary->path();
    }
    return preload_lib_path;
}

// The runtime's environment: LD_PRELOAD (an earlier value is replaced, not extended) only for
// a dynamic loader, and the AppImage's canonical path. False after an error line.
bool prepare_environment(const std::string& appimage_path, const std::string& preload_lib_path) {
    if (!preload_lib_path.empty()) {
        log_debug("library to preload: %s\n", preload_lib_path.c_str());
        setenv("LD_PRELOAD", preload_lib_path.c_str(), 1);
    }

    const std::unique_ptr<char, FreeDeleter> abs_appimage_path(realpath(appimage_path.c_str(), nullptr));
    if (abs_appimage_path == nullptr) {
        log_error("could not resolve AppImage path %s: %s\n", appimage_path.c_str(), std::strerror(errno));
        return false;
    }
    log_debug("absolute AppImage path: %s\n", abs_appimage_path.get());

    setenv("REDIRECT_APPIMAGE", abs_appimage_path.get(), 1);
    setenv("TARGET_APPIMAGE", abs_appimage_path.get(), 1);
    return true;
}

} // namespace

bool copy_and_patch_runtime(int fd, int appimage_fd, const char* appimage_filename, ssize_t elf_size) {
    // one copy inside the kernel; short transfers go on where they stopped
    off_t copied = 0;
    bool splice = true;
    std::unique_ptr<char[]> buffer;
    while (copied < elf_size) {
        const size_t chunk = static_cast<size_t>(elf_size - copied);
        ssize_t rv;
        if (splice) {
            off_t offset = copied;
            rv = sendfile(fd, appimage_fd, &offset, chunk);
            if (rv < 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP) && copied == 0) {
                // a file system that cannot splice: read and write through the buffer
                splice = false;
                buffer.reset(new char[COPY_BUFFER_SIZE]);
                continue;
            }
        } else {
            rv = ::pread(appimage_fd, buffer.get(), std::min(chunk, COPY_BUFFER_SIZE), copied);
            if (rv > 0 && !skiffmate::writeAll(fd, buffer.get(), static_cast<size_t>(rv))) {
                log_error("failed to write runtime to in-memory file: %s\n", std::strerror(errno));
                return false;
            }
        }
        if (rv < 0 && errno == EINTR)
            continue;
        if (rv < 0) {
            log_error("failed to read runtime from %s: %s\n", appimage_filename, std::strerror(errno));
            return false;
        }
        if (rv == 0) {
            log_error("AppImage %s ends before its runtime of %ld bytes\n", appimage_filename,
                      static_cast<long>(elf_size));
            return false;
        }
        copied += rv;
    }

    // blank the AppImage magic so that executing the copy does not end up in binfmt_misc again
    const char null_buf[skiffmate::APPIMAGE_MAGIC_SIZE] = {0, 0, 0};
    if (elf_size > skiffmate::APPIMAGE_MAGIC_OFFSET) {
        const size_t patch_size =
            std::min<size_t>(skiffmate::APPIMAGE_MAGIC_SIZE, elf_size - skiffmate::APPIMAGE_MAGIC_OFFSET);
        if (!skiffmate::pwriteAll(fd, null_buf, patch_size, skiffmate::APPIMAGE_MAGIC_OFFSET)) {
            log_error("failed to blank AppImage magic in in-memory file: %s\n", std::strerror(errno));
            return false;
        }
    }
    return true;
}

int create_memfd_with_patched_runtime(int appimage_fd, const char* appimage_filename, ssize_t elf_size) {
    // the ELF size comes from the file's headers: a runtime said to reach past the file's end
    // is refused before anything is copied
    struct stat info = {};
    if (::fstat(appimage_fd, &info) == 0 && info.st_size < elf_size) {
        log_error("AppImage %s ends before its runtime of %ld bytes\n", appimage_filename, static_cast<long>(elf_size));
        return -1;
    }

    skiffmate::FileDescriptor memfd(memfd_create("runtime", MFD_CLOEXEC));
    if (!memfd.valid()) {
        log_error("memfd_create failed: %s\n", std::strerror(errno));
        return -1;
    }

    // a runtime with holes or zeros must not be executed
    if (!copy_and_patch_runtime(memfd.get(), appimage_fd, appimage_filename, elf_size))
        return -1;

    return memfd.release();
}

int bypassBinfmtAndRunAppImage(const std::string& appimage_path, const std::vector<char*>& target_args) {
    const skiffmate::FileDescriptor appimage(open_appimage(appimage_path));
    if (!appimage.valid())
        return 255;

    const auto elf = read_runtime_elf(appimage.get());
    const ssize_t size = elf ? elf_binary_size(*elf) : -1;
    // zero is as unusable as negative: there would be no runtime to execute
    if (size <= 0) {
        log_error("failed to detect runtime size\n");
        return 255;
    }

    skiffmate::FileDescriptor runtime(create_memfd_with_patched_runtime(appimage.get(), appimage_path.c_str(), size));
    if (!runtime.valid()) {
        log_error("failed to set up in-memory file with patched runtime\n");
        return 255;
    }

    // everything the child needs is prepared here, so that the child only executes. Signals
    // wait from here until the supervision passes them on: one arriving meanwhile must
    // neither end the interpreter with a temporary library copy left behind nor miss the child.
    SupervisorSignals signals;
    // the temporary library copy belongs to this process and goes when the run has ended
    std::unique_ptr<TemporaryPreloadLibFile> temporary_preload_lib;
    const std::string preload_lib_path =
        provide_preload_library(is_32bit_elf(*elf), is_statically_linked_elf(*elf), temporary_preload_lib);
    if (!prepare_environment(appimage_path, preload_lib_path))
        return 255;

    // argv[0] is the AppImage path as the interpreter received it
    std::string argv0 = appimage_path;
    std::vector<char*> new_argv;
    new_argv.reserve(target_args.size() + 2);
    new_argv.push_back(argv0.data());
    new_argv.insert(new_argv.end(), target_args.begin(), target_args.end());
    new_argv.push_back(nullptr);

    log_debug("fexecve(...)\n");
    int exec_error = 0;
    const pid_t pid = start_runtime(runtime.get(), new_argv.data(), signals, exec_error);
    if (pid == -1)
        return 255;
    if (exec_error != 0) {
        log_error("failed to execute patched runtime: %s\n", std::strerror(exec_error));
        // "Exec format error" alone does not tell the user that the kernel has no IA-32 support
        if (exec_error == ENOEXEC && elf->header().machine == EM_386 && skiffmate::systemRefusesI386Programs())
            log_error("%s is a 32-bit AppImage, and this system cannot run 32-bit programs\n", appimage_path.c_str());
    }

    // the runtime's image has replaced the child's, which had its own reference
    runtime.reset();
    // from here on, signals to the interpreter are the runtime's, also once it has ended
    signals.keep();
    return supervise_child(pid, signals);
}
