#pragma once

// File modes and program lookup. The permission gate is in the widgets library
// (permissiongate.h).

#include <QString>

#include <string>

bool makeExecutable(const QString& path);
bool makeNonExecutable(const QString& path);

// Asks the system's "which" utility (run without a shell, name as its only argument).
// Newlines are removed; empty when nothing was found. Throws std::runtime_error when the
// utility cannot be started.
QString which(const std::string& name);
