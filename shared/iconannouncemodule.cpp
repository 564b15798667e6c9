// The module that links Qt D-Bus for the icon loaders' signal, loaded by the integration
// library when icons were installed (desktopservices_p.h). Apart from the trash's module, so
// that a program that installs icons (the daemon) maps no GIO.

#include "desktopservices_p.h"

#include "common/loadablemodule.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace {

void announceIconChange() {
    auto message = QDBusMessage::createSignal("/KIconLoader", "org.kde.KIconLoader", "iconChanged");
    message.setArguments({QVariant(int(0))});
    QDBusConnection::sessionBus().send(message);
}

const desktopservices::Table table{nullptr, &announceIconChange};

} // namespace

SKIFFMATE_MODULE_ENTRY(skiffmate_desktop_services, desktopservices::Table, table, desktopservices::TABLE_VERSION)
