// Integrates an AppImage, or cleans up the entries of AppImages that are gone:
//   skiffmate-demo-integrate integrate <AppImage>
//   skiffmate-demo-integrate cleanup

#include <QApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <exception>
#include <memory>

#include "sharedwidgets.h"

namespace {

// The result becomes the process's exit status: 0 only when integration succeeded, an entry is
// registered and its file could be opened. An AppImage integrated without an entry therefore
// counts as a failure too.
int integrate(const QString& path) {
    const auto destination = buildPathToIntegratedAppImage(path);
    const auto result = integrateAppImage(path, destination);
    if (result != INTEGRATION_SUCCESSFUL) {
        std::fprintf(stderr, "integration %s\n", result == INTEGRATION_ABORTED ? "aborted" : "failed");
        return 1;
    }

    // The entry is looked up under the destination handed to integrateAppImage, not under the path
    // that was typed.
    const auto desktopFile = registeredDesktopEntryPath(destination);
    std::printf("integrated as %s\n", qPrintable(destination));
    if (desktopFile.isEmpty()) {
        std::fprintf(stderr, "no desktop entry registered\n");
        return 1;
    }
    std::printf("desktop entry %s\n", qPrintable(desktopFile));

    QFile entry(desktopFile);
    if (!entry.open(QIODevice::ReadOnly))
        return 1;
    // A QTextStream on a FILE* writes through the same stdio buffer as printf, so the entry's text
    // follows the two lines printed above. It is flushed when out goes out of scope.
    QTextStream out(stdout);
    out << entry.readAll();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installMessageBoxes();
    app.setApplicationVersion("version " + QStringLiteral(SKIFFMATE_DEMO_VERSION));
    const auto args = app.arguments();

    try {
        if (args.size() == 3 && args[1] == "integrate")
            return integrate(args[2]);
        if (args.size() == 2 && args[1] == "cleanup")
            return cleanUpOldDesktopIntegrationResources(true) ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }

    // Status 2 is kept for a wrong call; work that was tried and failed gives 1.
    std::fprintf(stderr, "usage: %s integrate <AppImage> | cleanup\n", argv[0]);
    return 2;
}
