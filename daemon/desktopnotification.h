#pragma once

// One desktop notification as org.freedesktop.Notifications takes it (Desktop Notifications
// Specification 1.2). Whatever a file name, an AppImage or an update server put into its
// texts is bounded here, and the body, which servers read as markup, is escaped.

#include <QDBusMessage>
#include <QString>
#include <QStringList>

struct DesktopNotification {
    uint replacesId = 0;
    QString summary;     // plain text
    QString body;        // plain text, sent escaped
    QStringList actions; // key, label, key, label, ...
};

// The longest texts sent, in UTF-16 code units: a summary is one line, a body a few.
constexpr int NOTIFICATION_SUMMARY_LIMIT = 120;
constexpr int NOTIFICATION_BODY_LIMIT = 1000;
constexpr int NOTIFICATION_ACTION_LIMIT = 60;

// The Notify call for the notification, for the caller to send.
QDBusMessage notifyCall(const DesktopNotification& notification);

// text cut to at most limit code units, ending in "…" when cut, never inside a surrogate pair.
QString boundedText(const QString& text, int limit);

// text for a receiver that reads markup: "&", "<" and ">" as entities, at most limit code
// units long after escaping, ending in "…" when cut, never inside an entity.
QString escapedMarkup(const QString& text, int limit);
