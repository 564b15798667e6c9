// Numbered names for desktop entries whose name another installed entry already starts with.

#include "collisions.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "glibhandles_p.h"
#include "outsidefiles.h"

namespace {

// The raw "Name" of an entry's "Desktop Entry" group; nothing when it does not parse or
// has none.
std::optional<std::string> desktopEntryName(const QString& path) {
    const auto content = readRegularFile(path, MAX_DESKTOP_ENTRY_SIZE);
    if (!content.has_value())
        return std::nullopt;
    const auto keyFile = makeKeyFile();
    if (!g_key_file_load_from_data(keyFile.get(), content->constData(), content->size(), G_KEY_FILE_KEEP_TRANSLATIONS,
                                   nullptr))
        return std::nullopt;

    const auto name = keyFileString(keyFile.get(), G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_NAME);
    if (!name)
        return std::nullopt;
    return std::string(name.get());
}

} // namespace

CollisionMap findCollisions(const QString& currentNameEntry) {
    CollisionMap collisions;
    const auto wanted = currentNameEntry.trimmed();

    const QStringList directories{
        QStringLiteral("/usr/share/applications/"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications/",
    };

    for (const auto& directory : directories) {
        QDirIterator it(directory, QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const auto path = it.next();

            if (!path.endsWith(QLatin1String(".desktop")) || !QFileInfo(path).isFile())
                continue;

            const auto name = desktopEntryName(path);
            if (!name)
                continue;

            if (QString::fromUtf8(name->c_str()).trimmed().startsWith(wanted))
                collisions[path.toStdString()] = *name;
        }
    }

    return collisions;
}

std::optional<QString> resolveNameCollision(const char* nameEntry, const char* desktopFilePath) {
    auto collisions = findCollisions(QString::fromUtf8(nameEntry));

    // The entry itself never counts, however its path is spelt.
    const auto own = QFileInfo(QString::fromUtf8(desktopFilePath)).canonicalFilePath();
    collisions.erase(desktopFilePath);
    for (auto it = collisions.begin(); it != collisions.end();) {
        if (!own.isEmpty() && QFileInfo(QString::fromStdString(it->first)).canonicalFilePath() == own)
            it = collisions.erase(it);
        else
            ++it;
    }

    if (collisions.empty())
        return std::nullopt;

    static const QRegularExpression numberPattern(QStringLiteral("^.*\\(([0-9]+)\\)$"));

    unsigned int currentNumber = 1;
    for (const auto& collision : collisions) {
        const auto match = numberPattern.match(QString::fromUtf8(collision.second.c_str()));
        if (!match.hasMatch())
            continue;

        // Digits beyond the range of int read as 0.
        const int number = match.captured(1).toInt();
        if (static_cast<unsigned int>(number) >= currentNumber)
            currentNumber = static_cast<unsigned int>(number) + 1;
    }

    return QString::fromUtf8(nameEntry) + " (" + QString::number(currentNumber) + ")";
}
