/*
 * Calls the hooked functions the way a runtime would and prints what came back, one
 * "key=value" line each. Built for x86-64 and i386 and run with LD_PRELOAD by the tests.
 *
 *   preload_probe readlink PATH LEN        return value, bytes, the byte after them
 *   preload_probe realpath PATH null|buffer
 *   preload_probe open PATH                device and inode of the opened file
 *   preload_probe create PATH MODE         creates PATH with O_CREAT and octal MODE
 *   preload_probe environ PATH             LD_PRELOAD before and after a readlink of PATH
 *   preload_probe threads N                N threads readlink "/proc/self/exe" at once
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* 4096 is PATH_MAX on Linux, the size realpath expects of a buffer it is given. */
enum { BUFFER_SIZE = 4096, MAX_THREADS = 64 };

/* Prints hex, so that a null byte shows up in the output too: an untouched 'X' appears as 58, a
   terminator as 00. */
static void print_escaped(const char* key, const char* data, size_t size) {
    printf("%s=", key);
    for (size_t i = 0; i < size; ++i)
        printf("%02x", (unsigned char)data[i]);
    printf("\n");
}

/* A failed call is an answer as well: it is printed with its errno text and the probe still exits
   0. */
static int probe_readlink(const char* path, size_t len) {
    /* "/proc/PID/..." names this process by its number */
    char numbered[64];
    /* The number exists only once this process runs, so the caller cannot write it. As process
       1234, "/proc/PID/exe" becomes "/proc/1234/exe". */
    if (strncmp(path, "/proc/PID/", 10) == 0) {
        snprintf(numbered, sizeof(numbered), "/proc/%ld/%s", (long)getpid(), path + 10);
        path = numbered;
    }
    /* The extra byte keeps buffer[ret] inside the array even when a result fills all 4096 bytes. */
    char buffer[BUFFER_SIZE + 1];
    /* readlink adds no terminator, so the byte after the result must still be 'X'. With LEN 5 and
       a longer target, ret is 5 and buffer[5] shows whether more was written than asked for. */
    memset(buffer, 'X', sizeof(buffer));
    const ssize_t ret = readlink(path, buffer, len);
    if (ret < 0) {
        printf("ret=-1\nerrno=%s\n", strerror(errno));
        return 0;
    }
    printf("ret=%ld\n", (long)ret);
    /* The precision bounds the output, as the result is not terminated. */
    printf("text=%.*s\n", (int)ret, buffer);
    print_escaped("next", buffer + ret, 1);
    return 0;
}

static int probe_realpath(const char* path, int with_buffer) {
    if (!with_buffer) {
        char* ret = realpath(path, NULL);
        if (ret == NULL) {
            printf("ret=NULL\nerrno=%s\n", strerror(errno));
            return 0;
        }
        printf("ret=%s\n", ret);
        /* realpath allocates the result when it gets no buffer, so the pointer must be one that
           free accepts. */
        free(ret);
        return 0;
    }

    static char buffer[BUFFER_SIZE];
    memset(buffer, 'X', sizeof(buffer));
    char* ret = realpath(path, buffer);
    if (ret == NULL) {
        printf("ret=NULL\nerrno=%s\n", strerror(errno));
        return 0;
    }
    printf("ret=%s\n", ret);
    printf("same_buffer=%d\n", ret == buffer);
    /* Stays 1 only if every byte from the terminator to the end of the buffer is zero. A realpath
       that writes just the string and its terminator leaves the 'X' filling behind and gives 0. */
    int zeros = 1;
    for (size_t i = strlen(buffer); i < sizeof(buffer); ++i)
        zeros &= buffer[i] == '\0';
    printf("zero_filled=%d\n", zeros);
    return 0;
}

static int probe_open(const char* path, int flags, mode_t mode) {
    /* open reads its third argument only when the flags call for a mode. */
    const int fd = (flags & O_CREAT) ? open(path, flags, mode) : open(path, flags);
    if (fd < 0) {
        printf("fd=-1\nerrno=%s\n", strerror(errno));
        return 0;
    }
    /* Device and inode identify the file that was really opened, whichever path the call was
       given. */
    struct stat info;
    fstat(fd, &info);
    printf("file=%llu:%llu\n", (unsigned long long)info.st_dev, (unsigned long long)info.st_ino);
    printf("mode=%o\n", (unsigned)(info.st_mode & 07777));
    close(fd);
    return 0;
}

static int probe_environ(const char* path) {
    const char* before = getenv("LD_PRELOAD");
    /* Printed before the readlink, because a change to the environment could invalidate the
       pointer from getenv. */
    printf("before=%s\n", before ? before : "<unset>");
    char buffer[BUFFER_SIZE];
    readlink(path, buffer, sizeof(buffer));
    const char* after = getenv("LD_PRELOAD");
    printf("after=%s\n", after ? after : "<unset>");
    return 0;
}

static pthread_barrier_t start_line;
static const char* expected_target;

/* The barrier holds every thread until all have started, so that their calls overlap. Each thread
   writes only its own result slot, which needs no lock. A failed call returns -1, which differs
   from the length, so memcmp never sees a negative size. */
static void* readlink_at_once(void* result) {
    char buffer[BUFFER_SIZE];
    pthread_barrier_wait(&start_line);
    const ssize_t ret = readlink("/proc/self/exe", buffer, sizeof(buffer));
    *(int*)result = ret == (ssize_t)strlen(expected_target) && memcmp(buffer, expected_target, (size_t)ret) == 0;
    return NULL;
}

static int probe_threads(int count) {
    if (count < 1 || count > MAX_THREADS)
        return 2;
    /* Set before any thread exists and only read afterwards. */
    expected_target = getenv("TARGET_APPIMAGE");
    if (expected_target == NULL)
        return 2;

    pthread_t threads[MAX_THREADS];
    int results[MAX_THREADS] = {0};
    pthread_barrier_init(&start_line, NULL, (unsigned)count);
    for (int i = 0; i < count; ++i)
        pthread_create(&threads[i], NULL, readlink_at_once, &results[i]);
    int ok = 0;
    for (int i = 0; i < count; ++i) {
        pthread_join(threads[i], NULL);
        ok += results[i];
    }
    printf("ok=%d\n", ok);
    /* Read after all joins, when no thread can still be changing the environment. */
    const char* after = getenv("LD_PRELOAD");
    printf("after=%s\n", after ? after : "<unset>");
    return 0;
}

int main(int argc, char** argv) {
    /* Unbuffered, so that lines already printed survive if a later hooked call crashes the
       process. */
    setvbuf(stdout, NULL, _IONBF, 0);
    if (argc >= 4 && strcmp(argv[1], "readlink") == 0)
        return probe_readlink(argv[2], strtoul(argv[3], NULL, 10));
    if (argc >= 4 && strcmp(argv[1], "realpath") == 0)
        return probe_realpath(argv[2], strcmp(argv[3], "buffer") == 0);
    if (argc >= 3 && strcmp(argv[1], "open") == 0)
        return probe_open(argv[2], O_RDONLY | O_CLOEXEC, 0);
    /* O_EXCL makes the call fail on an existing file, so the printed mode is that of a new one.
       The mode is parsed as octal, and the umask still applies to it. */
    if (argc >= 4 && strcmp(argv[1], "create") == 0)
        return probe_open(argv[2], O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, (mode_t)strtoul(argv[3], NULL, 8));
    if (argc >= 3 && strcmp(argv[1], "environ") == 0)
        return probe_environ(argv[2]);
    if (argc >= 3 && strcmp(argv[1], "threads") == 0)
        return probe_threads(atoi(argv[2]));
    fprintf(stderr, "usage: %s readlink|realpath|open|create|environ|threads ...\n", argv[0]);
    return 2;
}
