// "update": downloads and installs updates, reusing what the old files hold.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"
#include "progressdisplay.h"
#include "targets.h"
#include "terminal.h"
#include "updaterunner.h"

#include "shared.h"

#include <QFileInfo>
#include <QHash>

using CheckStatus = appimage::update::Updater::CheckStatus;
using UpdateStatus = appimage::update::Updater::UpdateStatus;

namespace {

// What one finished job comes down to: the line to print and whether it counts as a failure. An
// error goes to printError() when there is no terminal and makes the command's exit status
// EXIT_ERROR.
struct Outcome {
    QString line;
    bool error = false;
};

// Any state other than Signed gets the "not signed" wording; the fingerprint is put in only for
// Signed.
QString newSignatureWords(const appimage::update::Signature& signature) {
    return signature.state == appimage::update::Signature::State::Signed
               ? QObject::tr("the new version is signed by %1").arg(QString::fromStdString(signature.fingerprint))
               : QObject::tr("the new version is not signed");
}

// "Notepad 1.0 (<path>)": the name the menu shows and the version, with the file it is.
QString describeAppImage(const QString& path) {
    const AppImageLabel label = menuLabel(path);
    // A label that is just the file name without its last suffix adds nothing to the path, so the
    // path stands alone: for /a/Foo-1.0.AppImage that is the name "Foo-1.0".
    if (label.name == QFileInfo(path).completeBaseName())
        return path;
    const QString name = label.version.isEmpty() ? label.name : label.name + ' ' + label.version;
    return QObject::tr("%1 (%2)", "application name and version, then its path").arg(name, path);
}

// Reads the check first and the update only when the check found one, because runJob() fills
// job.update in that case alone. The path argument is the text from describeAppImage(), not
// necessarily a bare path. Call it only for a job that has finished, since the results are read
// without the job's mutex.
Outcome describe(const UpdateJob& job, const QString& path) {
    const auto& check = job.check;
    const auto& update = job.update;
    switch (check.status) {
        case CheckStatus::UpToDate:
            return {QObject::tr("%1: already up to date").arg(path)};
        case CheckStatus::Cancelled:
            return {QObject::tr("%1: cancelled").arg(path)};
        case CheckStatus::UpdateAvailable:
            break;
        // Any other check status is a failure, explained by the updater's own message. Being up to
        // date or cancelled is not an error.
        default:
            return {QObject::tr("%1: %2").arg(path, QString::fromStdString(check.message)), true};
    }
    switch (update.status) {
        case UpdateStatus::Updated: {
            const auto& p = update.progress;
            // Whole percent, rounded down: 50 of 60 bytes reused gives 5000 / 60 = 83. A total of
            // 0 gives 0 instead of a division by zero.
            const quint64 reused = p.bytesTotal > 0 ? p.bytesReused * 100 / p.bytesTotal : 0;
            const QString version =
                offeredVersion(QString::fromStdString(check.newVersion), QString::fromStdString(check.newFileName));
            // The first arg() fills the text markers in one go; each later one takes the lowest
            // number still left, so the order of the calls must follow the numbering in both
            // variants.
            QString line =
                version.isEmpty()
                    ? QObject::tr("%1: updated to %2 (%3% reused from the old file, %4 downloaded)")
                          .arg(path, job.placed.appImagePath)
                          .arg(reused)
                          .arg(formatBytes(p.bytesDownloaded))
                    : QObject::tr("%1: updated to %2, now at %3 (%4% reused from the old file, %5 downloaded)")
                          .arg(path, version, job.placed.appImagePath)
                          .arg(reused)
                          .arg(formatBytes(p.bytesDownloaded));
            if (!job.placed.previousPath.isEmpty())
                line += "; " + QObject::tr("the old version is kept as %1").arg(job.placed.previousPath);
            line += "; " + newSignatureWords(update.newSignature);
            // The new version was downloaded, but putting it in its place reported a problem. The
            // line still tells where the files are, yet it counts as an error.
            if (!job.placed.failure.isEmpty())
                return {line + "; " + job.placed.failure, true};
            return {line};
        }
        case UpdateStatus::UpToDate:
            return {QObject::tr("%1: already up to date").arg(path)};
        case UpdateStatus::Cancelled:
            return {QObject::tr("%1: cancelled; the AppImage was not changed").arg(path)};
        default:
            break;
    }
    QString line = QObject::tr("%1: %2").arg(path, QString::fromStdString(update.message));
    if (update.keyChangeRefused)
        line += " " + QObject::tr("If the publisher announced a new signing key, update again with %1.")
                          .arg("--allow-key-change");
    return {line, true};
}

} // namespace

int runUpdateCommand(const QStringList& arguments) {
    CommandParser command("update",
                          QObject::tr("Updates AppImages, downloading only the parts that changed where the "
                                      "server allows. Shows progress bars on a terminal and one line per "
                                      "AppImage otherwise. Ctrl-C cancels cleanly: the old files stay as they "
                                      "were and nothing half-downloaded is left."),
                          "[PATH...]");
    // The options have to be declared before selectTargets() is given the arguments, and isSet()
    // below is asked only afterwards.
    addTargetOptions(command);
    command.addFlag("allow-key-change",
                    QObject::tr("Accept a new version signed by another key than the installed one. Without it, "
                                "a signed AppImage is only replaced by a version signed by the same key."));
    command.setExtraExitStatusLines({interruptedExitStatusLine()});
    int status = EXIT_OK;
    // Without targets the command ends here, with the status that selectTargets() was handed to
    // fill in.
    const auto targets = selectTargets(command, arguments, status);
    if (!targets)
        return status;
    if (targets->paths.isEmpty() && targets->all) {
        printLine(QObject::tr("No integrated AppImage carries update information."));
        return status;
    }

    const bool interactive = stdoutIsInteractiveTerminal();
    // Named before the update moves them.
    QHash<QString, QString> described;
    // The lambda below looks the text up by job.path, which keeps the original path even after the
    // files have moved.
    for (const auto& path : targets->paths)
        described.insert(path, describeAppImage(path));

    ProgressDisplay display;
    UpdateRunner runner(UpdateRunner::Mode::Update, targets->paths, targets->parallelJobs);
    runner.setAllowKeyChange(command.parser().isSet("allow-key-change"));
    // run() calls this on the calling thread, so status and display need no lock. Once a job has
    // set EXIT_ERROR, a later success does not reset it.
    runner.setOnFinished([&](UpdateJob& job) {
        const Outcome outcome = describe(job, described.value(job.path, job.path));
        if (outcome.error)
            status = EXIT_ERROR;
        // While progress is being drawn, lines have to go through the display, which puts them
        // above it.
        if (interactive)
            display.printAbove(outcome.line, outcome.error);
        else if (outcome.error)
            printError(outcome.line);
        else
            printLine(outcome.line);
    });
    if (interactive)
        runner.setOnTick([&] { display.draw(runner.jobs()); });
    const bool completed = runner.run();
    if (interactive)
        display.finish();

    // The caches are refreshed once for the whole run rather than per AppImage. This comes before
    // the interruption is looked at, because jobs that finished before a Ctrl-C may already have
    // placed their files.
    bool integrationChanged = false;
    for (const auto& job : runner.jobs())
        integrationChanged |= job->placed.integrated;
    if (integrationChanged)
        updateDesktopDatabaseAndIconCaches();
    // An interruption takes precedence over failed jobs: the exit status is EXIT_INTERRUPTED even
    // if status is already EXIT_ERROR.
    if (!completed) {
        printError(QObject::tr("interrupted; AppImages not updated yet were left as they were"));
        return EXIT_INTERRUPTED;
    }
    return status;
}
