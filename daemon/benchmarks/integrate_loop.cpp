// The baseline of the daemon benchmark: the integrations the daemon does at start, done by a
// plain loop over the integration library, with one cache refresh at the end.

#include "shared.h"

#include <QCoreApplication>

#include <sys/resource.h>

int main(int argc, char** argv) {
    qputenv("_FORCE_HEADLESS", "1");
    // libappimage leaves descriptors of every registered AppImage open; a long loop needs room.
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (int i = 1; i < argc; ++i) {
        const auto path = QString::fromLocal8Bit(argv[i]);
        if (!isAppImage(path) || integrateAppImage(path, path) != INTEGRATION_SUCCESSFUL)
            ++failed;
        makeExecutable(path);
    }
    updateDesktopDatabaseAndIconCaches();
    return failed == 0 ? 0 : 1;
}
