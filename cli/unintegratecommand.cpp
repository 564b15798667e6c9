// "unintegrate": the menu entry and icons go, the AppImage stays.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"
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

    int status = EXIT_OK;
    bool changed = false;
    for (const auto& path : paths) {
        // Entries are found by the AppImage's absolute path, which also works for a file that is gone.
        const QString absolutePath = QFileInfo(path).absoluteFilePath();
        if (!hasAlreadyBeenIntegrated(absolutePath)) {
            printError(QObject::tr("%1: not integrated").arg(path));
            status = EXIT_ERROR;
            continue;
        }
        if (!unregisterAppImage(absolutePath)) {
            printError(QObject::tr("%1: the menu entry could not be removed").arg(path));
            status = EXIT_ERROR;
            continue;
        }
        // The daemon would otherwise give a file in a watched directory its entry back.
        rememberUnintegrated(absolutePath);
        changed = true;
        printLine(QObject::tr("Removed the menu entry of %1").arg(absolutePath));
    }
    if (changed)
        updateDesktopDatabaseAndIconCaches();
    return status;
}
