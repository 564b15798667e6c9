#include "lib.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include "elf.h"
#include "logging.h"

namespace {

// Written once in the parent right after the fork, before any handler is installed; read by
// the signal handler.
volatile pid_t subprocess_pid = 0;

// Offsets 8 to 10 of an AppImage hold "AI" and the type byte, which binfmt_misc matches.
constexpr off_t APPIMAGE_MAGIC_OFFSET = 8;
constexpr size_t APPIMAGE_MAGIC_SIZE = 3;

// The runtime is copied through a fixed buffer: the ELF size comes from the file and must
// not decide how much memory is taken.
constexpr size_t COPY_BUFFER_SIZE = 64 * 1024;

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : _fd(fd) {}
    ~FileDescriptor()
    {
        if (_fd >= 0)
            ::close(_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return _fd; }
    int release()
    {
        const int fd = _fd;
        _fd = -1;
        return fd;
    }

private:
    int _fd;
};

struct FreeDeleter {
    void operator()(char* p) const { std::free(p); }
};

bool write_all(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t rv = ::write(fd, data, size);
        if (rv < 0 && errno == EINTR)
            continue;
        if (rv <= 0)
            return false;
        data += rv;
        size -= static_cast<size_t>(rv);
    }
    return true;
}

// Signals below 32: the ones the parent forwards.
sigset_t forwarded_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal = 1; signal < 32; ++signal)
        sigaddset(&set, signal);
    return set;
}

// Holds the forwarded signals back from fork() until the parent's handlers are in place, so
// that a signal arriving in between reaches the child instead of stopping or ending the
// interpreter. The child lets them through again before it executes the runtime.
class BlockedSignals {
public:
    BlockedSignals()
    {
        const sigset_t set = forwarded_signals();
        sigprocmask(SIG_BLOCK, &set, &_previous);
    }
    ~BlockedSignals() { sigprocmask(SIG_SETMASK, &_previous, nullptr); }
    BlockedSignals(const BlockedSignals&) = delete;
    BlockedSignals& operator=(const BlockedSignals&) = delete;

private:
    sigset_t _previous;
};

void install_forwarding_handlers()
{
    struct sigaction action = {};
    action.sa_handler = forwardSignal;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // numbers that cannot be caught (0, SIGKILL, SIGSTOP) are refused; real-time signals
    // keep their disposition
    for (int signal = 0; signal < 32; ++signal)
        sigaction(signal, &action, nullptr);
}

// The runtime stopped (Ctrl-Z, terminal input from the background, SIGSTOP): stop the
// interpreter with the same signal, as a transparent wrapper does, so that the shell sees its
// job stopped and takes the terminal back. The SIGCONT that resumes the job (fg, bg) reaches
// the forwarding handler, which continues the runtime should it not have got one itself.
// In an orphaned process group the kernel discards the stop signal and the wait goes on.
void stop_with_child(int signal)
{
    log_debug("child stopped by signal %d, stopping as well\n", signal);
    struct sigaction stop_action = {};
    stop_action.sa_handler = SIG_DFL;
    sigemptyset(&stop_action.sa_mask);
    struct sigaction forwarding = {};
    // SIGSTOP cannot be caught: it needs no change of disposition
    const bool catchable = signal != SIGSTOP;
    if (catchable)
        sigaction(signal, &stop_action, &forwarding);
    raise(signal);
    if (catchable)
        sigaction(signal, &forwarding, nullptr);
}

// Parent side: wait for the child and turn its end into our exit status.
int supervise_child(int runtime_fd)
{
    int status = 0;
    pid_t rv;
    for (;;) {
        do {
            rv = waitpid(subprocess_pid, &status, WUNTRACED);
        } while (rv < 0 && errno == EINTR);
        if (rv < 0 || !WIFSTOPPED(status))
            break;
        stop_with_child(WSTOPSIG(status));
    }

    ::close(runtime_fd);

    if (rv < 0) {
        log_error("waiting for child failed: %s\n", std::strerror(errno));
        return 255;
    }

    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        log_error("child exited with code %d\n", signal);
        return signal;
    }
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        log_debug("child exited normally with code %d\n", code);
        return code;
    }

    log_error("unknown error: child didn't exit with signal or regular exit code\n");
    return 255;
}

// Child side: set up the environment and become the runtime. Returns only on failure.
int execute_runtime(int runtime_fd, const std::string& appimage_path, const std::vector<char*>& target_args)
{
    // argv[0] is the AppImage path as the interpreter received it
    std::vector<std::string> argument_copies;
    argument_copies.reserve(target_args.size() + 1);
    argument_copies.emplace_back(appimage_path);
    for (const char* arg : target_args)
        argument_copies.emplace_back(arg);
    std::vector<char*> new_argv;
    for (auto& arg : argument_copies)
        new_argv.push_back(arg.data());
    new_argv.push_back(nullptr);

    auto preload_lib_path = find_preload_library(is_32bit_elf(appimage_path));
    log_debug("preload lib path: %s\n", preload_lib_path.c_str());

    std::unique_ptr<TemporaryPreloadLibFile> temporaryPreloadLibFile;
    std::error_code exists_error;
    if (!std::filesystem::exists(preload_lib_path, exists_error)) {
        log_warning("could not find preload library, creating new temporary file for it\n");
        const auto image = embedded_preload_library(is_32bit_elf(appimage_path));
        temporaryPreloadLibFile = std::make_unique<TemporaryPreloadLibFile>(image.contents, image.size);
        preload_lib_path = temporaryPreloadLibFile->path();
    }

    // a dynamic loader is what reads LD_PRELOAD; an earlier value is replaced, not extended
    if (!is_statically_linked_elf(appimage_path)) {
        log_debug("library to preload: %s\n", preload_lib_path.c_str());
        setenv("LD_PRELOAD", preload_lib_path.c_str(), 1);
    }

    const std::unique_ptr<char, FreeDeleter> abs_appimage_path(realpath(appimage_path.c_str(), nullptr));
    if (abs_appimage_path == nullptr) {
        log_error("could not resolve AppImage path %s: %s\n", appimage_path.c_str(), std::strerror(errno));
        return 255;
    }
    log_debug("absolute AppImage path: %s\n", abs_appimage_path.get());

    setenv("REDIRECT_APPIMAGE", abs_appimage_path.get(), 1);
    setenv("TARGET_APPIMAGE", abs_appimage_path.get(), 1);

    log_debug("fexecve(...)\n");
    fexecve(runtime_fd, new_argv.data(), environ);

    log_error("failed to execute patched runtime: %s\n", std::strerror(errno));
    // leaving this scope closes and deletes a temporary library copy
    return 255;
}

}  // namespace

void forwardSignal(int signal)
{
    const int saved_errno = errno;
    const pid_t pid = subprocess_pid;
    if (pid != 0) {
        log_debug_signal_safe("forwarding signal %d to subprocess %ld\n", signal, static_cast<long>(pid));
        kill(pid, signal);
    } else {
        log_error_signal_safe("signal %d received but no subprocess created yet, shutting down\n", signal);
        _exit(signal);
    }
    errno = saved_errno;
}

bool copy_and_patch_runtime(int fd, const char* appimage_filename, ssize_t elf_size)
{
    FileDescriptor realfd(::open(appimage_filename, O_RDONLY | O_CLOEXEC));
    if (realfd.get() < 0) {
        log_error("could not open AppImage %s: %s\n", appimage_filename, std::strerror(errno));
        return false;
    }

    // copy in a loop: reads and writes may be short (large files, interrupted calls)
    const std::unique_ptr<char[]> buffer(new char[COPY_BUFFER_SIZE]);
    ssize_t remaining = elf_size;
    while (remaining > 0) {
        const size_t chunk = remaining < static_cast<ssize_t>(COPY_BUFFER_SIZE) ? static_cast<size_t>(remaining)
                                                                               : COPY_BUFFER_SIZE;
        const ssize_t rv = ::read(realfd.get(), buffer.get(), chunk);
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
        if (!write_all(fd, buffer.get(), static_cast<size_t>(rv))) {
            log_error("failed to write runtime to in-memory file: %s\n", std::strerror(errno));
            return false;
        }
        remaining -= rv;
    }

    // blank the AppImage magic so that executing the copy does not end up in binfmt_misc again
    const char null_buf[APPIMAGE_MAGIC_SIZE] = {0, 0, 0};
    if (elf_size > APPIMAGE_MAGIC_OFFSET) {
        const size_t patch_size = std::min<size_t>(APPIMAGE_MAGIC_SIZE, elf_size - APPIMAGE_MAGIC_OFFSET);
        ssize_t rv;
        do {
            rv = ::pwrite(fd, null_buf, patch_size, APPIMAGE_MAGIC_OFFSET);
        } while (rv < 0 && errno == EINTR);
        if (rv != static_cast<ssize_t>(patch_size)) {
            log_error("failed to blank AppImage magic in in-memory file: %s\n", std::strerror(errno));
            return false;
        }
    }
    return true;
}

int create_memfd_with_patched_runtime(const char* appimage_filename, ssize_t elf_size)
{
    FileDescriptor memfd(memfd_create("runtime", MFD_CLOEXEC));
    if (memfd.get() < 0) {
        log_error("memfd_create failed: %s\n", std::strerror(errno));
        return -1;
    }

    // a runtime with holes or zeros must not be executed
    if (!copy_and_patch_runtime(memfd.get(), appimage_filename, elf_size))
        return -1;

    return memfd.release();
}

int bypassBinfmtAndRunAppImage(const std::string& appimage_path, const std::vector<char*>& target_args)
{
    const ssize_t size = elf_binary_size(appimage_path);
    // zero is as unusable as negative: there would be no runtime to execute
    if (size <= 0) {
        log_error("failed to detect runtime size\n");
        return 255;
    }

    const int runtime_fd = create_memfd_with_patched_runtime(appimage_path.c_str(), size);
    if (runtime_fd < 0) {
        log_error("failed to set up in-memory file with patched runtime\n");
        return 255;
    }

    pid_t pid;
    {
        const BlockedSignals blocked;
        pid = fork();
        if (pid == -1) {
            log_error("fork() failed: %s\n", std::strerror(errno));
            ::close(runtime_fd);
            return 255;
        }
        if (pid > 0) {
            subprocess_pid = pid;
            install_forwarding_handlers();
        }
    }

    if (pid == 0)
        return execute_runtime(runtime_fd, appimage_path, target_args);
    return supervise_child(runtime_fd);
}
