// Refresh of the desktop's caches over the user's data directory with whichever standard
// cache tools are installed. Every tool runs from an argument vector, never through a shell.

#include "caches.h"

#include "diagnostics.h"

#include "common/filedescriptor.h"
#include "common/spawn.h"

#include <QStandardPaths>

#include <fcntl.h>

#include <string>
#include <vector>

namespace {

// What the tools print never reaches our standard output: that belongs to the user's command,
// or to the application "Integrate and run" starts with the same descriptors. Verbose, both
// their streams go to our standard error; otherwise to the null device.
skiffmate::RunOptions quietOptions(const skiffmate::FileDescriptor& nullDevice) {
    skiffmate::RunOptions options;
    if (verboseDiagnostics() || !nullDevice.valid()) {
        options.duplicates = {{STDERR_FILENO, STDOUT_FILENO}};
    } else {
        options.duplicates = {{nullDevice.get(), STDERR_FILENO}};
        options.output = skiffmate::ChildOutput::Discard;
    }
    return options;
}

// "which" answers on its exit status; what it prints is not needed.
bool isToolAvailable(const std::string& tool, const skiffmate::FileDescriptor& nullDevice) {
    skiffmate::RunOptions options = quietOptions(nullDevice);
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

    const skiffmate::FileDescriptor nullDevice(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    for (const auto& [tool, args] : tools) {
        if (!isToolAvailable(tool, nullDevice))
            continue;
        std::vector<std::string> argv{tool};
        argv.insert(argv.end(), args.begin(), args.end());
        skiffmate::runAndWait(argv, quietOptions(nullDevice));
    }

    return true;
}
