// The stale integration cleanup reading an arbitrary desktop entry: the entry is loaded with
// GLib, its "TryExec" or the program of its "Exec" (Desktop Entry quoting rules) is looked
// up, and the entry and its icons are removed when that file is gone.

#include "shared.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <iostream>

namespace {

// A private data directory (XDG_DATA_HOME) with the applications and icon directories.
class DataHome {
public:
    DataHome() {
        if (!_dir.isValid())
            std::abort();
        qputenv("XDG_DATA_HOME", QFile::encodeName(_dir.path()));
        QDir().mkpath(_dir.path() + "/applications");
        QDir().mkpath(iconDirectory());
    }

    QString entryPath() const { return _dir.path() + "/applications/appimagekit_fuzz.desktop"; }
    QString iconDirectory() const { return _dir.path() + "/icons/hicolor/32x32/apps"; }

    // An icon for entries to name, put back whenever a cleanup took it.
    void provideIcon() const {
        QFile icon(iconDirectory() + "/appimagekit_fuzz_icon.png");
        if (!icon.exists() && icon.open(QIODevice::WriteOnly))
            icon.write("png");
    }

private:
    QTemporaryDir _dir;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const DataHome home;
    home.provideIcon();

    const QByteArray entry(reinterpret_cast<const char*>(data), static_cast<int>(size));
    {
        QFile file(home.entryPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(entry) != entry.size())
            std::abort();
    }

    cleanUpOldDesktopIntegrationResources(false);

    // An entry without "Exec" is never removed, whatever else it says.
    if (!entry.contains("Exec") && !QFile::exists(home.entryPath())) {
        std::cerr << "removed an entry that has no Exec key" << std::endl;
        std::abort();
    }
    QFile::remove(home.entryPath());
    return 0;
}
