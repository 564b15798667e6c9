// The directories the daemon watches: the destination, "/Applications", the
// "Applications" directories of mounted disks and the configured directories.

#include "mounts.h"

#include "common/configfile.h"
#include "configuration.h"
#include "standarderror_p.h"

#include <QFile>
#include <QFileInfo>

#include <iostream>
#include <stdexcept>

namespace {

const QStringList validFilesystems{"ext2", "ext3", "ext4", "ntfs", "vfat", "btrfs"};

const QStringList blacklistedMountPointPrefixes{"/var/lib/schroot", "/run/docker", "/boot", "/sys", "/proc", "/snap"};

bool isBelowBlacklistedPrefix(const QString& mountPoint) {
    for (const auto& prefix : blacklistedMountPointPrefixes) {
        if (mountPoint == prefix || mountPoint.startsWith(prefix + '/'))
            return true;
    }
    return false;
}

// A mount whose disk may carry an "Applications" directory: a real block device below
// /dev, not a system location, not the root file system, a file system users keep files on.
bool isCandidateDisk(const Mount& mount) {
    const auto& device = mount.device();
    if (device.isEmpty() || !device.startsWith('/'))
        return false;
    if (!QFileInfo::exists(QFileInfo(device).absoluteFilePath()))
        return false;
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    if (isBelowBlacklistedPrefix(mount.mountPoint()))
        return false;
    if (mount.mountPoint() == QLatin1String("/"))
        return false;
    return validFilesystems.contains(mount.fsType());
}

} // namespace

Mount::Mount(QString device, QString mountPoint, QString fsType, QString mountOptions)
    : _device(std::move(device)), _mountPoint(std::move(mountPoint)), _fsType(std::move(fsType)),
      _mountOptions(std::move(mountOptions)) {}

bool QDirComparator::operator()(const QDir& a, const QDir& b) const {
    return a.absolutePath() < b.absolutePath();
}

QList<Mount> listMounts() {
    return listMounts(QStringLiteral("/proc/mounts"));
}

QByteArray decodeMountTableField(const QByteArray& field) {
    // The kernel writes a blank, tab, newline or backslash inside a field as a backslash and
    // three octal digits; anything else after a backslash is kept as it is.
    const auto isOctal = [](char c) { return c >= '0' && c <= '7'; };
    QByteArray decoded;
    decoded.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size() && isOctal(field[i + 1]) && isOctal(field[i + 2]) &&
            isOctal(field[i + 3])) {
            const int value = (field[i + 1] - '0') * 64 + (field[i + 2] - '0') * 8 + (field[i + 3] - '0');
            if (value <= 0xff) {
                decoded.append(static_cast<char>(value));
                i += 3;
                continue;
            }
        }
        decoded.append(field[i]);
    }
    return decoded;
}

QList<Mount> listMounts(const QString& mountTablePath) {
    QList<Mount> mounts;

    QFile file(mountTablePath);
    if (!file.open(QIODevice::ReadOnly))
        return mounts;

    // The kernel separates fields by single blanks; blanks inside them are escaped.
    const auto table = file.readAll();
    for (const auto& line : table.split('\n')) {
        const auto fields = line.split(' ');
        // The kernel never writes fewer than four fields; such a line is not a mount.
        if (fields.size() < 4)
            continue;
        QStringList decoded;
        for (int i = 0; i < 4; ++i)
            decoded << QFile::decodeName(decodeMountTableField(fields[i]));
        mounts.append(Mount(decoded[0], decoded[1], decoded[2], decoded[3]));
    }

    return mounts;
}

QSet<QString> mountedApplicationsDirectories(const QList<Mount>& mounts) {
    QSet<QString> directories;

    for (const auto& mount : mounts) {
        if (!isCandidateDisk(mount))
            continue;

        if (mount.mountPoint().isEmpty()) {
            throw std::invalid_argument("empty mount point for mount with device " + mount.device().toStdString());
        }

        directories.insert(mount.mountPoint() + "/Applications");
    }

    return directories;
}

QSet<QString> additionalAppImagesLocations(bool includeAllMountPoints) {
    QSet<QString> locations{QStringLiteral("/Applications")};

    if (includeAllMountPoints)
        locations.unite(mountedApplicationsDirectories(listMounts()));

    return locations;
}

bool shallMonitorMountedFilesystems(const QSettings* config) {
    return config->value(skiffmate::config::keys::monitorMountedFilesystems.path, "false").toBool();
}

QDirSet getAdditionalDirectoriesFromConfig(const QSettings* config) {
    QDirSet directories;

    const auto value = settingsText(config->value(skiffmate::config::keys::additionalDirectoriesToWatch.path, ""));

    for (const auto& piece : value.split(':', Qt::KeepEmptyParts)) {
        if (piece.isEmpty())
            continue;

        const auto path = expandTilde(piece);

        if (QDir::isRelativePath(path)) {
            standarderror::writeLine("Warning: path " + path.toStdString() + " can not be resolved, skipping");
            continue;
        }

        const QDir directory(path);
        if (!directory.exists()) {
            standarderror::writeLine("Warning: could not find directory " + path.toStdString() + ", skipping");
            continue;
        }

        directories.insert(directory);
    }

    return directories;
}

QDirSet daemonDirectoriesToWatch(const QSettings* config) {
    QDirSet directories;

    const auto destination = integratedAppImagesDestination();
    if (!destination.exists())
        QDir().mkdir(destination.absolutePath());
    directories.insert(destination);

    for (const auto& path : additionalAppImagesLocations(shallMonitorMountedFilesystems(config))) {
        const auto absolutePath = QDir(path).absolutePath();
        directories.insert(QDir(absolutePath));
    }

    for (const auto& directory : getAdditionalDirectoriesFromConfig(config))
        directories.insert(directory);

    return directories;
}
