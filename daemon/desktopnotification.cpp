#include "desktopnotification.h"

#include <QVariantMap>

namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");
const QString INTERFACE = QStringLiteral("org.freedesktop.Notifications");
const QString APP_NAME = QStringLiteral("Skiffmate");
const QString ICON = QStringLiteral("Skiffmate");
const QChar ELLIPSIS(0x2026);

// The code units text[at, at + size) may take without splitting a surrogate pair.
int wholeCharacters(const QString& text, int at, int size) {
    if (size > 0 && at + size < text.size() && text.at(at + size).isLowSurrogate())
        --size;
    return size;
}

} // namespace

QString boundedText(const QString& text, int limit) {
    if (text.size() <= limit)
        return text;
    if (limit <= 0)
        return {};
    return text.left(wholeCharacters(text, 0, limit - 1)) + ELLIPSIS;
}

QString escapedMarkup(const QString& text, int limit) {
    if (limit <= 0)
        return {};
    // Escaping only lengthens: past limit + 1 code units nothing shows, whatever the input.
    const auto considered = text.left(limit + 1);
    QString escaped;
    escaped.reserve(considered.size());
    int whole = 0; // the length of escaped where the last piece that leaves room for "…" ended
    for (int i = 0; i < considered.size(); ++i) {
        const auto c = considered.at(i);
        if (c == '&')
            escaped += QStringLiteral("&amp;");
        else if (c == '<')
            escaped += QStringLiteral("&lt;");
        else if (c == '>')
            escaped += QStringLiteral("&gt;");
        else if (c.isHighSurrogate() && i + 1 < considered.size() && considered.at(i + 1).isLowSurrogate())
            escaped += considered.mid(i++, 2);
        else
            escaped += c;
        if (escaped.size() > limit)
            return escaped.left(whole) + ELLIPSIS;
        if (escaped.size() < limit)
            whole = escaped.size();
    }
    return escaped;
}

QDBusMessage notifyCall(const DesktopNotification& notification) {
    QStringList actions;
    for (int i = 0; i < notification.actions.size(); ++i) {
        // keys are ours; labels are translations, bounded all the same
        actions << (i % 2 == 0 ? notification.actions.at(i)
                               : boundedText(notification.actions.at(i), NOTIFICATION_ACTION_LIMIT));
    }
    auto message = QDBusMessage::createMethodCall(SERVICE, PATH, INTERFACE, QStringLiteral("Notify"));
    // The summary is plain text to every server; the body may be read as markup, which the
    // specification lets a client always escape.
    message << APP_NAME << notification.replacesId << ICON
            << boundedText(notification.summary, NOTIFICATION_SUMMARY_LIMIT)
            << escapedMarkup(notification.body, NOTIFICATION_BODY_LIMIT) << actions << QVariantMap() << qint32(-1);
    return message;
}
