// "status": how Skiffmate is set up on this machine and for this user.

#include "commandparser.h"
#include "commands.h"
#include "daemonstatus.h"
#include "exitcodes.h"
#include "jsonoutput.h"
#include "terminal.h"

#include "shared.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>

#include <memory>

#include "common/binfmthandlers.h"
#include "common/configfile.h"

namespace {

// The interpreter hands AppImages to the launcher at exactly this path.
const char LAUNCHER_PATH[] = "/usr/bin/Skiffmate";

// fromStdString() takes the bytes as UTF-8.
QString text(const std::string& bytes) {
    return QString::fromStdString(bytes);
}

// Whether the entry may take AppImages of either type.
bool claimsAppImages(const skiffmate::BinfmtEntry& entry) {
    return entry.claimsAppImage(1) || entry.claimsAppImage(2);
}

// The handler the kernel gives AppImages of the type to, or null.
QJsonValue kernelChoice(const skiffmate::BinfmtInstance& instance, int type) {
    // The null survives into the JSON output. Where the value is read back with toObject() it
    // becomes an empty object, whose "skiffmate" reads as false, so a type without a handler
    // counts as not run by Skiffmate.
    const auto* handler = instance.handlerFor(type);
    if (handler == nullptr)
        return QJsonValue::Null;
    return QJsonObject{{"name", text(handler->name)},
                       {"interpreter", text(handler->interpreter)},
                       {"skiffmate", handler->isSkiffmate()}};
}

// "AppImages of type N are run by ...", one line per type.
void printKernelChoice(const QJsonObject& choice) {
    for (int type = 1; type <= 2; ++type) {
        // The keys type1 and type2 must match those runStatusCommand puts into the choice; a
        // misspelt key would read as a type without a handler.
        const auto handler = choice[QStringLiteral("type%1").arg(type)].toObject();
        // Has to be tested before "skiffmate", which is false for an empty object too and would
        // lead to a line with no name and no interpreter.
        if (handler.isEmpty())
            printLine("  " + QObject::tr("AppImages of type %1 are run by no handler, not by Skiffmate").arg(type));
        else if (handler["skiffmate"].toBool())
            printLine("  " +
                      QObject::tr("AppImages of type %1 are run by %2").arg(type).arg(handler["name"].toString()));
        else
            printLine("  " + QObject::tr("AppImages of type %1 are run by %2 (%3), not by Skiffmate")
                                 .arg(type)
                                 .arg(handler["name"].toString(), handler["interpreter"].toString()));
    }
}

QString yesNo(bool value) {
    return value ? QObject::tr("yes") : QObject::tr("no");
}

// How a user starts the daemon that is not running: as the unit where a systemd user manager
// runs (its socket is in the runtime directory), otherwise as the autostart entry does, out of
// the terminal's session so that closing the terminal does not end it.
QString daemonStartHint(const QSettings& config) {
    // A missing key counts as true, so only a setting that reads as false gives this answer. It is
    // checked first, so no start command is offered for a daemon that is switched off.
    if (!config.value(skiffmate::config::keys::enableDaemon.path, true).toBool())
        return QObject::tr("It is switched off by enable_daemon = false in the configuration file.");
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    // For a typical user this is /run/user/1000/systemd/private. Only its existence is tested;
    // systemd is not asked whether it knows the unit.
    const QString command = QFileInfo(runtime.filePath("systemd/private")).exists()
                                ? QStringLiteral("systemctl --user start skiffmated")
                                : QStringLiteral("setsid -f skiffmated");
    return QObject::tr("To start it now: %1 (it also starts by itself at every login)").arg(command);
}

} // namespace

// Gathers all findings first and then prints them as one JSON object or as text, so both forms
// report the same state. Once the arguments are accepted, the exit status depends only on who runs
// AppImages: a stopped daemon or a missing launcher is shown but does not change it.
int runStatusCommand(const QStringList& arguments) {
    CommandParser command("status",
                          QObject::tr("Shows how Skiffmate is set up: the binfmt_misc registration of its "
                                      "interpreter and any other AppImage handler, the launcher, the daemon, the "
                                      "configuration file and the watched directories."),
                          QString());
    command.addFlag("json", QObject::tr("Print one JSON object instead of text."));
    if (const auto done = command.parse(arguments))
        return *done;
    // Refused rather than ignored, since a path given here would have no effect on what is shown.
    if (!command.parser().positionalArguments().isEmpty())
        return command.usageError(QObject::tr("status takes no arguments"));

    // Read once: the lists of entries, the choice for each type and the exit status all come from
    // this one reading.
    const auto binfmt = skiffmate::readBinfmtInstance();
    QJsonArray ours, competing;
    for (const auto& handler : binfmt.entries) {
        // Skiffmate's own entries are kept even if they claim neither type; others are kept only
        // if they claim at least one, so handlers for unrelated file formats drop out.
        if (!claimsAppImages(handler) && !handler.isSkiffmate())
            continue;
        // Disabled entries are listed too, with their state, which tells an interpreter that is
        // registered but switched off from one that is not registered.
        const QJsonObject entry{{"name", text(handler.name)},
                                {"enabled", handler.enabled},
                                {"interpreter", text(handler.interpreter)},
                                {"flags", text(handler.flags)}};
        (handler.isSkiffmate() ? ours : competing).append(entry);
    }
    // The lists above name the candidates; this holds the handler picked for each type, which is
    // what the exit status is based on.
    const QJsonObject choice{{"type1", kernelChoice(binfmt, 1)}, {"type2", kernelChoice(binfmt, 2)}};
    // AppImages that bypass Skiffmate's interpreter are worth a non-zero status
    const bool oursRunAppImages =
        choice["type1"].toObject()["skiffmate"].toBool() && choice["type2"].toObject()["skiffmate"].toBool();
    // Both types must go to Skiffmate: if it has type 2 but type 1 goes to another handler, or to
    // none, the result is EXIT_ERROR.
    const int status = oursRunAppImages ? EXIT_OK : EXIT_ERROR;
    const QFileInfo launcher(LAUNCHER_PATH);
    // A directory at that path, or a file the current user may not execute, counts as not
    // installed.
    const bool launcherInstalled = launcher.isFile() && launcher.isExecutable();
    const DaemonStatus daemon = daemonStatus();
    const QString configPath = getConfigFilePath();
    // Looked up before getConfig() is called, so it tells the state the command found.
    const bool configExists = QFileInfo::exists(configPath);
    // Owned here and needed until daemonStartHint() near the end; the unique_ptr also frees it on
    // the early return after the JSON output.
    const std::unique_ptr<QSettings> config(getConfig());
    const QString destination = integratedAppImagesDestination().absolutePath();
    QJsonArray watched;
    // Missing directories stay in the list, marked with exists = false, which the text output
    // turns into a remark.
    for (const auto& directory : daemonDirectoriesToWatch(config.get()))
        watched.append(QJsonObject{{"path", directory.absolutePath()}, {"exists", directory.exists()}});

    // The same keys are written in every case: without handlers the arrays are empty and the types
    // null, so a script need not test whether a key is there.
    if (command.parser().isSet("json")) {
        printJson(
            QJsonObject{{"binfmtMisc", QJsonObject{{"available", binfmt.available},
                                                   {"enabled", binfmt.enabled},
                                                   {"skiffmate", ours},
                                                   {"others", competing},
                                                   {"runsAppImages", choice}}},
                        {"launcher", QJsonObject{{"path", LAUNCHER_PATH}, {"installed", launcherInstalled}}},
                        {"daemon", QJsonObject{{"running", daemon.running}, {"pid", daemon.pid}}},
                        {"configuration",
                         QJsonObject{{"path", configPath}, {"exists", configExists}, {"destination", destination}}},
                        {"watchedDirectories", watched}});
        return status;
    }

    printLine(QObject::tr("binfmt_misc:"));
    // At most one of these remarks is printed, the most basic cause first: without the mount,
    // neither the enabled state nor a missing registration says anything useful. The entries and
    // the choice for each type follow in any case.
    if (!binfmt.available)
        printLine("  " + QObject::tr("not available (not mounted at %1)").arg(skiffmate::BINFMT_MISC_DIRECTORY));
    else if (!binfmt.enabled)
        printLine("  " + QObject::tr("disabled: no handler runs AppImages"));
    else if (ours.isEmpty())
        printLine("  " + QObject::tr("the Skiffmate interpreter is not registered"));
    for (const auto& value : ours) {
        const auto entry = value.toObject();
        printLine("  " + QObject::tr("%1: %2 (%3)")
                             .arg(entry["name"].toString(), entry["interpreter"].toString(),
                                  entry["enabled"].toBool() ? QObject::tr("enabled") : QObject::tr("disabled")));
    }
    for (const auto& value : competing) {
        const auto entry = value.toObject();
        printLine("  " + QObject::tr("other AppImage handler %1: %2 (%3)")
                             .arg(entry["name"].toString(), entry["interpreter"].toString(),
                                  entry["enabled"].toBool() ? QObject::tr("enabled") : QObject::tr("disabled")));
    }
    printKernelChoice(choice);
    printLine(QObject::tr("Launcher %1 installed: %2").arg(LAUNCHER_PATH, yesNo(launcherInstalled)));
    printLine(daemon.running ? QObject::tr("Daemon running: yes (process %1)").arg(daemon.pid)
                             : QObject::tr("Daemon running: no"));
    if (!daemon.running)
        printLine("  " + daemonStartHint(*config));
    // The second placeholder is filled only while the file does not exist, and with an empty
    // string otherwise.
    printLine(QObject::tr("Configuration file: %1%2")
                  .arg(configPath, configExists ? QString() : QObject::tr(" (not created yet; defaults apply)")));
    printLine(QObject::tr("Integration destination: %1").arg(destination));
    printLine(QObject::tr("Watched directories:"));
    for (const auto& value : watched) {
        const auto entry = value.toObject();
        printLine("  " + entry["path"].toString() +
                  (entry["exists"].toBool() ? QString() : QObject::tr(" (does not exist)")));
    }
    return status;
}
