#pragma once

// Option parsing for one subcommand: its own --help, one-line usage errors with exit
// status 2, and the exit status section every help text ends with.

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

class CommandParser {
public:
    // name: the subcommand; syntax: its positional arguments as shown in the usage line.
    CommandParser(const QString& name, const QString& description, const QString& syntax);

    QCommandLineParser& parser() { return _parser; }
    // A boolean option that also gets a short name when shortName is not empty.
    void addFlag(const QString& name, const QString& description, const QString& shortName = {});

    // Parses arguments (the subcommand's, without program name and subcommand). Returns an
    // exit status when the command is already done: 0 after --help, 2 after a usage error
    // (reported on standard error). extraExitCodes adds lines to the help's exit status list.
    std::optional<int> parse(const QStringList& arguments);
    // parse() for a command that takes one AppImage path at least: the positional arguments
    // go to paths, and none is a usage error.
    std::optional<int> parsePaths(const QStringList& arguments, QStringList& paths);

    QString helpText() const;
    // Reports a usage error as parse() does; returns 2.
    int usageError(const QString& message) const;

    void setExtraExitStatusLines(const QStringList& lines) { _extraExitStatusLines = lines; }

private:
    QString _name;
    QString _syntax;
    QCommandLineParser _parser;
    QStringList _extraExitStatusLines;
};

// The exit status section shared by every help text.
QString exitStatusHelp(const QStringList& extraLines = {});
// The line about exit status 130, for the commands that can be interrupted.
QString interruptedExitStatusLine();
