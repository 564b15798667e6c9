#pragma once

// Starting and stopping the user's skiffmated when the settings switch it on or off: through
// its systemd user unit where a user manager answers, directly otherwise.

#include <QString>

// How the daemon was started or stopped, for the window to tell.
enum class DaemonControlResult {
    THROUGH_USER_MANAGER, // systemctl --user did it
    DIRECTLY,             // started as a detached program, or left to end by itself
    FAILED,
};

// The daemon program: beside the command-line programs when installed, in the build tree's
// bin/daemon otherwise.
QString daemonProgramPath();

DaemonControlResult startDaemon(QString* error);

// The daemon ends by itself once it reads enable_daemon = false; a user manager is told too,
// so that it does not count the end as a failure to restart.
DaemonControlResult stopDaemon();
