/*
 * Decides whether an AppImage is run without asking, and writes the default configuration on the
 * first start.
 */
#include "launchdecision.h"

#include "common/configfile.h"
#include "shared.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

bool runsWithoutQuestion(const QString& pathToAppImage, bool headless) {
    // One of these is enough; the configuration is read only when none holds.
    if (headless || hasAlreadyBeenIntegrated(pathToAppImage) || liesInDestinationOrWatchedDirectory(pathToAppImage))
        return true;
    // Owned here. A configuration without the key counts as asking.
    const std::unique_ptr<QSettings> config(getConfig());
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
