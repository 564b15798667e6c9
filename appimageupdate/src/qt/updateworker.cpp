#include "updateworker.h"
#include "download/downloaderfactory.h"
#include "updateinstall.h"

#include <exception>
#include <string>

namespace appimage {
namespace update {
namespace qt {

UpdateWorker::UpdateWorker(const QString& pathToAppImage, std::optional<CheckResult> check, QObject* parent)
    : QThread(parent)
    , _pathToAppImage(pathToAppImage)
    , _check(std::move(check))
{
}

void UpdateWorker::run()
{
    // An exception leaving run() would end the whole program without unwinding, and so
    // without removing the partial download; it is reported as a failed update instead.
    try {
        runUpdate();
    } catch (const std::exception& e) {
        emit finishedUpdate(Failed, QString::fromStdString(std::string("The update failed: ") + e.what()), {}, {});
    } catch (...) {
        emit finishedUpdate(Failed, QStringLiteral("The update failed."), {}, {});
    }
}

void UpdateWorker::runUpdate()
{
    const std::string path = _pathToAppImage.toStdString();
    const StatusCallback onStatus = [this](const std::string& message) {
        emit statusMessage(QString::fromStdString(message));
    };
    if (!_check || _check->status != CheckResult::Status::UpdateAvailable)
        _check = checkForUpdate(path, onStatus, &_cancel);
    switch (_check->status) {
    case CheckResult::Status::UpdateAvailable:
        break;
    case CheckResult::Status::UpToDate:
        emit finishedUpdate(UpToDate, {}, {}, {});
        return;
    case CheckResult::Status::Cancelled:
        emit finishedUpdate(Cancelled, {}, {}, {});
        return;
    case CheckResult::Status::NoUpdateInformation:
    case CheckResult::Status::Failed:
        emit finishedUpdate(Failed, QString::fromStdString(_check->message), {}, {});
        return;
    }

    // Progress goes out in thousandths so the GUI thread gets at most about a thousand events.
    int lastPermille = -1;
    const ProgressCallback onProgress = [&](uint64_t done, uint64_t total) {
        const int permille = total ? static_cast<int>(done * 1000 / total) : 1000;
        if (permille != lastPermille) {
            lastPermille = permille;
            emit progress(static_cast<qint64>(done), static_cast<qint64>(total));
        }
    };
    const auto downloader = makeDownloader(_check->controlFile);
    const UpdateResult result = installUpdate(path, *_check, false, *downloader, onProgress, onStatus, &_cancel);
    switch (result.status) {
    case UpdateResult::Status::Succeeded:
        emit finishedUpdate(Succeeded, QString::fromStdString(result.newVersion), QString::fromStdString(result.newFilePath),
                            QString::fromStdString(result.backupPath));
        break;
    case UpdateResult::Status::Cancelled:
        emit finishedUpdate(Cancelled, {}, {}, {});
        break;
    case UpdateResult::Status::Failed:
        emit finishedUpdate(Failed, QString::fromStdString(result.message), {}, {});
        break;
    }
}

} // namespace qt
} // namespace update
} // namespace appimage
