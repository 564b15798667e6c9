/* Sends the interpreter a SIGCONT at one chosen system call between the moment it learns that
 * its runtime stopped and the system call that stops the interpreter too: the window in which
 * a SIGCONT for the job can get lost.
 *
 *     continue_race_probe <SIGSTOP|SIGTSTP> <point> <program> [args...]
 *
 * Runs program (the interpreter, or an AppImage that binfmt_misc hands to it) traced with
 * ptrace. When the interpreter waits for signals after starting the runtime, the runtime gets
 * the stop signal. Counting the interpreter's system call stops (entries and exits) from the
 * return of the wait that reports the runtime's SIGCHLD as 0, the probe sends SIGCONT to the
 * interpreter at stop number <point>, stops tracing it, and sends it SIGTERM. Prints
 * "ended with N" and exits 0 when the interpreter then ends with status N; prints "stopped"
 * and exits 1 when the interpreter stops for good instead (the SIGCONT was lost). Exits 3
 * when the interpreter enters the system call that stops itself before that point, and 77
 * when ptrace is refused here. */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

static pid_t interpreter;
static pid_t runtime;

static void fail(const char* what) {
    fprintf(stderr, "continue_race_probe: %s: %s\n", what, strerror(errno));
    if (interpreter > 0)
        kill(interpreter, SIGKILL);
    if (runtime > 0)
        kill(runtime, SIGKILL);
    exit(2);
}

static int is_stop_signal(__uint64_t signal) {
    return signal == SIGSTOP || signal == SIGTSTP || signal == SIGTTIN || signal == SIGTTOU;
}

/* The system call at this entry stop sends a stop signal to the interpreter itself. */
static int stops_itself(const struct __ptrace_syscall_info* info) {
    const __uint64_t* a = info->entry.args;
    switch (info->entry.nr) {
    case SYS_kill:
        return (a[0] == (__uint64_t)interpreter || a[0] == 0) && is_stop_signal(a[1]);
    case SYS_tkill:
        return a[0] == (__uint64_t)interpreter && is_stop_signal(a[1]);
    case SYS_tgkill:
        return a[0] == (__uint64_t)interpreter && is_stop_signal(a[2]);
    default:
        return 0;
    }
}

/* Resumes the tracee to its next system call stop; returns that stop's details. */
static struct __ptrace_syscall_info next_syscall_stop(void) {
    int pass_on = 0;
    for (;;) {
        if (ptrace(PTRACE_SYSCALL, interpreter, 0, (void*)(long)pass_on) != 0)
            fail("PTRACE_SYSCALL");
        pass_on = 0;
        int status = 0;
        if (waitpid(interpreter, &status, 0) != interpreter)
            fail("waitpid");
        if (!WIFSTOPPED(status)) {
            fprintf(stderr, "continue_race_probe: the interpreter ended early (status %#x)\n", status);
            exit(2);
        }
        if (WSTOPSIG(status) == (SIGTRAP | 0x80)) {
            struct __ptrace_syscall_info info;
            memset(&info, 0, sizeof info);
            if (ptrace(PTRACE_GET_SYSCALL_INFO, interpreter, (void*)sizeof info, &info) <= 0)
                fail("PTRACE_GET_SYSCALL_INFO");
            return info;
        }
        /* an event stop (the execution) or a signal for the interpreter, which it gets */
        if (status >> 16 == 0)
            pass_on = WSTOPSIG(status);
    }
}

static int parse_stop_signal(const char* name) {
    if (strcmp(name, "SIGSTOP") == 0)
        return SIGSTOP;
    if (strcmp(name, "SIGTSTP") == 0)
        return SIGTSTP;
    fprintf(stderr, "continue_race_probe: unknown stop signal %s\n", name);
    exit(2);
}

int main(int argc, char** argv) {
    if (argc < 4) {
        fprintf(stderr, "usage: %s <SIGSTOP|SIGTSTP> <point> <program> [args...]\n", argv[0]);
        return 2;
    }
    const int stop_signal = parse_stop_signal(argv[1]);
    const long point = strtol(argv[2], NULL, 10);

    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0)
        fail("pipe2");
    interpreter = fork();
    switch (interpreter) {
    case -1:
        fail("fork");
        break;
    case 0: {
        /* a process group of its own that is not orphaned: its stop signals take effect */
        setpgid(0, 0);
        const char refused = ptrace(PTRACE_TRACEME, 0, 0, 0) != 0;
        if (write(ready[1], &refused, 1) != 1 || refused)
            _exit(77);
        raise(SIGSTOP);
        execv(argv[3], argv + 3);
        _exit(127);
    }
    default:
        break;
    }
    close(ready[1]);
    char refused = 1;
    if (read(ready[0], &refused, 1) != 1 || refused) {
        printf("SKIP: ptrace refused here\n");
        waitpid(interpreter, NULL, 0);
        return 77;
    }
    int status = 0;
    if (waitpid(interpreter, &status, 0) != interpreter || !WIFSTOPPED(status))
        fail("waiting for the traced start");
    if (ptrace(PTRACE_SETOPTIONS, interpreter, 0,
               (void*)(long)(PTRACE_O_TRACESYSGOOD | PTRACE_O_TRACEEXEC | PTRACE_O_EXITKILL)) != 0)
        fail("PTRACE_SETOPTIONS");

    /* the runtime: the child that the interpreter's clone returns; an exit stop does not name
     * its call, the entry before it does */
    for (unsigned long long entered = (unsigned long long)-1; runtime <= 0;) {
        const struct __ptrace_syscall_info info = next_syscall_stop();
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY)
            entered = info.entry.nr;
        else if (info.op == PTRACE_SYSCALL_INFO_EXIT && (entered == SYS_clone || entered == SYS_clone3)
                 && !info.exit.is_error && info.exit.rval > 0)
            runtime = (pid_t)info.exit.rval;
    }

    /* the supervision's wait: the runtime stops now, and the wait returns its SIGCHLD */
    for (int waiting = 0;;) {
        const struct __ptrace_syscall_info info = next_syscall_stop();
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && info.entry.nr == SYS_rt_sigtimedwait && !waiting) {
            waiting = 1;
            if (kill(runtime, stop_signal) != 0)
                fail("stopping the runtime");
        } else if (waiting && info.op == PTRACE_SYSCALL_INFO_EXIT && info.exit.rval == SIGCHLD) {
            break;
        }
    }

    for (long count = 0; count < point; ++count) {
        const struct __ptrace_syscall_info info = next_syscall_stop();
        if (info.op == PTRACE_SYSCALL_INFO_ENTRY && stops_itself(&info)) {
            printf("the interpreter stops itself at point %ld\n", count + 1);
            kill(interpreter, SIGKILL);
            kill(runtime, SIGKILL);
            return 3;
        }
    }

    if (kill(interpreter, SIGCONT) != 0 || ptrace(PTRACE_DETACH, interpreter, 0, 0) != 0)
        fail("continuing the interpreter");
    if (kill(interpreter, SIGTERM) != 0)
        fail("ending the interpreter");
    if (waitpid(interpreter, &status, WUNTRACED) != interpreter)
        fail("waitpid");
    if (WIFSTOPPED(status)) {
        printf("stopped\n");
        kill(interpreter, SIGKILL);
        kill(runtime, SIGKILL);
        waitpid(interpreter, NULL, 0);
        return 1;
    }
    printf("ended with %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
