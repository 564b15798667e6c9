#pragma once

// Files that changed lately, and when they may be looked at: once the last writer has
// closed the file and nothing has happened to it for the settle time. A download that is
// still being written is never handed out, however long it pauses.

#include <QHash>
#include <QString>
#include <QStringList>

class SettleTracker {
public:
    enum class Activity {
        Writing, // created or written to: a writer may still hold it open
        Closed,  // a writer closed it, or it was renamed into place complete
        Touched, // something else changed (mode, a scan found it): the open state stays
    };

    explicit SettleTracker(qint64 settleMs) : _settleMs(settleMs) {}

    qint64 settleMs() const { return _settleMs; }

    void note(const QString& path, Activity activity, qint64 nowMs);
    void forget(const QString& path) { _entries.remove(path); }
    bool contains(const QString& path) const { return _entries.contains(path); }

    // The files that have settled by nowMs, in no particular order; they leave the tracker.
    QStringList takeSettled(qint64 nowMs);

    // When the next file settles if nothing else happens, or -1 when none can (every
    // tracked file is still held by a writer, or nothing is tracked).
    qint64 nextDeadline() const;

private:
    struct Entry {
        qint64 lastActivityMs;
        bool writerOpen;
    };

    qint64 _settleMs;
    QHash<QString, Entry> _entries;
};
