// The runtime's process: started from the in-memory copy without copying the interpreter's
// page tables, and supervised by the interpreter until it ends.
#pragma once

#include "common/noncopyable.h"

#include <signal.h>
#include <sys/types.h>

// The signal state of the supervising interpreter, from construction on:
// - every signal below 32 blocked, so that none of them can end or stop the interpreter before
//   the child exists, and so that the supervision can take them one by one with sigwaitinfo
//   instead of installing a handler for each;
// - SIGCHLD at its default disposition: an inherited "ignore" would have the kernel reap the
//   child itself, and the wait would find none.
// The destructor brings back the mask and the disposition from before, unless keep() was
// called.
class SupervisorSignals : skiffmate::NonCopyable {
public:
    SupervisorSignals();
    ~SupervisorSignals();

    // The signals passed on to the child.
    const sigset_t& forwarded() const { return _forwarded; }
    // The mask from before, which the runtime gets.
    const sigset_t& previous_mask() const { return _previous_mask; }
    // The inherited SIGCHLD disposition when the runtime must get it back: "ignore", which
    // survives the execution. Else null: any other disposition becomes the default there.
    const struct sigaction* ignored_sigchld() const;

    // Leaves the state as it is for the rest of the process's life. Once the child has
    // ended, a late signal was meant for it: let through, it could still end or stop the
    // interpreter on its way out and change its exit status.
    void keep() { _kept = true; }

private:
    sigset_t _forwarded;
    sigset_t _previous_mask;
    struct sigaction _previous_sigchld;
    bool _kept = false;
};

// Starts a child that executes the in-memory runtime at runtime_fd with argv and the current
// environment, and stores its process id where forwardSignal finds it. The child shares the
// interpreter's memory until the runtime's image replaces it (the parent waits that long), so
// no page table is copied. It gets the signal mask and SIGCHLD disposition the interpreter had
// before signals. Returns the child's process id, or -1 after an error line when no process
// could be made. When the child could not execute the runtime it has ended with 255, and
// exec_error holds the reason (else 0).
pid_t start_runtime(int runtime_fd, char* const* argv, const SupervisorSignals& signals, int& exec_error);

// Waits for the child pid, passing every forwarded signal that reaches the interpreter on to
// it, and stopping with it when it stops (while stopping, SIGCONT goes to a handler of its own,
// so that a continue arriving meanwhile is not lost). Returns the interpreter's exit status: the child's
// exit code, the number of the signal that ended it, or 255.
int supervise_child(pid_t pid, const SupervisorSignals& signals);
