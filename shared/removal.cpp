// Removing an AppImage: trash first, so that a failure leaves its menu entry working.

#include "removal.h"

#include "desktopservices_p.h"
#include "shared.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a dangling symbolic link counts as present. Only ENOENT means absent: with any
// other failure, such as EACCES on a parent directory, the file may well be there, and
// removeAppImage must not strip its integration as stale.
bool exists(const QByteArray& path) {
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 || errno != ENOENT;
}

} // namespace

TrashAttempt moveToTrash(const QString& path) {
    return desktopservices::moveToTrash(path);
}

bool deletePermanently(const QString& path, QString* message) {
    if (::unlink(QFile::encodeName(path).constData()) == 0)
        return true;
    if (message != nullptr)
        *message = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

bool removeDesktopIntegration(const QString& pathToAppImage) {
    return unregisterAppImage(pathToAppImage);
}

RemovalOutcome removeAppImage(const QString& pathToAppImage,
                              const std::function<bool(const QString& reason)>& confirmPermanentDeletion) {
    if (!exists(QFile::encodeName(pathToAppImage))) {
        removeDesktopIntegration(pathToAppImage);
        updateDesktopDatabaseAndIconCaches();
        return {RemovalResult::STALE_REMOVED, {}};
    }
    // whatever the caller was given: only an AppImage goes to the trash
    if (!isAppImage(pathToAppImage))
        return {RemovalResult::NOT_APPIMAGE, {}};

    const auto attempt = moveToTrash(pathToAppImage);
    if (!attempt.trashed) {
        // Only an unavailable trash leads on to the question about deleting. A permission error,
        // for example, ends as FAILED without asking. Each return in this block comes before the
        // integration is touched, so the menu entry outlives a failed or declined removal.
        if (!attempt.trashUnavailable)
            return {RemovalResult::FAILED, attempt.message};
        if (!confirmPermanentDeletion(attempt.message))
            return {RemovalResult::CANCELLED, {}};
        QString message;
        if (!deletePermanently(pathToAppImage, &message))
            return {RemovalResult::FAILED, message};
    }

    removeDesktopIntegration(pathToAppImage);
    updateDesktopDatabaseAndIconCaches();
    return {RemovalResult::REMOVED, {}};
}
