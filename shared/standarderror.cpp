/*
 * Completes text with its prefix and line end before handing it to writeAll in one piece, and
 * defines the logging category for diagnostics.
 */
#include "standarderror_p.h"

#include "common/fileio.h"

#include <unistd.h>

Q_LOGGING_CATEGORY(sharedLog, "skiffmate.shared")

namespace standarderror {

void writeLine(const std::string& text) {
    const std::string line = text + '\n';
    skiffmate::writeAll(STDERR_FILENO, line.data(), line.size());
}

void warning(const std::string& text) {
    writeLine("[Skiffmate] Warning: " + text);
}

void error(const std::string& text) {
    writeLine("[Skiffmate] Error: " + text);
}

} // namespace standarderror
