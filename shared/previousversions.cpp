#include "previousversions.h"

#include "releasesources.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <appimage/update.h>

#include <cerrno>
#include <cstdio>

QString previousVersionsDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/skiffmate/previous-versions");
}

QString applicationKey(const QString& pathToAppImage) {
    const appimage::update::Updater updater(QFile::encodeName(pathToAppImage).toStdString());
    // Without update information of its own, the key its release source is kept under
    // (the name of its desktop entry), which also stays from one version to the next.
    const auto information = updater.updateInformation();
    const QByteArray identity = information.empty() ? ("source:" + releaseSourceKey(pathToAppImage)).toUtf8()
                                                    : QByteArray::fromStdString(information);
    return QString::fromLatin1(QCryptographicHash::hash(identity, QCryptographicHash::Sha1).toHex());
}

QString keptPreviousVersion(const QString& key) {
    if (key.isEmpty())
        return {};
    const QDir directory(previousVersionsDirectory() + QLatin1Char('/') + key);
    const auto names = directory.entryList(QDir::Files | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const auto& name : names) {
        if (!name.startsWith(QLatin1Char('.')))
            return directory.filePath(name);
    }
    return {};
}

bool moveFileInto(const QString& from, const QString& to) {
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    if (errno != EXDEV)
        return false;
    const QFileInfo target(to);
    const QString partial = target.absolutePath() + QStringLiteral("/.") + target.fileName() + QStringLiteral(".part");
    QFile::remove(partial);
    if (!QFile::copy(from, partial)) {
        QFile::remove(partial);
        return false;
    }
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(partial);
        return false;
    }
    QFile::remove(from);
    return true;
}

QString keepAsPreviousVersion(const QString& path, const QString& key, const QString& fileName) {
    if (key.isEmpty())
        return {};
    const QString directoryPath = previousVersionsDirectory() + QLatin1Char('/') + key;
    if (!QDir().mkpath(directoryPath))
        return {};
    // Private: an old version may carry what its user would not share.
    QFile::setPermissions(previousVersionsDirectory(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString target = directoryPath + QLatin1Char('/') + fileName;
    const QString before = keptPreviousVersion(key);
    if (!moveFileInto(path, target))
        return {};
    // Only once the new one is in: one previous version at any moment, never none.
    if (!before.isEmpty() && before != target)
        QFile::remove(before);
    return target;
}
