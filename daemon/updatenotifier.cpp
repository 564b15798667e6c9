/*
 * Tells the user about found updates in one desktop notification and starts the update program
 * when the user responds to it. A notification is sent without waiting; the id in the server's
 * reply then becomes the key under which the AppImage paths are kept. A later action signal
 * carries that id, which leads back to the paths and on to the start of the program. The last id
 * is also sent with the next notification, so that it takes the place of the earlier one.
 */
#include "updatenotifier.h"
#include "desktopnotification.h"
#include "log.h"
#include "shared.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>

namespace {

const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
// Sent with the notification and returned by the server in ActionInvoked, so both sides must use
// the same text.
const QString UPDATE_ACTION = QStringLiteral("update");
// The Desktop Notifications Specification's key for a click on the notification itself.
const QString DEFAULT_ACTION = QStringLiteral("default");

} // namespace

UpdateNotifier::UpdateNotifier(bool restoreHeadless, QObject* parent)
    : QObject(parent), _restoreHeadless(restoreHeadless) {
    auto bus = QDBusConnection::sessionBus();
    // With an empty service name the match is by path, interface and signal name. Signals about
    // other programs' notifications can arrive too; onActionInvoked sorts them out by id.
    bus.connect(QString(), PATH, INTERFACE, QStringLiteral("ActionInvoked"), this,
                SLOT(onActionInvoked(uint, QString)));
    bus.connect(QString(), PATH, INTERFACE, QStringLiteral("NotificationClosed"), this,
                SLOT(onNotificationClosed(uint, uint)));
}

void UpdateNotifier::notify(const QList<AvailableUpdate>& updates) {
    // Also guards texts, which reads the first names of the list and needs at least one update.
    if (updates.isEmpty())
        return;

    const auto [summary, body] = texts(updates);
    const QString actionLabel = updates.size() == 1 ? tr("Update") : tr("Update all");
    QStringList paths;
    for (const auto& update : updates)
        paths.append(update.pathToAppImage);

    // The earlier notification, if still shown, is replaced rather than stacked.
    const auto message =
        notifyCall({_lastId, summary, body, {DEFAULT_ACTION, actionLabel, UPDATE_ACTION, actionLabel}});

    auto* watcher = new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(message), this);
    // The paths are captured by value, because the reply comes after notify has returned and its
    // locals are gone.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, paths] {
        watcher->deleteLater();
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            // the server's words, bounded
            daemonlog::warning(
                QStringLiteral("cannot show a notification: %1").arg(boundedText(reply.error().message(), 500)));
            // The last id and its paths stay as they were, so a notification still on screen keeps
            // working.
            return;
        }
        // Must run before _lastId changes. If the last id was 7 and the reply is 9, entry 7 goes
        // and 9 gets the new paths; if the reply is 7 again, the entry is simply filled anew.
        _pathsByNotification.remove(_lastId);
        _lastId = reply.value();
        _pathsByNotification.insert(_lastId, paths);
        daemonlog::detail(QStringLiteral("notification %1 shown").arg(_lastId));
    });
}

QPair<QString, QString> UpdateNotifier::texts(const QList<AvailableUpdate>& updates) {
    if (updates.size() == 1) {
        const auto& update = updates.first();
        QString body;
        // Without a new version there is nothing to compare, so the current one is left out even
        // when known.
        if (update.newVersion.isEmpty())
            body = tr("A new version of %1 is available.").arg(update.name);
        else if (update.currentVersion.isEmpty())
            body = tr("%1 %2 is available").arg(update.name, update.newVersion);
        else
            body = tr("%1 %2 is available; you have %3").arg(update.name, update.newVersion, update.currentVersion);
        return {tr("Update available"), body};
    }
    QStringList names;
    for (const auto& update : updates)
        names.append(update.name);
    // In the order people look things up in, whatever order the checks ended in.
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return QString::localeAwareCompare(a, b) < 0; });
    // Three names are written out, but from four on only two are, followed by a count: five
    // updates name two and say "3 more".
    QString body;
    if (names.size() == 2)
        body = tr("Updates for %1 and %2").arg(names[0], names[1]);
    else if (names.size() == 3)
        body = tr("Updates for %1, %2 and %3").arg(names[0], names[1], names[2]);
    else
        body = tr("Updates for %1, %2 and %3 more").arg(names[0], names[1]).arg(names.size() - 2);
    return {tr("Updates available"), body};
}

bool UpdateNotifier::startUpdate(const QStringList& pathsToAppImages) {
    QProcess process;
    process.setProgram(privateLibDirPath(QStringLiteral("ui")) + QStringLiteral("/update"));
    process.setArguments(pathsToAppImages);
    auto environment = QProcessEnvironment::systemEnvironment();
    // The child would otherwise inherit this variable from the daemon's own environment.
    if (!_restoreHeadless)
        environment.remove(QStringLiteral("_FORCE_HEADLESS"));
    process.setProcessEnvironment(environment);
    process.setStandardInputFile(QProcess::nullDevice());

    // Detached, so the update goes on if the daemon ends. Success means that the program was
    // started, not that the update worked.
    if (!process.startDetached()) {
        daemonlog::warning(QStringLiteral("cannot start %1: %2").arg(process.program(), process.errorString()));
        return false;
    }
    daemonlog::info(QStringLiteral("started the update of %1").arg(pathsToAppImages.join(QStringLiteral(", "))));
    return true;
}

void UpdateNotifier::onActionInvoked(uint id, const QString& actionKey) {
    if (actionKey != UPDATE_ACTION && actionKey != DEFAULT_ACTION)
        return;
    // take removes the entry, so a second signal for the same notification starts nothing. An
    // unknown id gives an empty list and is ignored.
    const auto paths = _pathsByNotification.take(id);
    if (!paths.isEmpty())
        startUpdate(paths);
}

void UpdateNotifier::onNotificationClosed(uint id, uint /*reason*/) {
    // Some servers close the notification before telling which action was chosen; the
    // paths are kept until the next notification replaces them.
    Q_UNUSED(id);
}
