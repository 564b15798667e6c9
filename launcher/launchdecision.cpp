#include "launchdecision.h"

#include "shared.h"
#include "common/configfile.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

bool runsWithoutQuestion(const QString& pathToAppImage, bool headless) {
    if (headless || hasAlreadyBeenIntegrated(pathToAppImage))
        return true;
    if (isInDirectory(pathToAppImage, integratedAppImagesDestination()))
        return true;

    const std::unique_ptr<QSettings> config(getConfig());
    for (const auto& directory : daemonDirectoriesToWatch(config.get())) {
        if (isInDirectory(pathToAppImage, directory))
            return true;
    }
    return !config->value(skiffmate::config::keys::askToMove.path, true).toBool();
}

void createConfigFileOnFirstStart() {
    const auto path = getConfigFilePath();
    if (QFileInfo::exists(path))
        return;
    // createConfigFile writes into an existing directory only
    QDir().mkpath(QFileInfo(path).absolutePath());
    createConfigFile(-1, QString(), -1, QStringList(), -1);
}
