/*
 * Runs one AppImage's update on a worker and reports it by signals carrying the path. The updater
 * lives as long as the object, while a worker exists only from start() until its result arrives. A
 * successful download is then put in place before finished goes out.
 */
#include "rowupdate.h"

#include "releasesources.h"
#include "updateplacement.h"

using appimage::update::Updater;
using appimage::update::qt::UpdateWorker;

RowUpdate::RowUpdate(const QString& pathToAppImage, QObject* parent)
    : QObject(parent), _path(pathToAppImage), _updater(updaterFor(pathToAppImage)) {
    appimage::update::registerOutcomeTypes();
}

RowUpdate::~RowUpdate() {
    if (_worker) {
        _worker->cancel();
        _worker->wait();
    }
}

void RowUpdate::start() {
    // A second start during a running update is ignored.
    if (_worker)
        return;
    _worker = std::make_unique<UpdateWorker>(*_updater, UpdateWorker::Task::Update);
    connect(_worker.get(), &UpdateWorker::progress, this,
            [this](qint64 done, qint64 total) { Q_EMIT progressed(_path, done, total); });
    connect(_worker.get(), &UpdateWorker::updated, this, &RowUpdate::workerUpdated);
    _worker->start();
}

void RowUpdate::startAllowingKeyChange() {
    _updater->setAllowKeyChange(true);
    start();
}

QString RowUpdate::installedFingerprint() const {
    // Empty until the updater holds a check result.
    const auto check = _updater->lastCheck();
    return check ? QString::fromStdString(check->signature.fingerprint) : QString();
}

void RowUpdate::cancel() {
    if (_worker)
        _worker->cancel();
}

void RowUpdate::workerUpdated(Updater::UpdateResult result) {
    // The result can arrive before the worker has fully ended, so wait before destroying it.
    // Resetting it ahead of finished lets a receiver call start() again.
    _worker->wait();
    _worker.reset();
    QString newPath = _path;
    if (result.status == Updater::UpdateStatus::Updated) {
        // the new version takes the integrated name, and the menu entry moves to it
        const PlacedUpdate placed = placeUpdatedAppImage(_path, QString::fromStdString(result.newFilePath),
                                                         QString::fromStdString(result.oldFilePath));
        newPath = placed.appImagePath;
        if (!placed.failure.isEmpty()) {
            // A download that could not be placed counts as failed, with the placement's message.
            result.status = Updater::UpdateStatus::Failed;
            result.message = placed.failure.toStdString();
        }
    }
    Q_EMIT finished(_path, newPath, result);
}
