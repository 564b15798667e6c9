#pragma once

// Directories watched through one inotify instance, read in the event loop. Each read
// delivers its events as one batch, so a burst of changes is handled together.

#include "common/filedescriptor.h"

#include <QHash>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>

class InotifyWatcher : public QObject {
    Q_OBJECT

public:
    struct Event {
        QString directory; // as given to watch()
        QString name;      // empty for events on the directory itself
        uint32_t mask;
    };

    explicit InotifyWatcher(QObject* parent = nullptr);

    bool isValid() const { return _fd.valid(); }

    // Watches directory (replacing an earlier mask for it). Returns the watch descriptor,
    // which changes when the path names another directory than before (deleted and made
    // again, or mounted over); -1 with errno set on failure.
    int watch(const QString& directory, uint32_t mask);
    void unwatch(const QString& directory);
    // The watch descriptor of a watched directory, or -1.
    int descriptorOf(const QString& directory) const { return _descriptors.value(directory, -1); }
    QStringList watchedDirectories() const { return _descriptors.keys(); }

Q_SIGNALS:
    void eventsArrived(const QVector<InotifyWatcher::Event>& events);
    // The kernel's queue overflowed: events were lost, everything must be looked at again.
    void overflowed();

private:
    void readEvents();

    skiffmate::FileDescriptor _fd;
    std::unique_ptr<QSocketNotifier> _notifier;
    QHash<QString, int> _descriptors;
    QHash<int, QString> _directories;
};
