// "integrate": the integration workflow without questions.

#include "commandparser.h"
#include "commands.h"
#include "eachpath.h"
#include "terminal.h"

#include "shared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Brings the AppImage to target: a rename where possible, a copy where the original cannot
// be moved (read-only media, a folder the user may not change). Empty on success.
QString bringToTarget(const QString& source, const QString& target, bool force, bool& copied) {
    copied = false;
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
        if (!force)
            return QObject::tr("%1 already exists; it was left alone (use --force to replace it)").arg(target);
        if (!QFile::remove(target))
            return QObject::tr("could not replace %1").arg(target);
    }
    // Both go through a temporary file beside the target, so that Ctrl-C never leaves a
    // cut-off AppImage under the integrated name.
    if (moveFileAtomically(source, target))
        return {};
    if (!copyFileAtomically(source, target))
        return QObject::tr("could neither move nor copy it to %1").arg(target);
    copied = true;
    return {};
}

} // namespace

int runIntegrateCommand(const QStringList& arguments) {
    CommandParser command("integrate",
                          QObject::tr("Integrates AppImages into the desktop without asking: moves each into the "
                                      "integration destination (a copy when it cannot be moved) and adds its menu "
                                      "entry and icons. AppImages in the destination or in a watched directory stay "
                                      "where they are."),
                          "PATH...");
    command.addFlag("force", QObject::tr("Replace a file that already occupies the target path."), "f");
    QStringList paths;
    if (const auto done = command.parsePaths(arguments, paths))
        return *done;
    const bool force = command.parser().isSet("force");

    const IntegrationBatch batch;
    return forEachPath(paths, [force](const QString& path, PathRun& run) {
        const QFileInfo file(path);
        if (!file.exists())
            return run.fail(QObject::tr("%1: no such file").arg(path));
        if (!file.isFile() || !isAppImage(path))
            return run.fail(QObject::tr("%1: not an AppImage").arg(path));
        if (const auto problem = incompleteAppImageProblem(path))
            return run.fail(*problem);
        const QString source = file.absoluteFilePath();
        QString target = source;
        bool copied = false;
        // one in the destination or a watched directory is integrated where it lies
        if (!liesInDestinationOrWatchedDirectory(source)) {
            target = buildPathToIntegratedAppImage(source);
            const QString problem = bringToTarget(source, target, force, copied);
            if (!problem.isEmpty())
                return run.fail(QObject::tr("%1: %2").arg(path, problem));
        }
        makeExecutable(target);
        if (!installDesktopFileAndIcons(target, true)) {
            // The file goes back where it was, unless a copy was made, which goes instead.
            if (target != source && (copied ? QFile::remove(target) : moveFileAtomically(target, source)))
                target = source;
            return run.fail(QObject::tr("%1: the menu entry could not be installed").arg(target));
        }
        // Integrated by the user's own hand: the daemon may look after it again.
        forgetUnintegrated(target);
        run.entriesChanged();
        if (target == source)
            printLine(QObject::tr("Integrated %1").arg(target));
        else if (copied)
            printLine(QObject::tr("Integrated %1 as a copy at %2 (the original could not be moved)").arg(path, target));
        else
            printLine(QObject::tr("Integrated %1, moved to %2").arg(path, target));
    });
}
