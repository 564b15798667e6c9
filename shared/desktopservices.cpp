// Loading the desktop services module on first need, from the directory this library lies in.

#include "desktopservices_p.h"

#include "common/loadablemodule.h"
#include "standarderror_p.h"

#include <iostream>
#include <string>

namespace desktopservices {

namespace {

// Loaded once, by the first caller; the others wait for it (a function-local static).
const skiffmate::LoadedModule<Table>& loaded() {
    static const auto module = [] {
        auto result =
            skiffmate::loadModule<Table>(reinterpret_cast<const void*>(&moveToTrash), SKIFFMATE_DESKTOP_SERVICES_MODULE,
                                         SKIFFMATE_DESKTOP_SERVICES_ENTRY, TABLE_VERSION);
        if (result.table == nullptr)
            standarderror::warning("the desktop services could not be loaded: " + result.error);
        return result;
    }();
    return module;
}

} // namespace

TrashAttempt moveToTrash(const QString& path) {
    const auto& module = loaded();
    if (module.table == nullptr)
        return {false, false, QString::fromStdString(module.error)};
    return module.table->moveToTrash(path);
}

void announceIconChange() {
    if (const auto* table = loaded().table)
        table->announceIconChange();
}

} // namespace desktopservices
