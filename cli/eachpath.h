#pragma once

// The loop of the commands that act on each AppImage given: a path that fails is said on
// standard error and makes the exit status 1 while the others go on; when any menu entry
// changed, the desktop's caches are refreshed once at the end.

#include <QString>
#include <QStringList>

#include <functional>

class PathRun {
public:
    // "[Skiffmate] Error: " + message, and the command's status becomes 1.
    void fail(const QString& message);
    // The status becomes 1 without a message (what was said went to standard output).
    void failQuietly() { _failed = true; }
    void entriesChanged() { _changed = true; }

private:
    friend int forEachPath(const QStringList&, const std::function<void(const QString&, PathRun&)>&);
    bool _failed = false;
    bool _changed = false;
};

// Runs handle for each path in turn; returns the exit status.
int forEachPath(const QStringList& paths, const std::function<void(const QString& path, PathRun& run)>& handle);
