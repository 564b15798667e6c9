#include "watchplan.h"
#include "log.h"
#include "shared.h"
#include "common/configfile.h"

#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

#include <sys/inotify.h>

// Completed writes and renames (IN_CLOSE_WRITE, IN_MOVED_TO) are what integration waits
// for; creation and writes mark a file as still being written; IN_ATTRIB catches a file
// made readable later.
const quint32 APPIMAGE_DIRECTORY_MASK = IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE |
                                        IN_MODIFY | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
const quint32 CONFIG_DIRECTORY_MASK =
    IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM | IN_DELETE | IN_CREATE | IN_DELETE_SELF | IN_MOVE_SELF;
const quint32 ANCESTOR_DIRECTORY_MASK =
    IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_MOVED_FROM | IN_DELETE_SELF | IN_MOVE_SELF;

namespace {

QString nearestExistingAncestor(const QString& path) {
    auto dir = QFileInfo(path).absolutePath();
    while (!QFileInfo(dir).isDir() && dir != QLatin1String("/"))
        dir = QFileInfo(dir).absolutePath();
    return dir;
}

// The configured directories themselves, also those that do not exist yet (which
// daemonDirectoriesToWatch leaves out); relative ones cannot be watched.
QStringList configuredDirectories(const QSettings& config) {
    QStringList result;
    const auto value = settingsText(config.value(skiffmate::config::keys::additionalDirectoriesToWatch.path));
    for (const auto& piece : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
        const auto path = expandTilde(piece);
        if (QFileInfo(path).isAbsolute())
            result.append(QDir::cleanPath(path));
    }
    return result;
}

} // namespace

WatchPlan planWatches(const QSettings& config) {
    WatchPlan plan;
    QStringList wanted;

    try {
        for (const auto& dir : daemonDirectoriesToWatch(&config))
            wanted.append(dir.absolutePath());
    } catch (const std::exception& e) {
        // A broken mount table line; the destination alone is still worth watching.
        daemonlog::warning(QString::fromUtf8(e.what()));
        wanted.append(integratedAppImagesDestination().absolutePath());
    }
    wanted += configuredDirectories(config);

    const auto addMask = [&plan](const QString& path, quint32 mask) { plan.masks[path] |= mask; };

    for (const auto& path : wanted) {
        if (QFileInfo(path).isDir()) {
            plan.appImageDirectories.insert(path);
            addMask(path, APPIMAGE_DIRECTORY_MASK);
            // A directory's own removal is reported only once nobody uses it any more; its
            // parent sees the removal (and a new directory of the name) at once.
            const auto parent = QFileInfo(path).absolutePath();
            if (parent != path)
                addMask(parent, ANCESTOR_DIRECTORY_MASK);
        } else {
            addMask(nearestExistingAncestor(path), ANCESTOR_DIRECTORY_MASK);
        }
    }

    plan.configDirectory = QFileInfo(getConfigFilePath()).absolutePath();
    if (QFileInfo(plan.configDirectory).isDir())
        addMask(plan.configDirectory, CONFIG_DIRECTORY_MASK);
    else
        addMask(nearestExistingAncestor(plan.configDirectory), ANCESTOR_DIRECTORY_MASK);

    return plan;
}
