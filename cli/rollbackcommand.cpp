// "rollback": brings back the version an update replaced, with its menu entry.

#include "commandparser.h"
#include "commands.h"
#include "eachpath.h"
#include "terminal.h"

#include "shared.h"

// Ends with the parser's status if parsePaths() yields one; otherwise forEachPath() runs the
// lambda on each path and supplies the command's exit status.
int runRollbackCommand(const QStringList& arguments) {
    CommandParser command("rollback",
                          QObject::tr("Brings back the version of an integrated AppImage that its last update "
                                      "replaced, with its menu entry; the version replaced now is kept in its "
                                      "stead, so a second rollback returns to it."),
                          "PATH...");
    QStringList paths;
    if (const auto done = command.parsePaths(arguments, paths))
        return *done;

    return forEachPath(paths, [](const QString& path, PathRun& run) {
        if (!isAppImage(path))
            return run.fail(QObject::tr("%1: not an AppImage").arg(path));
        const PlacedUpdate placed = restorePreviousVersion(path);
        // Reported before the failure is looked at: a result can carry both integrated and a
        // failure text, and the return for the latter would otherwise leave the changed entries
        // unreported.
        if (placed.integrated)
            run.entriesChanged();
        if (!placed.failure.isEmpty())
            return run.fail(QObject::tr("%1: %2").arg(path, placed.failure));
        printLine(QObject::tr("%1: the previous version is back as %2").arg(path, placed.appImagePath));
    });
}
