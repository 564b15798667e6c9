#include "registeredentry.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"
#include "registrationprobe_p.h"

QString registeredDesktopEntryPath(const QString& pathToAppImage) {
    const auto path = pathToAppImage.toUtf8();
    if (!registrationMayExist(path))
        return {};
    const MallocString entry(libappimage::registeredDesktopFilePath(path.constData(), nullptr, false));
    return entry != nullptr ? QString::fromUtf8(entry.get()) : QString();
}
