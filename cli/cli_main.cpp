// skiffmate-cli: Skiffmate from a terminal or a script, without a display.

#include "commandparser.h"
#include "commands.h"
#include "exitcodes.h"
#include "terminal.h"

#include "shared.h"
#include "translationmanager.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <iostream>

#include <malloc.h>

namespace {

// One row of the command table. The name is compared exactly with the first argument, and what run
// returns becomes the exit status.
struct Subcommand {
    const char* name;
    const char* summary; // translated when shown
    int (*run)(const QStringList&);
};

// Both the help text and dispatch() read this table, so a command added here is listed and
// callable at once, in this order. QT_TRANSLATE_NOOP only marks the summaries for extraction under
// the QObject context; mainHelp() looks the translation up.
const Subcommand SUBCOMMANDS[] = {
    {"integrate", QT_TRANSLATE_NOOP("QObject", "integrate AppImages into the desktop menu"), runIntegrateCommand},
    {"unintegrate", QT_TRANSLATE_NOOP("QObject", "remove menu entries, keep the files"), runUnintegrateCommand},
    {"remove", QT_TRANSLATE_NOOP("QObject", "move AppImages to the trash and remove their menu entries"),
     runRemoveCommand},
    {"list", QT_TRANSLATE_NOOP("QObject", "list the integrated AppImages"), runListCommand},
    {"check", QT_TRANSLATE_NOOP("QObject", "check for updates"), runCheckCommand},
    {"update", QT_TRANSLATE_NOOP("QObject", "update AppImages"), runUpdateCommand},
    {"rollback", QT_TRANSLATE_NOOP("QObject", "bring back the version an update replaced"), runRollbackCommand},
    {"source", QT_TRANSLATE_NOOP("QObject", "set where AppImages without update information are published"),
     runSourceCommand},
    {"cleanup", QT_TRANSLATE_NOOP("QObject", "remove menu entries of AppImages that are gone"), runCleanupCommand},
    {"status", QT_TRANSLATE_NOOP("QObject", "show how Skiffmate is set up"), runStatusCommand},
};

QString mainHelp() {
    QString text = QObject::tr("Usage: %1 <command> [options] [arguments]").arg("skiffmate-cli") + "\n\n" +
                   QObject::tr("Manages AppImages from a terminal: integration into the desktop, updates, cleanup.") +
                   "\n\n" + QObject::tr("Commands:") + "\n";
    // Names are padded to 12 characters, so the summaries line up in the same column: "list" gets
    // 8 spaces, "unintegrate" one. A name longer than 12 would not be cut but would push its
    // summary to the right.
    for (const auto& subcommand : SUBCOMMANDS)
        text += QString("  %1  %2\n").arg(QString(subcommand.name).leftJustified(12), QObject::tr(subcommand.summary));
    text += "\n" + QObject::tr("Options:") + "\n";
    text += "  -h, --help     " +
            QObject::tr("Show this help; \"%1 <command> --help\" shows a command's.").arg("skiffmate-cli") + "\n";
    text += "  -v, --version  " + QObject::tr("Show the version.") + "\n\n";
    return text + exitStatusHelp(
                      {"  100  " + QObject::tr("\"check\" only: updates are available"), interruptedExitStatusLine()});
}

int dispatch(const QStringList& arguments) {
    if (arguments.isEmpty()) {
        // Help that nobody asked for goes to standard error with status 2, so a script that forgot
        // the command neither reads it as output nor takes it for success.
        std::cerr << mainHelp().toLocal8Bit().constData() << std::flush;
        return EXIT_USAGE;
    }
    const QString first = arguments.first();
    if (first == "-h" || first == "--help" || first == "help") {
        // "help update" is run as "update --help", so the subcommand's own parser answers; further
        // words are dropped. "help help" becomes "help --help", then "--help --help", which prints
        // the main help and ends the recursion.
        if (first == "help" && arguments.size() > 1)
            return dispatch({arguments[1], "--help"});
        standardOutput() << mainHelp().toLocal8Bit().constData() << std::flush;
        return EXIT_OK;
    }
    if (first == "-v" || first == "--version") {
        standardOutput() << "skiffmate-cli " << QCoreApplication::applicationVersion().toLocal8Bit().constData() << std::endl;
        return EXIT_OK;
    }
    for (const auto& subcommand : SUBCOMMANDS) {
        if (first == subcommand.name)
            return subcommand.run(arguments.mid(1));
    }
    // Options before the command end up here too: "--json list" is reported as an unknown option,
    // because only the first argument is compared with the table.
    printError(first.startsWith('-') ? QObject::tr("unknown option %1").arg(first)
                                     : QObject::tr("unknown command \"%1\"").arg(first));
    std::cerr << QObject::tr("Try \"%1 --help\".").arg("skiffmate-cli").toLocal8Bit().constData() << std::endl;
    return EXIT_USAGE;
}

} // namespace

int main(int argc, char** argv) {
    // The update's threads allocate little and briefly; an arena of their own each kept their
    // freed pages mapped (about 1 MB at the search's peak), one shared arena reuses them.
    mallopt(M_ARENA_MAX, 1);
    // The integration library shows its messages as boxes when a display is usable; a
    // terminal program wants them as lines on standard error, display or not.
    qputenv("_FORCE_HEADLESS", "1");
    // The application object has to exist before arguments() is read and before the
    // TranslationManager, which takes it and is destroyed ahead of it. mid(1) drops the program's
    // name, which dispatch() does not expect.
    return runProgramMain([&]() {
        QCoreApplication app(argc, argv);
        QCoreApplication::setApplicationVersion(SKIFFMATE_CLI_VERSION);
        TranslationManager translationManager(app);
        return dispatch(QCoreApplication::arguments().mid(1));
    });
}
