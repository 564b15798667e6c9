#pragma once

// The quoting rules of the "Exec" key (Desktop Entry Specification, "The Exec key").

#include <QString>

#include <optional>
#include <utility>

// argument as one quoted Exec argument: enclosed in double quotes, with the double quote,
// backquote, dollar sign and backslash preceded by a backslash, and % written as %%. The key-file layer adds its own
// escapes when the value is stored.
QString quoteDesktopExecArgument(const QString& argument);

// program unchanged when it needs no quoting, otherwise quoted as above.
QString desktopExecProgram(const QString& program);

// A leading quoted argument of an Exec value, unquoted, and the position just after its
// closing quote. Nothing when value does not start with a closed quote. percentDoubled
// reads "%%" as one "%", as the Desktop Entry rules say; without it "%" is taken literally.
std::optional<std::pair<QString, int>> leadingQuotedDesktopExecArgument(const QString& value,
                                                                        bool percentDoubled = true);

// The program an Exec value starts (the value as the key-file reader returns it): a quoted
// first argument is unquoted, a plain one ends at the first space. Nothing when the quote
// is not closed.
std::optional<QString> programOfDesktopExec(const QString& exec);
