#include "updatecheckadapter.h"

#include <appimage/update.h>

#include "releasesources.h"

#include <QFile>

AppImageUpdateCheck::AppImageUpdateCheck(const QString& pathToAppImage)
    : _updater(std::make_unique<appimage::update::Updater>(QFile::encodeName(pathToAppImage).toStdString())) {
    // A release source set for an AppImage without update information counts as its own.
    _updater->setExternalUpdateInformation(externalUpdateInformationFor(pathToAppImage));
}

AppImageUpdateCheck::~AppImageUpdateCheck() = default;

void AppImageUpdateCheck::cancel() {
    _updater->cancel();
}

UpdateCheckOutcome AppImageUpdateCheck::run() {
    using Status = appimage::update::Updater::CheckStatus;

    const auto result = _updater->check();

    UpdateCheckOutcome outcome;
    outcome.message = QString::fromStdString(result.message);
    outcome.newVersion = QString::fromStdString(result.newVersion);
    outcome.newFileName = QString::fromStdString(result.newFileName);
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
        // An update method this library lacks is worth a log line, as a failure is: the
        // AppImage's maker may fix it, and nothing is shown either way.
        case Status::Unsupported:
        case Status::Failed:
            outcome.status = UpdateCheckOutcome::Status::Failed;
            break;
    }
    return outcome;
}
