/*
 * Checks the paths in order on the worker thread, publishing the updater in use through _current
 * so that the destructor can cancel it from another thread.
 */
#include "updatecheckthread.h"

#include "releasesources.h"

#include <QMutexLocker>

UpdateCheckThread::UpdateCheckThread(QObject* parent) : QThread(parent) {
    appimage::update::registerOutcomeTypes();
}

UpdateCheckThread::~UpdateCheckThread() {
    _abort = true;
    {
        QMutexLocker lock(&_currentMutex);
        if (_current != nullptr)
            _current->cancel();
    }
    wait();
}

void UpdateCheckThread::check(const QStringList& paths) {
    if (isRunning())
        return;
    // No lock guards _paths: it changes only while run() is not active.
    _paths = paths;
    _abort = false;
    start();
}

void UpdateCheckThread::run() {
    for (const auto& path : _paths) {
        if (_abort)
            return;
        // A release source set for an AppImage without update information counts as its own.
        const auto updater = updaterFor(path);
        {
            QMutexLocker lock(&_currentMutex);
            _current = updater.get();
        }
        const auto result = updater->check();
        {
            // Cleared before updater goes out of scope, so the destructor cannot call cancel() on
            // a dead object.
            QMutexLocker lock(&_currentMutex);
            _current = nullptr;
        }
        Q_EMIT checked(path, result);
    }
}
