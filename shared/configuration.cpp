// The per-user configuration file and the integration destination.

#include "configuration.h"

#include "configfileformat_p.h"

#include <QFile>
#include <QStandardPaths>

#include <memory>

namespace {

QString destinationFromEnvironment() {
    // HOME as the program found it, not QDir::homePath(), which falls back to the
    // password database.
    return QString::fromLocal8Bit(qgetenv("HOME")) + "/Applications/";
}

// Keys whose values are paths and get their tilde expanded when read.
const QStringList keysContainingPath{QStringLiteral("Skiffmate/destination")};

} // namespace

const QString DEFAULT_INTEGRATION_DESTINATION = destinationFromEnvironment();

QString getConfigFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/skiffmate.cfg";
}

void createConfigFile(int askToMove, const QString& destination, int enableDaemon,
                      const QStringList& additionalDirsToWatch, int monitorMountedFilesystems) {
    QFile file(getConfigFilePath());
    // Nothing is reported: a configuration directory that cannot be written simply gets
    // no file.
    if (!file.open(QIODevice::WriteOnly))
        return;

    const auto switchLine = [](int value, const char* key, const char* commentedDefault) -> QByteArray {
        if (value < 0)
            return commentedDefault;
        return QByteArray(key) + " = " + (value != 0 ? "true" : "false") + "\n";
    };

    QByteArray text = "[Skiffmate]\n";
    text += switchLine(askToMove, "ask_to_move", "# ask_to_move = true\n");
    if (destination.isEmpty())
        text += "# destination = ~/Applications\n";
    else
        text += "destination = " + destination.toUtf8() + "\n";
    text += switchLine(enableDaemon, "enable_daemon", "# enable_daemon = true\n");
    text += "\n\n";
    text += "[skiffmated]\n";
    if (additionalDirsToWatch.isEmpty())
        text += "# additional_directories_to_watch = ~/otherApplications:/even/more/applications\n";
    else
        text += "additional_directories_to_watch = " + additionalDirsToWatch.join(':').toUtf8() + "\n";
    text +=
        switchLine(monitorMountedFilesystems, "monitor_mounted_filesystems", "# monitor_mounted_filesystems = false\n");

    file.write(text);
}

QSettings* getConfig(QObject* parent) {
    auto* settings = new QSettings(getConfigFilePath(), configFileFormat(), parent);

    // Only an expansion that changes the value is set; the file keeps its "~" all the same.
    for (const auto& key : keysContainingPath) {
        if (!settings->contains(key))
            continue;
        const auto value = settingsText(settings->value(key));
        const auto expanded = expandTilde(value);
        if (expanded != value)
            settings->setValue(key, expanded);
    }

    return settings;
}

QString settingsText(const QVariant& value) {
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(',');
    return value.toString();
}

QString expandTilde(QString path) {
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/"))) {
        path.remove(0, 1);
        path.prepend(QDir::homePath());
    }
    return path;
}

QDir integratedAppImagesDestination() {
    const std::unique_ptr<QSettings> config(getConfig());
    static const QString key = QStringLiteral("Skiffmate/destination");

    // An empty value would be the working directory, wherever the program was started.
    if (config->contains(key) && !settingsText(config->value(key)).trimmed().isEmpty())
        return QDir(settingsText(config->value(key)));

    return QDir(DEFAULT_INTEGRATION_DESTINATION);
}
