// An error thrown while the daemon handles one event is logged, and the next events are
// still handled: one bad file or a throwing library call must not end the daemon.

#include "daemonapplication.h"

#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

class TestDaemonApplication : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void errorsInHandlersAreLoggedAndTheLoopGoesOn() {
        QStringList handled;
        QEventLoop loop;
        QTimer::singleShot(0, [&] {
            handled << "first";
            throw std::runtime_error("Could not detect path to own binary");
        });
        QTimer::singleShot(0, [&] {
            handled << "second";
            throw 42;
        });
        QTimer::singleShot(0, [&] {
            handled << "third";
            loop.quit();
        });
        QCOMPARE(loop.exec(), 0);
        QCOMPARE(handled, (QStringList{"first", "second", "third"}));
    }
};

int main(int argc, char** argv) {
    DaemonApplication app(argc, argv);
    TestDaemonApplication test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
