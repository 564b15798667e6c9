#include "integrationfiles_p.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"

#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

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
    QDirIterator files(directory, QDir::Files | QDir::System | QDir::Hidden,
                       recursive ? QDirIterator::Subdirectories : QDirIterator::NoIteratorFlags);
    while (files.hasNext()) {
        files.next();
        if (hasPrefix(files.fileName(), prefix) && !keep.contains(files.filePath()) && QFile::remove(files.filePath()))
            ++removed;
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
