#include "updatecheckadapter.h"

#include "releasesources.h"

// A release source set for an AppImage without update information counts as its own.
AppImageUpdateCheck::AppImageUpdateCheck(const QString& pathToAppImage) : _updater(updaterFor(pathToAppImage)) {}

AppImageUpdateCheck::~AppImageUpdateCheck() = default;

void AppImageUpdateCheck::cancel() {
    _updater->cancel();
}

appimage::update::Updater::CheckResult AppImageUpdateCheck::run() {
    return _updater->check();
}
