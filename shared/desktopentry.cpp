// Installation of an AppImage's desktop entry: libappimage writes it, then Skiffmate's
// actions are added through GLib's key-file parser.

#include "desktopentry.h"

#include "actiontranslations.h"
#include "collisions.h"
#include "atomicfile.h"
#include "desktopentrysanitizer_p.h"
#include "desktopexec_p.h"
#include "desktopservices_p.h"
#include "glibhandles_p.h"
#include "integrationchecks_p.h"
#include "integrationfiles_p.h"
#include "libappimage_p.h"
#include "notifications.h"
#include "outsidefiles.h"
#include "permissions.h"
#include "privatedirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <appimage/update.h>

#include <cstring>
#include <vector>

#include <sys/stat.h>

namespace {

const char DESKTOP_ENTRY_GROUP[] = "Desktop Entry";
const char HELPER_ICON_NAME[] = "Skiffmate";
// Icons and MIME packages: the largest SVG icons stay far below this.
constexpr qint64 MAX_STAGED_FILE_SIZE = 64 * 1024 * 1024;

// Initialised once, on first use (thread-safe function-local statics).
const QString& removeActionKey() {
    static const QString key = QStringLiteral("Skiffmate-Remove-AppImage");
    return key;
}

const QString& updateActionKey() {
    static const QString key = QStringLiteral("Skiffmate-Update-AppImage");
    return key;
}

// Fills "Desktop Action <actionKey>" with the action's name, icon, command and translations.
void writeDesktopAction(GKeyFile* desktopFile, const QString& actionKey, const char* name, const QString& program,
                        const QString& pathToAppImage, const QMap<QString, QString>& nameTranslations) {
    const auto group = QByteArray("Desktop Action ") + actionKey.toUtf8();
    const auto exec = desktopExecProgram(program) + ' ' + quoteDesktopExecArgument(pathToAppImage);

    g_key_file_set_string(desktopFile, group.constData(), "Name", name);
    g_key_file_set_string(desktopFile, group.constData(), "Icon", HELPER_ICON_NAME);
    g_key_file_set_string(desktopFile, group.constData(), "Exec", exec.toUtf8().constData());

    for (auto it = nameTranslations.constBegin(); it != nameTranslations.constEnd(); ++it) {
        g_key_file_set_locale_string(desktopFile, group.constData(), "Name", it.key().toUtf8().constData(),
                                     it.value().toUtf8().constData());
    }
}

// The actions under Skiffmate's keys always come from Skiffmate: a group of the same name
// that the AppImage brought would otherwise run the publisher's command as "Update this
// AppImage" (or stay behind, listed, when the AppImage has no update information).
void dropReservedActions(GKeyFile* desktopFile, QStringList& desktopActions) {
    for (const auto& key : {removeActionKey(), updateActionKey()}) {
        desktopActions.removeAll(key);
        const auto group = QByteArray("Desktop Action ") + key.toUtf8();
        g_key_file_remove_group(desktopFile, group.constData(), nullptr);
    }
}

bool hasUpdateInformation(const QString& pathToAppImage) {
    const appimage::update::Updater updater(pathToAppImage.toStdString(), false);
    return !updater.updateInformation().empty();
}

// The escapes the key-file format adds to a string value (GLib's g_key_file_set_string).
QString keyFileEscaped(const QString& value) {
    QString escaped;
    for (const QChar c : value) {
        if (c == '\\')
            escaped += "\\\\";
        else if (c == '\n')
            escaped += "\\n";
        else if (c == '\t')
            escaped += "\\t";
        else if (c == '\r')
            escaped += "\\r";
        else
            escaped += c;
    }
    return escaped;
}

// libappimage puts the AppImage path at the start of the "Exec" values it writes, quoted by
// the Desktop Entry rules but without the key-file escapes on top and without doubling "%",
// and writes "TryExec" without key-file escapes as well. With a backslash, double quote,
// "$", "`" or "%" in the path the entry then cannot be read by desktops, launches a
// different file, or names a file that does not exist (and looks stale). Such values get
// the path written correctly; the arguments behind it stay as they are.
void repairAppImagePathValues(GKeyFile* desktopFile, const QString& pathToAppImage) {
    const GCharHandle tryExec(g_key_file_get_value(desktopFile, DESKTOP_ENTRY_GROUP, "TryExec", nullptr));
    if (tryExec != nullptr && QString::fromUtf8(tryExec.get()) == pathToAppImage)
        g_key_file_set_string(desktopFile, DESKTOP_ENTRY_GROUP, "TryExec", pathToAppImage.toUtf8().constData());

    gsize groupCount = 0;
    const std::unique_ptr<gchar*, decltype(&g_strfreev)> groups(g_key_file_get_groups(desktopFile, &groupCount),
                                                                &g_strfreev);
    for (gsize i = 0; i < groupCount; ++i) {
        const char* group = groups.get()[i];
        if (std::strcmp(group, DESKTOP_ENTRY_GROUP) != 0 && !g_str_has_prefix(group, "Desktop Action "))
            continue;

        const GCharHandle raw(g_key_file_get_value(desktopFile, group, "Exec", nullptr));
        if (raw == nullptr)
            continue;
        const auto value = QString::fromUtf8(raw.get());

        QString program;
        int rest = 0;
        if (const auto quoted = leadingQuotedDesktopExecArgument(value, false)) {
            if (quoted->first != pathToAppImage)
                continue;
            program = quoteDesktopExecArgument(pathToAppImage);
            rest = quoted->second;
        } else if (value == pathToAppImage || value.startsWith(pathToAppImage + ' ')) {
            program = desktopExecProgram(pathToAppImage);
            rest = pathToAppImage.size();
        } else {
            continue;
        }

        const auto repaired = keyFileEscaped(program) + value.mid(rest);
        g_key_file_set_value(desktopFile, group, "Exec", repaired.toUtf8().constData());
    }
}

// The name a menu shows for an AppImage whose entry has none: its file name without the
// digest Skiffmate added and without the suffix.
QString appImageDisplayName(const QString& pathToAppImage) {
    auto name = QFileInfo(pathToAppImage).completeBaseName();
    static const QRegularExpression digest(QStringLiteral("_[0-9a-f]{32}$"));
    name.remove(digest);
    return name.isEmpty() ? QFileInfo(pathToAppImage).fileName() : name;
}

// The file's permission bits, 0644 when it cannot be examined.
mode_t permissionBits(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? (status.st_mode & 0777) : 0644;
}

// Copies what libappimage staged, apart from the entry, to the same places below dataDir,
// each file replaced atomically; their paths go into written.
bool installStagedFiles(const QString& staging, const QString& stagedEntryPath, const QString& dataDir,
                        QSet<QString>& written, QString* error) {
    QDirIterator files(staging, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        if (files.filePath() == stagedEntryPath)
            continue;
        const auto target = dataDir + files.filePath().mid(staging.size());
        const auto content = readRegularFile(files.filePath(), MAX_STAGED_FILE_SIZE);
        if (!content.has_value()) {
            if (error != nullptr)
                *error = files.filePath();
            return false;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        if (!writeFileAtomically(target, *content, permissionBits(files.filePath()), error))
            return false;
        written.insert(target);
    }
    return true;
}

} // namespace

bool installDesktopFileAndIcons(const QString& pathToAppImage, bool resolveCollisions) {
    const auto pathUtf8 = pathToAppImage.toUtf8();

    for (const auto& problem : {fileNameProblem(pathToAppImage), embeddedDesktopEntryProblem(pathToAppImage)}) {
        if (problem.has_value()) {
            displayError(*problem);
            return false;
        }
    }

    // libappimage writes the entry, icons and MIME packages into a directory of their own;
    // from there each reaches the user's data directory by an atomic replacement, the entry
    // last and complete, so that an interruption leaves the old entry or the new one.
    // A FIFO in the AppImage's place would hold libappimage forever.
    const QTemporaryDir staging(QDir::tempPath() + "/skiffmate-staging-XXXXXX");
    if (!staging.isValid() || !isRegularFile(pathToAppImage) ||
        libappimage::registerInDataHome(pathUtf8.constData(), QFile::encodeName(staging.path()).constData()) != 0) {
        displayError(QObject::tr("Failed to register AppImage in system via libappimage"));
        return false;
    }

    const auto stagedEntries = QDir(staging.path() + "/applications").entryList({"*.desktop"}, QDir::Files);
    if (stagedEntries.isEmpty()) {
        displayError(QObject::tr("Failed to find integrated desktop file"));
        return false;
    }
    const auto stagedEntryPath = staging.path() + "/applications/" + stagedEntries.first();
    const auto dataDir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const auto desktopFilePath = QFile::encodeName(dataDir + "/applications/" + stagedEntries.first());

    const auto loadedFile = makeKeyFile();
    GErrorHandle error;

    const auto handleError = [&error](const QString& detail = QString()) {
        auto message = QObject::tr("Failed to load desktop file:") + "\n";
        if (!detail.isEmpty())
            message += detail;
        else if (error != nullptr)
            message += QString::fromUtf8(error->message);
        displayError(message);
    };

    {
        GError* loadError = nullptr;
        const auto loaded = g_key_file_load_from_file(
            loadedFile.get(), QFile::encodeName(stagedEntryPath).constData(),
            GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS), &loadError);
        error.reset(loadError, gErrorDeleter());
        if (!loaded) {
            handleError();
            return false;
        }
    }

    repairAppImagePathValues(loadedFile.get(), pathToAppImage);

    if (keyFileString(loadedFile.get(), DESKTOP_ENTRY_GROUP, "Name") == nullptr)
        displayWarning(QObject::tr("AppImage has invalid desktop file"));

    QString problem;
    const auto sanitized = sanitizedDesktopEntry(loadedFile.get(), appImageDisplayName(pathToAppImage), &problem);
    if (!sanitized.has_value()) {
        displayError(problem);
        return false;
    }
    GKeyFile* const desktopFile = sanitized->get();

    const auto nameEntry = keyFileString(desktopFile, DESKTOP_ENTRY_GROUP, "Name");
    if (resolveCollisions && nameEntry != nullptr) {
        const auto newName = resolveNameCollision(nameEntry.get(), desktopFilePath.constData());
        if (newName.has_value())
            g_key_file_set_string(desktopFile, DESKTOP_ENTRY_GROUP, "Name", newName->toUtf8().constData());
    }

    QStringList desktopActions;
    {
        const auto actions = keyFileString(desktopFile, DESKTOP_ENTRY_GROUP, "Actions");
        const auto existing = actions != nullptr ? QString::fromUtf8(actions.get()) : QString();
        desktopActions = existing.split(';', Qt::SkipEmptyParts);
    }
    dropReservedActions(desktopFile, desktopActions);
    desktopActions << removeActionKey();

    const auto translations = loadDesktopActionNameTranslations();

    const auto privateLibDir = privateLibDirPath("ui");

    writeDesktopAction(desktopFile, removeActionKey(), "Delete this AppImage", privateLibDir + "/remove",
                       pathToAppImage, translations.removeActionNameTranslations);

    if (hasUpdateInformation(pathToAppImage)) {
        desktopActions << updateActionKey();
        writeDesktopAction(desktopFile, updateActionKey(), "Update this AppImage", privateLibDir + "/update",
                           pathToAppImage, translations.updateActionNameTranslations);
    }

    {
        std::vector<QByteArray> actionsUtf8;
        std::vector<const gchar*> actionPointers;
        actionsUtf8.reserve(desktopActions.size());
        for (const auto& action : desktopActions) {
            actionsUtf8.push_back(action.toUtf8());
            actionPointers.push_back(actionsUtf8.back().constData());
        }
        g_key_file_set_string_list(desktopFile, DESKTOP_ENTRY_GROUP, "Actions", actionPointers.data(),
                                   actionPointers.size());
    }

    const auto version = QCoreApplication::applicationVersion().remove("version ");
    g_key_file_set_string(desktopFile, DESKTOP_ENTRY_GROUP, "X-Skiffmate-Version", version.toUtf8().constData());

    gsize length = 0;
    const GCharHandle content(g_key_file_to_data(desktopFile, &length, nullptr));

    QString writeError;
    QSet<QString> written;
    if (!installStagedFiles(staging.path(), stagedEntryPath, dataDir, written, &writeError)) {
        handleError(writeError);
        return false;
    }
    // The entry is executable, which some desktops ask of entries outside the system's directories.
    const auto entryMode = permissionBits(stagedEntryPath) | 0111;
    QDir().mkpath(dataDir + "/applications");
    if (!writeFileAtomically(QFile::decodeName(desktopFilePath), QByteArray(content.get(), int(length)),
                             static_cast<mode_t>(entryMode), &writeError)) {
        handleError(writeError);
        return false;
    }
    written.insert(QFile::decodeName(desktopFilePath));

    // What an earlier AppImage under the same path had and this one does not (another entry
    // name, other icons) goes, so that one entry describes what the file is now.
    removeIntegrationFiles(integrationIdOf(pathToAppImage), written);

    desktopservices::announceIconChange();

    return true;
}

bool updateDesktopFileAndIcons(const QString& pathToAppImage) {
    return installDesktopFileAndIcons(pathToAppImage, true);
}

bool desktopEntryIsComplete(const QString& desktopEntryPath) {
    const auto content = readRegularFile(desktopEntryPath, MAX_DESKTOP_ENTRY_SIZE);
    if (!content.has_value() || !content->endsWith('\n'))
        return false;
    const auto entry = makeKeyFile();
    if (!g_key_file_load_from_data(entry.get(), content->constData(), content->size(), G_KEY_FILE_NONE, nullptr))
        return false;
    for (const auto* key : {"Name", "Exec", "X-Skiffmate-Version"}) {
        if (keyFileString(entry.get(), DESKTOP_ENTRY_GROUP, key) == nullptr)
            return false;
    }
    const auto actions = keyFileString(entry.get(), DESKTOP_ENTRY_GROUP, "Actions");
    const auto actionList =
        actions != nullptr ? QString::fromUtf8(actions.get()).split(';', Qt::SkipEmptyParts) : QStringList();
    if (!actionList.contains(removeActionKey()))
        return false;
    for (const auto& action : actionList) {
        const auto group = QByteArray("Desktop Action ") + action.toUtf8();
        if (keyFileString(entry.get(), group.constData(), "Name") == nullptr ||
            keyFileString(entry.get(), group.constData(), "Exec") == nullptr)
            return false;
    }
    return true;
}
