#pragma once

// Helpers for the desktop integration tests: a throwaway home, fixture AppImages, message
// recording in both display modes, mounts in a private namespace, and reading entries back.

#include "common/noncopyable.h"

#include <QMap>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace desktoptest {

// Moves the process into a private mount namespace, before any thread exists. Returns the
// reason when that is refused; mount-dependent cases skip with it.
std::optional<QString> enterPrivateMountNamespace();
// The reason of the above, or nothing when mounts can be made.
std::optional<QString> mountsUnavailableReason();

// Runs a copy of this program from a staging tree laid out like the build tree
// (stage/bin/tests/<program>, stage/bin/ui/{remove,update} recording their argv,
// stage/i18n/generated/l10n), waits for it and removes the tree. The stage's name starts with
// DESKTOP_TEST_STAGE_PREFIX when that is set. Returns the copy's exit
// status, or nothing when this process is the staged copy.
std::optional<int> runStagedCopy(int argc, char** argv);
QString stagingRoot();
QString stagedTranslationDir();
// Where the staged "remove"/"update" programs append their arguments, one per line,
// followed by a line "--end--".
QString stagedHelperLog();

// Sets HOME and the XDG data, config and cache directories to fresh directories for its
// lifetime.
class ThrowawayHome : skiffmate::NonCopyable {
public:
    ThrowawayHome();
    ~ThrowawayHome();

    QString path() const { return _dir.path(); }
    QString dataDir() const { return _dir.path() + "/data"; }
    QString applicationsDir() const { return dataDir() + "/applications"; }

private:
    QTemporaryDir _dir;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> _saved;
};

// Builds a fixture AppImage at output. makeArgs go to make_appimage.py (without --runtime
// and --output); desktopEdits to desktop_fixture.py (--set/--unset/--append ...).
bool buildFixture(const QString& output, const QStringList& makeArgs, const QStringList& desktopEdits = {},
                  const QString& runtimeVariable = "FIXTURE_RUNTIME_STATIC64");

// The messages shown while it lives, each as "title: text". With _FORCE_HEADLESS set they
// are read from standard error; otherwise every message box that appears is recorded and
// answered with the next of the scripted answers (its default button once they run out).
// An answer of QMessageBox::NoButton closes the box by its window frame.
class MessageRecorder : public QObject {
public:
    explicit MessageRecorder(std::vector<QMessageBox::StandardButton> answers = {});
    ~MessageRecorder() override;

    // Stops recording and returns what was shown.
    QStringList finish();

private:
    void answerBoxes();

    bool _headless;
    std::vector<QMessageBox::StandardButton> _answers;
    QStringList _messages;
    QTimer _timer;
    int _savedStderr = -1;
    std::unique_ptr<QTemporaryDir> _captureDir;
    bool _finished = false;
};

// A mount that is undone when the object goes away.
class ScopedMount : skiffmate::NonCopyable {
public:
    ScopedMount(const QString& source, const QString& target, const char* fsType, unsigned long flags,
                const char* data = nullptr);
    ~ScopedMount();

    bool ok() const { return _ok; }

private:
    QString _target;
    bool _ok = false;
};

// A read-only bind mount of path onto itself.
std::unique_ptr<ScopedMount> bindReadOnly(const QString& path);

// Lowers the capabilities that let root ignore file permissions, for its lifetime, so that
// permission-denied cases behave for root as for everybody else.
class FilePermissionsEnforced : skiffmate::NonCopyable {
public:
    FilePermissionsEnforced();
    ~FilePermissionsEnforced();

private:
    bool _lowered = false;
};

// group -> key (localised keys as "Name[de]") -> raw value as stored in the file.
using KeyFileContent = QMap<QString, QMap<QString, QString>>;
KeyFileContent readKeyFile(const QString& path);
// Group names in file order.
QStringList keyFileGroups(const QString& path);

// desktop-file-validate's complaints about path, one per line; empty when the entry is valid.
QStringList validateDesktopFile(const QString& path);

// The arguments a desktop passes to the program of action in the desktop entry at path:
// launched through GIO, recorded by the staged helper programs.
std::optional<QStringList> launchDesktopAction(const QString& desktopFilePath, const QString& action);

// The argument vector a desktop builds from "Exec" of group (no files given): the key-file
// value with "%%" made "%" and other field codes dropped, split by shell quoting rules the
// way GIO does it. Nothing when the value cannot be read or parsed.
std::optional<QStringList> execArguments(const QString& desktopFilePath, const QString& group);

// A key's string value as GLib reads it; nothing when it is missing or cannot be interpreted.
std::optional<QString> keyFileStringValue(const QString& path, const QString& group, const QString& key);

// The single desktop entry in dir, or empty.
QString onlyDesktopEntry(const QString& dir);

QString readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& content);

} // namespace desktoptest
