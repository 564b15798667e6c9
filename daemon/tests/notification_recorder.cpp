// A stand-in for the desktop's notification server (org.freedesktop.Notifications on the
// session bus) for the daemon tests: records every Notify call as one JSON line in the
// file named on the command line, and lets the test press an action:
//   gdbus call --session --dest org.freedesktop.Notifications
//              --object-path /org/freedesktop/Notifications
//              --method org.skiffmate.test.NotificationRecorder.InvokeAction <id> <key>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>

// The adaptor's public slots are what callers reach on the bus, so their names and argument types
// must match the notification interface. It keeps no list of open notifications, only the last id
// given out.
class NotificationServer : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    NotificationServer(QObject* object, const QString& recordPath)
        : QDBusAbstractAdaptor(object), _recordPath(recordPath) {}

public Q_SLOTS:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }

    // The return value and the three reference parameters together form the reply: name, vendor,
    // version and specification version, in that order.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = QStringLiteral("Skiffmate tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("notification-recorder");
    }

    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout) {
        Q_UNUSED(hints);
        // A replacement keeps its id and uses up no new one: calls with replacesId 0, 0 and 1
        // return 1, 2 and 1. Counting starts at 1 because 0 means that nothing is replaced.
        const uint id = replacesId != 0 ? replacesId : ++_lastId;
        const QJsonObject record{{"id", static_cast<qint64>(id)},
                                 {"app_name", appName},
                                 {"replaces_id", static_cast<qint64>(replacesId)},
                                 {"app_icon", appIcon},
                                 {"summary", summary},
                                 {"body", body},
                                 {"actions", QJsonArray::fromStringList(actions)},
                                 {"expire_timeout", expireTimeout}};
        // Opened for each call and closed on return, so the line has left Qt's buffer before the
        // caller gets its id, and a test may read the file as soon as Notify has answered.
        QFile file(_recordPath);
        if (file.open(QIODevice::Append))
            file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n');
        return id;
    }

    // Reason 3 stands for a close asked for by this call. The suffix makes it a quint32, sent as
    // D-Bus type u like the id; a plain int would change the signal's signature.
    void CloseNotification(uint id) { emitSignal(QStringLiteral("NotificationClosed"), {id, 3u}); }

private:
    // Lets the control adaptor send signals in this interface's name while emitSignal stays
    // private and is not exported as a method.
    friend class RecorderControl;

    // Builds the message by hand on the same session bus connection that main registers, so
    // clients see the signal come from the owner of the service name.
    void emitSignal(const QString& name, const QVariantList& arguments) {
        auto signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
                                                 QStringLiteral("org.freedesktop.Notifications"), name);
        signal.setArguments(arguments);
        QDBusConnection::sessionBus().send(signal);
    }

    QString _recordPath;
    uint _lastId = 0;
};

// The test's own interface on the same object.
class RecorderControl : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.skiffmate.test.NotificationRecorder")

public:
    RecorderControl(QObject* object, NotificationServer* server) : QDBusAbstractAdaptor(object), _server(server) {}

public Q_SLOTS:
    // Like a click: the action, then the notification closes (reason 2, dismissed by the user).
    void InvokeAction(uint id, const QString& key) {
        // For id 2 and key "default" the bus carries ActionInvoked(2, "default") and then
        // NotificationClosed(2, 2). The id is not checked against earlier Notify calls.
        _server->emitSignal(QStringLiteral("ActionInvoked"), {id, key});
        _server->emitSignal(QStringLiteral("NotificationClosed"), {id, 2u});
    }

private:
    // Not owned: both adaptors are children of the same QObject, which deletes them.
    NotificationServer* _server;
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: notification-recorder RECORD-FILE\n");
        return 2;
    }
    QObject object;
    // Both adaptors are attached before registerObject, so the two interfaces are there as soon as
    // the path is exported.
    auto* server = new NotificationServer(&object, QString::fromLocal8Bit(argv[1]));
    new RecorderControl(&object, server);
    auto bus = QDBusConnection::sessionBus();
    // The object goes first, so a client that sees the service name appear already finds the path
    // behind it.
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &object,
                            QDBusConnection::ExportAdaptors) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "notification-recorder: cannot register on the session bus\n");
        return 1;
    }
    // Printed only once the name is held, so a test can wait for this line before sending
    // notifications. The flush matters because stdout is fully buffered when it is a pipe, and the
    // line would otherwise stay in the process.
    std::printf("ready\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "notification_recorder.moc"
