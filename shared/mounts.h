#pragma once

// The directories the daemon watches: "/Applications", the "Applications" directories of
// mounted disks and the configured directories.

#include <QDir>
#include <QList>
#include <QSet>
#include <QString>

#include <set>

class QSettings;

// One line of the kernel's mount table, its fields decoded (the kernel writes a blank in a
// path as "\040").
class Mount {
public:
    Mount(QString device, QString mountPoint, QString fsType, QString mountOptions);

    const QString& device() const { return _device; }
    const QString& mountPoint() const { return _mountPoint; }
    const QString& fsType() const { return _fsType; }
    const QString& mountOptions() const { return _mountOptions; }

private:
    QString _device;
    QString _mountPoint;
    QString _fsType;
    QString _mountOptions;
};

// Orders directories by absolute path (symbolic links not resolved).
struct QDirComparator {
    bool operator()(const QDir& a, const QDir& b) const;
};

using QDirSet = std::set<QDir, QDirComparator>;

// The lines of "/proc/mounts" in file order; empty when it cannot be read.
QList<Mount> listMounts();
// The same for another file in mount-table form; lines with fewer than four fields are skipped.
QList<Mount> listMounts(const QString& mountTablePath);
// A field of the mount table with its octal escapes ("\040", "\011", "\134", ...) decoded.
QByteArray decodeMountTableField(const QByteArray& field);

// "/Applications", plus "<mount point>/Applications" of every suitable mounted disk when
// includeAllMountPoints is set. Throws std::invalid_argument for a qualifying mount without
// a mount point.
QSet<QString> additionalAppImagesLocations(bool includeAllMountPoints);
// The mounted-disk part of the above, for a given table.
QSet<QString> mountedApplicationsDirectories(const QList<Mount>& mounts);

bool shallMonitorMountedFilesystems(const QSettings* config);
QDirSet getAdditionalDirectoriesFromConfig(const QSettings* config);
QDirSet daemonDirectoriesToWatch(const QSettings* config);
