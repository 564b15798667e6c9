#pragma once

// The gate a program passes before it changes a file that belongs to another user.

#include <QString>

// Returns only when the calling user owns path. Otherwise asks the user (question is shown
// below the explanation) and restarts the program through gksudo/gksu as the owner, or
// ends the process with status 1. Needs a QApplication whose event loop is not running.
void checkAuthorizationAndShowDialogIfNecessary(const QString& path, const QString& question);
