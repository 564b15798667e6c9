/*
 * Reads the daemon's switches from the configuration over the defaults of the struct. The interval
 * is written in hours, checked, and stored in seconds; an unusable one is logged and leaves the
 * default in place.
 */
#include "daemonsettings.h"
#include "log.h"
#include "common/configfile.h"

#include <QObject>
#include <QSettings>

#include <cmath>

DaemonSettings readDaemonSettings(const QSettings& config) {
    DaemonSettings settings;
    settings.enableDaemon = config.value(skiffmate::config::keys::enableDaemon.path, true).toBool();
    settings.checkForUpdates = config.value(skiffmate::config::keys::checkForUpdates.path, true).toBool();

    const QString intervalKey = skiffmate::config::keys::updateCheckInterval.path;
    if (config.contains(intervalKey)) {
        const auto text = config.value(intervalKey).toString();
        bool ok = false;
        const double hours = text.toDouble(&ok);
        if (ok && std::isfinite(hours) && hours >= 0.01 && hours <= 24.0 * 365)
            settings.updateCheckIntervalSeconds = static_cast<qint64>(std::llround(hours * 3600));
        else
            daemonlog::warning(QStringLiteral("update_check_interval must be a number of hours from 0.01 on, "
                                              "not \"%1\"; checking once a day")
                                   .arg(text));
    }
    return settings;
}
