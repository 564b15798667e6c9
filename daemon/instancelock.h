#pragma once

// One daemon per user: an exclusive lock on "skiffmated.lock" in the user's runtime
// directory ($XDG_RUNTIME_DIR). The lock dies with the process, however it ends; the file
// holds the owner's process id for the second instance's message and for status tools.

#include "common/filedescriptor.h"

#include <QString>

class InstanceLock {
public:
    enum class State { Acquired, HeldByOther, Failed };

    // Tries once, without waiting.
    InstanceLock();

    State state() const { return _state; }
    const QString& path() const { return _path; }
    // The process id written by the holder, for HeldByOther (0 when unknown).
    qint64 holderPid() const { return _holderPid; }
    // Why the lock could not be taken, for Failed.
    const QString& error() const { return _error; }

    static QString lockFilePath();

private:
    QString _path;
    skiffmate::FileDescriptor _fd;
    State _state = State::Failed;
    qint64 _holderPid = 0;
    QString _error;
};
