// "remove": what the menu's "Delete this AppImage" does, through the integration library's
// removal: the file goes to the trash and its menu entry and icons go.

#include "commandparser.h"
#include "commands.h"
#include "eachpath.h"
#include "exitcodes.h"
#include "terminal.h"

#include "removal.h"
#include "shared.h"

#include <QFileInfo>

int runRemoveCommand(const QStringList& arguments) {
    CommandParser command("remove",
                          QObject::tr("Deletes AppImages as the menu's \"Delete this AppImage\" does: each file "
                                      "is moved to the trash and its menu entry and icons are removed. Asks first "
                                      "unless --yes is given."),
                          "PATH...");
    command.addFlag("yes", QObject::tr("Do not ask for confirmation."), "y");
    QStringList paths;
    if (const auto done = command.parsePaths(arguments, paths))
        return *done;
    const bool interactive = stdinIsTerminal();
    const bool confirmed = command.parser().isSet("yes");
    if (!confirmed && !interactive) {
        printError(QObject::tr("not deleting without confirmation: there is no terminal to ask on "
                               "(use --yes)"));
        return EXIT_ERROR;
    }

    return forEachPath(paths, [interactive, confirmed](const QString& path, PathRun& run) {
        const QFileInfo file(path);
        const QString absolutePath = file.absoluteFilePath();
        const bool exists = file.exists() || file.isSymLink();
        if (!exists && !hasAlreadyBeenIntegrated(absolutePath))
            return run.fail(QObject::tr("%1: no such file").arg(path));
        // the removal's own rule, told before anything is asked
        if (exists && !isAppImage(path))
            return run.fail(QObject::tr("%1: not an AppImage").arg(path));
        if (exists && !confirmed) {
            const QString question = QObject::tr("Delete this AppImage?") + "\n  " + file.fileName() + "\n  " +
                                     absolutePath + "\n" + QObject::tr("It will be moved to the trash.");
            if (!askYesNo(question, false)) {
                // As apt does when told no: nothing done is not success.
                printLine(QObject::tr("Kept %1").arg(path));
                return run.failQuietly();
            }
        }
        // Only where the file system has no trash: asked on a terminal, never assumed.
        bool deletedPermanently = false;
        const auto confirmPermanentDeletion = [&](const QString&) {
            deletedPermanently =
                interactive &&
                askYesNo(QObject::tr("%1 cannot be moved to the trash. Delete it permanently?").arg(path), false);
            return deletedPermanently;
        };
        const RemovalOutcome outcome = removeAppImage(absolutePath, confirmPermanentDeletion);
        switch (outcome.result) {
            case RemovalResult::REMOVED:
                printLine(deletedPermanently ? QObject::tr("Deleted %1").arg(path)
                                             : QObject::tr("Moved %1 to the trash").arg(path));
                break;
            case RemovalResult::STALE_REMOVED:
                printLine(QObject::tr("%1 no longer exists; its menu entry was removed").arg(path));
                break;
            case RemovalResult::CANCELLED:
                run.fail(QObject::tr("%1: its file system has no trash; it was not deleted").arg(path));
                break;
            case RemovalResult::FAILED:
                run.fail(QObject::tr("%1: could not be moved to the trash: %2").arg(path, outcome.message));
                break;
            case RemovalResult::NOT_APPIMAGE:
                // replaced by something else since it was asked about
                run.fail(QObject::tr("%1: not an AppImage").arg(path));
                break;
        }
    });
}
