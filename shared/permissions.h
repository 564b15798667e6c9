#pragma once

// File modes, program lookup and the gate a program passes before it changes a file that
// belongs to another user.

#include <QString>

#include <string>

bool makeExecutable(const QString& path);
bool makeNonExecutable(const QString& path);

// Asks the system's "which" utility (run without a shell, name as its only argument).
// Newlines are removed; empty when nothing was found. Throws std::runtime_error when the
// utility cannot be started.
QString which(const std::string& name);

// Returns only when the calling user owns path. Otherwise asks the user (question is shown
// below the explanation) and restarts the program through gksudo/gksu as the owner, or
// ends the process with status 1. Needs a QApplication whose event loop is not running.
void checkAuthorizationAndShowDialogIfNecessary(const QString& path, const QString& question);
