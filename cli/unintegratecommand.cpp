// "unintegrate": the menu entry and icons go, the AppImage stays.

#include "commandparser.h"
#include "commands.h"
#include "eachpath.h"
#include "terminal.h"

#include "shared.h"

#include <QFileInfo>

int runUnintegrateCommand(const QStringList& arguments) {
    CommandParser command("unintegrate",
                          QObject::tr("Removes the menu entries and icons of AppImages; the files themselves stay."),
                          "PATH...");
    QStringList paths;
    if (const auto done = command.parsePaths(arguments, paths))
        return *done;

    return forEachPath(paths, [](const QString& path, PathRun& run) {
        // Entries are found by the AppImage's absolute path, which also works for a file that is gone.
        const QString absolutePath = QFileInfo(path).absoluteFilePath();
        if (!hasAlreadyBeenIntegrated(absolutePath))
            return run.fail(QObject::tr("%1: not integrated").arg(path));
        if (!unregisterAppImage(absolutePath))
            return run.fail(QObject::tr("%1: the menu entry could not be removed").arg(path));
        // The daemon would otherwise give a file in a watched directory its entry back.
        rememberUnintegrated(absolutePath);
        run.entriesChanged();
        printLine(QObject::tr("Removed the menu entry of %1").arg(absolutePath));
    });
}
