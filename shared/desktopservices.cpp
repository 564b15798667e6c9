// Loading the desktop services module on first need, from the directory this library lies in.

#include "desktopservices_p.h"

#include "common/loadablemodule.h"
#include "standarderror_p.h"

#include <iostream>
#include <string>

namespace desktopservices {

namespace {

skiffmate::LoadedModule<Table> load(const char* relativePath) {
    auto result = skiffmate::loadModule<Table>(reinterpret_cast<const void*>(&moveToTrash), relativePath,
                                               SKIFFMATE_DESKTOP_SERVICES_ENTRY, TABLE_VERSION);
    if (result.table == nullptr)
        standarderror::warning("the desktop services could not be loaded: " + result.error);
    return result;
}

// Each loaded once, by the first caller; the others wait for it (function-local statics).
const skiffmate::LoadedModule<Table>& trashModule() {
    static const auto module = load(SKIFFMATE_DESKTOP_SERVICES_MODULE);
    return module;
}

const skiffmate::LoadedModule<Table>& iconModule() {
    static const auto module = load(SKIFFMATE_ICON_ANNOUNCE_MODULE);
    return module;
}

} // namespace

TrashAttempt moveToTrash(const QString& path) {
    const auto& module = trashModule();
    if (module.table == nullptr || module.table->moveToTrash == nullptr)
        return {false, false, QString::fromStdString(module.error)};
    return module.table->moveToTrash(path);
}

void announceIconChange() {
    const auto* table = iconModule().table;
    if (table != nullptr && table->announceIconChange != nullptr)
        table->announceIconChange();
}

} // namespace desktopservices
