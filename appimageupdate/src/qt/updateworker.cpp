#include "appimage/update/updateworker.h"

#include <exception>
#include <string>

namespace appimage {
namespace update {
namespace qt {

UpdateWorker::UpdateWorker(Updater& updater, Task task, QObject* parent)
    : QThread(parent), _updater(updater), _task(task) {}

void UpdateWorker::run() {
    // An exception leaving run() would end the whole program without unwinding, and so
    // without removing the partial download; it is reported as a failure instead.
    std::string failure;
    try {
        if (_task == Task::Check)
            emit checked(_updater.check());
        else
            runUpdate();
        return;
    } catch (const std::exception& e) {
        failure = e.what();
    } catch (...) {
    }
    if (_task == Task::Check) {
        Updater::CheckResult result;
        result.message = failure.empty() ? "Update check ended with an unknown exception"
                                         : "Update check ended with an exception: " + failure;
        emit statusMessage(result.message);
        emit checked(result);
        return;
    }
    Updater::UpdateResult result;
    result.message = failure.empty() ? "The update failed." : "The update failed: " + failure;
    emit updated(result);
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
    emit updated(result);
}

} // namespace qt
} // namespace update
} // namespace appimage
