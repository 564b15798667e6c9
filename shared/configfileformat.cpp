#include "configfileformat_p.h"

#include "configuration.h"

#include <QFile>
#include <QFileDevice>
#include <QStringList>

namespace {

QString sectionOf(const QString& trimmedLine) {
    return trimmedLine.mid(1, trimmedLine.size() - 2).trimmed();
}

bool isSectionLine(const QString& trimmed) {
    return trimmed.startsWith('[') && trimmed.endsWith(']');
}

bool isCommentOrBlank(const QString& trimmed) {
    return trimmed.isEmpty() || trimmed.startsWith('#') || trimmed.startsWith(';');
}

QString settingsPath(const QString& section, const QString& key) {
    return section.isEmpty() ? key : section + "/" + key;
}

// A value in double quotes keeps its outer blanks; \" and \\ inside stand for themselves.
QString unquoted(const QString& value) {
    if (value.size() < 2 || !value.startsWith('"') || !value.endsWith('"'))
        return value;
    QString text;
    for (int i = 1; i < value.size() - 1; ++i) {
        if (value[i] == '\\' && i + 1 < value.size() - 1)
            ++i;
        text += value[i];
    }
    return text;
}

QString quotedIfNeeded(const QString& value) {
    if (value == value.trimmed() && !value.startsWith('"') && !value.contains('\n'))
        return value;
    QString text = "\"";
    for (const QChar c : value) {
        if (c == '"' || c == '\\')
            text += '\\';
        text += c == '\n' ? QChar(' ') : c;
    }
    return text + '"';
}

// The same value as far as the programs are concerned: a path written with "~" stays so.
bool sameValue(const QString& written, const QString& wanted) {
    return written == wanted || expandTilde(written) == wanted;
}

bool readConfig(QIODevice& device, QSettings::SettingsMap& map) {
    QString section;
    for (const auto& line : QString::fromUtf8(device.readAll()).split('\n')) {
        const auto trimmed = line.trimmed();
        if (isCommentOrBlank(trimmed))
            continue;
        if (isSectionLine(trimmed)) {
            section = sectionOf(trimmed);
            continue;
        }
        const auto equals = trimmed.indexOf('=');
        if (equals <= 0)
            continue;
        map.insert(settingsPath(section, trimmed.left(equals).trimmed()), unquoted(trimmed.mid(equals + 1).trimmed()));
    }
    return true;
}

// QSettings hands over the complete set of keys; the file on disk (the save file's target) is
// merged with it line by line.
bool writeConfig(QIODevice& device, const QSettings::SettingsMap& map) {
    auto* file = qobject_cast<QFileDevice*>(&device);
    QByteArray original;
    if (file != nullptr) {
        QFile current(file->fileName());
        if (current.open(QIODevice::ReadOnly))
            original = current.readAll();
    }

    auto pending = map;
    QStringList lines = original.isEmpty() ? QStringList() : QString::fromUtf8(original).split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();

    const auto newKeysOf = [&pending](const QString& section) {
        QStringList added;
        for (auto it = pending.begin(); it != pending.end();) {
            const auto slash = it.key().indexOf('/');
            const auto keySection = slash < 0 ? QString() : it.key().left(slash);
            if (keySection == section) {
                added << it.key().mid(slash + 1) + " = " + quotedIfNeeded(settingsText(it.value()));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        return added;
    };

    QStringList output;
    QString section;
    int lastValueLine = -1;
    const auto closeSection = [&]() {
        const auto added = newKeysOf(section);
        const int at = lastValueLine >= 0 ? lastValueLine + 1 : output.size();
        for (int i = 0; i < added.size(); ++i)
            output.insert(at + i, added[i]);
    };
    for (const auto& line : lines) {
        const auto trimmed = line.trimmed();
        if (isSectionLine(trimmed)) {
            closeSection();
            section = sectionOf(trimmed);
            output << line;
            lastValueLine = output.size() - 1;
            continue;
        }
        const auto equals = trimmed.indexOf('=');
        if (isCommentOrBlank(trimmed) || equals <= 0) {
            output << line;
            continue;
        }
        const auto key = trimmed.left(equals).trimmed();
        const auto path = settingsPath(section, key);
        const auto it = pending.find(path);
        if (it == pending.end())
            continue; // removed
        if (!sameValue(unquoted(trimmed.mid(equals + 1).trimmed()), settingsText(it.value())))
            output << key + " = " + quotedIfNeeded(settingsText(it.value()));
        else
            output << line;
        pending.erase(it);
        lastValueLine = output.size() - 1;
    }
    closeSection();
    while (!pending.isEmpty()) {
        const auto first = pending.firstKey();
        section = first.contains('/') ? first.left(first.indexOf('/')) : QString();
        if (!output.isEmpty())
            output << QString();
        if (!section.isEmpty())
            output << "[" + section + "]";
        output << newKeysOf(section);
    }

    const auto text = output.isEmpty() ? QByteArray() : output.join('\n').toUtf8() + "\n";
    // Nothing really changed: the file is left untouched (the save file is not committed).
    if (text == original)
        return false;
    return device.write(text) == text.size();
}

} // namespace

QSettings::Format configFileFormat() {
    static const auto format = QSettings::registerFormat(QStringLiteral("cfg"), readConfig, writeConfig);
    return format;
}
