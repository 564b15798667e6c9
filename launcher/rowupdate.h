#pragma once

// One AppImage updated from the main window, on the updater library's worker: the same
// download, verification and replacement as every other update, with the integration
// library's placement afterwards (menu entry, previous version kept). Progress and the end
// come back on the window's thread, so that the row can show them.

#include <appimage/update/qt-outcome.h>
#include <appimage/update/updateworker.h>

#include <QObject>
#include <QString>

#include <memory>

class RowUpdate : public QObject {
    Q_OBJECT

public:
    explicit RowUpdate(const QString& pathToAppImage, QObject* parent = nullptr);
    // Cancels a running download and waits for it: the old file stays as it was.
    ~RowUpdate() override;

    QString path() const { return _path; }
    void start();
    void cancel();
    // After an update refused for a new version signed by another key, once the user agreed:
    // the same update again, accepting that key.
    void startAllowingKeyChange();
    // The key the installed version is signed with, as the last check found it.
    QString installedFingerprint() const;

Q_SIGNALS:
    void progressed(const QString& path, qint64 done, qint64 total);
    // newPath: where the AppImage is now. A placement that failed after the download ends as
    // a failed update, with the placement's reason.
    void finished(const QString& path, const QString& newPath, const appimage::update::Updater::UpdateResult& result);

private:
    void workerUpdated(appimage::update::Updater::UpdateResult result);

    const QString _path;
    std::unique_ptr<appimage::update::Updater> _updater;
    std::unique_ptr<appimage::update::qt::UpdateWorker> _worker;
};
