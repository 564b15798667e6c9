#pragma once

// SIGTERM and SIGINT into the event loop: the handler only writes the signal number into a
// pipe (async-signal-safe), and the loop reads it like any other event. Unlike a blocked
// signal read through signalfd, this leaves the signal mask of started programs alone.
//
// A program stuck outside its event loop (opening a FIFO, a library call that hangs) would
// never read the pipe: a watcher thread gives it a grace period after the first signal and
// then ends it as the signal's default action would. The instance lock goes with the process.

#include "common/filedescriptor.h"

#include <QObject>
#include <QSocketNotifier>

#include <condition_variable>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <thread>

#include <semaphore.h>

class SignalPipe : public QObject {
    Q_OBJECT

public:
    // One instance per process; it must outlive everything that runs while the program
    // ends, so that a shutdown that hangs is ended too.
    SignalPipe(std::initializer_list<int> signalNumbers, int graceMs, QObject* parent = nullptr);
    ~SignalPipe() override;

Q_SIGNALS:
    void received(int signal);

private:
    void readSignals();
    void watchDeadline();

    skiffmate::FileDescriptor _readEnd;
    skiffmate::FileDescriptor _writeEnd;
    std::unique_ptr<QSocketNotifier> _notifier;
    QList<int> _signals;

    int _graceMs;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _ending = false;
    std::thread _watcher;
};
