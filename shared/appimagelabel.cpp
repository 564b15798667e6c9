/*
 * Works out the name and version to show for an AppImage. The sources are tried in order until one
 * gives a name: the registered desktop entry, the entry embedded in the AppImage if the caller
 * allows it, and finally the file name. Both kinds of entry go through the same parser, and the
 * texts shown are cut to one bounded line.
 */
#include "appimagelabel.h"

#include "glibhandles_p.h"
#include "libappimage_p.h"
#include "registeredentry.h"
#include "workflow.h"

#include <appimage/update/versionname.h>

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <memory>

namespace {

// Long enough for any real name or version, short enough for a notification line.
constexpr int MAX_LENGTH = 80;
// An embedded desktop entry larger than this is no ordinary one.
constexpr std::size_t MAX_ENTRY_BYTES = 64 * 1024;

// simplified() turns line breaks and runs of whitespace into single spaces. A text of 81
// characters then becomes its first 79 plus an ellipsis, 80 in all.
QString bounded(QString text) {
    text = text.simplified();
    if (text.size() > MAX_LENGTH)
        text = text.left(MAX_LENGTH - 1) + QChar(0x2026);
    return text;
}

// Name (as the user's locale shows it) and version of a desktop entry's main group.
AppImageLabel readEntry(const QByteArray& data) {
    AppImageLabel label;
    const auto keyFile = makeKeyFile();
    // Data that does not parse gives an empty label, which sends label() on to its next source.
    if (!g_key_file_load_from_data(keyFile.get(), data.constData(), gsize(data.size()), G_KEY_FILE_NONE, nullptr))
        return label;
    const GCharHandle name(g_key_file_get_locale_string(keyFile.get(), G_KEY_FILE_DESKTOP_GROUP,
                                                        G_KEY_FILE_DESKTOP_KEY_NAME, nullptr, nullptr));
    const GCharHandle version(
        g_key_file_get_string(keyFile.get(), G_KEY_FILE_DESKTOP_GROUP, "X-AppImage-Version", nullptr));
    if (version)
        label.version = bounded(QString::fromUtf8(version.get()));
    if (name) {
        // The menu shows "Notepad (1.0)"; the version is told apart from the name.
        QString text = QString::fromUtf8(name.get()).trimmed();
        // Built from the raw version and compared before bounded() shortens the name, since a cut
        // would lose the suffix. With version "1.0", " (1.0)" is removed and "Notepad" remains.
        const QString suffix =
            QStringLiteral(" (") + QString::fromUtf8(version ? version.get() : "") + QLatin1Char(')');
        if (version && text.endsWith(suffix) && text.size() > suffix.size())
            text.chop(suffix.size());
        label.name = bounded(text);
    }
    return label;
}

QByteArray registeredEntry(const QString& pathToAppImage) {
    const auto entryPath = registeredDesktopEntryPath(pathToAppImage);
    if (entryPath.isEmpty())
        return {};
    QFile file(entryPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(qint64(MAX_ENTRY_BYTES));
}

QByteArray embeddedEntry(const QString& pathToAppImage) {
    char* content = nullptr;
    std::size_t size = 0;
    if (!libappimage::readMainDesktopEntry(pathToAppImage.toUtf8().constData(), MAX_ENTRY_BYTES, &content, &size))
        return {};
    // Takes ownership before the size test, so the buffer is freed on either outcome; QByteArray
    // makes its own copy first.
    const std::unique_ptr<char, decltype(&std::free)> owned(content, &std::free);
    return size > MAX_ENTRY_BYTES ? QByteArray() : QByteArray(content, int(size));
}

} // namespace

namespace {

AppImageLabel label(const QString& pathToAppImage, bool lookInside) {
    const QString path = QFileInfo(pathToAppImage).absoluteFilePath();
    AppImageLabel label;
    if (hasAlreadyBeenIntegrated(path))
        label = readEntry(registeredEntry(path));
    // Replaces the whole label, including a version found in the registered entry. isAppImage()
    // comes last, so it runs only when a name is still needed.
    if (lookInside && label.name.isEmpty() && isAppImage(path))
        label = readEntry(embeddedEntry(path));
    // For "Foo-1.2.AppImage" this gives "Foo-1.2"; the version is left as it is.
    if (label.name.isEmpty())
        label.name = bounded(QFileInfo(path).completeBaseName());
    return label;
}

} // namespace

AppImageLabel appImageLabel(const QString& pathToAppImage) {
    return label(pathToAppImage, true);
}

AppImageLabel menuLabel(const QString& pathToAppImage) {
    return label(pathToAppImage, false);
}

QString versionInFileName(const QString& fileName) {
    return bounded(QString::fromStdString(appimage::update::versionInFileName(fileName.toStdString())));
}

QString offeredVersion(const QString& releaseName, const QString& fileName) {
    // A release name that is present decides alone; the file name is used only without one.
    if (!releaseName.isEmpty())
        return bounded(QString::fromStdString(appimage::update::releaseVersion(releaseName.toStdString())));
    return versionInFileName(fileName);
}
