/*
 * Writes log lines as asked on the command line, so that the tests can compare the exact
 * bytes on standard error. Built as C and as C++ with different component words.
 *
 *   log_probe FUNCTION FORMAT [ARG...] [-- FUNCTION FORMAT [ARG...]]...
 *
 * FUNCTION is message, debug, warning, error, debug-signal-safe or error-signal-safe; the
 * signal-safe ones are called from inside a SIGUSR1 handler. An ARG "i:N" is passed as int,
 * "l:N" as long, anything else as a string; at most three ARGs.
 */
#include <signal.h>
#include <stdlib.h>
#include <string.h>

#include "logging.h"

#if defined(__GNUC__)
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"
#endif

/* Does not record which member was stored. The letter at the same index in probe_call.kinds tells
   it, and a value must be read back through that member. */
typedef union {
    int i;
    long l;
    const char* s;
} probe_value;

/* One FUNCTION FORMAT [ARG...] group from the command line. kinds[n] describes values[n], and only
   the first count entries hold arguments. Three arguments fill kinds completely, so it has no
   terminator and is no C string. The pointers lead into argv, so a plain struct copy stays valid
   until the program ends. */
typedef struct {
    const char* function;
    const char* format;
    char kinds[3];
    probe_value values[3];
    int count;
} probe_call;

/* A signal handler receives no argument of the caller's choosing, so perform leaves the call here
   for on_signal before it raises the signal. */
static probe_call pending_signal_call;

/* Compares the lengths first, because kinds has no terminator. The arguments "i:3" and "l:4" give
   count 2 and match "il", but neither "i" nor "li". Without arguments, count 0 matches the empty
   pattern. */
static int kinds_are(const probe_call* call, const char* kinds) {
    return (size_t)call->count == strlen(kinds) && strncmp(call->kinds, kinds, (size_t)call->count) == 0;
}

/* The log functions take variable arguments: spell out the argument patterns the tests use. */
#define PROBE_DISPATCH(fn, call)                                                                                       \
    do {                                                                                                               \
        const probe_value* v = (call)->values;                                                                         \
        if (kinds_are((call), ""))                                                                                     \
            fn((call)->format);                                                                                        \
        else if (kinds_are((call), "s"))                                                                               \
            fn((call)->format, v[0].s);                                                                                \
        else if (kinds_are((call), "ss"))                                                                              \
            fn((call)->format, v[0].s, v[1].s);                                                                        \
        else if (kinds_are((call), "sss"))                                                                             \
            fn((call)->format, v[0].s, v[1].s, v[2].s);                                                                \
        else if (kinds_are((call), "i"))                                                                               \
            fn((call)->format, v[0].i);                                                                                \
        else if (kinds_are((call), "il"))                                                                              \
            fn((call)->format, v[0].i, v[1].l);                                                                        \
        else if (kinds_are((call), "l"))                                                                               \
            fn((call)->format, v[0].l);                                                                                \
        else if (kinds_are((call), "li"))                                                                              \
            fn((call)->format, v[0].l, v[1].i);                                                                        \
        else if (kinds_are((call), "si"))                                                                              \
            fn((call)->format, v[0].s, v[1].i);                                                                        \
        else                                                                                                           \
            exit(3);                                                                                                   \
    } while (0)

static void on_signal(int signal) {
    (void)signal;
    /* perform raises the signal for just two function names, so the else branch can only mean
       error-signal-safe. */
    if (strcmp(pending_signal_call.function, "debug-signal-safe") == 0)
        PROBE_DISPATCH(log_debug_signal_safe, &pending_signal_call);
    else
        PROBE_DISPATCH(log_error_signal_safe, &pending_signal_call);
}

/* Turns the function name into a call whose argument types are fixed at compile time, as variable
   arguments require. An argument pattern that PROBE_DISPATCH does not list ends the program with
   3, an unknown function name with 2. */
static void perform(const probe_call* call) {
    if (strcmp(call->function, "message") == 0) {
        PROBE_DISPATCH(log_message, call);
    } else if (strcmp(call->function, "debug") == 0) {
        PROBE_DISPATCH(log_debug, call);
    } else if (strcmp(call->function, "warning") == 0) {
        PROBE_DISPATCH(log_warning, call);
    } else if (strcmp(call->function, "error") == 0) {
        PROBE_DISPATCH(log_error, call);
    } else if (strcmp(call->function, "debug-signal-safe") == 0 || strcmp(call->function, "error-signal-safe") == 0) {
        /* Must be stored before the raise, since the handler reads it at once. raise returns only
           after the handler has run, so the line is written before the next group is parsed and
           may overwrite this call. */
        pending_signal_call = *call;
        signal(SIGUSR1, on_signal);
        raise(SIGUSR1);
    } else {
        exit(2);
    }
}

int main(int argc, char** argv) {
    int i = 1;
    /* A group needs at least two words, FUNCTION and FORMAT. A single word left at the end starts
       no group, and without arguments nothing is written and the status is 0. */
    while (i + 1 < argc) {
        probe_call call;
        /* Sets count to 0, which the argument loop relies on as its first free index. */
        memset(&call, 0, sizeof(call));
        call.function = argv[i++];
        call.format = argv[i++];
        /* With the words error "%s %d" x i:5 -- debug done, i is 3 here, x and i:5 are stored as
           kinds "si", and the loop stops at index 5, the separator. FUNCTION and FORMAT were taken
           without this test, so a "--" in their place is read as a word. */
        for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
            /* Both arrays hold three entries, so a fourth argument ends the program before it is
               stored. Lines of earlier groups are already out by then. */
            if (call.count == 3)
                return 2;
            const char* arg = argv[i];
            if (strncmp(arg, "i:", 2) == 0) {
                call.kinds[call.count] = 'i';
                call.values[call.count].i = atoi(arg + 2);
            } else if (strncmp(arg, "l:", 2) == 0) {
                call.kinds[call.count] = 'l';
                call.values[call.count].l = atol(arg + 2);
            } else {
                call.kinds[call.count] = 's';
                call.values[call.count].s = arg;
            }
            ++call.count;
        }
        /* The last group ends at argc and has no separator to step over. */
        if (i < argc)
            ++i; /* the "--" */
        /* Runs each group before the next one is parsed, so the lines come out in command line
           order. */
        perform(&call);
    }
    return 0;
}
