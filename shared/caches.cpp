// Refresh of the desktop's caches over the user's data directory with whichever standard
// cache tools are installed. Every tool runs from an argument vector, never through a shell.

#include "caches.h"

#include "spawnfileactions_p.h"

#include <QStandardPaths>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs program (looked up on PATH) with args and waits for it. Returns its exit status, or
// -1 when it could not be started or did not end normally.
int runAndWait(const std::string& program, const std::vector<std::string>& args,
               posix_spawn_file_actions_t* fileActions) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    pid_t pid = -1;
    if (posix_spawnp(&pid, program.c_str(), fileActions, nullptr, argv.data(), environ) != 0)
        return -1;

    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// "which" answers on its exit status; what it prints is not needed, its complaints go to
// our standard output.
bool isToolAvailable(const std::string& tool) {
    SpawnFileActions actions;
    posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    return runAndWait("which", {tool}, actions.get()) == 0;
}

} // namespace

bool updateDesktopDatabaseAndIconCaches() {
    const auto dataDir =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toUtf8().toStdString();

    // Ordered by tool name.
    const std::vector<std::pair<std::string, std::vector<std::string>>> tools = {
        {"gtk-update-icon-cache", {dataDir + "/icons/hicolor/", "-t"}},
        {"gtk-update-icon-cache-3.0", {dataDir + "/icons/hicolor/", "-t"}},
        {"update-desktop-database", {dataDir + "/applications"}},
        {"update-icon-caches", {dataDir + "/icons/"}},
        {"update-mime-database", {dataDir + "/mime"}},
        {"xdg-desktop-menu", {"forceupdate"}},
    };

    for (const auto& [tool, args] : tools) {
        if (!isToolAvailable(tool))
            continue;
        runAndWait(tool, args, nullptr);
    }

    return true;
}
