// The destination of other programs' chatter: never standard output.

#include "diagnostics.h"
#include "standarderror_p.h"

#include <atomic>
#include <cstdlib>
#include <iostream>
#include <mutex>

namespace {

std::atomic<bool> verbose{false};

// libappimage may log from threads of its own
std::mutex sinkMutex;
DiagnosticSink& sink() {
    static DiagnosticSink instance;
    return instance;
}

void writeToStandardError(DiagnosticLevel, const std::string& source, const std::string& text) {
    if (verboseDiagnostics())
        qCDebug(sharedLog, "[%s] %s", source.c_str(), text.c_str());
}

} // namespace

void setVerboseDiagnostics(bool on) {
    verbose = on;
}

bool verboseDiagnostics() {
    return verbose || std::getenv("DEBUG") != nullptr;
}

void setDiagnosticSink(DiagnosticSink newSink) {
    const std::lock_guard<std::mutex> lock(sinkMutex);
    sink() = std::move(newSink);
}

void reportDiagnostic(DiagnosticLevel level, const std::string& source, const std::string& text) {
    // Each trailing line end goes, so "done\r\n" reaches the sink as "done"; a text of nothing but
    // line ends is still passed on, as an empty line.
    std::string line = text;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.pop_back();
    // Held while the sink runs, so that lines from several threads come one at a time and the sink
    // cannot be replaced during its own call. A sink must not call reportDiagnostic or
    // setDiagnosticSink: the mutex is not recursive.
    const std::lock_guard<std::mutex> lock(sinkMutex);
    if (sink())
        sink()(level, source, line);
    else
        writeToStandardError(level, source, line);
}
