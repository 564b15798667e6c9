#include "runtime_child.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <setjmp.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/fileio.h"
#include "bypass_runner.h"
#include "logging.h"

namespace {

// Written once in the parent right after the child is made; read by forwardSignal.
volatile pid_t subprocess_pid = 0;

// The child runs on this much of the parent's stack until it executes the runtime: a few
// calls into the C library, none of them deep.
constexpr size_t CHILD_STACK_SIZE = 16 * 1024;

struct ChildSetup {
    int runtime_fd;
    char* const* argv;
    const sigset_t* mask;
    const struct sigaction* sigchld; // to take back before executing, or null
    int error;                       // set by the child when the runtime could not be executed
};

// The child's whole life before the runtime replaces it. It shares the parent's memory: it
// changes nothing there but setup->error, and it ends through the return, never through
// exit handlers of the parent's.
int execute_runtime(void* data) {
    auto* setup = static_cast<ChildSetup*>(data);
    if (setup->sigchld != nullptr)
        sigaction(SIGCHLD, setup->sigchld, nullptr);
    sigprocmask(SIG_SETMASK, setup->mask, nullptr);
    fexecve(setup->runtime_fd, setup->argv, environ);
    if (errno == ENOENT) {
        // binfmt_misc took the copy (an emulator such as qemu-user for a foreign runtime) and
        // refuses a program it could not open after the execution: the emulator gets it open
        int flags = fcntl(setup->runtime_fd, F_GETFD);
        if (flags != -1 && fcntl(setup->runtime_fd, F_SETFD, flags & ~FD_CLOEXEC) == 0)
            fexecve(setup->runtime_fd, setup->argv, environ);
    }
    setup->error = errno;
    return 255;
}

// Where a SIGCONT takes the interpreter back to while it stops with the child. The jump leaves
// only plain system calls behind (sigprocmask, kill), so it is safe from the handler.
sigjmp_buf continued_jump;

void on_continue(int) {
    siglongjmp(continued_jump, 1);
}

// Stops the interpreter with signal. Both signals of stop_or_continue are blocked on entry and
// on return. True when a SIGCONT came, before the stop or ending it; false when the kernel
// discarded the stop.
bool stop_until_continued(int signal, const sigset_t& stop_or_continue) {
    // the jump brings back the mask from here
    if (sigsetjmp(continued_jump, 1) != 0)
        return true;
    sigprocmask(SIG_UNBLOCK, &stop_or_continue, nullptr);
    // a plain system call: raise() blocks every signal around it, and a SIGCONT arriving then
    // would wait until the stop discards it
    kill(getpid(), signal);
    sigprocmask(SIG_BLOCK, &stop_or_continue, nullptr);
    return false;
}

// The runtime stopped (Ctrl-Z, terminal input from the background, SIGSTOP): stop the
// interpreter with the same signal, as a transparent wrapper does, so that the shell sees its
// job stopped and takes the terminal back. In an orphaned process group the kernel discards
// the stop signal and the wait goes on.
// A stop signal discards a SIGCONT that is still waiting, and the SIGCONT that resumes the job
// may come as soon as the runtime has stopped, before the interpreter stops too. So SIGCONT
// is let through to a handler before the stop signal is sent: one waiting already or arriving
// on the way, also while the interpreter waits for a processor, skips the stop, and one after
// it ends the stop. Only a SIGCONT sent in the few instructions before the stop enters the
// kernel is still discarded: the kernel takes that one for a continue before the stop.
// Returns whether a SIGCONT came, which the caller passes on to the child.
bool stop_with_child(int signal) {
    log_debug("child stopped by signal %d, stopping as well\n", signal);
    struct sigaction handle_continue = {};
    handle_continue.sa_handler = on_continue;
    sigfillset(&handle_continue.sa_mask);
    struct sigaction inherited_continue = {};
    sigaction(SIGCONT, &handle_continue, &inherited_continue);
    // the stop takes its default action whatever the inherited disposition was; SIGSTOP has
    // no other
    struct sigaction stop_action = {};
    stop_action.sa_handler = SIG_DFL;
    sigemptyset(&stop_action.sa_mask);
    struct sigaction inherited_stop = {};
    if (signal != SIGSTOP)
        sigaction(signal, &stop_action, &inherited_stop);

    sigset_t stop_or_continue;
    sigemptyset(&stop_or_continue);
    sigaddset(&stop_or_continue, SIGCONT);
    sigaddset(&stop_or_continue, signal);
    const bool continued = stop_until_continued(signal, stop_or_continue);

    sigaction(SIGCONT, &inherited_continue, nullptr);
    if (signal != SIGSTOP)
        sigaction(signal, &inherited_stop, nullptr);
    return continued;
}

// The interpreter's exit status for the child's end.
int exit_status_of(int status) {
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

// What a SIGCHLD had to tell: every change of the child's state since the last one, as
// standard signals do not queue. A stop that a later continue undid counts as no stop.
struct ChildState {
    bool ended = false;
    bool failed = false; // waitpid failed; errno tells why
    int status = 0;      // when ended
    int stop_signal = 0; // when it is stopped now
};

ChildState poll_child(pid_t pid) {
    ChildState state;
    for (;;) {
        int status = 0;
        const pid_t rv =
            skiffmate::retryingInterrupted([&] { return waitpid(pid, &status, WNOHANG | WUNTRACED | WCONTINUED); });
        if (rv < 0) {
            state.failed = true;
            return state;
        }
        if (rv == 0)
            return state;
        if (WIFSTOPPED(status)) {
            state.stop_signal = WSTOPSIG(status);
        } else if (WIFCONTINUED(status)) {
            state.stop_signal = 0;
        } else {
            state.ended = true;
            state.status = status;
            return state;
        }
    }
}

} // namespace

SupervisorSignals::SupervisorSignals() {
    sigemptyset(&_forwarded);
    // every catchable number below 32; real-time signals keep their disposition
    for (int signal = 1; signal < 32; ++signal) {
        if (signal != SIGKILL && signal != SIGSTOP)
            sigaddset(&_forwarded, signal);
    }
    sigprocmask(SIG_BLOCK, &_forwarded, &_previous_mask);
    struct sigaction default_action = {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(SIGCHLD, &default_action, &_previous_sigchld);
}

SupervisorSignals::~SupervisorSignals() {
    if (_kept)
        return;
    if (_previous_sigchld.sa_handler != SIG_DFL)
        sigaction(SIGCHLD, &_previous_sigchld, nullptr);
    sigprocmask(SIG_SETMASK, &_previous_mask, nullptr);
}

const struct sigaction* SupervisorSignals::ignored_sigchld() const {
    return _previous_sigchld.sa_handler == SIG_IGN ? &_previous_sigchld : nullptr;
}

void forwardSignal(int signal) {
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

pid_t start_runtime(int runtime_fd, char* const* argv, const SupervisorSignals& signals, int& exec_error) {
    ChildSetup setup = {runtime_fd, argv, &signals.previous_mask(), signals.ignored_sigchld(), 0};
    alignas(16) char stack[CHILD_STACK_SIZE];
    // the parent sleeps until the child has executed the runtime or ended
    const pid_t pid = clone(execute_runtime, stack + sizeof(stack), CLONE_VM | CLONE_VFORK | SIGCHLD, &setup);
    if (pid == -1) {
        log_error("fork() failed: %s\n", std::strerror(errno));
        return -1;
    }
    subprocess_pid = pid;
    exec_error = setup.error;
    return pid;
}

int supervise_child(pid_t pid, const SupervisorSignals& signals) {
    for (;;) {
        siginfo_t info;
        const int signal = skiffmate::retryingInterrupted([&] { return sigwaitinfo(&signals.forwarded(), &info); });
        ChildState state;
        if (signal == SIGCHLD)
            state = poll_child(pid);
        if (signal < 0 || state.failed) {
            log_error("waiting for child failed: %s\n", std::strerror(errno));
            return 255;
        }
        if (state.ended)
            return exit_status_of(state.status);
        forwardSignal(signal);
        if (state.stop_signal != 0 && stop_with_child(state.stop_signal))
            forwardSignal(SIGCONT);
    }
}
