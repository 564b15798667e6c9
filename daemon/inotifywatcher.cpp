/*
 * Turns the kernel's inotify records into Qt signals. watch() and unwatch() keep two maps in step,
 * from path to watch descriptor and back, and readEvents() uses the second to name the directory
 * of each record. The socket notifier calls readEvents() from the event loop; without a valid
 * inotify descriptor there is no notifier, so isValid() is worth asking first.
 */
#include "inotifywatcher.h"

#include "common/fileio.h"

#include <QFile>

#include <sys/inotify.h>
#include <unistd.h>

InotifyWatcher::InotifyWatcher(QObject* parent) : QObject(parent), _fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (!_fd.valid())
        return;
    _notifier = std::make_unique<QSocketNotifier>(_fd.get(), QSocketNotifier::Read);
    connect(_notifier.get(), &QSocketNotifier::activated, this, &InotifyWatcher::readEvents);
}

int InotifyWatcher::watch(const QString& directory, uint32_t mask) {
    // For a directory watched already the kernel returns the same descriptor and replaces the
    // mask. IN_ONLYDIR makes the call fail for anything but a directory.
    const int wd = ::inotify_add_watch(_fd.get(), QFile::encodeName(directory).constData(), mask | IN_ONLYDIR);
    if (wd < 0)
        return -1;

    const auto previous = _descriptors.value(directory, -1);
    if (previous >= 0 && previous != wd) {
        // The path now names another directory; the old one's watch is no longer wanted.
        ::inotify_rm_watch(_fd.get(), previous);
        _directories.remove(previous);
    }
    // Two paths may reach one directory (a symbolic link); the last one named wins.
    _descriptors.insert(directory, wd);
    _directories.insert(wd, directory);
    return wd;
}

void InotifyWatcher::unwatch(const QString& directory) {
    // For an unknown path take() gives 0, which inotify does not hand out, so the lookup below
    // ends the call.
    const auto wd = _descriptors.take(directory);
    if (!_directories.contains(wd))
        return;
    _directories.remove(wd);
    ::inotify_rm_watch(_fd.get(), wd);
}

void InotifyWatcher::readEvents() {
    // Aligned as the kernel expects for struct inotify_event.
    alignas(struct inotify_event) char buffer[64 * 1024];
    QVector<Event> events;
    bool overflow = false;

    for (;;) {
        // The descriptor does not block, so reading goes on until the queue is empty, and the
        // events of all rounds go out in one signal.
        const auto n = skiffmate::readRetrying(_fd.get(), buffer, sizeof buffer);
        if (n <= 0)
            break;

        for (const char* p = buffer; p < buffer + n;) {
            const auto* event = reinterpret_cast<const struct inotify_event*>(p);
            // Records vary in length: len counts the name and its padding and is 0 when there is
            // no name.
            p += sizeof(struct inotify_event) + event->len;

            if (event->mask & IN_Q_OVERFLOW) {
                overflow = true;
                continue;
            }
            const auto directory = _directories.value(event->wd);
            // Records still queued for a watch that was removed no longer have a directory and are
            // dropped.
            if (directory.isEmpty())
                continue;
            if (event->mask & IN_IGNORED) {
                // The directory went away (deleted, unmounted); its watch is gone.
                _directories.remove(event->wd);
                // The path may have a newer watch by now, which must stay.
                if (_descriptors.value(directory, -1) == event->wd)
                    _descriptors.remove(directory);
            }
            const auto name = event->len > 0 ? QFile::decodeName(event->name) : QString();
            events.append({directory, name, event->mask});
        }
    }

    if (!events.isEmpty())
        Q_EMIT eventsArrived(events);
    if (overflow)
        Q_EMIT overflowed();
}
