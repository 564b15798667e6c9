// "list": the integrated AppImages.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"
#include "integratedappimages.h"
#include "jsonoutput.h"
#include "table.h"
#include "terminal.h"

#include <appimage/update/signature.h>

#include <QJsonArray>
#include <QJsonObject>

int runListCommand(const QStringList& arguments) {
    CommandParser command("list", QObject::tr("Lists the integrated AppImages."), QString());
    command.addFlag("json", QObject::tr("Print a JSON array with one object per AppImage: path, name, version, "
                                        "updateInformation, desktopEntry, exists, signature."));
    // Help and usage errors end the command before any AppImage is opened.
    if (const auto done = command.parse(arguments))
        return *done;
    if (!command.parser().positionalArguments().isEmpty())
        return command.usageError(QObject::tr("list takes no arguments"));

    // The argument asks for the update information, which both forms of output show. It is read
    // from each AppImage that exists, so the time this takes grows with their number.
    const auto appImages = integratedAppImages(true);
    if (command.parser().isSet("json")) {
        QJsonArray array;
        for (const auto& appImage : appImages) {
            // Here the update information is given whole, unlike in the table. The signature is
            // read only from a file that exists; for a missing one it is an empty string, and
            // exists tells the two cases apart.
            array.append(QJsonObject{{"path", appImage.path},
                                     {"name", appImage.name},
                                     {"version", appImage.version},
                                     {"updateInformation", appImage.updateInformation},
                                     {"desktopEntry", appImage.desktopEntry},
                                     {"exists", appImage.exists},
                                     {"signature", appImage.exists ? QString::fromStdString(appimage::update::toString(
                                                                         appimage::update::readSignature(
                                                                             appImage.path.toStdString())))
                                                                   : QString()}});
        }
        printJson(array);
        return EXIT_OK;
    }

    Table table({QObject::tr("NAME"), QObject::tr("VERSION"), QObject::tr("UPDATES"), QObject::tr("PATH")});
    for (const auto& appImage : appImages) {
        // The missing file has to be tested first: its update information was never read and is
        // empty, so it would otherwise show as "no". For the rest only the part before the first
        // '|' is shown, so "gh-releases-zsync|owner|app|latest|app.zsync" appears as
        // "gh-releases-zsync".
        const QString updates = !appImage.exists                       ? QObject::tr("(file missing)")
                                : appImage.updateInformation.isEmpty() ? QObject::tr("no")
                                                                       : appImage.updateInformation.section('|', 0, 0);
        table.addRow({appImage.name, appImage.version, updates, appImage.path});
    }
    table.print();
    // Missing files do not change the exit status; they only show in the list.
    return EXIT_OK;
}
