#pragma once

// Release sources a user set for AppImages that carry no update information of their own
// ("skiffmate-cli source set <AppImage> github:<owner>/<repo>"), used by every update check
// exactly like embedded update information.
//
// They are kept in $XDG_DATA_HOME/skiffmate/release-sources.json, keyed by the file name of
// the desktop entry inside the AppImage ("desktop:org.example.App.desktop"): an update of
// the application and a renamed file keep that name, so the source stays with them. An
// AppImage without a desktop entry is keyed by its canonical path instead.

#include <QList>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace appimage::update {
class Updater;
}

struct ReleaseSource {
    QString key;      // "desktop:<name>" or "path:<canonical path>"
    QString source;   // as the user named it, e.g. "github:owner/repo/App-*.AppImage"
    QString lastPath; // the AppImage it was set for, for showing
};

// The key an AppImage's source is kept under.
QString releaseSourceKey(const QString& pathToAppImage);

// The source set for this AppImage, if any.
std::optional<ReleaseSource> releaseSourceFor(const QString& pathToAppImage);
// Every source set, in the order they were set.
QList<ReleaseSource> releaseSources();

// Sets (or replaces) the source of an AppImage; source must be valid (checked with the
// updater's parseReleaseSource). False with error set when it is not or cannot be kept.
bool setReleaseSource(const QString& pathToAppImage, const QString& source, QString* error);
// True when a source was set and is now removed.
bool clearReleaseSource(const QString& pathToAppImage, QString* error);

// Update information made from the source set for the AppImage, for
// appimage::update::Updater::setExternalUpdateInformation; empty when none is set. Reads
// the AppImage only when sources exist at all.
std::string externalUpdateInformationFor(const QString& pathToAppImage);

// The updater library's Updater for this AppImage, with the source set for it: what every
// program checks and updates with, so that they all come to the same outcome. Callers
// include <appimage/update.h>.
std::unique_ptr<appimage::update::Updater> updaterFor(const QString& pathToAppImage);
