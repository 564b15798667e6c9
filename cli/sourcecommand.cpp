// "source": where to look for new versions of AppImages that carry no update information.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"
#include "jsonoutput.h"
#include "table.h"
#include "terminal.h"

#include "shared.h"

#include <appimage/update.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace {

// Expects exactly a path and a source, as runSourceCommand has already taken the action word off
// the list.
int setSource(CommandParser& command, const QStringList& arguments) {
    if (arguments.size() != 2)
        return command.usageError(QObject::tr("source set takes an AppImage and a source"));
    const QString& path = arguments[0];
    // Refuses a missing path or a directory before anything is stored. isFile() follows symbolic
    // links, so a link to an AppImage passes.
    if (!QFileInfo(path).isFile()) {
        printError(QObject::tr("%1: no such file").arg(path));
        return EXIT_ERROR;
    }
    QString error;
    if (!setReleaseSource(path, arguments[1], &error)) {
        printError(QObject::tr("%1: %2").arg(path, error));
        return EXIT_ERROR;
    }
    // Looked up only once the source is stored: embedded information leads to a warning, not a
    // refusal, so the source stays set and the command still ends with EXIT_OK.
    const std::string embedded = appimage::update::Updater(QFile::encodeName(path).toStdString()).updateInformation();
    if (!embedded.empty())
        printWarning(QObject::tr("%1 carries its own update information (%2), which takes precedence")
                         .arg(path, QString::fromStdString(embedded)));
    printLine(QObject::tr("%1: updates come from %2").arg(path, arguments[1]));
    return EXIT_OK;
}

// Without paths, lists every stored source; with paths, looks each one up and lists those that
// have one. A path without a source turns the exit status to EXIT_ERROR, yet the others are still
// shown.
int showSources(CommandParser& command, const QStringList& paths) {
    const bool json = command.parser().isSet("json");
    QList<ReleaseSource> shown;
    int status = EXIT_OK;
    if (paths.isEmpty()) {
        shown = releaseSources();
    } else {
        for (const auto& path : paths) {
            if (const auto source = releaseSourceFor(path)) {
                // Carries the path asked about, made absolute, in place of the stored lastPath, so
                // the output can be matched to the arguments.
                shown.append({source->key, source->source, QFileInfo(path).absoluteFilePath()});
            } else {
                // With --json only the exit status tells of such a path: no message is printed and
                // the array just lacks it.
                status = EXIT_ERROR;
                if (!json)
                    printError(QObject::tr("%1: no release source is set").arg(path));
            }
        }
    }
    if (json) {
        QJsonArray array;
        for (const auto& source : shown)
            array.append(QJsonObject{{"path", source.lastPath}, {"source", source.source}, {"key", source.key}});
        printJson(array);
        return status;
    }
    Table table({QObject::tr("APPIMAGE"), QObject::tr("SOURCE")});
    for (const auto& source : shown)
        table.addRow({source.lastPath, source.source});
    // The notice is for an empty store only; when paths were given, each one without a source has
    // already had its own error.
    if (!shown.isEmpty())
        table.print();
    else if (paths.isEmpty())
        printLine(QObject::tr("No release source is set."));
    return status;
}

int clearSources(CommandParser& command, const QStringList& paths) {
    if (paths.isEmpty())
        return command.usageError(QObject::tr("no AppImage given"));
    int status = EXIT_OK;
    // A failing path does not stop the loop: the rest are still cleared, and the status remembers
    // the failure.
    for (const auto& path : paths) {
        QString error;
        if (clearReleaseSource(path, &error)) {
            printLine(QObject::tr("%1: release source removed").arg(path));
        } else {
            // An empty error text means there was nothing to remove, a filled one that the removal
            // failed; both count as errors.
            printError(error.isEmpty() ? QObject::tr("%1: no release source is set").arg(path)
                                       : QObject::tr("%1: %2").arg(path, error));
            status = EXIT_ERROR;
        }
    }
    return status;
}

} // namespace

int runSourceCommand(const QStringList& arguments) {
    CommandParser command(
        "source",
        QObject::tr("Sets, shows or removes where new versions of an AppImage without update information are "
                    "published. SOURCE is github:OWNER/REPO[/PATTERN], "
                    "gitlab:GROUP[/SUBGROUP...]/PROJECT[/PATTERN] or forgejo:HOST/OWNER/REPO[/PATTERN]. The source "
                    "stays with the application through updates and renames."),
        "set PATH SOURCE | show [PATH...] | clear PATH...");
    command.addFlag("json", QObject::tr("show: print a JSON array with one object per source: path, source, key."));
    if (const auto done = command.parse(arguments))
        return *done;
    QStringList positional = command.parser().positionalArguments();
    if (positional.isEmpty())
        return command.usageError(QObject::tr("say set, show or clear"));
    // Leaves only the operands in the list: "set a.AppImage github:o/r" hands setSource two
    // arguments.
    const QString action = positional.takeFirst();
    if (action == "set")
        return setSource(command, positional);
    if (action == "show")
        return showSources(command, positional);
    if (action == "clear")
        return clearSources(command, positional);
    return command.usageError(QObject::tr("unknown action \"%1\"; say set, show or clear").arg(action));
}
