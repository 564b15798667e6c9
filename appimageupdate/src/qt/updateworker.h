#pragma once

// The thread that downloads and installs an update for the Qt interface. Its signals are
// emitted on the worker thread and reach GUI objects queued.

#include "updatecheck.h"

#include <QString>
#include <QThread>

#include <atomic>
#include <optional>

namespace appimage {
namespace update {
namespace qt {

class UpdateWorker : public QThread {
    Q_OBJECT

public:
    enum Outcome { Succeeded, Failed, Cancelled, UpToDate };
    Q_ENUM(Outcome)

    // check: a result of an earlier check, reused when it found an update; otherwise the
    // worker checks first.
    UpdateWorker(const QString& pathToAppImage, std::optional<CheckResult> check, QObject* parent = nullptr);

    // Asks the worker to stop soon; finishedUpdate then reports Cancelled.
    void cancel() { _cancel = true; }

signals:
    void progress(qint64 bytesDone, qint64 bytesTotal);
    void statusMessage(const QString& message);
    // message: the reason for Failed, the new version (when stated) for Succeeded.
    void finishedUpdate(int outcome, const QString& message, const QString& newFilePath, const QString& backupPath);

protected:
    void run() override;

private:
    void runUpdate();

    const QString _pathToAppImage;
    std::optional<CheckResult> _check;
    std::atomic<bool> _cancel{false};
};

} // namespace qt
} // namespace update
} // namespace appimage
