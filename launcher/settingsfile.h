#pragma once

// The values the settings window edits, read from and written into the configuration file.

#include <QString>
#include <QStringList>

struct LauncherSettings {
    QString destination; // as written in the file ("~/..." kept); empty: the default
    bool askToMove = true;
    bool enableDaemon = true;
    bool monitorMountedFilesystems = false;
    QStringList additionalDirectories;
};

LauncherSettings loadLauncherSettings();

// Writes the five values as createConfigFile writes them ("key = value", booleans as "true"
// or "false", directories joined by ":"), each in its section. Every other line of the file
// stays as it was, comments and unknown keys included; an empty destination or directory
// list removes the key, so that the default applies. The file is replaced atomically.
bool saveLauncherSettings(const LauncherSettings& settings, QString* error);
