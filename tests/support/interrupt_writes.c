/* Preloaded into a program under test: the first time the program writes into a file that
 * lies in the directory INTERRUPT_WRITES_DIR, a part of the data is written and then the
 * signal INTERRUPT_WRITES_SIGNAL (default SIGINT) is raised, as if the user pressed Ctrl-C
 * in the middle of the write. What the program leaves behind shows whether its writes can
 * be interrupted safely. */

#define _GNU_SOURCE
#include <dlfcn.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/sendfile.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static int fired;

/* The part written before the signal: enough to leave a cut-off file behind. */
#define PARTIAL 100

static int writes_into_watched_directory(int fd) {
    const char* dir = getenv("INTERRUPT_WRITES_DIR");
    if (fired || dir == NULL || dir[0] == '\0')
        return 0;
    char link[64], path[PATH_MAX];
    snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, path, sizeof path - 1);
    if (n <= 0)
        return 0;
    path[n] = '\0';
    char* slash = strrchr(path, '/');
    if (slash == NULL)
        return 0;
    *slash = '\0';
    return strcmp(path, dir) == 0;
}

static void interrupt(void) {
    fired = 1;
    const char* number = getenv("INTERRUPT_WRITES_SIGNAL");
    raise(number != NULL ? atoi(number) : SIGINT);
}

#define NEXT(name) ((__typeof__(&name))dlsym(RTLD_NEXT, #name))

ssize_t write(int fd, const void* buffer, size_t count) {
    if (!writes_into_watched_directory(fd))
        return NEXT(write)(fd, buffer, count);
    const ssize_t n = NEXT(write)(fd, buffer, count < PARTIAL ? count : PARTIAL);
    interrupt();
    return n;
}

ssize_t pwrite64(int fd, const void* buffer, size_t count, off_t offset) {
    if (!writes_into_watched_directory(fd))
        return NEXT(pwrite64)(fd, buffer, count, offset);
    const ssize_t n = NEXT(pwrite64)(fd, buffer, count < PARTIAL ? count : PARTIAL, offset);
    interrupt();
    return n;
}

ssize_t writev(int fd, const struct iovec* vector, int count) {
    if (!writes_into_watched_directory(fd) || count < 1)
        return NEXT(writev)(fd, vector, count);
    const ssize_t n = NEXT(write)(fd, vector[0].iov_base, vector[0].iov_len < PARTIAL ? vector[0].iov_len : PARTIAL);
    interrupt();
    return n;
}

ssize_t copy_file_range(int in, off_t* inOffset, int out, off_t* outOffset, size_t count, unsigned int flags) {
    if (!writes_into_watched_directory(out))
        return NEXT(copy_file_range)(in, inOffset, out, outOffset, count, flags);
    const ssize_t n = NEXT(copy_file_range)(in, inOffset, out, outOffset, count < PARTIAL ? count : PARTIAL, flags);
    interrupt();
    return n;
}

ssize_t sendfile64(int out, int in, off_t* offset, size_t count) {
    if (!writes_into_watched_directory(out))
        return NEXT(sendfile64)(out, in, offset, count);
    const ssize_t n = NEXT(sendfile64)(out, in, offset, count < PARTIAL ? count : PARTIAL);
    interrupt();
    return n;
}
