/*
 * Builds the path of the bypass interpreter and replaces this process with it through execv,
 * handing it the AppImage's path and arguments. Control comes back only when that fails, with the
 * system's error text.
 */
#include "apprun.h"

#include "shared.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

QString interpreterPath() {
    return privateLibDirPath("binfmt-bypass") + "/binfmt-bypass-interpreter";
}

QString execAppImage(const QString& pathToAppImage, const std::vector<std::string>& arguments) {
    const auto interpreter = QFile::encodeName(interpreterPath());
    const auto appImage = QFile::encodeName(pathToAppImage);

    std::vector<std::string> copies{interpreter.toStdString(), appImage.toStdString()};
    copies.insert(copies.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into copies, which must be complete by now: growing it later could move
    // the strings.
    for (auto& argument : copies)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    ::setenv("SKIFFMATE_LAUNCHED", "1", 1);
    ::execv(interpreter.constData(), argv.data());
    // Saved at once, since unsetenv could change errno.
    const int error = errno;
    ::unsetenv("SKIFFMATE_LAUNCHED");
    return QString::fromLocal8Bit(std::strerror(error));
}
