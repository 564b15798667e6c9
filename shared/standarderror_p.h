#pragma once

// The integration library's one way to standard error. What users read keeps its fixed form
// ("[Skiffmate] Warning: ...", "[Skiffmate] Error: ...", and the few older lines written as
// they always were); each line leaves in one write, so that lines from other threads (libappimage
// logs from threads of its own) never run into each other. Diagnostic lines, which say how
// the work goes rather than what went wrong, go to the logging category skiffmate.shared
// instead, which QT_LOGGING_RULES can silence or route.

#include <QLoggingCategory>

#include <string>

Q_DECLARE_LOGGING_CATEGORY(sharedLog)

namespace standarderror {

// text and a line end.
void writeLine(const std::string& text);
// "[Skiffmate] Warning: " + text
void warning(const std::string& text);
// "[Skiffmate] Error: " + text
void error(const std::string& text);

} // namespace standarderror
