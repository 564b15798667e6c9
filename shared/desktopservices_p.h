#pragma once

// The desktop's services the integration library uses, as two modules hand them over: the
// trash through GIO (skiffmate-desktopservices), the icon loaders' signal through Qt D-Bus
// (skiffmate-iconannounce). GIO and D-Bus bring a dozen libraries (libmount, libselinux,
// libsystemd with its compressors, libgcrypt) into every process that maps them, so the
// library loads each module only when an AppImage goes to the trash or icons were installed:
// `skiffmate-cli --version`, `list`, `status`, `check` and `update` never map them, and the
// daemon, which installs icons, never maps GIO.

#include "removal.h"

namespace desktopservices {

// Raised with every change of the table, so that a module of another build is refused.
constexpr unsigned TABLE_VERSION = 2;

// The entry point the module exports: the table when version is the module's own, else null.
#define SKIFFMATE_DESKTOP_SERVICES_ENTRY "skiffmate_desktop_services"

// Each module fills in its own operation and leaves the other null.
struct Table {
    // g_file_trash: the freedesktop trash, with its ".trashinfo" record.
    TrashAttempt (*moveToTrash)(const QString& path);
    // Tells KDE's icon loaders on the session bus that installed icons changed.
    void (*announceIconChange)();
};

// The operations, loading the module on first need (once per process). A module that cannot
// be loaded is reported by one "[Skiffmate] Warning: " line; the trash then fails with its
// reason and the announcement is left out.
TrashAttempt moveToTrash(const QString& path);
void announceIconChange();

} // namespace desktopservices
