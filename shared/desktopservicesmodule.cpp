// The module that links GIO, loaded by the integration library when an AppImage goes to the
// trash (desktopservices_p.h).

// GIO first: Qt's "signals" macro would break its headers
#include <gio/gio.h>

#include "desktopservices_p.h"
#include "glibhandles_p.h"

#include "common/loadablemodule.h"

#include <QFile>

#include <memory>

namespace {

struct gObjectDeleter {
    void operator()(gpointer object) const {
        if (object != nullptr)
            g_object_unref(object);
    }
};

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

const desktopservices::Table table{&moveToTrash, nullptr};

} // namespace

SKIFFMATE_MODULE_ENTRY(skiffmate_desktop_services, desktopservices::Table, table, desktopservices::TABLE_VERSION)
