#pragma once

// Desktop notifications about updates through org.freedesktop.Notifications on the session
// bus. One notification per round of checks: it names the one AppImage that can be
// updated, or all of them; its action starts the "update" program for each.

#include <QHash>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

struct AvailableUpdate {
    QString pathToAppImage;
    QString name;           // as the menu shows it
    QString currentVersion; // may be empty
    QString newVersion;     // may be empty
};

class UpdateNotifier : public QObject {
    Q_OBJECT

public:
    // restoreHeadless: whether the programs started for the user get _FORCE_HEADLESS
    // (only when the daemon itself was started with it).
    explicit UpdateNotifier(bool restoreHeadless, QObject* parent = nullptr);

    void notify(const QList<AvailableUpdate>& updates);
    // The notification's summary and body for these updates.
    static QPair<QString, QString> texts(const QList<AvailableUpdate>& updates);

    // The update program, detached from the daemon: its window for one AppImage, its
    // "Update all" window for several.
    bool startUpdate(const QStringList& pathsToAppImages);

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    bool _restoreHeadless;
    uint _lastId = 0;
    QHash<uint, QStringList> _pathsByNotification;
};
