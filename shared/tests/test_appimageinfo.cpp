// What a window shows of an AppImage (name, version, icon), read without libappimage, against
// libappimage itself on fixture AppImages of both types and with awkward desktop entries.

#include "testsupport.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <glib.h>

#include <cstdlib>
#include <memory>

extern "C" {
#include <appimage/appimage.h>
}

namespace {

// Checks the name, version and icon that the probe program reports for an AppImage against values
// worked out here through libappimage and GLib. Rows of test data describe fixture images; the
// test builds one, starts the probe on it as a child and compares its key=value output with what
// reference() returns. The reading happens in a child because this process loads libappimage
// itself, so its own memory map could not show that the window's reader does without the library.
// SHARED_PROBE must hold the path of the probe.
struct Shown {
    QString name;
    QString version;
    QImage icon;
};

// Returns empty bytes both when the read fails and when the file is empty, so callers treat the
// two alike.
QByteArray referenceRead(const QByteArray& appImage, const QString& inside) {
    char* buffer = nullptr;
    unsigned long size = 0;
    if (!appimage_read_file_into_buffer_following_symlinks(appImage.constData(), inside.toUtf8().constData(),
                                                           &buffer, &size))
        return {};
    // QByteArray copies the bytes, which is why the malloc'ed buffer can be freed before
    // returning.
    const QByteArray data(buffer, int(size));
    std::free(buffer);
    return data;
}

// A missing key gives null from GLib and becomes an empty string, as does a value of blanks after
// trimming. GLib hands over a new string in both branches, so it is freed here; g_free accepts
// null.
QString keyValue(GKeyFile* keyFile, const char* key, bool localised) {
    gchar* value = localised ? g_key_file_get_locale_string(keyFile, "Desktop Entry", key, nullptr, nullptr)
                             : g_key_file_get_string(keyFile, "Desktop Entry", key, nullptr);
    const auto text = value != nullptr ? QString::fromUtf8(value).trimmed() : QString();
    g_free(value);
    return text;
}

// The window's rule, with every file read by libappimage.
Shown reference(const QString& path) {
    // The file name stands until an entry with a non-empty Name replaces it.
    Shown shown{QFileInfo(path).fileName(), {}, {}};
    const auto appImage = QFile::encodeName(path);
    QString entryPath;
    char** files = appimage_list_files(appImage.constData());
    for (char** file = files; file != nullptr && *file != nullptr; ++file) {
        const auto name = QString::fromUtf8(*file);
        // The "./" is dropped just for the check: "./tool.desktop" passes as a top-level entry,
        // "usr/tool.desktop" does not. entryPath keeps the listed spelling, since that is what
        // libappimage is asked for afterwards.
        const auto cleaned = name.startsWith("./") ? name.mid(2) : name;
        if (!cleaned.contains('/') && cleaned.endsWith(".desktop")) {
            entryPath = name;
            break;
        }
    }
    appimage_string_list_free(files);
    QString iconName;
    const auto entry = entryPath.isEmpty() ? QByteArray() : referenceRead(appImage, entryPath);
    GKeyFile* keyFile = g_key_file_new();
    // When the entry is empty or does not parse, name, version and icon name all keep their
    // defaults.
    if (!entry.isEmpty() && g_key_file_load_from_data(keyFile, entry.constData(), gsize(entry.size()),
                                                      G_KEY_FILE_NONE, nullptr)) {
        if (const auto name = keyValue(keyFile, "Name", true); !name.isEmpty())
            shown.name = name;
        shown.version = keyValue(keyFile, "X-AppImage-Version", false);
        iconName = keyValue(keyFile, "Icon", false);
    }
    g_key_file_free(keyFile);
    shown.icon = QImage::fromData(referenceRead(appImage, ".DirIcon"));
    // Tried only while .DirIcon gave no decodable image. The empty suffix comes last for an Icon
    // value that already has an extension: "tool.png" is looked up as tool.png.png, tool.png.svg,
    // tool.png.xpm and then tool.png. A value with a slash is not looked up.
    for (const char* suffix : {".png", ".svg", ".xpm", ""}) {
        if (!shown.icon.isNull() || iconName.isEmpty() || iconName.contains('/'))
            break;
        shown.icon = QImage::fromData(referenceRead(appImage, iconName + suffix));
    }
    return shown;
}

} // namespace

class TestAppImageInfo : public QObject {
    Q_OBJECT

private slots:
    void matchesLibAppImage_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<QStringList>("options");
        // libappimage does not follow a link whose target is a link again, nor one through a
        // linked directory, nor any in a type-1 image, and shows the file name; the window shows the entry such a link
        // leads to, as an AppImage built without the link has it
        QTest::addColumn<bool>("libAppImageFollows");
        const QString type2 = "FIXTURE_RUNTIME_STATIC64";
        // a type-1 runtime must fit into the ISO system area
        const QString type1 = "FIXTURE_RUNTIME_DYN32";
        QTest::newRow("type 2") << type2 << QStringList{"--version", "2.5"} << true;
        QTest::newRow("type 1") << type1 << QStringList{"--type", "1", "--version", "1.5"} << true;
        QTest::newRow("name beyond ASCII") << type2 << QStringList{"--name", "Zoë Ünicode", "--version", "3"} << true;
        QTest::newRow("SVG icon beside") << type2 << QStringList{"--svg-icon"} << true;
        QTest::newRow("xz") << type2 << QStringList{"--compression", "xz"} << true;
        QTest::newRow("zstd") << type2 << QStringList{"--compression", "zstd"} << true;
        QTest::newRow("no desktop entry") << type2 << QStringList{"--without-desktop-entry"} << true;
        // For these links the reference reads the same image as the probe. Where libappimage gets
        // nothing through a dangling or looping link, the expected name is therefore the file
        // name.
        for (const char* link : {"relative", "absolute", "dangling", "loop"})
            QTest::newRow(qPrintable(QString("entry link ") + link)) << type2 << QStringList{"--desktop-link", link}
                                                                     << true;
        QTest::newRow("entry link chain") << type2 << QStringList{"--desktop-link", "chain"} << false;
        QTest::newRow("entry link directory-link") << type2 << QStringList{"--desktop-link", "directory-link"} << false;
        // in an ISO 9660 image libappimage follows no link at all
        QTest::newRow("type 1 entry link") << type1 << QStringList{"--type", "1", "--desktop-link", "relative"} << false;
    }

    void matchesLibAppImage() {
        QFETCH(QString, runtime);
        QFETCH(QStringList, options);
        QFETCH(bool, libAppImageFollows);
        QTemporaryDir dir;
        const auto path = dir.filePath("Tool.AppImage");
        QVERIFY(makeFixtureAppImage(path, runtime, options));

        QProcess probe;
        probe.start(qEnvironmentVariable("SHARED_PROBE"), {"appimage-info", path, dir.filePath("icon.png")});
        // False on a timeout as well as when the probe could not be started, for instance with
        // SHARED_PROBE unset.
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        QMap<QString, QString> printed;
        // Splits at the first "=" only, so "name=a=b" gives "a=b". A key that was not printed
        // reads as an empty string later, the same as an empty value.
        for (const auto& line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts))
            printed[line.section('=', 0, 0)] = line.section('=', 1);

        auto referencePath = path;
        if (!libAppImageFollows) {
            // A subdirectory lets the second image keep the name Tool.AppImage, which reference()
            // falls back on.
            referencePath = dir.filePath("unlinked/Tool.AppImage");
            QVERIFY(QDir().mkpath(dir.filePath("unlinked")));
            // Cuts the link option and everything after it, so it has to come last in such rows:
            // {"--type", "1", "--desktop-link", "relative"} becomes {"--type", "1"}.
            QVERIFY(makeFixtureAppImage(referencePath, runtime, options.mid(0, options.indexOf("--desktop-link"))));
        }
        const auto expected = reference(referencePath);
        QCOMPARE(printed["name"], expected.name);
        QCOMPARE(printed["version"], expected.version);
        // The probe prints "unsaved" when writing the PNG fails, which matches neither value and
        // fails the test.
        QCOMPARE(printed["icon"], QString(expected.icon.isNull() ? "none" : "saved"));
        // Images in different pixel formats compare as unequal even when they look the same, and
        // the trip through PNG may change the format, so both sides are converted first.
        if (!expected.icon.isNull())
            QCOMPARE(QImage(dir.filePath("icon.png")).convertToFormat(QImage::Format_ARGB32),
                     expected.icon.convertToFormat(QImage::Format_ARGB32));
        // the whole point: no libappimage, with the GUI libraries it maps
        QCOMPARE(printed["libappimage"], QString("not loaded"));
    }

    void notAnAppImage() {
        QTemporaryDir dir;
        const auto path = dir.filePath("notes.AppImage");
        writeFile(path, "#!/bin/sh\nexit 0\n");
        QProcess probe;
        probe.start(qEnvironmentVariable("SHARED_PROBE"), {"appimage-info", path, dir.filePath("icon.png")});
        QVERIFY(probe.waitForFinished(60000));
        const auto out = QString::fromUtf8(probe.readAllStandardOutput());
        // The newline in each pattern pins the end of the value: "version=\n" matches only an
        // empty version.
        QVERIFY2(out.contains("name=notes.AppImage\n") && out.contains("version=\n") && out.contains("icon=none\n"),
                 qPrintable(out));
    }
};

// A core application is enough, as QImage decodes without a GUI application.
QTEST_GUILESS_MAIN(TestAppImageInfo)
#include "test_appimageinfo.moc"
