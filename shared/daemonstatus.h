#pragma once

// Whether the user's skiffmated runs, told by its instance lock.

struct DaemonStatus {
    bool running = false;
    long long pid = 0; // 0 when unknown
};

DaemonStatus daemonStatus();
