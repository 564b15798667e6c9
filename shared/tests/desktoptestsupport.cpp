// GIO first: its headers use "signals" as a name, which Qt defines as a keyword.
#include <gio/gdesktopappinfo.h>
#include <glib.h>

#include "desktoptestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

extern char** environ;

namespace desktoptest {

namespace {

// Set by runStagedCopy for the copy it starts. Its presence stops the copy from staging itself
// again, and its value is the staging root.
const char STAGE_VARIABLE[] = "SKIFFMATE_DESKTOP_TEST_STAGE";

// Holds a reason from the start, so that a test asking before enterPrivateMountNamespace has
// succeeded is told that mounts are unavailable. An empty optional means they can be made.
std::optional<QString> g_mountsUnavailable = QString("the private mount namespace was not set up");

// Opens without O_CREAT, since the targets are existing files under /proc. The kernel takes an id
// map in a single write only, so a short write counts as failure rather than being continued.
bool writeText(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text.data(), text.size()) == ssize_t(text.size());
    ::close(fd);
    return ok;
}

QString errnoText(const char* what) {
    return QString("%1: %2").arg(what, std::strerror(errno));
}

// Appends its own path and then each argument on a line of its own. The closing "--end--" line
// tells launchDesktopAction that the log is complete.
const char HELPER_SCRIPT[] = "#!/bin/sh\n"
                             "for argument in \"$0\" \"$@\"; do printf '%s\\n' \"$argument\" >> '%1'; done\n"
                             "printf -- '--end--\\n' >> '%1'\n";

} // namespace

// Has to run while the process has a single thread, because the kernel refuses a new user
// namespace to a multithreaded one.
std::optional<QString> enterPrivateMountNamespace() {
    // Read before unshare: inside a new user namespace without a map, both calls would return the
    // overflow id instead of the real one.
    const auto uid = ::getuid();
    const auto gid = ::getgid();

    if (::unshare(CLONE_NEWNS) != 0) {
        // Without the right to make mounts, a user namespace may still grant it.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
            g_mountsUnavailable = errnoText("unshare of a mount namespace refused");
            return g_mountsUnavailable;
        }
        // An unprivileged process may write gid_map only after setgroups is denied, so this comes
        // first. With uid 1000 the map below reads "0 1000 1": id 0 inside stands for 1000
        // outside, over a range of one id.
        writeText("/proc/self/setgroups", "deny");
        if (!writeText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !writeText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            g_mountsUnavailable = errnoText("user namespace id mapping refused");
            return g_mountsUnavailable;
        }
    }

    // A new namespace can still share mount events with the one it was copied from. Making the
    // whole tree private, MS_REC included for the mounts below "/", keeps the tests' mounts from
    // showing up outside.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        g_mountsUnavailable = errnoText("making the mount tree private failed");
        return g_mountsUnavailable;
    }

    g_mountsUnavailable.reset();
    return std::nullopt;
}

std::optional<QString> mountsUnavailableReason() {
    return g_mountsUnavailable;
}

// Returns the exit code the calling process should end with, or nothing in the staged copy, which
// then goes on to run the tests. The staging directory is deleted when this function returns, so
// it waits for the child first.
std::optional<int> runStagedCopy(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(STAGE_VARIABLE))
        return std::nullopt;

    // DESKTOP_TEST_STAGE_PREFIX lets a run place the programs under a path with blanks.
    const auto prefix = qEnvironmentVariable("DESKTOP_TEST_STAGE_PREFIX", "skiffmate-desktop-stage-");
    QTemporaryDir stage(QDir::tempPath() + "/" + prefix + "XXXXXX");
    if (!stage.isValid()) {
        std::cerr << "cannot create the staging directory" << std::endl;
        return 1;
    }
    QDir root(stage.path());
    root.mkpath("bin/tests");
    root.mkpath("bin/ui");
    root.mkpath("i18n/generated/l10n");

    const auto program = root.filePath("bin/tests/" + QFileInfo(QString::fromLocal8Bit(argv[0])).fileName());
    // The running binary is found through /proc, because argv[0] may be a bare name looked up in
    // PATH; argv[0] supplies only the file name of the copy.
    if (!QFile::copy(QFileInfo("/proc/self/exe").canonicalFilePath(), program)) {
        std::cerr << "cannot copy the test program into the staging directory" << std::endl;
        return 1;
    }
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);

    // One arg call fills in both places marked %1 and leaves the %s of printf alone, as only a
    // percent sign with a digit marks a place.
    const auto script = QString(HELPER_SCRIPT).arg(root.filePath("helper.log")).toUtf8();
    for (const auto* helper : {"bin/ui/remove", "bin/ui/update"}) {
        writeFile(root.filePath(helper), script);
        QFile::setPermissions(root.filePath(helper), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                         QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                         QFileDevice::ExeOther | QFileDevice::ReadOther);
    }

    // Changes environ, which posix_spawn hands to the child below, so it has to be set before the
    // spawn.
    qputenv(STAGE_VARIABLE, stage.path().toUtf8());

    // childArgv holds bare pointers, so programBytes must live until the spawn is done. The child
    // gets the staged path as its argv[0] and the other arguments unchanged.
    const auto programBytes = program.toUtf8();
    std::vector<char*> childArgv{const_cast<char*>(programBytes.constData())};
    for (int i = 1; i < argc; ++i)
        childArgv.push_back(argv[i]);
    childArgv.push_back(nullptr);

    pid_t pid = -1;
    if (::posix_spawn(&pid, programBytes.constData(), nullptr, nullptr, childArgv.data(), environ) != 0) {
        std::cerr << "cannot start the staged test program" << std::endl;
        return 1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return 1;
    }
    // Follows the shell's convention: an exit with 3 gives 3, and death by signal 11 gives 128 +
    // 11 = 139.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

QString stagingRoot() {
    return qEnvironmentVariable(STAGE_VARIABLE);
}

QString stagedTranslationDir() {
    return stagingRoot() + "/i18n/generated/l10n";
}

QString stagedHelperLog() {
    return stagingRoot() + "/helper.log";
}

ThrowawayHome::ThrowawayHome() {
    const std::vector<std::pair<QByteArray, QString>> variables = {
        {"HOME", _dir.path()},
        {"XDG_DATA_HOME", dataDir()},
        {"XDG_CONFIG_HOME", _dir.path() + "/config"},
        {"XDG_CACHE_HOME", _dir.path() + "/cache"},
    };
    for (const auto& [name, value] : variables) {
        // An empty optional records that the variable was not set, which the destructor needs to
        // tell from one set to an empty value: the first is unset again, the second restored.
        _saved.emplace_back(name, qEnvironmentVariableIsSet(name.constData())
                                      ? std::optional<QByteArray>(qgetenv(name.constData()))
                                      : std::nullopt);
        qputenv(name.constData(), value.toUtf8());
    }
    QDir().mkpath(applicationsDir());
}

ThrowawayHome::~ThrowawayHome() {
    for (const auto& [name, value] : _saved) {
        if (value.has_value())
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

bool buildFixture(const QString& output, const QStringList& makeArgs, const QStringList& desktopEdits,
                  const QString& runtimeVariable) {
    QStringList arguments{qEnvironmentVariable("DESKTOP_FIXTURE_SCRIPT")};
    // The "--" parts the desktop edits, of which there may be none, from the options that follow.
    arguments << desktopEdits << "--"
              << "--runtime" << qEnvironmentVariable(runtimeVariable.toUtf8().constData()) << "--output" << output
              << makeArgs;
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(qEnvironmentVariable("PYTHON3", "python3"), arguments);
    // Fails when the script cannot be started, takes more than two minutes, crashes or exits with
    // anything but 0.
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// With _FORCE_HEADLESS set, messages are read from standard error and the answers are not used.
// Otherwise a timer looks for message boxes every 20 ms; it also fires inside the nested event
// loop of a modal box, which would otherwise block the test.
MessageRecorder::MessageRecorder(std::vector<QMessageBox::StandardButton> answers)
    : _headless(qEnvironmentVariableIsSet("_FORCE_HEADLESS")), _answers(std::move(answers)) {
    if (_headless) {
        _captureDir = std::make_unique<QTemporaryDir>();
        // Text still buffered belongs to the time before the recording, so it is flushed to the
        // real standard error before the descriptor changes.
        std::fflush(stderr);
        std::cerr.flush();
        // The duplicate is what finish restores. It closes on exec, so child processes get only
        // the redirected descriptor and their messages are captured too.
        _savedStderr = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        const int fd = ::open(QFile::encodeName(_captureDir->filePath("stderr")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    } else {
        connect(&_timer, &QTimer::timeout, this, &MessageRecorder::answerBoxes);
        _timer.start(20);
    }
}

MessageRecorder::~MessageRecorder() {
    finish();
}

void MessageRecorder::answerBoxes() {
    for (auto* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        // A box can still be visible at the next tick. The property keeps it from being recorded
        // twice and from using up the answer meant for the next box.
        if (box == nullptr || !box->isVisible() || box->property("recorded").toBool())
            continue;
        box->setProperty("recorded", true);
        _messages << box->windowTitle() + ": " + box->text();

        // Answers are used up in order of appearance: with {Yes, No} the first box gets Yes, the
        // second No, and a third its default button. A box without a default, or without the
        // button asked for, is closed.
        auto answer = box->standardButton(box->defaultButton());
        if (!_answers.empty()) {
            answer = _answers.front();
            _answers.erase(_answers.begin());
        }
        if (answer == QMessageBox::NoButton) {
            box->close();
        } else if (auto* button = box->button(answer)) {
            button->click();
        } else {
            box->close();
        }
    }
}

QStringList MessageRecorder::finish() {
    // The destructor calls this again after a test has done so. The second call must only return
    // the list, as the saved descriptor is closed by then.
    if (_finished)
        return _messages;
    _finished = true;
    if (_headless) {
        // Flushed while descriptor 2 still leads to the capture file; later, buffered text would
        // miss the recording.
        std::fflush(stderr);
        std::cerr.flush();
        ::dup2(_savedStderr, STDERR_FILENO);
        ::close(_savedStderr);
        const auto captured = readFile(_captureDir->filePath("stderr"));
        // Every message is "title: text" followed by a newline; texts may hold newlines, so
        // a line that starts no message continues the previous one.
        for (const auto& line : captured.split('\n')) {
            // "Error: a\nb\n" splits into "Error: a", "b" and "", which are joined to "Error:
            // a\nb\n" and lose the last line end below. Lines ahead of the first message are left
            // out of the list.
            if (line.startsWith("Error: ") || line.startsWith("Warning: "))
                _messages << line;
            else if (!_messages.isEmpty())
                _messages.last() += "\n" + line;
        }
        for (auto& message : _messages) {
            while (message.endsWith('\n'))
                message.chop(1);
        }
        // Echo what was captured, so that a failing test still shows it.
        std::cerr << captured.toStdString();
    } else {
        _timer.stop();
    }
    return _messages;
}

ScopedMount::ScopedMount(const QString& source, const QString& target, const char* fsType, unsigned long flags,
                         const char* data)
    : _target(target) {
    // A failure is only warned about and kept in _ok. The destructor depends on it: unmounting
    // after a failed mount could detach something else that lies on the target.
    _ok =
        ::mount(QFile::encodeName(source).constData(), QFile::encodeName(target).constData(), fsType, flags, data) == 0;
    if (!_ok)
        qWarning("mount on %s failed: %s", qPrintable(target), std::strerror(errno));
}

ScopedMount::~ScopedMount() {
    // Detached lazily, so that a file still open below the target does not keep the mount in
    // place.
    if (_ok)
        ::umount2(QFile::encodeName(_target).constData(), MNT_DETACH);
}

std::unique_ptr<ScopedMount> bindReadOnly(const QString& path) {
    auto mount = std::make_unique<ScopedMount>(path, path, nullptr, MS_BIND);
    if (!mount->ok())
        return nullptr;
    // A bind mount ignores MS_RDONLY when it is created, so a second call has to remount it. Only
    // this mount becomes read-only, not the file system beneath it. If the call fails, returning
    // destroys the ScopedMount, which undoes the bind.
    if (::mount("none", QFile::encodeName(path).constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
        qWarning("read-only remount of %s failed: %s", qPrintable(path), std::strerror(errno));
        return nullptr;
    }
    return mount;
}

namespace {

// These let a process running as root ignore permission bits, so a directory made read-only by a
// test would still be writable. Both numbers lie below 32, so the first of the two data elements
// holds them.
const unsigned PERMISSION_OVERRIDES = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

bool changeEffectiveOverrides(bool raise) {
    // Pid 0 stands for the calling thread; threads already running keep their capabilities.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    // The kernel refuses effective capabilities outside the permitted set, hence the mask.
    // Lowering leaves the permitted set alone, which is what allows them to be raised again later.
    if (raise)
        data[0].effective |= PERMISSION_OVERRIDES & data[0].permitted;
    else
        data[0].effective &= ~PERMISSION_OVERRIDES;
    return ::syscall(SYS_capset, &header, data) == 0;
}

} // namespace

FilePermissionsEnforced::FilePermissionsEnforced() {
    _lowered = changeEffectiveOverrides(false);
}

FilePermissionsEnforced::~FilePermissionsEnforced() {
    if (_lowered)
        changeEffectiveOverrides(true);
}

namespace {

struct KeyFileFree {
    void operator()(GKeyFile* keyFile) const { g_key_file_free(keyFile); }
};

// Null for a missing file and for a malformed one alike. Translations are kept because GLib would
// otherwise drop keys such as Name[de] that do not fit the current locale.
std::unique_ptr<GKeyFile, KeyFileFree> loadKeyFile(const QString& path) {
    std::unique_ptr<GKeyFile, KeyFileFree> keyFile(g_key_file_new());
    if (!g_key_file_load_from_file(keyFile.get(), QFile::encodeName(path).constData(),
                                   GKeyFileFlags(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS), nullptr))
        return nullptr;
    return keyFile;
}

QStringList groupsOf(GKeyFile* keyFile) {
    QStringList result;
    gchar** groups = g_key_file_get_groups(keyFile, nullptr);
    for (auto** group = groups; *group != nullptr; ++group)
        result << QString::fromUtf8(*group);
    g_strfreev(groups);
    return result;
}

} // namespace

KeyFileContent readKeyFile(const QString& path) {
    KeyFileContent content;
    const auto keyFile = loadKeyFile(path);
    if (keyFile == nullptr)
        return content;
    for (const auto& group : groupsOf(keyFile.get())) {
        const auto groupUtf8 = group.toUtf8();
        // Taking the reference creates the group, so one without keys still appears in the result.
        auto& keys = content[group];
        gchar** names = g_key_file_get_keys(keyFile.get(), groupUtf8.constData(), nullptr, nullptr);
        for (auto** name = names; name != nullptr && *name != nullptr; ++name) {
            // The raw value, with escapes such as \s as they stand in the file; keyFileStringValue
            // returns the decoded one.
            gchar* value = g_key_file_get_value(keyFile.get(), groupUtf8.constData(), *name, nullptr);
            keys[QString::fromUtf8(*name)] = QString::fromUtf8(value);
            g_free(value);
        }
        g_strfreev(names);
    }
    return content;
}

QStringList keyFileGroups(const QString& path) {
    const auto keyFile = loadKeyFile(path);
    return keyFile != nullptr ? groupsOf(keyFile.get()) : QStringList();
}

QStringList validateDesktopFile(const QString& path) {
    QProcess validator;
    validator.setProcessChannelMode(QProcess::MergedChannels);
    validator.start("desktop-file-validate", {path});
    // Also taken when the program cannot be started, so a missing validator shows up as a
    // complaint and not as a valid file.
    if (!validator.waitForFinished(60000))
        return {"desktop-file-validate did not run"};
    auto complaints = QString::fromUtf8(validator.readAll()).split('\n', Qt::SkipEmptyParts);
    // An empty list means valid, so a failure without output has to add a line of its own.
    if (validator.exitCode() != 0 && complaints.isEmpty())
        complaints << QString("desktop-file-validate exited with %1").arg(validator.exitCode());
    return complaints;
}

std::optional<QStringList> launchDesktopAction(const QString& desktopFilePath, const QString& action) {
    // The helper appends to its log, and an earlier log already ends in "--end--", so a leftover
    // would be taken for the result of this launch.
    QFile::remove(stagedHelperLog());

    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(QFile::encodeName(desktopFilePath).constData());
    if (info == nullptr)
        return std::nullopt;
    g_desktop_app_info_launch_action(info, action.toUtf8().constData(), nullptr);
    g_object_unref(info);

    // Launching does not wait for the helper, so the log is polled for its end mark for up to a
    // minute while events go on being handled.
    const auto finished = QTest::qWaitFor([] { return readFile(stagedHelperLog()).endsWith("--end--\n"); }, 60000);
    if (!finished)
        return std::nullopt;
    auto lines = readFile(stagedHelperLog()).split('\n');
    // The log ends in "--end--\n", so the split leaves "--end--" and an empty string at the back.
    // Without them, the helper's path comes first, then its arguments.
    lines.removeLast();
    lines.removeLast();
    return lines;
}

std::optional<QString> keyFileStringValue(const QString& path, const QString& group, const QString& key) {
    const auto keyFile = loadKeyFile(path);
    if (keyFile == nullptr)
        return std::nullopt;
    GError* error = nullptr;
    gchar* value = g_key_file_get_string(keyFile.get(), group.toUtf8().constData(), key.toUtf8().constData(), &error);
    const auto readable = value != nullptr && error == nullptr;
    // A null value is fine for both fromUtf8 and g_free, so cleaning up needs no branch before the
    // result is judged.
    const auto result = QString::fromUtf8(value);
    g_free(value);
    if (error != nullptr)
        g_error_free(error);
    if (!readable)
        return std::nullopt;
    return result;
}

std::optional<QStringList> execArguments(const QString& desktopFilePath, const QString& group) {
    const auto exec = keyFileStringValue(desktopFilePath, group, "Exec");
    if (!exec.has_value())
        return std::nullopt;
    const auto& value = *exec;

    // Undone in the order a launcher would: the key file's escapes are already decoded, field
    // codes go next, shell quoting last. As no file is passed, "update %f" becomes "update " and
    // gives one argument; "%%" becomes "%", and an unknown code such as "%x" makes the line
    // invalid.
    QString expanded;
    for (int i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            expanded += value[i];
        } else if (i + 1 < value.size()) {
            ++i;
            if (value[i] == '%')
                expanded += '%';
            else if (!QString("fFuUdDnNickvm").contains(value[i]))
                return std::nullopt;
        }
    }

    gchar** argv = nullptr;
    // Fails on an unclosed quote, and on a line that holds no words at all.
    if (!g_shell_parse_argv(expanded.toUtf8().constData(), nullptr, &argv, nullptr))
        return std::nullopt;
    QStringList arguments;
    for (auto** argument = argv; *argument != nullptr; ++argument)
        arguments << QString::fromUtf8(*argument);
    g_strfreev(argv);
    return arguments;
}

QString onlyDesktopEntry(const QString& dir) {
    const auto entries = QDir(dir).entryList({"*.desktop"}, QDir::Files);
    // None and several give the same empty string, so an unexpected second entry is noticed
    // instead of one being picked.
    return entries.size() == 1 ? dir + "/" + entries.first() : QString();
}

QString readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened reads as empty; launchDesktopAction counts on this while the
    // helper has not yet created its log.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

void writeFile(const QString& path, const QByteArray& content) {
    // Closed on leaving the function, which flushes the content, so a caller can read or run the
    // file right afterwards.
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

} // namespace desktoptest
