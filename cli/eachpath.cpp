/*
 * Hands the paths to the handler in order, with one PathRun gathering what happened for the cache
 * refresh and the exit status.
 */
#include "eachpath.h"
#include "exitcodes.h"
#include "terminal.h"

#include "shared.h"

void PathRun::fail(const QString& message) {
    printError(message);
    _failed = true;
}

int forEachPath(const QStringList& paths, const std::function<void(const QString& path, PathRun& run)>& handle) {
    PathRun run;
    for (const auto& path : paths)
        handle(path, run);
    if (run._changed)
        updateDesktopDatabaseAndIconCaches();
    return run._failed ? EXIT_ERROR : EXIT_OK;
}
