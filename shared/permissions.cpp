// File modes, program lookup and the gate a program passes before it changes a file
// that belongs to another user.

#include "permissions.h"

#include "common/spawn.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool statOrComplain(const QString& path, struct stat& status) {
    if (::stat(path.toUtf8().constData(), &status) != 0) {
        std::cerr << "Failed to call stat() on " << path.toStdString() << std::endl;
        return false;
    }
    return true;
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
    // The name is one element of the argument vector: no shell sees it. What it prints
    // beyond 4 KiB is not read.
    skiffmate::RunOptions options;
    options.output = skiffmate::ChildOutput::Capture;
    options.captureLimit = 4095;
    const auto run = skiffmate::runAndWait({"which", name}, options);
    if (!run.started)
        throw std::runtime_error("Failed to start process for which");

    // up to the first NUL, as the text was read before
    auto result = QString::fromUtf8(run.output.c_str());
    result.remove('\n');
    return result;
}

void checkAuthorizationAndShowDialogIfNecessary(const QString& path, const QString& question) {
    const QFileInfo fileInfo(path);
    const auto ownerId = fileInfo.ownerId();

    if (::getuid() == ownerId)
        return;

    const auto text =
        QCoreApplication::translate("QMessageBox", "File %1 is owned by another user: %2").arg(path, fileInfo.owner()) +
        "\n\n" + question;

    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QMessageBox", "Permissions problem"), text,
                    QMessageBox::Ok | QMessageBox::Abort);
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
        failWithCriticalBox(
            QCoreApplication::translate("QMessageBox", "Could not find suitable permissions helper, aborting"));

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

    failWithCriticalBox(
        QCoreApplication::translate("QMessageBox", "Failed to run permissions helper, exited with return code %1")
            .arg(result));
}
