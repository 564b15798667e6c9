#pragma once

// Bringing an AppImage to its integrated path, and the queries around its registration.

#include <QDir>
#include <QString>

enum IntegrationState {
    INTEGRATION_FAILED = 0,
    INTEGRATION_SUCCESSFUL = 1,
    INTEGRATION_ABORTED = 2,
};

// Moves (or, after asking, copies) the AppImage to pathToIntegratedAppImage, asking before
// an existing file there is overwritten, then installs its desktop entry. A question is asked
// only when the file is not already at its integrated path; it needs a QApplication whose
// event loop is not running, and without one it goes to the console.
IntegrationState integrateAppImage(const QString& pathToAppImage, const QString& pathToIntegratedAppImage);

bool hasAlreadyBeenIntegrated(const QString& pathToAppImage);
// directory equals the absolute directory of the file (QDir equality).
bool isInDirectory(const QString& pathToAppImage, const QDir& directory);
// Whether the AppImage lies in the integration destination or in a directory the daemon
// watches: such files are integrated and run where they are, never moved.
bool liesInDestinationOrWatchedDirectory(const QString& pathToAppImage);
bool isAppImage(const QString& path);
bool unregisterAppImage(const QString& pathToAppImage);
