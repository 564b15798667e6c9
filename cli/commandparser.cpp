/*
 * Wraps QCommandLineParser for one subcommand. The constructor registers the options common to all
 * of them, the command adds its own, and parse() then yields either an exit status to return at
 * once or nothing, meaning go on. Options and extra exit status lines have to be set before
 * parse(), because --help is answered inside it. Usage errors found here and by the commands take
 * the same way out through usageError().
 */
#include "commandparser.h"

#include "exitcodes.h"
#include "terminal.h"

#include "diagnostics.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QObject>

#include <iostream>

namespace {

// The name as the program was started, without its directory; the fixed name serves only when the
// argument list is empty.
QString programName() {
    return QFileInfo(QCoreApplication::arguments().value(0, "skiffmate-cli")).fileName();
}

} // namespace

QString interruptedExitStatusLine() {
    return "  130  " + QObject::tr("interrupted (Ctrl-C); nothing was left half-done");
}

QString exitStatusHelp(const QStringList& extraLines) {
    QStringList lines{QObject::tr("Exit status:"), "  0    " + QObject::tr("success"),
                      "  1    " + QObject::tr("an error (reported on standard error)"),
                      "  2    " + QObject::tr("bad usage")};
    lines += extraLines;
    return lines.join('\n') + '\n';
}

CommandParser::CommandParser(const QString& name, const QString& description, const QString& syntax)
    : _name(name), _syntax(syntax) {
    _parser.setApplicationDescription(description);
    // Makes "-json" mean the option json instead of the bundled letters j, s, o and n.
    _parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Qt's own help option adds --help-all with Qt's options, which mean nothing here.
    _parser.addOption(QCommandLineOption({"h", "help"}, QObject::tr("Show this help.")));
    _parser.addOption(QCommandLineOption(
        "verbose", QObject::tr("Also show on standard error what libappimage and the desktop's cache tools report.")));
    if (!syntax.isEmpty())
        _parser.addPositionalArgument(syntax, QString(), syntax);
}

void CommandParser::addFlag(const QString& name, const QString& description, const QString& shortName) {
    QStringList names;
    if (!shortName.isEmpty())
        names << shortName;
    names << name;
    _parser.addOption(QCommandLineOption(names, description));
}

// Uses Qt's parse(), not process(), which would end the program by itself. Errors are tested
// before help, so "--help" together with an unknown option is a usage error.
std::optional<int> CommandParser::parse(const QStringList& arguments) {
    // QCommandLineParser wants a program name in front.
    if (!_parser.parse(QStringList{programName() + " " + _name} + arguments))
        return usageError(_parser.errorText());
    if (_parser.isSet("help")) {
        standardOutput() << helpText().toLocal8Bit().constData() << std::flush;
        return EXIT_OK;
    }
    if (_parser.isSet("verbose"))
        setVerboseDiagnostics(true);
    return std::nullopt;
}

std::optional<int> CommandParser::parsePaths(const QStringList& arguments, QStringList& paths) {
    if (const auto done = parse(arguments))
        return done;
    paths = _parser.positionalArguments();
    if (paths.isEmpty())
        return usageError(QObject::tr("no AppImage given"));
    return std::nullopt;
}

QString CommandParser::helpText() const {
    // Qt's usage line names the program as it was started and lacks the subcommand.
    QString text = _parser.helpText();
    // Qt's own translation context is used here and for the heading below, so that both match the
    // language of the text that Qt produced.
    const QString usage =
        QCoreApplication::translate("QCommandLineParser", "Usage: %1")
            .arg(programName() + " " + _name + " [options]" + (_syntax.isEmpty() ? "" : " " + _syntax));
    text.replace(0, text.indexOf('\n'), usage);
    // The syntax is shown in the usage line; a list entry without description says nothing.
    if (!_syntax.isEmpty()) {
        // The heading is looked for at the start of a line, and everything from there on is cut
        // while the line break before it stays. If it isn't found, the text is left whole.
        const QString argumentsHeading = QCoreApplication::translate("QCommandLineParser", "Arguments:");
        const int heading = text.indexOf("\n" + argumentsHeading);
        if (heading >= 0)
            text.truncate(heading + 1);
    }
    // Leaves a blank line in front of the exit status section.
    if (!text.endsWith("\n\n"))
        text += "\n";
    return text + exitStatusHelp(_extraExitStatusLines);
}

int CommandParser::usageError(const QString& message) const {
    printError(message);
    std::cerr << QObject::tr("Try \"%1 %2 --help\".").arg(programName(), _name).toLocal8Bit().constData() << std::endl;
    return EXIT_USAGE;
}
