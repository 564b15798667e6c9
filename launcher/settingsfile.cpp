/*
 * Loads the launcher's settings from the configuration file and saves the user's edits back.
 * Saving compares the edited values with the loaded ones, turns each difference into a change and
 * applies these to the text the file holds at that moment. A setting the user left alone is
 * therefore not written back, even if the file has changed since loading.
 */
#include "settingsfile.h"

#include "shared.h"

#include "common/configfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace config = skiffmate::config;

std::string boolText(bool value) {
    return value ? "true" : "false";
}

std::optional<std::string> optionalText(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<std::string>(text.toStdString());
}

// The reverse of optionalText: a missing key reads as an empty string.
QString text(const std::optional<std::string>& value) {
    return value ? QString::fromStdString(*value) : QString();
}

} // namespace

LauncherSettings loadLauncherSettings() {
    const auto file = config::readFile(QFile::encodeName(getConfigFilePath()).constData());
    LauncherSettings settings;
    settings.destination = text(file.value(config::keys::destination));
    settings.askToMove = config::switchValue(file, config::keys::askToMove, true);
    settings.enableDaemon = config::switchValue(file, config::keys::enableDaemon, true);
    settings.monitorMountedFilesystems = config::switchValue(file, config::keys::monitorMountedFilesystems, false);
    // A missing key gives an empty list, and empty parts are dropped: "/a::/b" gives "/a" and
    // "/b".
    settings.additionalDirectories =
        text(file.value(config::keys::additionalDirectoriesToWatch)).split(':', Qt::SkipEmptyParts);
    return settings;
}

bool saveLauncherSettings(const LauncherSettings& settings, const LauncherSettings& loaded, QString* error) {
    std::vector<config::Change> changes;
    if (settings.askToMove != loaded.askToMove)
        changes.push_back(config::change(config::keys::askToMove, boolText(settings.askToMove)));
    if (settings.destination != loaded.destination)
        changes.push_back(config::change(config::keys::destination, optionalText(settings.destination)));
    if (settings.enableDaemon != loaded.enableDaemon)
        changes.push_back(config::change(config::keys::enableDaemon, boolText(settings.enableDaemon)));
    // The order counts too: the same directories in another order are a change.
    if (settings.additionalDirectories != loaded.additionalDirectories) {
        changes.push_back(config::change(config::keys::additionalDirectoriesToWatch,
                                         optionalText(settings.additionalDirectories.join(':'))));
    }
    if (settings.monitorMountedFilesystems != loaded.monitorMountedFilesystems)
        changes.push_back(
            config::change(config::keys::monitorMountedFilesystems, boolText(settings.monitorMountedFilesystems)));
    if (changes.empty())
        return true;

    const auto path = getConfigFilePath();
    const auto encodedPath = QFile::encodeName(path);
    std::string original;
    // errno is looked at straight after the failed read, before another call can overwrite it.
    // With ENOENT the original stays empty, so the edit starts a new file.
    if (const auto current = config::readText(encodedPath.constData())) {
        original = *current;
    } else if (errno == EINVAL) {
        // a FIFO or device: neither read nor replaced
        *error = QObject::tr("Not a regular file: %1").arg(path);
        return false;
    } else if (errno != ENOENT) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }

    // The file may already hold the new values, written by someone else since loading; then it is
    // left alone.
    const auto updated = config::edit(original, changes);
    if (updated == original)
        return true;

    // QSaveFile does not create missing directories, so they have to exist before open().
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    // The result needs no check here: QSaveFile remembers a failed write, and commit() then fails
    // and keeps the old file.
    file.write(updated.data(), static_cast<qint64>(updated.size()));
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
