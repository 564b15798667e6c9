/*
 * Reads and replaces whole JSON files, reporting failure as an empty object or false.
 */
#include "jsonfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

QJsonObject readJsonFile(const QString& path, qint64 maxBytes) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxBytes)
        return {};
    return QJsonDocument::fromJson(file.read(maxBytes)).object();
}

bool writeJsonFile(const QString& path, const QJsonObject& object, QString* reason) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // Stops at the first step that fails; without a successful commit() the QSaveFile discards its
    // temporary file and the old content stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(object).toJson()) < 0 || !file.commit()) {
        if (reason != nullptr)
            *reason = file.errorString();
        return false;
    }
    return true;
}
