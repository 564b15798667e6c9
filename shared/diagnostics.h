#pragma once

// What the libraries and programs Skiffmate uses say while they work: libappimage's progress
// lines ("Extracting ... to ..."), the desktop's cache tools' reports. None of it may reach
// standard output, which belongs to the user's command or to the application an "Integrate
// and run" starts next; by default it is dropped. It is shown on standard error with
// --verbose (setVerboseDiagnostics) or while the DEBUG environment variable is set, as the
// interpreter's debug lines are, through the logging category skiffmate.shared
// ("skiffmate.shared: [source] text"; QT_LOGGING_RULES may silence or route it).

#include <functional>
#include <string>

enum class DiagnosticLevel { Debug, Info, Warning, Error };

// Where one line goes: source names who said it ("libappimage", a tool's name), text is
// without its line end.
using DiagnosticSink = std::function<void(DiagnosticLevel level, const std::string& source, const std::string& text)>;

void setVerboseDiagnostics(bool verbose);
// True after setVerboseDiagnostics(true) or with DEBUG in the environment, any value.
bool verboseDiagnostics();

// Replaces the default sink (standard error while verbose, else nowhere); an empty sink
// brings the default back. A program with a log of its own routes the lines there.
void setDiagnosticSink(DiagnosticSink sink);

// Hands one line to the sink; a trailing line end is dropped.
void reportDiagnostic(DiagnosticLevel level, const std::string& source, const std::string& text);
