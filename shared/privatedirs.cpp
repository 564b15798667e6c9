// Where a Skiffmate program finds its own files, installed or in a build tree.

#include "privatedirs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdlib>
#include <iostream>
#include <stdexcept>

namespace {

const QString privateLibDirRelative = QStringLiteral("lib/x86_64-linux-gnu/skiffmate");

void warn(const std::string& text) {
    std::cerr << "[Skiffmate] Warning: " << text << std::endl;
}

} // namespace

std::shared_ptr<char> getOwnBinaryPath() {
    char* path = ::realpath("/proc/self/exe", nullptr);
    if (path == nullptr)
        throw std::runtime_error("Could not detect path to own binary; something must be horribly broken");
    return std::shared_ptr<char>(path, free);
}

QString privateLibDirPath(const QString& srcSubdirName) {
    const auto ownBinaryDirPath = QFileInfo(QString::fromUtf8(getOwnBinaryPath().get())).dir().absolutePath();
    const auto installPrefixPath = QFileInfo(ownBinaryDirPath).dir().absolutePath();

    const auto installed = installPrefixPath + "/" + privateLibDirRelative;
    if (QDir(installed).exists())
        return installed;

    const auto buildTree = ownBinaryDirPath + "/../" + srcSubdirName;
    if (QDir(buildTree).exists())
        return buildTree;

    // The program itself lies in the private library directory.
    if (buildTree.contains(privateLibDirRelative))
        return ownBinaryDirPath;

    return buildTree;
}

QString pathToPrivateDataDirectory() {
    const auto binaryDirPath = QCoreApplication::applicationDirPath();

    // From prefix/lib/skiffmate, prefix/lib/x86_64-linux-gnu/skiffmate and prefix/bin.
    for (const char* relative : {"/../../share/skiffmate/", "/../../../share/skiffmate/", "/../share/skiffmate/"}) {
        const auto candidate = binaryDirPath + relative;
        if (QDir(candidate).exists())
            return candidate;
    }

    warn("Path to private data directory could not be found");
    return {};
}

QString translationDirectory() {
    auto translationDir = QCoreApplication::applicationDirPath() + "/../../i18n/generated/l10n";

    if (!QDir(translationDir).exists()) {
        const auto privateDataDir = pathToPrivateDataDirectory();
        if (!privateDataDir.isEmpty())
            translationDir = privateDataDir + "/l10n";
    }

    if (!QDir(translationDir).exists())
        warn("Translation directory could not be found, translations are likely not available");

    return translationDir;
}
