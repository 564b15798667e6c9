#pragma once

// The integration library shared by all Skiffmate programs: configuration, naming,
// desktop entries, collisions, cleanup, caches, permissions, notifications.

// Qt
#include <QDir>
#include <QIcon>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QWidget>

// system
#include <memory>
#include <set>

// ==== foundations: configuration, watched locations, naming and digest, permissions,
// ==== notifications, private directories and icons, name collisions

#include <QList>
#include <QMessageBox>

#include <functional>
#include <map>
#include <optional>
#include <string>

// --- configuration file ("skiffmate.cfg" in the configuration directory)

// HOME at program start followed by "/Applications/" ("/Applications/" without HOME).
extern const QString DEFAULT_INTEGRATION_DESTINATION;

QString getConfigFilePath();

// The three int switches: negative writes the commented-out default line, zero the active
// line with "false", positive the active line with "true". An empty destination or
// directory list writes its commented-out line.
void createConfigFile(int askToMove, const QString& destination, int enableDaemon,
                      const QStringList& additionalDirsToWatch, int monitorMountedFilesystems);

// A new settings object on the configuration file, owned by parent when given, by the
// caller otherwise. Path values have their leading "~" expanded (and written back).
QSettings* getConfig(QObject* parent = nullptr);

// "~" and "~/..." get the home directory; every other path is returned unchanged.
QString expandTilde(QString path);

QDir integratedAppImagesDestination();

// --- watched locations and mounts

// One line of the kernel's mount table; the fields stay as the kernel wrote them (octal
// escapes are not decoded).
class Mount {
public:
    Mount(QString device, QString mountPoint, QString fsType, QString mountOptions);

    const QString& device() const { return _device; }
    const QString& mountPoint() const { return _mountPoint; }
    const QString& fsType() const { return _fsType; }
    const QString& mountOptions() const { return _mountOptions; }

private:
    QString _device;
    QString _mountPoint;
    QString _fsType;
    QString _mountOptions;
};

// Orders directories by absolute path (symbolic links not resolved).
struct QDirComparator {
    bool operator()(const QDir& a, const QDir& b) const;
};

using QDirSet = std::set<QDir, QDirComparator>;

// The lines of "/proc/mounts" in file order; empty when it cannot be read.
QList<Mount> listMounts();
// The same for another file in mount-table form; lines with fewer than four fields are skipped.
QList<Mount> listMounts(const QString& mountTablePath);

// "/Applications", plus "<mount point>/Applications" of every suitable mounted disk when
// includeAllMountPoints is set. Throws std::invalid_argument for a qualifying mount without
// a mount point.
QSet<QString> additionalAppImagesLocations(bool includeAllMountPoints);
// The mounted-disk part of the above, for a given table.
QSet<QString> mountedApplicationsDirectories(const QList<Mount>& mounts);

bool shallMonitorMountedFilesystems(const QSettings* config);
QDirSet getAdditionalDirectoriesFromConfig(const QSettings* config);
QDirSet daemonDirectoriesToWatch(const QSettings* config);

// --- integrated file naming and digest

// 32 lowercase hexadecimal digits of a type-2 AppImage's MD5 digest (the stored
// ".digest_md5" section when it is non-zero, computed otherwise); empty for anything else.
QString getAppImageDigestMd5(const QString& path);

// The path the AppImage gets inside integratedAppImagesDestination().
QString buildPathToIntegratedAppImage(const QString& pathToAppImage);

// --- permission checks and file modes

bool makeExecutable(const QString& path);
bool makeNonExecutable(const QString& path);

// Asks the system's "which" utility (run without a shell, name as its only argument).
// Newlines are removed; empty when nothing was found. Throws std::runtime_error when the
// utility cannot be started.
QString which(const std::string& name);

// Returns only when the calling user owns path. Otherwise asks the user (question is shown
// below the explanation) and restarts the program through gksudo/gksu as the owner, or
// ends the process with status 1. Needs a QApplication whose event loop is not running.
void checkAuthorizationAndShowDialogIfNecessary(const QString& path, const QString& question);

// --- user notifications and headless detection

// True when no graphical display is usable (_FORCE_HEADLESS set, or as xhost tells).
// Throws std::runtime_error when xhost ends with an unexpected exit code.
bool isHeadless();

// A message box run through the application's event loop, or "title: message" on standard
// error when headless.
void displayMessageBox(const QString& title, const QString& message, QMessageBox::Icon icon);
void displayError(const QString& message);
void displayWarning(const QString& message);

// --- private directories and fallback icons

// The running executable's canonical path. Throws std::runtime_error when it cannot be found.
std::shared_ptr<char> getOwnBinaryPath();

// The private library directory with the helper programs; srcSubdirName names their
// folder in a build tree.
QString privateLibDirPath(const QString& srcSubdirName);

// The private data directory, ending in "/", or empty (with a warning line).
QString pathToPrivateDataDirectory();

// The SVG fallback for a theme icon name, or a null icon (with a warning line).
QIcon loadIconWithFallback(const QString& iconName);

// Gives every themed button below parent its theme icon, or the fallback when the theme
// cannot draw it.
void setUpFallbackIconPaths(QWidget* parent);

// --- program entry

// Runs a program's main body and turns a standard exception escaping it (getOwnBinaryPath,
// isHeadless and additionalAppImagesLocations raise them for conditions nobody handles) into
// the line "[Skiffmate] Error: <message>" on standard error and exit status 1, instead of a
// crash through std::terminate. Use as: int main(...) { return runProgramMain([&] { ... }); }
int runProgramMain(const std::function<int()>& body);

// --- name collisions

// Desktop entry path -> raw "Name", ordered byte-wise.
using CollisionMap = std::map<std::string, std::string>;

// Every desktop entry in "/usr/share/applications/" and the user's applications directory
// whose trimmed name starts with the trimmed currentNameEntry.
CollisionMap findCollisions(const QString& currentNameEntry);

// The numbered name for nameEntry ("Name (n)", n above every number in use) when an entry
// other than desktopFilePath collides; nothing otherwise.
std::optional<QString> resolveNameCollision(const char* nameEntry, const char* desktopFilePath);

// ==== end of foundations

// ==== desktop integration: desktop entries, action name translations, integration
// ==== workflow, stale cleanup, cache refresh

#include <ctime>

// --- desktop entry installation

// Registers the AppImage through libappimage and rewrites its desktop entry with
// Skiffmate's "remove" action, the "update" action when the AppImage has update
// information, translated action names and "X-Skiffmate-Version". True when the rewritten
// entry was saved. resolveCollisions renames "Name" when other installed entries share it.
bool installDesktopFileAndIcons(const QString& pathToAppImage, bool resolveCollisions);
bool updateDesktopFileAndIcons(const QString& pathToAppImage);

// --- desktop action name translations

// Locale -> translated action name, from the "desktopfiles.<locale>.json" files.
struct DesktopActionNameTranslations {
    QMap<QString, QString> removeActionNameTranslations;
    QMap<QString, QString> updateActionNameTranslations;
};

// Reads the files in TranslationManager::getTranslationDir(). Unreadable or invalid files
// are skipped after one warning each.
DesktopActionNameTranslations loadDesktopActionNameTranslations();
// The same for the files in translationDir.
DesktopActionNameTranslations loadDesktopActionNameTranslations(const QString& translationDir);

// --- integration workflow

enum IntegrationState {
    INTEGRATION_FAILED = 0,
    INTEGRATION_SUCCESSFUL = 1,
    INTEGRATION_ABORTED = 2,
};

// Moves (or, after asking, copies) the AppImage to pathToIntegratedAppImage, asking before
// an existing file there is overwritten, then installs its desktop entry. Needs a
// QApplication whose event loop is not running whenever a question may be asked.
IntegrationState integrateAppImage(const QString& pathToAppImage, const QString& pathToIntegratedAppImage);

bool hasAlreadyBeenIntegrated(const QString& pathToAppImage);
// directory equals the absolute directory of the file (QDir equality).
bool isInDirectory(const QString& pathToAppImage, const QDir& directory);
bool isAppImage(const QString& path);
bool unregisterAppImage(const QString& pathToAppImage);

// --- stale integration cleanup

// Removes the "appimagekit_*.desktop" entries of the data directory whose AppImage no longer
// exists, and their icons. Prints one pair of lines per removed entry when verbose. Always true.
bool cleanUpOldDesktopIntegrationResources(bool verbose = false);

// The AppImage a desktop entry launches: "TryExec" when present, else the program of "Exec"
// read by the Desktop Entry quoting rules. Nothing when the entry cannot be read or has no
// usable "Exec".
std::optional<QString> appImagePathOfDesktopEntry(const QString& desktopEntryPath);

// Modification time in seconds since the epoch, or -1 after an error message.
time_t getMTime(const QString& path);

// True when the AppImage's registered desktop entry is newer than the running executable.
bool desktopFileHasBeenUpdatedSinceLastUpdate(const QString& pathToAppImage);

// --- system cache refresh

// Runs the installed desktop, icon and MIME cache tools on the data directory. Always true.
bool updateDesktopDatabaseAndIconCaches();

// ==== end of desktop integration
