#pragma once

// The daemon's own switches in the configuration file, with their defaults when absent.
//
//   [Skiffmate]  enable_daemon = true
//   [skiffmated] check_for_updates = true
//                update_check_interval = 24      (hours, at least 0.01)

#include <QtGlobal>

class QSettings;

struct DaemonSettings {
    bool enableDaemon = true;
    bool checkForUpdates = true;
    qint64 updateCheckIntervalSeconds = 24 * 3600;
};

// Unusable values get their default and one warning line.
DaemonSettings readDaemonSettings(const QSettings& config);
