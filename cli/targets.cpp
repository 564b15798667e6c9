/*
 * Works out which AppImages a command runs on and how many at once. addTargetOptions() must have
 * been called on the command before selectTargets(), which reads --all and --jobs from its parser.
 * Candidates come from the arguments or from the integrated AppImages, and both then pass the same
 * checks for existence, file type and duplicates.
 */
#include "targets.h"

#include "releasesources.h"

#include "exitcodes.h"
#include "integratedappimages.h"
#include "terminal.h"

#include <QFileInfo>
#include <QSet>

void addTargetOptions(CommandParser& command) {
    command.parser().addOption(
        QCommandLineOption("all", QObject::tr("Every integrated AppImage that carries update information.")));
    command.parser().addOption(
        QCommandLineOption(QStringList{"j", "jobs"},
                           QObject::tr("Work on up to N AppImages at once (1 to %1, default %2).")
                               .arg(MAX_PARALLEL_JOBS)
                               .arg(DEFAULT_PARALLEL_JOBS),
                           "N", QString::number(DEFAULT_PARALLEL_JOBS)));
}

std::optional<Targets> selectTargets(CommandParser& command, const QStringList& arguments, int& exitStatus) {
    if (const auto done = command.parse(arguments)) {
        exitStatus = *done;
        return std::nullopt;
    }
    Targets targets;
    auto& parser = command.parser();
    bool numeric = false;
    targets.parallelJobs = parser.value("jobs").toInt(&numeric);
    // 1 and 16 are accepted, 0 and 17 refused; text that is no number clears numeric.
    if (!numeric || targets.parallelJobs < 1 || targets.parallelJobs > MAX_PARALLEL_JOBS) {
        exitStatus = command.usageError(QObject::tr("--jobs needs a number from 1 to %1").arg(MAX_PARALLEL_JOBS));
        return std::nullopt;
    }
    targets.all = parser.isSet("all");
    const QStringList given = parser.positionalArguments();
    // True when both or neither are given: --all with a path compares true with true, no --all and
    // no path false with false.
    if (targets.all == !given.isEmpty()) {
        exitStatus = command.usageError(given.isEmpty() ? QObject::tr("give AppImages or --all")
                                                        : QObject::tr("give AppImages or --all, not both"));
        return std::nullopt;
    }
    QStringList candidates = given;
    if (targets.all) {
        // Asked once before the loop, so that without any sources the lookup for each AppImage is
        // skipped.
        const bool sourcesSet = !releaseSources().isEmpty();
        for (const auto& appImage : integratedAppImages(true)) {
            if (appImage.exists &&
                (!appImage.updateInformation.isEmpty() || (sourcesSet && releaseSourceFor(appImage.path))))
                candidates << appImage.path;
        }
    }
    QSet<QString> seen;
    // From here on targets are returned even if a path is bad: it is reported and left out, and
    // exitStatus becomes EXIT_ERROR, so a caller has to heed both.
    exitStatus = EXIT_OK;
    for (const auto& path : candidates) {
        const QFileInfo file(path);
        if (!file.exists()) {
            printError(QObject::tr("%1: no such file").arg(path));
            exitStatus = EXIT_ERROR;
            continue;
        }
        if (!file.isFile()) {
            printError(QObject::tr("%1: not an AppImage").arg(path));
            exitStatus = EXIT_ERROR;
            continue;
        }
        // Resolves symbolic links, so a file and a link to it count once, under the path that came
        // first.
        const QString canonical = file.canonicalFilePath();
        if (seen.contains(canonical))
            continue;
        seen.insert(canonical);
        targets.paths << path;
    }
    return targets;
}
