#include "registeredentry.h"

#include "registrationprobe_p.h"

#include "common/desktopregistration.h"

QString registeredDesktopEntryPath(const QString& pathToAppImage) {
    const auto path = pathToAppImage.toUtf8();
    if (!registrationMayExist(path))
        return {};
    // libappimage's own lookup loses 4 KB per call, which a daemon asking for every
    // AppImage it sees would pile up; and this one needs no libappimage loaded.
    return QString::fromStdString(skiffmate::registeredDesktopFilePath(path.toStdString()));
}
