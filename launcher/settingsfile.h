#pragma once

// The values the settings window edits, read from and written into the configuration file
// by the one reader and writer all programs use (common/configfile.h).

#include <QString>
#include <QStringList>

struct LauncherSettings {
    QString destination; // as written in the file ("~/..." kept); empty: the default
    bool askToMove = true;
    bool enableDaemon = true;
    bool monitorMountedFilesystems = false;
    QStringList additionalDirectories;
};

// The file's values, "~" kept as written. A file that is not a regular file is not read (a
// warning line says so): the defaults.
LauncherSettings loadLauncherSettings();

// Writes the values that differ from loaded (what loadLauncherSettings gave), in the forms
// createConfigFile writes ("key = value", booleans as "true" or "false", directories joined
// by ":"), each in its section; a value the reader would not give back unchanged is quoted.
// Every other line of the file stays as it was, comments and unknown keys included; an empty
// destination or directory list removes the key, so that the default applies. Nothing
// changed: the file is not touched. Otherwise it is replaced atomically.
bool saveLauncherSettings(const LauncherSettings& settings, const LauncherSettings& loaded, QString* error);
