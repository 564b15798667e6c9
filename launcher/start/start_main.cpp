// Skiffmate: the launcher that binfmt_misc's interpreter and file managers start for every
// AppImage ("Skiffmate <AppImage> [args...]"), and without arguments the settings window.
//
// This part loads neither Qt nor libappimage: an AppImage that needs no question, by the launch
// rules the interpreter applies as well (binfmt-bypass/launchrules.h), is handed to the
// interpreter at once. Everything else (the question, the settings window, help, errors
// shown in a window) is the windowed part's, which gets the same arguments.

#include "firststart.h"
#include "programpaths.h"

#include "binfmt-bypass/launchrules.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Replaces the launcher with the interpreter, which runs the AppImage with its arguments
// unchanged; SKIFFMATE_LAUNCHED tells it to skip the hand-off for this one run. Returns only
// when that fails.
void runAppImage(int argc, char** argv) {
    const auto interpreter = interpreterPath();
    std::vector<char*> arguments{const_cast<char*>(interpreter.c_str())};
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    arguments.push_back(nullptr);
    ::setenv("SKIFFMATE_LAUNCHED", "1", 1);
    ::execv(interpreter.c_str(), arguments.data());
    ::unsetenv("SKIFFMATE_LAUNCHED");
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("Skiffmate %s\n", SKIFFMATE_VERSION);
        return 0;
    }
    const bool ownOption = argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
    // a failed hand-off goes on to the windowed part, which says why it cannot run the AppImage
    if (argc >= 2 && !ownOption && skiffmate::isRunnableAppImage(argv[1])) {
        createConfigFileOnFirstStart();
        if (skiffmate::runsWithoutQuestion(argv[1]))
            runAppImage(argc, argv);
    }

    const auto windowed = windowedLauncherPath();
    ::execv(windowed.c_str(), argv);
    std::fprintf(stderr, "[Skiffmate] Error: cannot start %s: %s\n", windowed.c_str(), std::strerror(errno));
    return 1;
}
