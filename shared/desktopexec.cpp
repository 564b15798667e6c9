/*
 * Converts between plain strings and Exec arguments, in both directions. Writer and reader share
 * one test for the characters that take a backslash, so a quoted argument comes back unchanged
 * when doubled percents are read as one. Finding an entry's program uses that reader for a quoted
 * value and the first space for a plain one.
 */
#include "desktopexec_p.h"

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
        // The two escapes differ: 5%$ becomes "5%%\$".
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

std::optional<std::pair<QString, int>> leadingQuotedDesktopExecArgument(const QString& value, bool percentDoubled) {
    if (!value.startsWith('"'))
        return std::nullopt;

    QString argument;
    for (int i = 1; i < value.size(); ++i) {
        const QChar c = value[i];
        const QChar next = i + 1 < value.size() ? value[i + 1] : QChar();
        // The position counts both quotes: for "a b" c the result is a b and 5.
        if (c == '"')
            return std::make_pair(argument, i + 1);
        // A backslash before any other character stays as text. At the end of value, next is a
        // null character, which matches neither pair.
        if (c == '\\' && isEscapedInQuotes(next)) {
            argument += next;
            ++i;
        } else if (percentDoubled && c == '%' && next == '%') {
            argument += '%';
            ++i;
        } else {
            argument += c;
        }
    }
    return std::nullopt;
}

std::optional<QString> programOfDesktopExec(const QString& exec) {
    if (exec.startsWith('"')) {
        const auto quoted = leadingQuotedDesktopExecArgument(exec);
        if (!quoted.has_value())
            return std::nullopt;
        return quoted->first;
    }

    const auto blank = exec.indexOf(' ');
    return blank < 0 ? exec : exec.left(blank);
}
