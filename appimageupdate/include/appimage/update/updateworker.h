#pragma once

// Part of libappimageupdate-qt: the one thread the Qt interface runs the library's Updater on,
// for a check or for an update, in the update dialog and in any window that shows an
// update's progress itself. Its signals are emitted on the worker thread and reach GUI
// objects queued.

#include "appimage/update/qt-outcome.h"

#include <QThread>

#include <string>

namespace appimage {
namespace update {
namespace qt {

class UpdateWorker : public QThread {
    Q_OBJECT

public:
    enum class Task { Check, Update };

    // updater: for Update, checked before when it found an update (its result is reused),
    // otherwise it checks first; it must outlive the worker.
    UpdateWorker(Updater& updater, Task task, QObject* parent = nullptr);

    // Asks the worker to stop soon; its result then reports Cancelled.
    void cancel() { _updater.cancel(); }

signals:
    // What ended a check when the library raised an exception, before the result.
    void statusMessage(const std::string& message);
    void progress(qint64 bytesDone, qint64 bytesTotal);
    void checked(const appimage::update::Updater::CheckResult& result);
    void updated(const appimage::update::Updater::UpdateResult& result);

protected:
    void run() override;

private:
    void runUpdate();

    Updater& _updater;
    const Task _task;
};

} // namespace qt
} // namespace update
} // namespace appimage
