// "rollback": brings back the version an update replaced, with its menu entry.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"
#include "terminal.h"

#include "shared.h"

int runRollbackCommand(const QStringList& arguments) {
    CommandParser command("rollback",
                          QObject::tr("Brings back the version of an integrated AppImage that its last update "
                                      "replaced, with its menu entry; the version replaced now is kept in its "
                                      "stead, so a second rollback returns to it."),
                          "PATH...");
    QStringList paths;
    if (const auto done = command.parsePaths(arguments, paths))
        return *done;

    int status = EXIT_OK;
    bool changed = false;
    for (const auto& path : paths) {
        if (!isAppImage(path)) {
            printError(QObject::tr("%1: not an AppImage").arg(path));
            status = EXIT_ERROR;
            continue;
        }
        const PlacedUpdate placed = restorePreviousVersion(path);
        changed |= placed.integrated;
        if (!placed.failure.isEmpty()) {
            printError(QObject::tr("%1: %2").arg(path, placed.failure));
            status = EXIT_ERROR;
            continue;
        }
        printLine(QObject::tr("%1: the previous version is back as %2").arg(path, placed.appImagePath));
    }
    if (changed)
        updateDesktopDatabaseAndIconCaches();
    return status;
}
