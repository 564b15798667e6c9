// Removal of desktop entries and icons left behind by AppImages that no longer exist, and
// the time stamps that tell whether an entry is older than the running program.

#include "cleanup.h"

#include "desktopentryname_p.h"
#include "desktopexec_p.h"
#include "glibhandles_p.h"
#include "integrationfiles_p.h"
#include "libappimage_p.h"
#include "notifications.h"
#include "outsidefiles.h"
#include "privatedirs.h"
#include "registeredentry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/stat.h>

#include <iostream>

namespace {

const char DESKTOP_ENTRY_GROUP[] = "Desktop Entry";

// The AppImage an entry launches: "TryExec" when present, else the program of "Exec" read
// by the Desktop Entry quoting rules. Nothing when "Exec" is missing or cannot be read, so
// that such an entry is kept.
std::optional<QString> appImagePathOf(const std::optional<std::string>& exec,
                                      const std::optional<std::string>& tryExec) {
    if (!exec)
        return std::nullopt;
    if (tryExec)
        return QString::fromUtf8(tryExec->c_str());
    return programOfDesktopExec(QString::fromUtf8(exec->c_str()));
}

std::optional<QString> appImagePathOfEntry(GKeyFile* entry) {
    const auto value = [entry](const char* key) -> std::optional<std::string> {
        const auto text = keyFileString(entry, DESKTOP_ENTRY_GROUP, key);
        return text != nullptr ? std::optional<std::string>(text.get()) : std::nullopt;
    };
    return appImagePathOf(value("Exec"), value("TryExec"));
}

// The identifier libappimage puts into the names of everything it writes for one AppImage:
// "appimagekit_<id>-<name>.desktop" for the entry, "appimagekit_<id>_<icon>.<ext>" for its
// icons. Empty when the entry's name does not have that form.
QString integrationIdOfEntry(const QString& entryName) {
    static const QRegularExpression pattern(QStringLiteral("^appimagekit_([0-9a-fA-F]+)-"));
    return pattern.match(entryName).captured(1);
}

// The AppImage of an entry that does not parse because libappimage wrote a path with a line
// break raw into "TryExec": the value runs on over the following lines up to the next key or
// group. Taken only when the identifier in the entry's name is that path's digest, which
// proves the entry is the one written for it; nothing otherwise.
std::optional<QString> appImagePathOfBrokenEntry(const QString& entryName, const QByteArray& content) {
    const auto id = integrationIdOfEntry(entryName);
    if (id.isEmpty())
        return std::nullopt;

    static const QRegularExpression nextLine(QStringLiteral("^([A-Za-z0-9-]+(\\[[^]]*\\])?\\s*=|\\[)"));
    const auto lines = QString::fromUtf8(content).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        if (!lines[i].startsWith(QLatin1String("TryExec=")))
            continue;
        auto path = lines[i].mid(8);
        for (int j = i + 1; j < lines.size() && !nextLine.match(lines[j]).hasMatch() && !lines[j].isEmpty(); ++j)
            path += '\n' + lines[j];

        const MallocString digest(libappimage::getMd5(path.toUtf8().constData()));
        if (digest != nullptr && QString::fromLatin1(digest.get()).compare(id, Qt::CaseInsensitive) == 0)
            return path;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::optional<IntegratedEntry> readIntegratedEntry(const QString& desktopEntryPath) {
    // Read without blocking: a FIFO under an entry's name is no entry of ours.
    const auto content = readRegularFile(desktopEntryPath, MAX_DESKTOP_ENTRY_SIZE);
    if (!content.has_value())
        return std::nullopt;
    // The few keys wanted, without a GKeyFile of every translation (lists read many entries).
    const auto values = desktopEntryValues(std::string_view(content->constData(), std::size_t(content->size())),
                                           {"Exec", "TryExec", "Name", "X-AppImage-Version", "Icon"});
    if (!values)
        return std::nullopt;
    const auto text = [&values](std::size_t index) {
        const auto& value = (*values)[index];
        return value ? QString::fromUtf8(value->c_str()) : QString();
    };
    auto path = appImagePathOf((*values)[0], (*values)[1]);
    if (!path)
        return std::nullopt;
    return IntegratedEntry{std::move(*path), text(2), text(3), text(4)};
}

std::optional<QString> appImagePathOfDesktopEntry(const QString& desktopEntryPath) {
    auto entry = readIntegratedEntry(desktopEntryPath);
    if (!entry)
        return std::nullopt;
    return std::move(entry->appImagePath);
}

bool cleanUpOldDesktopIntegrationResources(bool verbose) {
    const auto dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QDir applicationsDir(dataDir + "/applications");

    const auto entryNames = applicationsDir.entryList({"appimagekit_*.desktop"});

    for (const auto& entryName : entryNames) {
        const auto entryPath = applicationsDir.path() + "/" + entryName;

        // Read without blocking: a FIFO under an entry's name is no entry of ours.
        const auto content = readRegularFile(entryPath, MAX_DESKTOP_ENTRY_SIZE);
        if (!content.has_value())
            continue;
        const auto entry = makeKeyFile();
        const auto parsed =
            g_key_file_load_from_data(entry.get(), content->constData(), content->size(), G_KEY_FILE_NONE, nullptr);

        const auto appImagePath =
            parsed ? appImagePathOfEntry(entry.get()) : appImagePathOfBrokenEntry(entryName, *content);
        if (!appImagePath.has_value() || QFile::exists(*appImagePath))
            continue;

        if (verbose) {
            std::cout << "AppImage no longer exists, cleaning up resources: " << appImagePath->toStdString()
                      << std::endl;
            std::cout << "Removing desktop file: " << entryPath.toStdString() << std::endl;
        }

        QFile::remove(entryPath);

        // Everything else written for the same AppImage path: its icons (below the icon
        // directory, whatever their size folder), MIME packages and any other entry. The
        // entry's "Icon" value is not used as the pattern, since a short or generic value
        // would take other applications' icons and the themes' own files with it.
        removeIntegrationFiles(integrationIdOfEntry(entryName));
    }

    return true;
}

time_t getMTime(const QString& path) {
    struct stat st {};
    if (stat(path.toUtf8().constData(), &st) != 0) {
        displayError(QObject::tr("Failed to call stat() on path:\n\n%1").arg(path));
        return -1;
    }
    return st.st_mtime;
}

bool desktopFileHasBeenUpdatedSinceLastUpdate(const QString& pathToAppImage) {
    const auto ownBinaryPath = getOwnBinaryPath();

    const auto desktopFilePath = registeredDesktopEntryPath(pathToAppImage);

    const auto ownMTime = getMTime(QString::fromUtf8(ownBinaryPath.get()));
    const auto desktopFileMTime = getMTime(desktopFilePath);

    return ownMTime >= 0 && desktopFileMTime >= 0 && desktopFileMTime > ownMTime;
}
