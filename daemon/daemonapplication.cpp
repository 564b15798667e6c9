/*
 * Wraps Qt's event delivery in a catch, so that an exception from an event handler becomes one
 * warning and notify() returns false for that event.
 */
#include "daemonapplication.h"
#include "log.h"

#include <exception>

DaemonApplication::DaemonApplication(int& argc, char** argv) : QCoreApplication(argc, argv) {}

bool DaemonApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QCoreApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        daemonlog::warning(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        daemonlog::warning(QStringLiteral("an unknown error occurred"));
    }
    return false;
}
