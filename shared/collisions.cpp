// Numbered names for desktop entries whose name another installed entry already starts with.

#include "collisions.h"
#include "collisions_p.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include "desktopentryname_p.h"
#include "outsidefiles.h"
#include "watchedtrees_p.h"

#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/regularfile.h"

#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include <glib.h>

#include <dirent.h>
#include <fcntl.h>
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

// The names of the entries of the last scan of each directory, so that integrating many
// AppImages in one process reads each existing entry once instead of once per AppImage. An
// entry's name is reused only while its file is the same file with the same size and times;
// within a batch, while the watched directory reports no change to it, without even looking.
struct CachedName {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec modified {};
    struct timespec changed {};
    nlink_t links = 0;
    std::optional<std::string> name;
    // The name trimmed, as the wanted name is compared with it.
    QString trimmed;
    // The watched directory's change count when the entry was last examined.
    std::uint64_t seen = 0;
    // The number at the end of the name ("Name (n)"), 0 beyond int; -1 without one; -2 not yet known.
    int number = -2;

    bool describes(const struct stat& status) const {
        return device == status.st_dev && inode == status.st_ino && size == status.st_size &&
               modified.tv_sec == status.st_mtim.tv_sec && modified.tv_nsec == status.st_mtim.tv_nsec &&
               changed.tv_sec == status.st_ctim.tv_sec && changed.tv_nsec == status.st_ctim.tv_nsec;
    }

    int numberAtEnd() {
        if (number == -2) {
            static const QRegularExpression numberPattern(QStringLiteral("^.*\\(([0-9]+)\\)$"));
            const auto match = numberPattern.match(QString::fromUtf8(name->c_str()));
            // Digits beyond the range of int read as 0.
            number = match.hasMatch() ? match.captured(1).toInt() : -1;
        }
        return number;
    }
};
using NameCache = std::map<std::string, CachedName, std::less<>>;

std::mutex cacheMutex;
std::map<std::string, NameCache> nameCaches; // directory -> entry file name -> name

// Brings entry up to date with the entry name in the directory: kept when known and its file
// is unchanged, read otherwise. False when it cannot be read.
bool examineEntryAt(int directory, const char* name, CachedName& entry, bool known, std::vector<char>& buffer,
                    std::uint64_t seen) {
    struct stat status {};
    if (known && ::fstatat(directory, name, &status, 0) == 0 && entry.describes(status)) {
        entry.links = status.st_nlink;
        entry.seen = seen;
        return true;
    }
    std::size_t size = 0;
    if (!readRegularFileAt(directory, name, buffer, size, status))
        return false;
    entry = CachedName{};
    entry.device = status.st_dev;
    entry.inode = status.st_ino;
    entry.size = status.st_size;
    entry.modified = status.st_mtim;
    entry.changed = status.st_ctim;
    entry.links = status.st_nlink;
    entry.seen = seen;
    if (const auto entryName = desktopEntryName(std::string_view(buffer.data(), size))) {
        entry.name = std::string(*entryName);
        entry.trimmed = QString::fromUtf8(entry.name->data(), int(entry.name->size())).trimmed();
    }
    return true;
}

// Hidden files are not entries of the menu; neither are subdirectories. Names that are not
// UTF-8 have no path in Qt's terms.
bool isEntryFileName(std::string_view name, unsigned char type) {
    return !(name.empty() || name.front() == '.' || name.size() < 8 || name.substr(name.size() - 8) != ".desktop" ||
             type == DT_DIR || !g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr));
}

// Within a batch: walks the directory's watched listing and the cache side by side (both
// sorted). Only entries that changed since they were last read, and those whose file may
// change unseen (a link, a file with other names), are looked at again.
template <typename Consider>
void scanWatched(const std::string& directoryPath, const watched::Listing& names, std::uint64_t seen, NameCache& cache,
                 std::vector<char>& buffer, Consider consider) {
    skiffmate::FileDescriptor dir;
    auto cached = cache.begin();
    for (const auto& [name, known] : names) {
        // Cached entries before this name are no longer there.
        while (cached != cache.end() && cached->first < name)
            cached = cache.erase(cached);
        const bool have = cached != cache.end() && cached->first == name;
        if (have && cached->second.seen >= known.changed && known.type == DT_REG && cached->second.links == 1) {
            consider(name, cached->second);
            ++cached;
            continue;
        }
        if (!isEntryFileName(name, known.type))
            continue;
        if (!dir.valid())
            dir.reset(::open(directoryPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!dir.valid())
            break;
        if (have) {
            if (examineEntryAt(dir.get(), name.c_str(), cached->second, true, buffer, seen)) {
                consider(name, cached->second);
                ++cached;
            } else {
                cached = cache.erase(cached);
            }
            continue;
        }
        CachedName entry{};
        if (examineEntryAt(dir.get(), name.c_str(), entry, false, buffer, seen))
            consider(name, cache.emplace_hint(cached, name, std::move(entry))->second);
    }
    cache.erase(cached, cache.end());
}

// Outside a batch: reads the directory, and each entry unless the cache knows its file unchanged.
template <typename Consider>
void scanRead(const std::string& directoryPath, NameCache& cache, std::vector<char>& buffer, Consider consider) {
    NameCache current;
    const DirHandle dir(::opendir(directoryPath.c_str()));
    while (dir) {
        const auto* dirEntry = ::readdir(dir.get());
        if (dirEntry == nullptr)
            break;
        if (!isEntryFileName(dirEntry->d_name, dirEntry->d_type))
            continue;
        const auto cached = cache.find(std::string_view(dirEntry->d_name));
        const bool have = cached != cache.end();
        CachedName entry = have ? std::move(cached->second) : CachedName{};
        if (examineEntryAt(::dirfd(dir.get()), dirEntry->d_name, entry, have, buffer, 0))
            consider(dirEntry->d_name, current.emplace(dirEntry->d_name, std::move(entry)).first->second);
    }
    // Only what the directory holds now is kept.
    cache = std::move(current);
}

// Calls visit(directory path, file name, entry) for every entry of the system's and the
// user's applications directories whose trimmed name starts with the trimmed wanted name.
template <typename Visit>
void scanCollisions(const QString& currentNameEntry, Visit visit) {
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
        const auto consider = [&](const std::string& name, CachedName& entry) {
            if (entry.name && entry.trimmed.startsWith(wanted))
                visit(directoryPath, name, entry);
        };
        const auto tree = watched::tree(directoryPath, false);
        const watched::Listing* names = nullptr;
        if (tree) {
            const auto listing = tree->directories().find(std::string());
            if (listing != tree->directories().end())
                names = &listing->second;
        }
        if (names != nullptr)
            scanWatched(directoryPath, *names, tree->changes(), cache, buffer, consider);
        else
            scanRead(directoryPath, cache, buffer, consider);
    }
}

} // namespace

void forgetCollisionNames() {
    const std::lock_guard<std::mutex> lock(cacheMutex);
    nameCaches.clear();
}

CollisionMap findCollisions(const QString& currentNameEntry) {
    CollisionMap collisions;
    scanCollisions(currentNameEntry, [&](const std::string& directory, const std::string& name, CachedName& entry) {
        collisions[directory + name] = *entry.name;
    });
    return collisions;
}

std::optional<QString> resolveNameCollision(const char* nameEntry, const char* desktopFilePath) {
    // The entry itself never counts, however its path is spelt. Only an entry that is the same
    // file can have the same canonical path, so the path is resolved for those alone.
    struct stat own {};
    const bool ownKnown = ::stat(desktopFilePath, &own) == 0;
    const auto ownCanonical = ownKnown ? QFileInfo(QString::fromUtf8(desktopFilePath)).canonicalFilePath() : QString();

    bool collides = false;
    unsigned int currentNumber = 1;
    const std::string_view ownPath(desktopFilePath);
    scanCollisions(
        QString::fromUtf8(nameEntry), [&](const std::string& directory, const std::string& name, CachedName& entry) {
            if (ownPath.size() == directory.size() + name.size() && ownPath.substr(0, directory.size()) == directory &&
                ownPath.substr(directory.size()) == name)
                return;
            if (ownKnown && !ownCanonical.isEmpty() && entry.device == own.st_dev && entry.inode == own.st_ino &&
                QFileInfo(QString::fromStdString(directory + name)).canonicalFilePath() == ownCanonical)
                return;
            collides = true;
            const int number = entry.numberAtEnd();
            if (number >= 0 && static_cast<unsigned int>(number) >= currentNumber)
                currentNumber = static_cast<unsigned int>(number) + 1;
        });

    if (!collides)
        return std::nullopt;
    return QString::fromUtf8(nameEntry) + " (" + QString::number(currentNumber) + ")";
}
