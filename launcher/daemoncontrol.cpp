/*
 * Starts and stops the daemon by asking systemctl for its user unit first. A start that systemctl
 * does not carry out falls back to launching the program detached; a stop has no such second step
 * and only tells which way applied. Both rest on one helper that reduces each outcome of systemctl
 * to true or false.
 */
#include "daemoncontrol.h"

#include "shared.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

const QString UNIT = QStringLiteral("skiffmated.service");

// Exit status 0 of "systemctl --user <verb> <unit>"; false when systemctl is missing, no user
// manager answers, or the unit is unknown to it.
bool userManagerDid(const QString& verb) {
    QProcess systemctl;
    systemctl.setProgram(QStringLiteral("systemctl"));
    systemctl.setArguments({QStringLiteral("--user"), verb, UNIT});
    systemctl.setStandardInputFile(QProcess::nullDevice());
    systemctl.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    systemctl.setStandardOutputFile(QProcess::nullDevice());
    systemctl.start();
    // False also when systemctl could not be started at all, so a missing program is noticed
    // without the 30 seconds passing.
    if (!systemctl.waitForFinished(30000)) {
        systemctl.kill();
        systemctl.waitForFinished();
        return false;
    }
    return systemctl.exitStatus() == QProcess::NormalExit && systemctl.exitCode() == 0;
}

} // namespace

QString daemonProgramPath() {
    const auto ownDirectory = QFileInfo(QString::fromUtf8(getOwnBinaryPath().get())).dir();
    const auto installed = QDir::cleanPath(ownDirectory.filePath(SKIFFMATE_BINDIR_FROM_PRIVATE_LIBDIR "/skiffmated"));
    // The installed program wins if it can be executed. The build tree's path is returned without
    // a look at it, so a missing program shows only as a failed start.
    if (QFileInfo(installed).isExecutable())
        return installed;
    return QDir::cleanPath(ownDirectory.filePath(QStringLiteral("../daemon/skiffmated")));
}

DaemonControlResult startDaemon(QString* error) {
    if (userManagerDid(QStringLiteral("start")))
        return DaemonControlResult::THROUGH_USER_MANAGER;
    QProcess daemon;
    daemon.setProgram(daemonProgramPath());
    daemon.setStandardInputFile(QProcess::nullDevice());
    daemon.setStandardOutputFile(QProcess::nullDevice());
    daemon.setStandardErrorFile(QProcess::nullDevice());
    if (!daemon.startDetached()) {
        if (error != nullptr)
            *error = daemon.program() + QStringLiteral(": ") + daemon.errorString();
        return DaemonControlResult::FAILED;
    }
    return DaemonControlResult::DIRECTLY;
}

DaemonControlResult stopDaemon() {
    // DIRECTLY stands for each failure of systemctl here; a stop does not answer FAILED.
    return userManagerDid(QStringLiteral("stop")) ? DaemonControlResult::THROUGH_USER_MANAGER
                                                  : DaemonControlResult::DIRECTLY;
}
