#pragma once

// What the daemon watches, computed afresh from the configuration and the mount table
// whenever either changes: the directories of daemonDirectoriesToWatch that exist, the
// configuration file's directory, the parents of these, and, for each of these that does
// not exist yet, its nearest existing ancestor, where its creation will show.

#include <QMap>
#include <QSet>
#include <QString>

class QSettings;

struct WatchPlan {
    QSet<QString> appImageDirectories; // existing, absolute
    QString configDirectory;           // absolute; may not exist
    // Absolute path -> inotify mask, for every directory to watch in any role.
    QMap<QString, quint32> masks;
};

WatchPlan planWatches(const QSettings& config);

// Masks for the roles a directory can have.
extern const quint32 APPIMAGE_DIRECTORY_MASK;
extern const quint32 CONFIG_DIRECTORY_MASK;
extern const quint32 ANCESTOR_DIRECTORY_MASK;
