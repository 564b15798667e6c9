#include "settingsfile.h"

#include "shared.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>

#include <optional>

namespace {

struct ConfigValue {
    QString section;
    QString key;
    std::optional<QString> value; // none: the key is removed
};

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

bool isSectionLine(const QString& line) {
    return line.trimmed().startsWith('[');
}

// The key of an active "key = value" line, or of a commented-out "# key = value" line.
QString lineKey(QString line, bool commented) {
    line = line.trimmed();
    if (commented) {
        if (!line.startsWith('#') && !line.startsWith(';'))
            return {};
        line = line.mid(1).trimmed();
    } else if (line.startsWith('#') || line.startsWith(';')) {
        return {};
    }
    const auto equals = line.indexOf('=');
    return equals < 0 ? QString() : line.left(equals).trimmed();
}

void setValue(QStringList& lines, const ConfigValue& entry) {
    const auto header = QStringLiteral("[%1]").arg(entry.section);
    int begin = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed() == header) {
            begin = i + 1;
            break;
        }
    }
    if (begin < 0) {
        if (!entry.value)
            return;
        if (!lines.isEmpty() && !lines.last().isEmpty())
            lines << QString();
        lines << header;
        begin = lines.size();
    }
    int end = begin;
    while (end < lines.size() && !isSectionLine(lines[end]))
        ++end;

    const auto newLine = entry.value ? entry.key + " = " + *entry.value : QString();
    int commentedAt = -1;
    bool written = false;
    for (int i = end - 1; i >= begin; --i) {
        if (lineKey(lines[i], false) == entry.key) {
            // one active line remains; duplicates would leave the reader to pick
            if (entry.value && !written) {
                lines[i] = newLine;
                written = true;
            } else {
                lines.removeAt(i);
                --end;
            }
        } else if (commentedAt < 0 && lineKey(lines[i], true) == entry.key) {
            commentedAt = i;
        }
    }
    if (written || !entry.value)
        return;
    if (commentedAt >= 0) {
        lines.insert(commentedAt + 1, newLine);
        return;
    }
    // after the section's last non-empty line
    int at = end;
    while (at > begin && lines[at - 1].trimmed().isEmpty())
        --at;
    lines.insert(at, newLine);
}

} // namespace

LauncherSettings loadLauncherSettings() {
    QSettings config(getConfigFilePath(), QSettings::IniFormat);
    config.setIniCodec("UTF-8");
    LauncherSettings settings;
    settings.destination = settingsText(config.value("Skiffmate/destination"));
    settings.askToMove = config.value("Skiffmate/ask_to_move", true).toBool();
    settings.enableDaemon = config.value("Skiffmate/enable_daemon", true).toBool();
    settings.monitorMountedFilesystems = config.value("skiffmated/monitor_mounted_filesystems", false).toBool();
    const auto directories = settingsText(config.value("skiffmated/additional_directories_to_watch"));
    settings.additionalDirectories = directories.split(':', Qt::SkipEmptyParts);
    return settings;
}

bool saveLauncherSettings(const LauncherSettings& settings, QString* error) {
    const auto path = getConfigFilePath();
    QStringList lines;
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly))
        lines = QString::fromUtf8(existing.readAll()).split('\n');
    existing.close();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const auto optionalText = [](const QString& text) {
        return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    };
    const ConfigValue values[] = {
        {"Skiffmate", "ask_to_move", boolText(settings.askToMove)},
        {"Skiffmate", "destination", optionalText(settings.destination)},
        {"Skiffmate", "enable_daemon", boolText(settings.enableDaemon)},
        {"skiffmated", "additional_directories_to_watch", optionalText(settings.additionalDirectories.join(':'))},
        {"skiffmated", "monitor_mounted_filesystems", boolText(settings.monitorMountedFilesystems)},
    };
    for (const auto& value : values)
        setValue(lines, value);

    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    file.write((lines.join('\n') + '\n').toUtf8());
    if (!file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}
