#include "integrationfiles_p.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"
#include "watchedtrees_p.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <utility>
#include <vector>

namespace {

// The name carries exactly that prefix: the id is not the start of a longer one.
bool hasPrefix(const QString& name, const QString& prefix) {
    if (!name.startsWith(prefix))
        return false;
    const auto next = name.size() > prefix.size() ? name.at(prefix.size()) : QChar();
    return !next.isDigit() && !(next >= 'a' && next <= 'f') && !(next >= 'A' && next <= 'F');
}

// Removes the matching files in directory (and below it when recursive). Symbolic links to
// directories are not followed, so nothing outside the directory is touched.
int removeMatching(const QString& directory, const QString& prefix, const QSet<QString>& keep, bool recursive) {
    int removed = 0;
    const auto remove = [&](const QString& path, const QString& name) {
        if (hasPrefix(name, prefix) && !keep.contains(path) && QFile::remove(path))
            ++removed;
    };

    // In a batch the names are known: only those with the prefix are looked at.
    std::vector<std::pair<QString, QString>> candidates;
    if (const auto tree = watched::tree(QFile::encodeName(directory).toStdString(), recursive)) {
        const auto bytes = QFile::encodeName(prefix).toStdString();
        const auto base = directory.endsWith('/') ? directory : directory + '/';
        for (const auto& [relative, listing] : tree->directories()) {
            if (!recursive && !relative.empty())
                continue;
            const auto folder = relative.empty() ? base : base + QFile::decodeName(relative.c_str()) + '/';
            for (auto it = listing.lower_bound(bytes);
                 it != listing.end() && it->first.compare(0, bytes.size(), bytes) == 0; ++it) {
                const auto name = QFile::decodeName(it->first.c_str());
                candidates.emplace_back(folder + name, name);
            }
        }
    } else {
        QDirIterator files(directory, QDir::Files | QDir::System | QDir::Hidden,
                           recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
        while (files.hasNext()) {
            files.next();
            remove(files.filePath(), files.fileName());
        }
        return removed;
    }
    for (const auto& [path, name] : candidates) {
        // What the walk would take: anything but a directory or a link to one.
        if (!QFileInfo(path).isDir())
            remove(path, name);
    }
    return removed;
}

} // namespace

QString integrationIdOf(const QString& pathToAppImage) {
    const MallocString digest(libappimage::getMd5(pathToAppImage.toUtf8().constData()));
    return digest != nullptr ? QString::fromLatin1(digest.get()) : QString();
}

int removeIntegrationFiles(const QString& id, const QSet<QString>& keep) {
    // An empty id would match every integrated AppImage's files.
    if (id.isEmpty())
        return 0;
    const auto prefix = "appimagekit_" + id;
    const auto dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return removeMatching(dataDir + "/applications", prefix, keep, false) +
           removeMatching(dataDir + "/mime/packages", prefix, keep, false) +
           removeMatching(dataDir + "/icons", prefix, keep, true);
}
