#pragma once

// When the last round of update checks ran, kept under the XDG state directory
// ($XDG_STATE_HOME, by default ~/.local/state) so that a restart does not check again.

#include <QDateTime>
#include <QString>

QString updateCheckStateFilePath();

// An invalid time when no round has run (or the file cannot be read).
QDateTime readLastUpdateCheck();
bool writeLastUpdateCheck(const QDateTime& when);
