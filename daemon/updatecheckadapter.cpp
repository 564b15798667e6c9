#include "updatecheckadapter.h"

#include <QFile>

// The updater library's check routine; its public class offers no check of its own yet.
#include "updatecheck.h"

UpdateCheckOutcome checkAppImageForUpdate(const QString& pathToAppImage, const std::atomic<bool>* cancel) {
    using Status = appimage::update::CheckResult::Status;

    const auto result = appimage::update::checkForUpdate(QFile::encodeName(pathToAppImage).toStdString(), {}, cancel);

    UpdateCheckOutcome outcome;
    outcome.message = QString::fromStdString(result.message);
    outcome.newVersion = QString::fromStdString(result.newVersion);
    switch (result.status) {
        case Status::UpdateAvailable:
            outcome.status = UpdateCheckOutcome::Status::UpdateAvailable;
            break;
        case Status::UpToDate:
            outcome.status = UpdateCheckOutcome::Status::UpToDate;
            break;
        case Status::NoUpdateInformation:
            outcome.status = UpdateCheckOutcome::Status::NoUpdateInformation;
            break;
        case Status::Cancelled:
            outcome.status = UpdateCheckOutcome::Status::Cancelled;
            break;
        case Status::Failed:
            outcome.status = UpdateCheckOutcome::Status::Failed;
            break;
    }
    return outcome;
}
