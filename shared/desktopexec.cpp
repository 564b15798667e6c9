#include "desktopexec.h"

namespace {

// Characters that force quoting of an Exec argument (Desktop Entry Specification).
const QString RESERVED_CHARACTERS = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`%");

bool isEscapedInQuotes(QChar c) {
    return c == '"' || c == '`' || c == '$' || c == '\\';
}

} // namespace

QString quoteDesktopExecArgument(const QString& argument) {
    QString quoted;
    quoted.reserve(argument.size() + 8);
    quoted += '"';
    for (const QChar c : argument) {
        if (isEscapedInQuotes(c))
            quoted += '\\';
        else if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

QString desktopExecProgram(const QString& program) {
    for (const QChar c : program) {
        if (RESERVED_CHARACTERS.contains(c))
            return quoteDesktopExecArgument(program);
    }
    return program;
}

std::optional<QString> programOfDesktopExec(const QString& exec) {
    if (!exec.startsWith('"')) {
        const auto blank = exec.indexOf(' ');
        return blank < 0 ? exec : exec.left(blank);
    }

    QString program;
    for (int i = 1; i < exec.size(); ++i) {
        const QChar c = exec[i];
        const QChar next = i + 1 < exec.size() ? exec[i + 1] : QChar();
        if (c == '"')
            return program;
        if (c == '\\' && isEscapedInQuotes(next)) {
            program += next;
            ++i;
        } else if (c == '%' && next == '%') {
            program += '%';
            ++i;
        } else {
            program += c;
        }
    }
    return std::nullopt;
}
