// "check": asks the servers whether updates exist, downloads nothing.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"
#include "jsonoutput.h"
#include "table.h"
#include "targets.h"
#include "terminal.h"
#include "updaterunner.h"

#include <appimage/update/qt-outcome.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <iostream>

using Status = appimage::update::Updater::CheckStatus;

namespace update = appimage::update;

namespace {

// The AVAILABLE cell shown on a terminal. It falls back to the file name when the source gave no
// version, and leaves the size out when it is 0: version "2.1" with size 0 gives just "2.1". Empty
// for a status other than UpdateAvailable.
QString offered(const appimage::update::Updater::CheckResult& check) {
    if (check.status != Status::UpdateAvailable)
        return {};
    QString text = QString::fromStdString(check.newVersion.empty() ? check.newFileName : check.newVersion);
    if (check.newFileSize > 0)
        text += " (" + formatBytes(check.newFileSize) + ")";
    return text;
}

} // namespace

int runCheckCommand(const QStringList& arguments) {
    CommandParser command("check",
                          QObject::tr("Checks whether updates are available, without downloading them. Shows a "
                                      "table on a terminal and tab-separated lines (path, status, current "
                                      "version, new version) otherwise."),
                          "[PATH...]");
    addTargetOptions(command);
    command.addFlag("json", QObject::tr("Print a JSON array with one object per AppImage: path, status, message, "
                                        "updateInformation, currentVersion, newVersion, newFileName, newFileSize, "
                                        "newFileDate, signature."));
    command.setExtraExitStatusLines(
        {"  100  " + QObject::tr("updates are available (and no check failed)"), interruptedExitStatusLine()});
    int status = EXIT_OK;
    // Without targets the command ends here with the exit status that selectTargets() stored in
    // status. Otherwise the same variable goes on to collect failed checks in the loop below.
    const auto targets = selectTargets(command, arguments, status);
    if (!targets)
        return status;

    const bool json = command.parser().isSet("json");
    // Chooses the progress line, the signature column and the wording of the rows. --json switches
    // it off even on a terminal, so that no escape sequence gets into the JSON.
    const bool interactive = stdoutIsInteractiveTerminal() && !json;
    UpdateRunner runner(UpdateRunner::Mode::Check, targets->paths, targets->parallelJobs);
    size_t finished = 0;
    runner.setOnFinished([&](UpdateJob&) { ++finished; });
    if (interactive) {
        runner.setOnTick([&] {
            // The carriage return and the erase sequence make each tick overwrite the one before.
            // As no newline ends the line, it needs the flush to show up.
            standardOutput() << "\r\033[K"
                      << QObject::tr("Checking for updates: %1 of %2")
                             .arg(finished)
                             .arg(targets->paths.size())
                             .toLocal8Bit()
                             .constData()
                      << std::flush;
        });
    }
    const bool completed = runner.run();
    // The progress line goes before anything else is printed, or the error below or the table's
    // heading would start behind it.
    if (interactive)
        standardOutput() << "\r\033[K" << std::flush;
    // An interrupted run returns before a result is looked at, so neither a partial table nor a
    // partial array is printed.
    if (!completed) {
        printError(QObject::tr("interrupted"));
        return EXIT_INTERRUPTED;
    }

    bool updatesAvailable = false;
    QJsonArray array;
    // The signature column is for people; piped lines keep their four fields.
    QStringList headings{QObject::tr("APPIMAGE"), QObject::tr("STATUS"), QObject::tr("CURRENT"),
                         QObject::tr("AVAILABLE")};
    if (interactive)
        headings << QObject::tr("SIGNATURE");
    Table table(headings);
    // One pass fills the exit status, the array and the table. The array and the table are both
    // built whatever the options, and at most one of them is printed afterwards.
    for (const auto& job : runner.jobs()) {
        const auto& check = job->check;
        // The installed file's signature is read once the source answered.
        const bool checked = check.status == Status::UpdateAvailable || check.status == Status::UpToDate;
        if (check.status == Status::UpdateAvailable)
            updatesAvailable = true;
        // Given by name, an AppImage that cannot be checked is an error; with --all only
        // AppImages with update information are looked at.
        if (check.status != Status::UpdateAvailable && check.status != Status::UpToDate) {
            // One failed check settles the exit status, but the loop goes on and the remaining
            // AppImages are still reported. With --json the reason is found in the object's
            // message instead of on standard error.
            status = EXIT_ERROR;
            if (!json)
                printError(QObject::tr("%1: %2").arg(job->path, QString::fromStdString(check.message)));
        }
        // The size is stored as a double, which is exact up to 2^53 bytes. The signature stays an
        // empty string when the check did not succeed.
        array.append(QJsonObject{{"path", QFileInfo(job->path).absoluteFilePath()},
                                 {"status", update::keyword(check.status)},
                                 {"message", QString::fromStdString(check.message)},
                                 {"updateInformation", QString::fromStdString(check.updateInformation)},
                                 {"currentVersion", QString::fromStdString(check.currentVersion)},
                                 {"newVersion", QString::fromStdString(check.newVersion)},
                                 {"newFileName", QString::fromStdString(check.newFileName)},
                                 {"newFileSize", double(check.newFileSize)},
                                 {"newFileDate", QString::fromStdString(check.newFileDate)},
                                 {"signature", checked ? QString::fromStdString(update::toString(check.signature))
                                                       : QString()}});
        if (interactive) {
            table.addRow({QFileInfo(job->path).fileName(), update::checkPhrase(check.status),
                          QString::fromStdString(check.currentVersion), offered(check),
                          checked ? update::signaturePhrase(check.signature) : QString()});
        } else {
            // Four cells, to match the headings without SIGNATURE. The path stays as the job holds
            // it, and the last field carries no size, so a script gets the bare version or file
            // name.
            table.addRow({job->path, update::keyword(check.status), QString::fromStdString(check.currentVersion),
                          QString::fromStdString(check.newVersion.empty() ? check.newFileName : check.newVersion)});
        }
    }
    // JSON is tested first so that an empty selection still prints an array, not the sentence
    // meant for people.
    if (json)
        printJson(array);
    else if (targets->paths.isEmpty() && targets->all)
        printLine(QObject::tr("No integrated AppImage carries update information."));
    else
        table.print();
    // A failure outranks an update: with one AppImage to update and another that could not be
    // checked, the result is 1, not 100.
    if (status == EXIT_OK && updatesAvailable)
        return EXIT_UPDATES_AVAILABLE;
    return status;
}
