// The version an AppImage states in its desktop entry, read from its squashfs or ISO 9660
// image by the updater itself: real fixture AppImages of both types, desktop entries behind
// every kind of symbolic link, the compressions mksquashfs offers, damaged images. Every
// answer is also compared with libappimage's reading of the same file.

#include "appimageversion.h"
#include "testsupport.h"

#include <appimage/appimage.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {

// libappimage's answer: the first top-level "*.desktop" it lists, read with its links
// followed, its "X-AppImage-Version" in the main group.
QString versionByLibappimage(const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    std::unique_ptr<char*, decltype(&appimage_string_list_free)> names(appimage_list_files(file.constData()),
                                                                       &appimage_string_list_free);
    if (!names)
        return {};
    for (char** name = names.get(); *name; ++name) {
        const QString entry = QString::fromUtf8(*name);
        if (entry.contains('/') || entry.size() <= 8 || !entry.endsWith(".desktop"))
            continue;
        char* buffer = nullptr;
        unsigned long size = 0;
        if (!appimage_read_file_into_buffer_following_symlinks(file.constData(), *name, &buffer, &size))
            return {};
        const std::unique_ptr<char, decltype(&std::free)> owned(buffer, &std::free);
        bool inMainGroup = false;
        for (const QByteArray& rawLine : QByteArray(buffer, int(size)).split('\n')) {
            const QByteArray line = rawLine.trimmed();
            if (line.startsWith('['))
                inMainGroup = line == "[Desktop Entry]";
            else if (inMainGroup && line.startsWith("X-AppImage-Version") && line.contains('='))
                return QString::fromUtf8(line.mid(line.indexOf('=') + 1).trimmed());
        }
        return {};
    }
    return {};
}

} // namespace

class AppImageVersionTest : public QObject {
    Q_OBJECT

private slots:
    void statedVersion_data();
    void statedVersion();
    void damagedImages_data();
    void damagedImages();

private:
    QTemporaryDir _dir;
};

void AppImageVersionTest::statedVersion_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");
    // libappimage gives up on a link to a link, on a link through a linked directory and on
    // any link in a type-1 image; the updater follows them as the mounted image would.
    QTest::addColumn<bool>("libappimageAgrees");

    for (const QString type : {"1", "2"}) {
        // A type-1 runtime must fit in the ISO system area: the dynamic one does.
        const QStringList base = {"--type", type, "--runtime", testsupport::runtimePath("FIXTURE_RUNTIME_DYN64")};
        const QString name = "type " + type + ", ";
        QTest::newRow(qPrintable(name + "plain entry"))
            << (base + QStringList{"--version", "4.2.1"}) << "4.2.1" << true;
        QTest::newRow(qPrintable(name + "no entry")) << (base + QStringList{"--without-desktop-entry"}) << "" << true;
        QTest::newRow(qPrintable(name + "relative link"))
            << (base + QStringList{"--version", "7." + type, "--desktop-link", "relative"}) << QString("7." + type)
            << (type == "2");
        for (const QString link : {"chain", "directory-link"})
            QTest::newRow(qPrintable(name + link + " link"))
                << (base + QStringList{"--version", "7." + type, "--desktop-link", link}) << QString("7." + type)
                << false;
        // An absolute link names the running system's file, which is not in the image.
        for (const QString link : {"absolute", "dangling", "loop"})
            QTest::newRow(qPrintable(name + link + " link"))
                << (base + QStringList{"--desktop-link", link}) << "" << true;
    }
    for (const QString compression : {"xz", "zstd", "lz4"})
        QTest::newRow(qPrintable("type 2, " + compression))
            << QStringList{"--runtime", testsupport::runtimePath(), "--compression", compression, "--version", "9"}
            << "9" << true;
}

void AppImageVersionTest::statedVersion() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QFETCH(bool, libappimageAgrees);
    const QString path = _dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_').remove(',') + ".AppImage");
    QVERIFY(testsupport::makeAppImage(path, arguments + QStringList{"--output", path}));
    QCOMPARE(QString::fromStdString(appimage::update::appImageVersion(path.toStdString())), expected);
    if (libappimageAgrees)
        QCOMPARE(versionByLibappimage(path), expected);
    else
        QCOMPARE(versionByLibappimage(path), QString());
}

void AppImageVersionTest::damagedImages_data() {
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("keepBytes"); // of the file; -1: all, -2: up to the image, -3: half the image
    // -1: nowhere; -2: the image's start; -4: the squashfs inode table; -5: the ISO root directory
    QTest::addColumn<qint64>("scribbleAt");
    QTest::addColumn<QByteArray>("scribble");

    QTest::newRow("type 2 cut after the runtime") << 2 << qint64(-2) << qint64(-1) << QByteArray();
    QTest::newRow("type 2 cut in the image") << 2 << qint64(-3) << qint64(-1) << QByteArray();
    QTest::newRow("type 2 superblock overwritten") << 2 << qint64(-1) << qint64(-2) << QByteArray(96, '\xff');
    QTest::newRow("type 2 tables overwritten") << 2 << qint64(-1) << qint64(-4) << QByteArray(4096, '\x5a');
    QTest::newRow("type 1 cut in the image") << 1 << qint64(36 * 1024) << qint64(-1) << QByteArray();
    QTest::newRow("type 1 root directory overwritten") << 1 << qint64(-1) << qint64(-5) << QByteArray(2048, '\x01');
    QTest::newRow("type 1 volume descriptor overwritten") << 1 << qint64(-1) << qint64(32768) << QByteArray(8, 'x');
}

// Nothing is found in a damaged image, and nothing crashes or hangs (the sanitizer build
// runs this too).
void AppImageVersionTest::damagedImages() {
    QFETCH(int, type);
    QFETCH(qint64, keepBytes);
    QFETCH(qint64, scribbleAt);
    QFETCH(QByteArray, scribble);
    // One sound AppImage per type, copied for each way of damaging it.
    const QString sound = _dir.filePath(QString("sound-type-%1.AppImage").arg(type));
    if (!QFile::exists(sound))
        QVERIFY(
            testsupport::makeAppImage(sound, {"--type", QString::number(type), "--runtime",
                                              testsupport::runtimePath("FIXTURE_RUNTIME_DYN64"), "--output", sound}));
    QCOMPARE(appimage::update::appImageVersion(sound.toStdString()), std::string("1.0"));
    const QString path = _dir.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".AppImage");
    QVERIFY(QFile::copy(sound, path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite));
    const qint64 runtimeEnd = type == 2 ? 0 : 32768;
    QByteArray data = file.readAll();
    qint64 imageStart = runtimeEnd;
    if (type == 2)
        imageStart = data.indexOf("hsqs");
    QVERIFY(imageStart > 0);
    const auto le = [&](qint64 at, int bytes) {
        quint64 value = 0;
        for (int i = bytes - 1; i >= 0; --i)
            value = value << 8 | quint8(data[int(at + i)]);
        return qint64(value);
    };
    if (keepBytes == -2)
        data.truncate(int(imageStart));
    else if (keepBytes == -3) // half of what the squashfs superblock says it uses
        data.truncate(int(imageStart + le(imageStart + 40, 8) / 2));
    else if (keepBytes >= 0)
        data.truncate(int(keepBytes));
    if (scribbleAt != -1) {
        qint64 at = scribbleAt;
        if (scribbleAt == -2)
            at = imageStart;
        else if (scribbleAt == -4) // the squashfs inode table (superblock field at 64)
            at = imageStart + le(imageStart + 64, 8);
        else if (scribbleAt == -5) // the extent of the ISO root directory record
            at = le(32768 + 156 + 2, 4) * 2048;
        data.replace(int(at), scribble.size(), scribble);
    }
    QVERIFY(file.resize(0) && file.seek(0) && file.write(data) == data.size());
    file.close();
    QCOMPARE(QString::fromStdString(appimage::update::appImageVersion(path.toStdString())), QString());
}

QTEST_GUILESS_MAIN(AppImageVersionTest)
#include "test_appimageversion.moc"
