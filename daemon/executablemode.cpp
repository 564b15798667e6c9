/*
 * Decides whether a file in a watched directory may be given execute permission, and gives it. A
 * plain file is changed directly. A link is resolved first, and its target is changed only when it
 * lies in one of the watched directories; otherwise the caller learns that the target is
 * elsewhere.
 */
#include "executablemode.h"

#include "common/regularfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool executableForUs(const struct stat& status) {
    return (status.st_uid == ::getuid() && (status.st_mode & S_IXUSR)) ||
           (status.st_gid == ::getgid() && (status.st_mode & S_IXGRP)) || (status.st_mode & S_IXOTH);
}

// Through a descriptor opened without following a link: what is changed is the file that
// was looked at, even if a link takes its place meanwhile.
bool makeFileExecutable(const QString& path) {
    struct stat status {};
    const auto fd = skiffmate::openRegularFile(QFile::encodeName(path).constData(), &status, O_NOFOLLOW);
    if (!fd.valid())
        return false;
    // The mask 07777 drops the file type and keeps the permission bits: 0100644 becomes 0644, and
    // with 0111 added 0755.
    return executableForUs(status) || ::fchmod(fd.get(), (status.st_mode & 07777) | 0111) == 0;
}

} // namespace

ExecutableOutcome makeExecutableWithin(const QString& path, const QSet<QString>& watchedDirectories) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return ExecutableOutcome::Failed;
    if (!S_ISLNK(status.st_mode))
        return makeFileExecutable(path) ? ExecutableOutcome::Executable : ExecutableOutcome::Failed;

    const auto target = QFileInfo(path).canonicalFilePath();
    if (target.isEmpty())
        return ExecutableOutcome::Failed;
    // Asked before the place of the target matters: a file that is executable already needs no
    // change, wherever it lies.
    struct stat targetStatus {};
    if (::stat(QFile::encodeName(target).constData(), &targetStatus) == 0 && executableForUs(targetStatus))
        return ExecutableOutcome::Executable;

    const auto targetDirectory = QFileInfo(target).absolutePath();
    for (const auto& directory : watchedDirectories) {
        // The target's path is resolved, so the watched directory must be too, or one reached
        // through a link would never match.
        if (QFileInfo(directory).canonicalFilePath() == targetDirectory)
            return makeFileExecutable(target) ? ExecutableOutcome::Executable : ExecutableOutcome::Failed;
    }
    return ExecutableOutcome::LinkTargetElsewhere;
}
