// binfmt_misc interpreter for AppImages: hands the AppImage to the Skiffmate launcher when it
// is installed and not disabled and the launcher would ask something, and otherwise runs it
// through the bypass runner.
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "binfmt-bypass/launchrules.h"
#include "bypass_runner.h"
#include "logging.h"

// Tests build a variant with another launcher path; the installed program uses the real one.
#ifndef SKIFFMATE_LAUNCHER_PATH
#define SKIFFMATE_LAUNCHER_PATH "/usr/bin/Skiffmate"
#endif

bool executable_exists(const std::string& path);

namespace {

// a plain array: nothing that could throw runs outside main's handler
constexpr char LAUNCHER_PATH[] = SKIFFMATE_LAUNCHER_PATH;

// Set by the launcher when it has dealt with the AppImage and runs it through us. Unlike
// SKIFFMATE_DISABLE it holds for this one run only: it is removed before the AppImage
// starts, so AppImages the application starts reach the launcher again.
constexpr char LAUNCHED_VARIABLE[] = "SKIFFMATE_LAUNCHED";

int run(int argc, char** argv) {
    log_debug("Welcome to Skiffmate's binfmt_misc interpreter!\n");

    if (argc < 2) {
        log_message("Usage: %s <AppImage file> [args...]\n", argv[0] != nullptr ? argv[0] : "");
        return 255;
    }

    const std::string appimage_path = argv[1];
    const std::vector<char*> args(argv + 2, argv + argc);

    if (getenv(LAUNCHED_VARIABLE) != nullptr) {
        unsetenv(LAUNCHED_VARIABLE);
        log_debug("started by the launcher, launching AppImage directly: %s\n", appimage_path.c_str());
        return bypassBinfmtAndRunAppImage(appimage_path, args);
    }

    bool use_launcher = true;
    if (!executable_exists(LAUNCHER_PATH)) {
        log_message("Skiffmate not found at %s, launching AppImage directly: %s\n", LAUNCHER_PATH,
                    appimage_path.c_str());
        use_launcher = false;
    }
    if (getenv("SKIFFMATE_DISABLE") != nullptr) {
        log_message("SKIFFMATE_DISABLE set, launching AppImage directly: %s\n", appimage_path.c_str());
        use_launcher = false;
    }

    if (!use_launcher)
        return bypassBinfmtAndRunAppImage(appimage_path, args);

    // The launcher's own rules, applied here: an AppImage it would run without a question (an
    // integrated one, above all) costs no start of the launcher and none of this interpreter
    // again.
    if (skiffmate::runsWithoutQuestion(appimage_path)) {
        log_debug("no question needed, launching AppImage directly: %s\n", appimage_path.c_str());
        return bypassBinfmtAndRunAppImage(appimage_path, args);
    }

    log_debug("Skiffmate found at %s, launching AppImage %s with it\n", LAUNCHER_PATH, appimage_path.c_str());

    std::string launcher_copy = LAUNCHER_PATH;
    std::string appimage_path_copy = appimage_path;
    std::vector<char*> launcher_argv{launcher_copy.data(), appimage_path_copy.data()};
    launcher_argv.insert(launcher_argv.end(), args.begin(), args.end());
    launcher_argv.push_back(nullptr);

    // the environment, DEBUG included, passes on unchanged
    execv(LAUNCHER_PATH, launcher_argv.data());

    log_error("execv(%s, ...) failed\n", LAUNCHER_PATH);
    return 255;
}

} // namespace

bool executable_exists(const std::string& path) {
    // a directory passes the execute check but cannot be executed: it does not count
    struct stat info = {};
    if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0)
        return true;

    log_debug("executable %s does not exist\n", path.c_str());
    return false;
}

int main(int argc, char** argv) {
    // nothing of the interpreter may end in std::terminate; the child of the runner returns
    // through here as well
    try {
        return run(argc, argv);
    } catch (const std::exception& e) {
        log_error("%s\n", e.what());
    } catch (...) {
        log_error("unknown exception\n");
    }
    return 255;
}
