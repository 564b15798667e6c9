#pragma once

// SIGTERM and SIGINT into the event loop: the handler only writes the signal number into a
// pipe (async-signal-safe), and the loop reads it like any other event. Unlike a blocked
// signal read through signalfd, this leaves the signal mask of started programs alone.

#include "common/filedescriptor.h"

#include <QObject>
#include <QSocketNotifier>

#include <initializer_list>
#include <memory>

class SignalPipe : public QObject {
    Q_OBJECT

public:
    // One instance per process.
    SignalPipe(std::initializer_list<int> signalNumbers, QObject* parent = nullptr);
    ~SignalPipe() override;

Q_SIGNALS:
    void received(int signal);

private:
    void readSignals();

    skiffmate::FileDescriptor _readEnd;
    skiffmate::FileDescriptor _writeEnd;
    std::unique_ptr<QSocketNotifier> _notifier;
    QList<int> _signals;
};
