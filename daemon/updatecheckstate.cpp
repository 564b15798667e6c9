/*
 * Keeps a single time in a small JSON file and reads it back. Both directions take their path from
 * the same function, so they follow XDG_STATE_HOME together.
 */
#include "updatecheckstate.h"
#include "jsonfile.h"
#include "log.h"

#include <QDir>
#include <QFile>
#include <QJsonObject>

namespace {

const QString LAST_CHECK_KEY = QStringLiteral("lastCheck");

QString stateDirectory() {
    // Qt 5 has no standard location for XDG_STATE_HOME.
    const auto configured = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    // An unset or relative value falls through to the default, as the XDG rules ask.
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

QString updateCheckStateFilePath() {
    return stateDirectory() + QStringLiteral("/skiffmate/skiffmated-update-checks.json");
}

QDateTime readLastUpdateCheck() {
    const auto object = readJsonFile(updateCheckStateFilePath());
    // A missing key gives an empty string, which parses to an invalid time.
    return QDateTime::fromString(object.value(LAST_CHECK_KEY).toString(), Qt::ISODate);
}

bool writeLastUpdateCheck(const QDateTime& when) {
    const auto path = updateCheckStateFilePath();
    QString reason;
    // Stored in UTC, so 14:00 at UTC+2 is written as 12:00 with a Z and means the same instant
    // after a change of time zone.
    if (!writeJsonFile(path, QJsonObject{{LAST_CHECK_KEY, when.toUTC().toString(Qt::ISODate)}}, &reason)) {
        daemonlog::warning(QStringLiteral("cannot write %1: %2").arg(path, reason));
        return false;
    }
    return true;
}
