#pragma once

// The JSON files the programs keep (release sources, the daemon's last update check): one
// reader and one writer, so that each is read with a size bound and replaced as a whole.

#include <QJsonObject>
#include <QString>

// The object in the file; an empty one when the file is missing, larger than maxBytes or
// no JSON object.
QJsonObject readJsonFile(const QString& path, qint64 maxBytes = 4 * 1024 * 1024);

// Writes object beside the file and renames it into place (creating the directory), so that
// a reader sees the old content or the new. False with reason set (the system's words) when
// it cannot.
bool writeJsonFile(const QString& path, const QJsonObject& object, QString* reason = nullptr);
