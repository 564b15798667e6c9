#include "configfileformat_p.h"

#include "configuration.h"

#include "common/configfile.h"

#include <QFile>
#include <QFileDevice>

#include <string>
#include <utility>
#include <vector>

namespace {

QString settingsPath(const std::string& section, const std::string& key) {
    const auto keyText = QString::fromStdString(key);
    return section.empty() ? keyText : QString::fromStdString(section) + "/" + keyText;
}

std::pair<std::string, std::string> sectionAndKey(const QString& path) {
    const auto slash = path.indexOf('/');
    if (slash < 0)
        return {std::string(), path.toStdString()};
    return {path.left(slash).toStdString(), path.mid(slash + 1).toStdString()};
}

// The same value as far as the programs are concerned: a path written with "~" stays so.
bool sameValue(const QString& written, const QString& wanted) {
    return written == wanted || expandTilde(written) == wanted;
}

bool readConfig(QIODevice& device, QSettings::SettingsMap& map) {
    const auto text = device.readAll();
    for (const auto& setting : skiffmate::config::parse(std::string_view(text.constData(), text.size())))
        map.insert(settingsPath(setting.section, setting.key), QString::fromStdString(setting.value));
    return true;
}

// QSettings hands over the complete set of keys; the file on disk (the save file's target) is
// edited with it by the configuration file's one writer.
bool writeConfig(QIODevice& device, const QSettings::SettingsMap& map) {
    auto* file = qobject_cast<QFileDevice*>(&device);
    std::string original;
    if (file != nullptr) {
        if (const auto text = skiffmate::config::readText(QFile::encodeName(file->fileName()).constData()))
            original = *text;
    }

    std::vector<skiffmate::config::Change> changes;
    for (const auto& setting : skiffmate::config::parse(original)) {
        if (!map.contains(settingsPath(setting.section, setting.key)))
            changes.push_back({setting.section, setting.key, std::nullopt});
    }
    const skiffmate::config::Settings current(skiffmate::config::parse(original));
    for (auto it = map.begin(); it != map.end(); ++it) {
        const auto [section, key] = sectionAndKey(it.key());
        const auto wanted = settingsText(it.value());
        const auto written = current.value(section, key);
        if (written && sameValue(QString::fromStdString(*written), wanted))
            continue;
        changes.push_back({section, key, wanted.toStdString()});
    }

    const auto text = skiffmate::config::edit(original, changes);
    // Nothing really changed: the file is left untouched (the save file is not committed).
    if (text == original)
        return false;
    return device.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

} // namespace

QSettings::Format configFileFormat() {
    static const auto format = QSettings::registerFormat(QStringLiteral("cfg"), readConfig, writeConfig);
    return format;
}
