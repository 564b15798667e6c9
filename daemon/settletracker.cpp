/*
 * Keeps one entry per path with its last activity and whether a writer is open; note updates it,
 * and takeSettled removes what is due.
 */
#include "settletracker.h"

void SettleTracker::note(const QString& path, Activity activity, qint64 nowMs) {
    auto it = _entries.find(path);
    if (it == _entries.end())
        it = _entries.insert(path, {nowMs, activity == Activity::Writing});

    it->lastActivityMs = nowMs;
    if (activity == Activity::Writing)
        it->writerOpen = true;
    else if (activity == Activity::Closed)
        it->writerOpen = false;
}

QStringList SettleTracker::takeSettled(qint64 nowMs) {
    QStringList settled;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // With activity at 1000 and a settle time of 500, nextDeadline gives 1500; the >= lets a
        // call at exactly 1500 take the file.
        if (!it->writerOpen && nowMs - it->lastActivityMs >= _settleMs) {
            settled.append(it.key());
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    return settled;
}

qint64 SettleTracker::nextDeadline() const {
    qint64 next = -1;
    for (const auto& entry : _entries) {
        if (entry.writerOpen)
            continue;
        const auto deadline = entry.lastActivityMs + _settleMs;
        if (next < 0 || deadline < next)
            next = deadline;
    }
    return next;
}
