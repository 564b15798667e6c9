// Where a Skiffmate program finds its own files, installed or in a build tree.

#include "privatedirs.h"
#include "standarderror_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace {

const QString privateLibDirRelative = QStringLiteral("lib/x86_64-linux-gnu/skiffmate");

void warn(const std::string& text) {
    standarderror::warning(text);
}

// Where the program was started from. Once its file has been replaced or removed (an
// upgrade while it runs), "/proc/self/exe" names it with " (deleted)" appended and no longer
// resolves; the directory it lay in is still where its own files are.
std::shared_ptr<char> resolveOwnBinaryPath() {
    if (char* path = ::realpath("/proc/self/exe", nullptr))
        return std::shared_ptr<char>(path, free);

    char buffer[PATH_MAX + 1];
    const auto length = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    const std::string deleted = " (deleted)";
    if (length > 0 && static_cast<size_t>(length) < sizeof buffer - 1 && buffer[0] == '/') {
        std::string path(buffer, static_cast<size_t>(length));
        if (path.size() > deleted.size() && path.compare(path.size() - deleted.size(), deleted.size(), deleted) == 0) {
            path.resize(path.size() - deleted.size());
            return std::shared_ptr<char>(::strdup(path.c_str()), free);
        }
    }
    return nullptr;
}

} // namespace

std::shared_ptr<char> getOwnBinaryPath() {
    // Resolved once: the answer cannot change while the program runs.
    static const auto path = resolveOwnBinaryPath();
    if (!path)
        throw std::runtime_error("Could not detect path to own binary; something must be horribly broken");
    return path;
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
