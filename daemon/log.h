#pragma once

// The daemon's lines on standard error, which the user's journal keeps under systemd.
// Actions are always logged; details only with --verbose, so an idle daemon stays quiet.

#include <QString>

namespace daemonlog {

void setVerbose(bool verbose);
bool isVerbose();

// "skiffmated: <text>"
void info(const QString& text);
// Like info, only with --verbose.
void detail(const QString& text);
// "[Skiffmate] Warning: <text>"
void warning(const QString& text);

} // namespace daemonlog
