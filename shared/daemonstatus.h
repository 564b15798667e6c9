#pragma once

// Whether the user's skiffmated runs, told by its instance lock.

#include <QString>

struct DaemonStatus {
    bool running = false;
    long long pid = 0; // 0 when unknown
};

DaemonStatus daemonStatus();

// The file skiffmated holds an exclusive flock on while it runs, with its process id in it.
QString daemonLockFilePath();

// The process id written in that file, open at fd; 0 while none is written.
long long readDaemonPid(int fd);
