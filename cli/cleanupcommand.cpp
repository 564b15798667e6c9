// "cleanup": menu entries and icons of AppImages that are gone.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"

#include "shared.h"

int runCleanupCommand(const QStringList& arguments) {
    CommandParser command("cleanup",
                          QObject::tr("Removes the menu entries and icons of integrated AppImages that no longer "
                                      "exist, printing a line for each."),
                          QString());
    // A value means that parsing already settled the outcome (0 after --help, 2 after a usage
    // error), so nothing is removed.
    if (const auto done = command.parse(arguments))
        return *done;
    if (!command.parser().positionalArguments().isEmpty())
        return command.usageError(QObject::tr("cleanup takes no arguments"));
    // The refresh comes second so that the desktop's caches are rebuilt from what the removal
    // left.
    cleanUpOldDesktopIntegrationResources(true);
    updateDesktopDatabaseAndIconCaches();
    return EXIT_OK;
}
