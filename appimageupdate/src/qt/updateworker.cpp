#include "updateworker.h"

#include <exception>
#include <string>

namespace appimage {
namespace update {
namespace qt {

UpdateWorker::UpdateWorker(Updater& updater, QObject* parent) : QThread(parent), _updater(updater) {}

void UpdateWorker::run() {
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

void UpdateWorker::runUpdate() {
    // Progress goes out in thousandths so the GUI thread gets at most about a thousand events.
    int lastPermille = -1;
    _updater.setProgressCallback([&](const Updater::Progress& p) {
        const int permille = p.bytesTotal ? static_cast<int>(p.bytesDone * 1000 / p.bytesTotal) : 1000;
        if (permille != lastPermille) {
            lastPermille = permille;
            emit progress(static_cast<qint64>(p.bytesDone), static_cast<qint64>(p.bytesTotal));
        }
    });
    const Updater::UpdateResult result = _updater.update();
    _updater.setProgressCallback({});
    switch (result.status) {
        case Updater::UpdateStatus::Updated:
            emit finishedUpdate(Succeeded, QString::fromStdString(result.newVersion),
                                QString::fromStdString(result.newFilePath), QString::fromStdString(result.oldFilePath));
            break;
        case Updater::UpdateStatus::UpToDate:
            emit finishedUpdate(UpToDate, {}, {}, {});
            break;
        case Updater::UpdateStatus::Cancelled:
            emit finishedUpdate(Cancelled, {}, {}, {});
            break;
        case Updater::UpdateStatus::NoUpdateInformation:
        case Updater::UpdateStatus::Unsupported:
        case Updater::UpdateStatus::Failed:
            if (result.keyChangeRefused) {
                _offeredFingerprint = QString::fromStdString(result.newSignature.fingerprint);
                emit finishedUpdate(KeyChangeRefused, QString::fromStdString(result.message), {}, {});
                break;
            }
            emit finishedUpdate(Failed, QString::fromStdString(result.message), {}, {});
            break;
    }
}

} // namespace qt
} // namespace update
} // namespace appimage
