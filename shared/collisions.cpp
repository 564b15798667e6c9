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

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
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
bool readRegularFileAt(int directory, const char* name, std::vector<char>& buffer, std::size_t& size,
                       struct stat& status) {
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


// What a scan found of one entry: its "Name" and which file it is.
struct ScannedEntry {
    std::string path;
    std::string name;
    dev_t device = 0;
    ino_t inode = 0;
};

// The names of the entries of the last scan of each directory, so that integrating many
// AppImages in one process reads each existing entry once instead of once per AppImage. An
// entry's name is reused only while its file is the same file with the same size and times.
struct CachedName {
    dev_t device;
    ino_t inode;
    off_t size;
    struct timespec modified;
    struct timespec changed;
    std::optional<std::string> name;

    bool describes(const struct stat& status) const {
        return device == status.st_dev && inode == status.st_ino && size == status.st_size &&
               modified.tv_sec == status.st_mtim.tv_sec && modified.tv_nsec == status.st_mtim.tv_nsec &&
               changed.tv_sec == status.st_ctim.tv_sec && changed.tv_nsec == status.st_ctim.tv_nsec;
    }
};
using NameCache = std::unordered_map<std::string, CachedName>;

std::mutex cacheMutex;
std::map<std::string, NameCache> nameCaches; // directory -> entry file name -> name

// The "Name" of the entry name in the directory, from the cache when the file is unchanged.
std::optional<std::string> entryNameAt(int directory, const char* name, NameCache& previous, NameCache& current,
                                       std::vector<char>& buffer, struct stat& status) {
    if (::fstatat(directory, name, &status, 0) == 0) {
        const auto cached = previous.find(name);
        if (cached != previous.end() && cached->second.describes(status)) {
            // The node moves to this scan's cache without copying the name.
            return current.insert(previous.extract(cached)).position->second.name;
        }
    }
    std::size_t size = 0;
    if (!readRegularFileAt(directory, name, buffer, size, status))
        return std::nullopt;
    auto entryName = desktopEntryName(std::string_view(buffer.data(), size));
    std::optional<std::string> value;
    if (entryName)
        value = std::string(*entryName);
    current.emplace(name, CachedName{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim, value});
    return value;
}

// Every entry of the system's and the user's applications directories whose trimmed name
// starts with the trimmed wanted name.
std::vector<ScannedEntry> scanCollisions(const QString& currentNameEntry) {
    std::vector<ScannedEntry> found;
    const auto wanted = currentNameEntry.trimmed();

    const QStringList directories{
        QStringLiteral("/usr/share/applications/"),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/applications/",
    };

    const std::lock_guard<std::mutex> lock(cacheMutex);
    std::vector<char> buffer;
    for (const auto& directory : directories) {
        const auto directoryPath = QFile::encodeName(directory).toStdString();
        auto& cache = nameCaches[directoryPath];
        NameCache current;
        const DirHandle dir(::opendir(directoryPath.c_str()));
        if (dir) {
            while (const auto* entry = ::readdir(dir.get())) {
                // Hidden files are not entries of the menu; neither are subdirectories. Names
                // that are not UTF-8 have no path in Qt's terms.
                const std::string_view name(entry->d_name);
                if (name.front() == '.' || name.size() < 8 || name.substr(name.size() - 8) != ".desktop" ||
                    entry->d_type == DT_DIR || !g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr))
                    continue;

                struct stat status {};
                const auto entryName = entryNameAt(::dirfd(dir.get()), entry->d_name, cache, current, buffer, status);
                if (!entryName)
                    continue;
                if (QString::fromUtf8(entryName->data(), int(entryName->size())).trimmed().startsWith(wanted))
                    found.push_back({directoryPath + entry->d_name, *entryName, status.st_dev, status.st_ino});
            }
        }
        // Only what the directory holds now is kept.
        cache = std::move(current);
    }
    return found;
}

} // namespace

CollisionMap findCollisions(const QString& currentNameEntry) {
    CollisionMap collisions;
    for (auto& entry : scanCollisions(currentNameEntry))
        collisions[std::move(entry.path)] = std::move(entry.name);
    return collisions;
}

std::optional<QString> resolveNameCollision(const char* nameEntry, const char* desktopFilePath) {
    const auto scanned = scanCollisions(QString::fromUtf8(nameEntry));

    // The entry itself never counts, however its path is spelt. Only an entry that is the same
    // file can have the same canonical path, so the path is resolved for those alone.
    struct stat own {};
    const bool ownKnown = ::stat(desktopFilePath, &own) == 0;
    const auto ownCanonical = ownKnown ? QFileInfo(QString::fromUtf8(desktopFilePath)).canonicalFilePath() : QString();
    CollisionMap collisions;
    for (const auto& entry : scanned) {
        if (entry.path == desktopFilePath)
            continue;
        if (ownKnown && !ownCanonical.isEmpty() && entry.device == own.st_dev && entry.inode == own.st_ino &&
            QFileInfo(QString::fromStdString(entry.path)).canonicalFilePath() == ownCanonical)
            continue;
        collisions[entry.path] = entry.name;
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
