#pragma once

// Tells when file systems are mounted or unmounted. The kernel marks the mount table
// "/proc/self/mountinfo" with an exceptional condition (POLLPRI) on every change, so the
// event loop waits on it like on a socket; nothing is polled.

#include "common/filedescriptor.h"

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class MountTableWatcher : public QObject {
    Q_OBJECT

public:
    explicit MountTableWatcher(QObject* parent = nullptr);

    bool isValid() const { return _fd.valid(); }

Q_SIGNALS:
    void changed();

private:
    void acknowledge();

    skiffmate::FileDescriptor _fd;
    std::unique_ptr<QSocketNotifier> _notifier;
};
