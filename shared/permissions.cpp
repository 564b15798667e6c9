// File modes, program lookup and the gate a program passes before it changes a file
// that belongs to another user.

#include "permissions.h"
#include "spawnfileactions_p.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

bool statOrComplain(const QString& path, struct stat& status) {
    if (::stat(path.toUtf8().constData(), &status) != 0) {
        std::cerr << "Failed to call stat() on " << path.toStdString() << std::endl;
        return false;
    }
    return true;
}

class Pipe {
public:
    Pipe() {
        if (::pipe2(_fds.data(), O_CLOEXEC) != 0)
            _fds = {-1, -1};
    }
    ~Pipe() {
        closeEnd(0);
        closeEnd(1);
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    bool valid() const { return _fds[0] >= 0; }
    int readEnd() const { return _fds[0]; }
    int writeEnd() const { return _fds[1]; }
    void closeEnd(int index) {
        if (_fds[index] >= 0) {
            ::close(_fds[index]);
            _fds[index] = -1;
        }
    }

private:
    std::array<int, 2> _fds{{-1, -1}};
};

void waitForChild(pid_t pid) {
    int status;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

[[noreturn]] void failWithCriticalBox(const QString& text) {
    QMessageBox::critical(nullptr, QCoreApplication::translate("QMessageBox", "Error"), text, QMessageBox::Ok);
    std::exit(1);
}

} // namespace

bool makeExecutable(const QString& path) {
    struct stat status {};
    if (!statOrComplain(path, status))
        return false;

    const bool executableForUs = (status.st_uid == ::getuid() && (status.st_mode & S_IXUSR)) ||
                                 (status.st_gid == ::getgid() && (status.st_mode & S_IXGRP)) ||
                                 (status.st_mode & S_IXOTH);
    if (executableForUs)
        return true;

    return ::chmod(path.toUtf8().constData(), status.st_mode | 0111) == 0;
}

bool makeNonExecutable(const QString& path) {
    struct stat status {};
    if (!statOrComplain(path, status))
        return false;

    return ::chmod(path.toUtf8().constData(), status.st_mode & ~static_cast<mode_t>(0111)) == 0;
}

QString which(const std::string& name) {
    Pipe output;
    SpawnFileActions actions;
    if (!output.valid() ||
        posix_spawn_file_actions_adddup2(actions.get(), output.writeEnd(), STDOUT_FILENO) != 0) {
        throw std::runtime_error("Failed to start process for which");
    }

    // The name is one element of the argument vector: no shell sees it.
    std::string program = "which";
    std::string argument = name;
    std::array<char*, 3> argv{{program.data(), argument.data(), nullptr}};

    pid_t pid;
    if (posix_spawnp(&pid, "which", actions.get(), nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("Failed to start process for which");
    output.closeEnd(1);

    std::array<char, 4096> buffer{};
    size_t total = 0;
    while (total < buffer.size() - 1) {
        const auto n = ::read(output.readEnd(), buffer.data() + total, buffer.size() - 1 - total);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += static_cast<size_t>(n);
    }
    // Closing first lets a child with more to say end on a broken pipe instead of blocking.
    output.closeEnd(0);
    waitForChild(pid);

    auto result = QString::fromUtf8(buffer.data());
    result.remove('\n');
    return result;
}

void checkAuthorizationAndShowDialogIfNecessary(const QString& path, const QString& question) {
    const QFileInfo fileInfo(path);
    const auto ownerId = fileInfo.ownerId();

    if (::getuid() == ownerId)
        return;

    const auto text = QCoreApplication::translate("QMessageBox", "File %1 is owned by another user: %2").arg(path, fileInfo.owner()) + "\n\n" + question;

    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QMessageBox", "Permissions problem"), text, QMessageBox::Ok | QMessageBox::Abort);
    box.setDefaultButton(QMessageBox::Ok);
    box.show();
    // Entering the application's loop a second time is refused; then nothing was clicked.
    QApplication::exec();

    if (box.clickedButton() != box.button(QMessageBox::Ok))
        std::exit(1);

    QString helper;
    for (const char* candidate : {"gksudo", "gksu"}) {
        helper = which(candidate);
        if (!helper.isEmpty())
            break;
    }

    if (helper.isEmpty())
        failWithCriticalBox(QCoreApplication::translate("QMessageBox", "Could not find suitable permissions helper, aborting"));

    std::vector<std::string> arguments{helper.toStdString()};
    if (ownerId != 0) {
        // The numeric id: a user name could be ambiguous or look like an option.
        arguments.emplace_back("--user");
        arguments.emplace_back(std::to_string(ownerId));
    }
    for (const auto& argument : QCoreApplication::arguments())
        arguments.emplace_back(argument.toStdString());

    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const int result = ::execv(argv.front(), argv.data());

    failWithCriticalBox(QCoreApplication::translate("QMessageBox", "Failed to run permissions helper, exited with return code %1").arg(result));
}
