#pragma once

// Exit statuses of skiffmate-cli, documented in its help and manual page.

enum ExitCode {
    EXIT_OK = 0,
    EXIT_ERROR = 1,
    EXIT_USAGE = 2,
    // "check": at least one AppImage has an update and no check failed (as dnf check-update).
    EXIT_UPDATES_AVAILABLE = 100,
    // Interrupted by Ctrl-C (or SIGTERM): 128 + SIGINT, as shells report it.
    EXIT_INTERRUPTED = 130,
};
