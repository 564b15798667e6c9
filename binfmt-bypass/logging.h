/*
 * Diagnostic logging of the binfmt_misc interpreter and the preload library.
 *
 * Header-only and usable from C and C++. Every line goes to standard error, starts with the
 * component's tag and, except for log_message, a level word. The component word is fixed at
 * build time: compile the including sources with SKIFFMATE_LOG_COMPONENT="lib" (or
 * "interpreter", "preload").
 *
 * The functions are static so that nothing of this module is exported from a component,
 * least of all from the preload library that is loaded into foreign processes.
 */
#ifndef SKIFFMATE_BINFMT_BYPASS_LOGGING_H
#define SKIFFMATE_BINFMT_BYPASS_LOGGING_H

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#ifndef SKIFFMATE_LOG_COMPONENT
#error "define SKIFFMATE_LOG_COMPONENT to the component word before including logging.h"
#endif

#define SKIFFMATE_LOG_PREFIX "[skiffmate-binfmt-bypass/" SKIFFMATE_LOG_COMPONENT "] "

#if defined(__GNUC__)
#define SKIFFMATE_LOG_PRINTF(fmt_index) __attribute__((format(printf, fmt_index, fmt_index + 1)))
#else
#define SKIFFMATE_LOG_PRINTF(fmt_index)
#endif

/*
 * Without memory for the composed format the line is still written whole, only in several
 * pieces: prefix, level word, then the caller's format with its arguments.
 */
static inline int log_write_pieces(const char* level, const char* format, va_list args) {
    fputs(SKIFFMATE_LOG_PREFIX, stderr);
    if (level != NULL) {
        fputs(level, stderr);
        fputs(": ", stderr);
    }
    return vfprintf(stderr, format, args);
}

static inline int v_log_message(const char* format, va_list args) {
    static const char prefix[] = SKIFFMATE_LOG_PREFIX;
    const size_t prefix_len = sizeof(prefix) - 1;
    const size_t format_len = strlen(format);

    char* patched_format = (char*)malloc(prefix_len + format_len + 1);
    if (patched_format == NULL)
        return log_write_pieces(NULL, format, args);

    memcpy(patched_format, prefix, prefix_len);
    memcpy(patched_format + prefix_len, format, format_len + 1);

    /* stderr is unbuffered: one formatted write leaves as one line */
    const int rv = vfprintf(stderr, patched_format, args);
    free(patched_format);
    return rv;
}

static inline int v_log_message_prefix(const char* prefix, const char* format, va_list args) {
    const size_t level_len = strlen(prefix);
    const size_t format_len = strlen(format);

    char* patched_format = (char*)malloc(level_len + 2 + format_len + 1);
    if (patched_format == NULL)
        return log_write_pieces(prefix, format, args);

    memcpy(patched_format, prefix, level_len);
    memcpy(patched_format + level_len, ": ", 2);
    memcpy(patched_format + level_len + 2, format, format_len + 1);

    const int rv = v_log_message(patched_format, args);
    free(patched_format);
    return rv;
}

static inline SKIFFMATE_LOG_PRINTF(1) int log_message(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int rv = v_log_message(format, args);
    va_end(args);
    return rv;
}

/* Any value enables debug lines, the empty string too. */
static inline int log_debug_enabled(void) {
    return getenv("DEBUG") != NULL;
}

static inline SKIFFMATE_LOG_PRINTF(1) void log_debug(const char* format, ...) {
    if (!log_debug_enabled())
        return;

    va_list args;
    va_start(args, format);
    v_log_message_prefix("DEBUG", format, args);
    va_end(args);
}

static inline SKIFFMATE_LOG_PRINTF(1) void log_warning(const char* format, ...) {
    va_list args;
    va_start(args, format);
    v_log_message_prefix("WARNING", format, args);
    va_end(args);
}

static inline SKIFFMATE_LOG_PRINTF(1) void log_error(const char* format, ...) {
    va_list args;
    va_start(args, format);
    v_log_message_prefix("ERROR", format, args);
    va_end(args);
}

/*
 * Signal handler path: no heap, no stdio, no locks. The line is composed into a stack buffer
 * and leaves with one write(2). Understands %s, %d, %ld and %%, which is all the handler
 * needs; a line longer than the buffer is cut short.
 */
typedef struct {
    char* data;
    size_t size;
    size_t used;
} log_signal_safe_buffer;

static inline void log_signal_safe_append(log_signal_safe_buffer* buffer, const char* text, size_t len) {
    while (len-- > 0 && buffer->used < buffer->size)
        buffer->data[buffer->used++] = *text++;
}

static inline void log_signal_safe_append_long(log_signal_safe_buffer* buffer, long value) {
    char digits[24];
    size_t count = 0;
    /* work on the negative value so that LONG_MIN needs no special case */
    long rest = value < 0 ? value : -value;
    do {
        digits[sizeof(digits) - 1 - count++] = (char)('0' - rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (value < 0)
        digits[sizeof(digits) - 1 - count++] = '-';
    log_signal_safe_append(buffer, digits + sizeof(digits) - count, count);
}

static inline void v_log_signal_safe(const char* level, const char* format, va_list args) {
    char storage[1024];
    log_signal_safe_buffer buffer = {storage, sizeof(storage), 0};

    log_signal_safe_append(&buffer, SKIFFMATE_LOG_PREFIX, sizeof(SKIFFMATE_LOG_PREFIX) - 1);
    log_signal_safe_append(&buffer, level, strlen(level));
    log_signal_safe_append(&buffer, ": ", 2);

    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%') {
            log_signal_safe_append(&buffer, p, 1);
        } else if (p[1] == 's') {
            const char* text = va_arg(args, const char*);
            if (text == NULL)
                text = "(null)";
            log_signal_safe_append(&buffer, text, strlen(text));
            ++p;
        } else if (p[1] == 'd') {
            log_signal_safe_append_long(&buffer, va_arg(args, int));
            ++p;
        } else if (p[1] == 'l' && p[2] == 'd') {
            log_signal_safe_append_long(&buffer, va_arg(args, long));
            p += 2;
        } else if (p[1] == '%') {
            log_signal_safe_append(&buffer, "%", 1);
            ++p;
        } else {
            log_signal_safe_append(&buffer, p, 1);
        }
    }

    ssize_t rv;
    do {
        rv = write(STDERR_FILENO, storage, buffer.used);
    } while (rv < 0 && errno == EINTR);
}

static inline SKIFFMATE_LOG_PRINTF(1) void log_debug_signal_safe(const char* format, ...) {
    if (!log_debug_enabled())
        return;

    va_list args;
    va_start(args, format);
    v_log_signal_safe("DEBUG", format, args);
    va_end(args);
}

static inline SKIFFMATE_LOG_PRINTF(1) void log_error_signal_safe(const char* format, ...) {
    va_list args;
    va_start(args, format);
    v_log_signal_safe("ERROR", format, args);
    va_end(args);
}

#endif
