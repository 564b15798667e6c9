// libappimage names everything it installs for an AppImage "appimagekit_<id>...", where
// <id> is the MD5 digest of the AppImage's "file://" URI as the thumbnail managing standard
// forms it: the absolute path written as it is, without escaping. It takes any file below
// "$XDG_DATA_HOME/applications" ($HOME/.local/share when XDG_DATA_HOME is empty) whose path
// holds "appimagekit_<id>" anywhere: a renamed entry, a hidden copy, an editor's swap or lock
// file. Seeing no such name there is enough to know that it would find nothing.

#include "registrationprobe_p.h"

#include "watchedtrees_p.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include <dirent.h>

namespace {

// The path as libappimage makes it absolute: a relative one is put behind the working
// directory as it is, with no "." or ".." removed. Empty when it cannot be told.
QByteArray absolutePath(const QByteArray& path) {
    if (path.startsWith('/'))
        return path;
    const std::unique_ptr<char, decltype(&std::free)> cwd(::getcwd(nullptr, 0), &std::free);
    if (cwd == nullptr)
        return {};
    return QByteArray(cwd.get()) + '/' + path;
}

QByteArray dataHome() {
    const auto xdgDataHome = qgetenv("XDG_DATA_HOME");
    if (!xdgDataHome.isEmpty())
        return xdgDataHome;
    const auto home = qgetenv("HOME");
    return home.isEmpty() ? QByteArray() : home + "/.local/share";
}

// Whether the file name holds mark in any letter case, as QString::contains(mark,
// Qt::CaseInsensitive) tells; lowerMark is the mark in ASCII lower case.
bool holdsMark(const std::string& name, const QString& mark, const QByteArray& lowerMark) {
    if (!std::all_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x80; }))
        return QFile::decodeName(name.c_str()).contains(mark, Qt::CaseInsensitive);
    // ASCII letters fold to ASCII letters only.
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return std::search(name.begin(), name.end(), lowerMark.begin(), lowerMark.end(),
                       [&](char a, char b) { return lower(a) == b; }) != name.end();
}

} // namespace

bool registrationMayExist(const QByteArray& path) {
    const auto absolute = absolutePath(path);
    const auto home = dataHome();
    if (path.isEmpty() || absolute.isEmpty() || home.isEmpty())
        return true;

    const auto id = QCryptographicHash::hash("file://" + absolute, QCryptographicHash::Md5).toHex();
    const auto mark = QString::fromLatin1("appimagekit_" + id);
    const auto applications = QFile::decodeName(home + "/applications");
    if (applications.contains(mark, Qt::CaseInsensitive))
        return true;

    // Every kind of file, hidden or not, in any letter case, through linked directories, the
    // mark anywhere in its name or in a directory's on the way: more than libappimage would
    // take, never less. In a batch the names are known; without links among them they are
    // all the walk would see.
    if (const auto tree = watched::tree(QFile::encodeName(applications).toStdString(), true)) {
        const auto lowerMark = mark.toLatin1();
        bool linked = false;
        for (const auto& [relative, listing] : tree->directories()) {
            for (const auto& [name, known] : listing) {
                if (holdsMark(name, mark, lowerMark))
                    return true;
                linked = linked || known.type == DT_LNK || known.type == DT_UNKNOWN;
            }
        }
        if (!linked)
            return false;
    }
    QDirIterator entries(applications, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (entries.hasNext()) {
        entries.next();
        if (entries.fileName().contains(mark, Qt::CaseInsensitive))
            return true;
    }
    return false;
}
