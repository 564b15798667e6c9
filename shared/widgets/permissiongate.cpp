// The gate a program passes before it changes a file that belongs to another user.

#include "permissiongate.h"

#include "permissions.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Ends the process with status 1 once the box is dismissed, so callers need no return after it.
[[noreturn]] void failWithCriticalBox(const QString& text) {
    QMessageBox::critical(nullptr, QCoreApplication::translate("QMessageBox", "Error"), text, QMessageBox::Ok);
    std::exit(1);
}

} // namespace

void checkAuthorizationAndShowDialogIfNecessary(const QString& path, const QString& question) {
    const QFileInfo fileInfo(path);
    const auto ownerId = fileInfo.ownerId();

    // Compares the real user id. After a restart as the owner this test matches, so the gate lets
    // the program through instead of asking again.
    if (::getuid() == ownerId)
        return;

    // Both values go into one arg() call, so a "%2" inside the path is not taken for the owner's
    // placeholder.
    const auto text =
        QCoreApplication::translate("QMessageBox", "File %1 is owned by another user: %2").arg(path, fileInfo.owner()) +
        "\n\n" + question;

    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("QMessageBox", "Permissions problem"), text,
                    QMessageBox::Ok | QMessageBox::Abort);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Ok);
    box.show();
    // Entering the application's loop a second time is refused; then nothing was clicked.
    QApplication::exec();

    // Closing the box without choosing Ok counts as a refusal too.
    if (box.clickedButton() != box.button(QMessageBox::Ok))
        std::exit(1);

    QString helper;
    // The first helper found wins, so gksudo is preferred to gksu.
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
    // The list starts with the program's own name, which makes it the command the helper runs:
    // owner 1001 gives "<helper> --user 1001 <program> <its arguments>".
    for (const auto& argument : QCoreApplication::arguments())
        arguments.emplace_back(argument.toStdString());

    // These pointers borrow the strings' buffers, so arguments must be complete before this loop
    // and stay unchanged until execv.
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // On success execv replaces this process and does not return; reaching the next statement
    // means it failed with -1.
    const int result = ::execv(argv.front(), argv.data());

    failWithCriticalBox(
        QCoreApplication::translate("QMessageBox", "Failed to run permissions helper, exited with return code %1")
            .arg(result));
}
