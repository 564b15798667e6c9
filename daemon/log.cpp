#include "log.h"

#include <cstdio>

namespace daemonlog {

namespace {

bool verboseOutput = false;

void writeLine(const char* prefix, const QString& text) {
    // One write per line keeps lines whole when another thread logs at the same time.
    const auto line = QByteArray(prefix) + text.toUtf8() + '\n';
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace

void setVerbose(bool verbose) {
    verboseOutput = verbose;
}

bool isVerbose() {
    return verboseOutput;
}

void info(const QString& text) {
    writeLine("skiffmated: ", text);
}

void detail(const QString& text) {
    if (verboseOutput)
        writeLine("skiffmated: ", text);
}

void warning(const QString& text) {
    writeLine("[Skiffmate] Warning: ", text);
}

} // namespace daemonlog
