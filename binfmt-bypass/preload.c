/*
 * Executable-path redirection for AppImage runtimes started from an in-memory copy.
 *
 * Loaded with LD_PRELOAD into a dynamically linked runtime, the library answers readlink,
 * realpath and open of "/proc/self/exe" with the AppImage's path from TARGET_APPIMAGE.
 * Everything else goes to the next definition of these functions, normally the C library's.
 * Only the three hooks are exported (see preload.map).
 */
#define _GNU_SOURCE

#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdbool.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <unistd.h>

#include "logging.h"

typedef ssize_t (*readlink_function)(const char*, char*, size_t);
typedef char* (*realpath_function)(const char*, char*);
typedef int (*open_function)(const char*, int, ...);

static readlink_function __libc_readlink = NULL;
static realpath_function __libc_realpath = NULL;
static open_function __libc_open = NULL;

static const char proc_self_exe[] = "/proc/self/exe";

/* realpath's contract: a caller-provided destination holds PATH_MAX bytes */
enum { REALPATH_BUFFER_SIZE = 4096 };

static void __init_once(void) {
    /* programs the runtime starts later (the application and its children) must not load us */
    unsetenv("LD_PRELOAD");

    __libc_readlink = (readlink_function)dlsym(RTLD_NEXT, "readlink");
    __libc_realpath = (realpath_function)dlsym(RTLD_NEXT, "realpath");
    __libc_open = (open_function)dlsym(RTLD_NEXT, "open");

    if (__libc_readlink == NULL || __libc_realpath == NULL || __libc_open == NULL) {
        log_error("failed to load symbol from libc\n");
        exit(255);
    }
}

/* Runs the initialisation exactly once, also when the first calls come from several threads. */
static void __init(void) {
    static pthread_once_t initialized = PTHREAD_ONCE_INIT;
    pthread_once(&initialized, __init_once);
}

static bool __is_redirected(const char* path) {
    return path != NULL && strncmp(path, proc_self_exe, strlen(proc_self_exe)) == 0;
}

static const char* __or_null(const char* text) {
    return text != NULL ? text : "(null)";
}

/* Returns a new heap string the caller frees; ends the process when no path can be given. */
static char* __abs_appimage_path(void) {
    static const char env_var_name[] = "TARGET_APPIMAGE";

    __init();

    const char* value = getenv(env_var_name);
    if (value == NULL || value[0] == '\0') {
        log_error("$%s not set\n", env_var_name);
        exit(255);
    }

    if (value[0] == '/') {
        char* copy = strdup(value);
        if (copy == NULL) {
            log_error("failed to copy $%s: %s\n", env_var_name, strerror(errno));
            exit(255);
        }
        return copy;
    }

    log_warning("$%s value is not absolute, trying to make it absolute\n", env_var_name);

    /* one byte less than the buffer keeps the result zero-terminated */
    char* buffer = (char*)calloc(REALPATH_BUFFER_SIZE, 1);
    if (buffer == NULL) {
        log_error("readlink failed on %s: %s\n", value, strerror(ENOMEM));
        exit(255);
    }
    if (readlink(value, buffer, REALPATH_BUFFER_SIZE - 1) < 0) {
        log_error("readlink failed on %s: %s\n", value, strerror(errno));
        free(buffer);
        exit(255);
    }
    return buffer;
}

ssize_t readlink(const char* path, char* buf, size_t len) {
    __init();
    log_debug("readlink %s, len %ld\n", __or_null(path), (long)len);

    if (!__is_redirected(path))
        return __libc_readlink(path, buf, len);

    char* abspath = __abs_appimage_path();
    log_debug("redirecting readlink to %s\n", abspath);

    /* like readlink(2): truncate to len and add no terminating zero */
    const size_t ret = strlen(abspath);
    const size_t copied = ret < len ? ret : len;
    memcpy(buf, abspath, copied);

    log_debug("buf: %.*s, len: %ld\n", (int)copied, buf, (long)copied);

    free(abspath);
    return (ssize_t)copied;
}

char* realpath(const char* name, char* resolved) {
    __init();
    /* the caller's buffer holds no string before the call, so it is only named */
    log_debug("realpath %s, %s\n", __or_null(name), resolved != NULL ? "(caller's buffer)" : "(null)");

    if (__is_redirected(name)) {
        char* appimage = __abs_appimage_path();
        log_debug("changing realpath destination to %s\n", appimage);

        if (resolved == NULL)
            return appimage;

        /* a value that leaves no room for the terminating zero would be handed back
           unterminated; realpath(3) reports such a path as too long */
        if (strlen(appimage) >= REALPATH_BUFFER_SIZE) {
            free(appimage);
            errno = ENAMETOOLONG;
            return NULL;
        }
        strncpy(resolved, appimage, REALPATH_BUFFER_SIZE);
        free(appimage);
        return resolved;
    }

    char* retval = __libc_realpath(name, resolved);
    const int saved_errno = errno;

    /* after a failure the caller's buffer is unfilled and must not be read */
    const char* destination = "(null)";
    if (resolved != NULL)
        destination = retval != NULL ? resolved : "(caller's buffer, not filled)";
    log_debug("realpath result: %s -> %s, retval %s\n", __or_null(name), destination, __or_null(retval));

    errno = saved_errno;
    return retval;
}

int open(const char* file, int flags, ...) {
    __init();
    log_debug("open(%s, %d)\n", __or_null(file), flags);

    const bool needs_mode = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
    mode_t mode = 0;
    if (needs_mode) {
        va_list args;
        va_start(args, flags);
        mode = (mode_t)va_arg(args, int);
        va_end(args);
    }

    char* abspath = NULL;
    const char* path = file;
    if (__is_redirected(file)) {
        abspath = __abs_appimage_path();
        log_debug("redirecting open to %s\n", abspath);
        path = abspath;
    }

    const int result = needs_mode ? __libc_open(path, flags, mode) : __libc_open(path, flags);
    const int saved_errno = errno;
    free(abspath);
    errno = saved_errno;
    return result;
}
