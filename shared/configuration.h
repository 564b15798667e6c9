#pragma once

// The per-user configuration file ("skiffmate.cfg" in the configuration directory) and
// the integration destination.

#include <QDir>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// HOME at program start followed by "/Applications/" ("/Applications/" without HOME).
extern const QString DEFAULT_INTEGRATION_DESTINATION;

QString getConfigFilePath();

// The three int switches: negative writes the commented-out default line, zero the active
// line with "false", positive the active line with "true". An empty destination or
// directory list writes its commented-out line.
void createConfigFile(int askToMove, const QString& destination, int enableDaemon,
                      const QStringList& additionalDirsToWatch, int monitorMountedFilesystems);

// A new settings object on the configuration file, owned by parent when given, by the
// caller otherwise. Values are as written; integratedAppImagesDestination() expands a "~".
QSettings* getConfig(QObject* parent = nullptr);

// A configuration value as text. A value that an INI reader has split at its commas (a path
// such as "~/My,Apps") is joined again, so that the path survives.
QString settingsText(const QVariant& value);

// "~" and "~/..." get the home directory; every other path is returned unchanged.
QString expandTilde(QString path);

QDir integratedAppImagesDestination();
