/*
 * Handles the command line's text output, its questions and the formatting of sizes and times.
 * Lines and prompts go through standardOutput(), errors and warnings to std::cerr, so piped output
 * stays free of those messages. Text is converted to the local 8-bit encoding on its way out, and
 * answers are converted from it.
 */
#include "terminal.h"

#include <QObject>

#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>
#include <ext/stdio_sync_filebuf.h>

std::ostream& standardOutput() {
    // Writes through stdio's stdout, as a synchronised std::cout does, so the order of lines
    // stays that of the calls.
    static __gnu_cxx::stdio_sync_filebuf<char> buffer(stdout);
    // Declared after the buffer it points to, so that it is destroyed before it at exit.
    static std::ostream stream(&buffer);
    return stream;
}

void printLine(const QString& line) {
    standardOutput() << line.toLocal8Bit().constData() << std::endl;
}

void printError(const QString& message) {
    std::cerr << "[Skiffmate] Error: " << message.toLocal8Bit().constData() << std::endl;
}

void printWarning(const QString& message) {
    std::cerr << "[Skiffmate] Warning: " << message.toLocal8Bit().constData() << std::endl;
}

bool stdoutIsInteractiveTerminal() {
    if (!isatty(STDOUT_FILENO))
        return false;
    const char* term = getenv("TERM");
    // A terminal with TERM unset, empty or "dumb" counts as not interactive.
    return term != nullptr && *term != '\0' && std::string(term) != "dumb";
}

bool stdinIsTerminal() {
    return isatty(STDIN_FILENO);
}

int terminalColumns() {
    struct winsize size {};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    // Used when stdout is no terminal or reports zero columns.
    return 80;
}

bool askYesNo(const QString& question, bool defaultAnswer) {
    const QString choices = defaultAnswer ? QObject::tr("[Y/n]") : QObject::tr("[y/N]");
    // The first letters of the translated words count as well as English y/n.
    const QString yes = QObject::tr("yes").toLower();
    const QString no = QObject::tr("no").toLower();
    for (;;) {
        standardOutput() << (question + " " + choices + " ").toLocal8Bit().constData() << std::flush;
        std::string line;
        // End of input means no even when the default is yes; asking again would loop for ever.
        if (!std::getline(std::cin, line)) {
            standardOutput() << std::endl;
            return false;
        }
        const QString answer = QString::fromLocal8Bit(line.c_str()).trimmed().toLower();
        // Must come before the tests below, as every word starts with the empty string.
        if (answer.isEmpty())
            return defaultAnswer;
        // Any beginning of the translated word counts: "j" matches a translation "ja". An answer
        // that fits neither word is asked for again.
        if (answer == "y" || answer == "yes" || (!yes.isEmpty() && yes.startsWith(answer)))
            return true;
        if (answer == "n" || answer == "no" || (!no.isEmpty() && no.startsWith(answer)))
            return false;
    }
}

QString formatBytes(quint64 bytes) {
    static const char* const units[] = {"B", "KB", "MB", "GB", "TB"};
    double value = double(bytes);
    int unit = 0;
    // Steps of 1000, not 1024: 1500 gives "1.5 KB" and 27100000 gives "27 MB". The loop stops at
    // TB, the last unit.
    while (value >= 1000.0 && unit < 4) {
        value /= 1000.0;
        ++unit;
    }
    if (unit == 0)
        return QString("%1 B").arg(bytes);
    return QString("%1 %2").arg(value, 0, 'f', value < 10 ? 1 : 0).arg(units[unit]);
}

QString formatDuration(qint64 seconds) {
    if (seconds < 0)
        seconds = 0;
    // 3725 seconds give 1:02:05, and 67 give 1:07, without hours.
    const qint64 hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
    if (hours > 0)
        return QString("%1:%2:%3").arg(hours).arg(minutes, 2, 10, QChar('0')).arg(rest, 2, 10, QChar('0'));
    return QString("%1:%2").arg(minutes).arg(rest, 2, 10, QChar('0'));
}
