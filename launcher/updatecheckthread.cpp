#include "updatecheckthread.h"

#include <QMutexLocker>

#include <appimage/update.h>

using Status = appimage::update::Updater::CheckStatus;

namespace {

UpdateCheckThread::Outcome outcomeOf(Status status) {
    switch (status) {
        case Status::UpdateAvailable:
            return UpdateCheckThread::Outcome::UpdateAvailable;
        case Status::UpToDate:
            return UpdateCheckThread::Outcome::UpToDate;
        case Status::NoUpdateInformation:
            return UpdateCheckThread::Outcome::NoUpdateInformation;
        case Status::Unsupported:
            return UpdateCheckThread::Outcome::Unsupported;
        case Status::Failed:
            return UpdateCheckThread::Outcome::Failed;
        case Status::Cancelled:
            return UpdateCheckThread::Outcome::Cancelled;
    }
    return UpdateCheckThread::Outcome::Failed;
}

} // namespace

UpdateCheckThread::UpdateCheckThread(QObject* parent) : QThread(parent) {
    qRegisterMetaType<UpdateCheckThread::Outcome>();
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
    _paths = paths;
    _abort = false;
    start();
}

void UpdateCheckThread::run() {
    for (const auto& path : _paths) {
        if (_abort)
            return;
        appimage::update::Updater updater(path.toStdString());
        {
            QMutexLocker lock(&_currentMutex);
            _current = &updater;
        }
        const auto result = updater.check();
        {
            QMutexLocker lock(&_currentMutex);
            _current = nullptr;
        }
        const auto newVersion = QString::fromStdString(result.newVersion.empty() ? result.newFileName : result.newVersion);
        Q_EMIT checked(path, outcomeOf(result.status), newVersion, QString::fromStdString(result.message));
    }
}
