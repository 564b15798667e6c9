// Refresh of the desktop's caches over the user's data directory with whichever standard
// cache tools are installed. Every tool runs from an argument vector, never through a shell.

#include "caches.h"

#include "common/spawn.h"

#include <QStandardPaths>

#include <string>
#include <vector>

namespace {

// "which" answers on its exit status; what it prints is not needed, its complaints go to
// our standard output.
bool isToolAvailable(const std::string& tool) {
    skiffmate::RunOptions options;
    options.duplicates = {{STDOUT_FILENO, STDERR_FILENO}};
    options.output = skiffmate::ChildOutput::Discard;
    return skiffmate::runAndWait({"which", tool}, options).exitCode() == 0;
}

} // namespace

bool updateDesktopDatabaseAndIconCaches() {
    const auto dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toUtf8().toStdString();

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
        std::vector<std::string> argv{tool};
        argv.insert(argv.end(), args.begin(), args.end());
        skiffmate::runAndWait(argv);
    }

    return true;
}
