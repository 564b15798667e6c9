#include "updatecheckstate.h"
#include "log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString LAST_CHECK_KEY = QStringLiteral("lastCheck");

QString stateDirectory() {
    // Qt 5 has no standard location for XDG_STATE_HOME.
    const auto configured = QFile::decodeName(qgetenv("XDG_STATE_HOME"));
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/state");
}

} // namespace

QString updateCheckStateFilePath() {
    return stateDirectory() + QStringLiteral("/skiffmate/skiffmated-update-checks.json");
}

QDateTime readLastUpdateCheck() {
    QFile file(updateCheckStateFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const auto object = QJsonDocument::fromJson(file.readAll()).object();
    return QDateTime::fromString(object.value(LAST_CHECK_KEY).toString(), Qt::ISODate);
}

bool writeLastUpdateCheck(const QDateTime& when) {
    const auto path = updateCheckStateFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        daemonlog::warning(QStringLiteral("cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    QJsonObject object;
    object.insert(LAST_CHECK_KEY, when.toUTC().toString(Qt::ISODate));
    file.write(QJsonDocument(object).toJson());
    return file.commit();
}
