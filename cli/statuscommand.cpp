// "status": how Skiffmate is set up on this machine and for this user.

#include "binfmtstatus.h"
#include "commandparser.h"
#include "commands.h"
#include "daemonstatus.h"
#include "exitcodes.h"
#include "jsonoutput.h"
#include "terminal.h"

#include "shared.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <memory>

namespace {

// The interpreter hands AppImages to the launcher at exactly this path.
const char LAUNCHER_PATH[] = "/usr/bin/Skiffmate";
const char BINFMT_MISC_DIR[] = "/proc/sys/fs/binfmt_misc";
const char OUR_INTERPRETER[] = "binfmt-bypass-interpreter";

bool isOurs(const BinfmtHandler& handler) {
    return QFileInfo(handler.interpreter).fileName() == OUR_INTERPRETER;
}

QString yesNo(bool value) {
    return value ? QObject::tr("yes") : QObject::tr("no");
}

} // namespace

int runStatusCommand(const QStringList& arguments) {
    CommandParser command("status",
                          QObject::tr("Shows how Skiffmate is set up: the binfmt_misc registration of its "
                                      "interpreter and any other AppImage handler, the launcher, the daemon, the "
                                      "configuration file and the watched directories."),
                          QString());
    command.addFlag("json", QObject::tr("Print one JSON object instead of text."));
    if (const auto done = command.parse(arguments))
        return *done;
    if (!command.parser().positionalArguments().isEmpty())
        return command.usageError(QObject::tr("status takes no arguments"));

    bool binfmtAvailable = false;
    QJsonArray ours, competing;
    for (const auto& handler : binfmtHandlers(BINFMT_MISC_DIR, &binfmtAvailable)) {
        if (!handler.handlesAppImages() && !isOurs(handler))
            continue;
        const QJsonObject entry{{"name", handler.name},
                                {"enabled", handler.enabled},
                                {"interpreter", handler.interpreter},
                                {"flags", handler.flags}};
        (isOurs(handler) ? ours : competing).append(entry);
    }
    const QFileInfo launcher(LAUNCHER_PATH);
    const bool launcherInstalled = launcher.isFile() && launcher.isExecutable();
    const DaemonStatus daemon = daemonStatus();
    const QString configPath = getConfigFilePath();
    const bool configExists = QFileInfo::exists(configPath);
    const std::unique_ptr<QSettings> config(getConfig());
    const QString destination = integratedAppImagesDestination().absolutePath();
    QJsonArray watched;
    for (const auto& directory : daemonDirectoriesToWatch(config.get()))
        watched.append(QJsonObject{{"path", directory.absolutePath()}, {"exists", directory.exists()}});

    if (command.parser().isSet("json")) {
        printJson(QJsonObject{
            {"binfmtMisc", QJsonObject{{"available", binfmtAvailable}, {"skiffmate", ours}, {"others", competing}}},
            {"launcher", QJsonObject{{"path", LAUNCHER_PATH}, {"installed", launcherInstalled}}},
            {"daemon", QJsonObject{{"running", daemon.running}, {"pid", daemon.pid}}},
            {"configuration",
             QJsonObject{{"path", configPath}, {"exists", configExists}, {"destination", destination}}},
            {"watchedDirectories", watched}});
        return EXIT_OK;
    }

    printLine(QObject::tr("binfmt_misc:"));
    if (!binfmtAvailable)
        printLine("  " + QObject::tr("not available (not mounted at %1)").arg(BINFMT_MISC_DIR));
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
    printLine(QObject::tr("Launcher %1 installed: %2").arg(LAUNCHER_PATH, yesNo(launcherInstalled)));
    printLine(daemon.running ? QObject::tr("Daemon running: yes (process %1)").arg(daemon.pid)
                             : QObject::tr("Daemon running: no"));
    printLine(QObject::tr("Configuration file: %1%2")
                  .arg(configPath, configExists ? QString() : QObject::tr(" (not created yet; defaults apply)")));
    printLine(QObject::tr("Integration destination: %1").arg(destination));
    printLine(QObject::tr("Watched directories:"));
    for (const auto& value : watched) {
        const auto entry = value.toObject();
        printLine("  " + entry["path"].toString() +
                  (entry["exists"].toBool() ? QString() : QObject::tr(" (does not exist)")));
    }
    return EXIT_OK;
}
