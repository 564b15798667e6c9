/*
 * Keeps the user's chosen sources in one JSON file and turns them into update information for an
 * Updater. No list is held in memory between calls: each lookup or change reads the whole store,
 * and a change writes the whole list back. Entries are matched by the key that releaseSourceKey
 * derives from the AppImage, so setting, finding and clearing all have to go through it.
 */
#include "releasesources.h"
#include "jsonfile.h"

#include <appimage/update.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>

namespace {

// A store of a few entries per application; anything far larger is no store of ours.
constexpr qint64 maxStoreBytes = 4 * 1024 * 1024;

QString storePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/skiffmate/release-sources.json");
}

QList<ReleaseSource> readStore() {
    QList<ReleaseSource> sources;
    // A "sources" value that is absent or no array turns into an empty array, so the result is
    // then simply an empty list.
    const QJsonArray entries = readJsonFile(storePath(), maxStoreBytes).value("sources").toArray();
    for (const auto& value : entries) {
        const QJsonObject entry = value.toObject();
        ReleaseSource source{entry.value("key").toString(), entry.value("source").toString(),
                             entry.value("path").toString()};
        // Without a key an entry could not be matched, and without a source it has nothing to
        // give. Such entries are dropped here, so the next write leaves them out of the file as
        // well. An empty path is accepted.
        if (!source.key.isEmpty() && !source.source.isEmpty())
            sources.append(source);
    }
    return sources;
}

// Replaced as a whole: a reader sees the old list or the new one.
bool writeStore(const QList<ReleaseSource>& sources, QString* error) {
    QJsonArray entries;
    for (const auto& source : sources)
        entries.append(QJsonObject{{"key", source.key}, {"source", source.source}, {"path", source.lastPath}});
    const QString path = storePath();
    QString reason;
    if (!writeJsonFile(path, QJsonObject{{"version", 1}, {"sources", entries}}, &reason)) {
        if (error)
            *error = QObject::tr("could not write %1: %2").arg(path, reason);
        return false;
    }
    return true;
}

} // namespace

QString releaseSourceKey(const QString& pathToAppImage) {
    const std::string name = appimage::update::desktopEntryName(QFile::encodeName(pathToAppImage).toStdString());
    if (!name.empty())
        return QStringLiteral("desktop:") + QString::fromStdString(name);
    // Symbolic links are resolved, so a link and the file it leads to share one key.
    return QStringLiteral("path:") + QFileInfo(pathToAppImage).canonicalFilePath();
}

QList<ReleaseSource> releaseSources() {
    return readStore();
}

std::optional<ReleaseSource> releaseSourceFor(const QString& pathToAppImage) {
    const auto sources = readStore();
    if (sources.isEmpty())
        return std::nullopt;
    const QString key = releaseSourceKey(pathToAppImage);
    for (const auto& source : sources) {
        if (source.key == key)
            return source;
    }
    return std::nullopt;
}

bool setReleaseSource(const QString& pathToAppImage, const QString& source, QString* error) {
    std::string problem;
    // The parsed form serves only as a check here: empty means refused, with the reason in
    // problem. What gets stored is the user's own text, which externalUpdateInformationFor parses
    // again.
    if (appimage::update::parseReleaseSource(source.toStdString(), problem).empty()) {
        if (error)
            *error = QString::fromStdString(problem);
        return false;
    }
    auto sources = readStore();
    const QString key = releaseSourceKey(pathToAppImage);
    const ReleaseSource entry{key, source, QFileInfo(pathToAppImage).absoluteFilePath()};
    bool replaced = false;
    for (auto& existing : sources) {
        // Overwritten in place, so a replaced source keeps its position in the list; a new key
        // goes to the end.
        if (existing.key == key) {
            existing = entry;
            replaced = true;
        }
    }
    if (!replaced)
        sources.append(entry);
    return writeStore(sources, error);
}

bool clearReleaseSource(const QString& pathToAppImage, QString* error) {
    auto sources = readStore();
    const QString key = releaseSourceKey(pathToAppImage);
    const auto removed =
        std::remove_if(sources.begin(), sources.end(), [&](const ReleaseSource& s) { return s.key == key; });
    // Nothing was set, so the file is not rewritten and error stays untouched; only a failed write
    // fills it.
    if (removed == sources.end())
        return false;
    sources.erase(removed, sources.end());
    return writeStore(sources, error);
}

std::unique_ptr<appimage::update::Updater> updaterFor(const QString& pathToAppImage) {
    auto updater = std::make_unique<appimage::update::Updater>(QFile::encodeName(pathToAppImage).toStdString());
    updater->setExternalUpdateInformation(externalUpdateInformationFor(pathToAppImage));
    return updater;
}

std::string externalUpdateInformationFor(const QString& pathToAppImage) {
    const auto source = releaseSourceFor(pathToAppImage);
    if (!source)
        return {};
    std::string error;
    return appimage::update::parseReleaseSource(source->source.toStdString(), error);
}
