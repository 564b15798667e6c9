// Removing an AppImage: trash first, so that a failure leaves its menu entry working.

// GIO first: Qt's "signals" macro would break its headers
#include <gio/gio.h>

#include "removal.h"

#include "glibhandles_p.h"
#include "shared.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct gObjectDeleter {
    void operator()(gpointer object) const {
        if (object != nullptr)
            g_object_unref(object);
    }
};

bool exists(const QByteArray& path) {
    struct stat info = {};
    return ::lstat(path.constData(), &info) == 0 || errno != ENOENT;
}

} // namespace

TrashAttempt moveToTrash(const QString& path) {
    const std::unique_ptr<GFile, gObjectDeleter> file(g_file_new_for_path(QFile::encodeName(path).constData()));
    GError* rawError = nullptr;
    if (g_file_trash(file.get(), nullptr, &rawError))
        return {true, false, {}};

    const std::unique_ptr<GError, gErrorDeleter> error(rawError);
    const auto message = error ? QString::fromUtf8(error->message) : QString();
    // GIO says NOT_SUPPORTED when the file's file system has no trash it may use
    const bool unavailable = error && g_error_matches(error.get(), G_IO_ERROR, G_IO_ERROR_NOT_SUPPORTED);
    return {false, unavailable, message};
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
