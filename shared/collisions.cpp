// Numbered names for desktop entries whose name another installed entry already starts with.

#include "collisions.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "desktopentryname_p.h"
#include "outsidefiles.h"

#include "common/fileio.h"
#include "common/regularfile.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <glib.h>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Holds an open directory stream.
struct DirCloser {
    void operator()(DIR* dir) const { ::closedir(dir); }
};
using DirHandle = std::unique_ptr<DIR, DirCloser>;

// The whole content of the regular file name in the directory into buffer, with one read for
// a file of the size fstat gave; false for anything else and for files above
// MAX_DESKTOP_ENTRY_SIZE.
bool readRegularFileAt(int directory, const char* name, std::vector<char>& buffer, std::size_t& size) {
    struct stat status {};
    const auto file = skiffmate::openRegularFileAt(directory, name, &status);
    if (!file.valid() || status.st_size > MAX_DESKTOP_ENTRY_SIZE)
        return false;
    // One byte more than allowed tells that the file grew too far while it was read.
    const auto limit = static_cast<std::size_t>(MAX_DESKTOP_ENTRY_SIZE) + 1;
    if (buffer.size() < limit)
        buffer.resize(limit);
    size = 0;
    for (;;) {
        const auto n = skiffmate::readRetrying(file.get(), buffer.data() + size, limit - size);
        if (n < 0)
            return false;
        size += static_cast<std::size_t>(n);
        if (size >= limit)
            return false;
        // A short read of a regular file that reached the size fstat gave is its end.
        if (n == 0 || static_cast<off_t>(size) >= status.st_size)
            return true;
    }
}

} // namespace

CollisionMap findCollisions(const QString& currentNameEntry) {
    CollisionMap collisions;
    const auto wanted = currentNameEntry.trimmed();

    const QStringList directories{
        QStringLiteral("/usr/share/applications/"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications/",
    };

    std::vector<char> buffer;
    for (const auto& directory : directories) {
        const auto directoryPath = QFile::encodeName(directory);
        const DirHandle dir(::opendir(directoryPath.constData()));
        if (!dir)
            continue;
        while (const auto* entry = ::readdir(dir.get())) {
            // Hidden files are not entries of the menu; neither are subdirectories. Names
            // that are not UTF-8 have no path in Qt's terms.
            const std::string_view name(entry->d_name);
            if (name.front() == '.' || name.size() < 8 || name.substr(name.size() - 8) != ".desktop" ||
                entry->d_type == DT_DIR || !g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr))
                continue;

            std::size_t size = 0;
            if (!readRegularFileAt(::dirfd(dir.get()), entry->d_name, buffer, size))
                continue;
            const auto entryName = desktopEntryName(std::string_view(buffer.data(), size));
            if (!entryName)
                continue;

            if (QString::fromUtf8(entryName->data(), int(entryName->size())).trimmed().startsWith(wanted))
                collisions[directoryPath.toStdString() + entry->d_name] = *entryName;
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
