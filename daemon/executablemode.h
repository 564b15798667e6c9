#pragma once

// Making an AppImage in a watched directory executable without reaching beyond the watched
// directories: a symbolic link there may name any file of the user's, whose mode the daemon
// has no business changing. Such a link is integrated when its file is executable already.

#include <QSet>
#include <QString>

enum class ExecutableOutcome {
    Executable,          // it was, or has been made so
    LinkTargetElsewhere, // a link to a file outside the watched directories that is not executable
    Failed,              // errno tells why
};

// watchedDirectories: absolute paths; a link's file may be changed when it lies directly in
// one of them (compared after resolving links).
ExecutableOutcome makeExecutableWithin(const QString& path, const QSet<QString>& watchedDirectories);
