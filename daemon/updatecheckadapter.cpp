#include "updatecheckadapter.h"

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

appimage::update::Updater::CheckResult AppImageUpdateCheck::run() {
    return _updater->check();
}
