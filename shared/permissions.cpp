// File modes and program lookup.

#include "permissions.h"

#include "common/spawn.h"
#include "standarderror_p.h"

#include <QString>

#include <iostream>
#include <stdexcept>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool statOrComplain(const QString& path, struct stat& status) {
    if (::stat(path.toUtf8().constData(), &status) != 0) {
        standarderror::writeLine("Failed to call stat() on " + path.toStdString());
        return false;
    }
    return true;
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
