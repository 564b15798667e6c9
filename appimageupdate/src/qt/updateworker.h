#pragma once

// The thread that downloads and installs an update for the Qt interface, through the
// library's public Updater. Its signals are emitted on the worker thread and reach GUI
// objects queued.

#include "appimage/update.h"

#include <QString>
#include <QThread>

namespace appimage {
namespace update {
namespace qt {

class UpdateWorker : public QThread {
    Q_OBJECT

public:
    // KeyChangeRefused: failed only because another valid key signed the new version.
    enum Outcome { Succeeded, Failed, Cancelled, UpToDate, KeyChangeRefused };
    Q_ENUM(Outcome)

    // updater: checked before when it found an update (its result is reused), otherwise
    // it checks first; it must outlive the worker.
    explicit UpdateWorker(Updater& updater, QObject* parent = nullptr);

    // Asks the worker to stop soon; finishedUpdate then reports Cancelled.
    void cancel() { _updater.cancel(); }

    // For KeyChangeRefused: the fingerprint of the key the new version is signed by.
    // Read once the worker has finished.
    QString offeredFingerprint() const { return _offeredFingerprint; }

signals:
    void progress(qint64 bytesDone, qint64 bytesTotal);
    // message: the reason for Failed, the new version (when stated) for Succeeded.
    void finishedUpdate(int outcome, const QString& message, const QString& newFilePath, const QString& backupPath);

protected:
    void run() override;

private:
    void runUpdate();

    Updater& _updater;
    QString _offeredFingerprint;
};

} // namespace qt
} // namespace update
} // namespace appimage
