// Integrated file names and the AppImage digest, on real fixture AppImages.

#include "shared.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <memory>

extern "C" {
#include <appimage/appimage_shared.h>
}

namespace {

// libappimage's own digest, the reference other tools compare names against. (It is not a
// plain MD5 over the file with the reserved sections zeroed.)
QString referenceDigest(const QString& path) {
    char digest[16] = {};
    if (!appimage_type2_digest_md5(path.toUtf8().constData(), digest))
        return {};
    const std::unique_ptr<char, decltype(&free)> hex(appimage_hexlify(digest, sizeof digest), &free);
    return QString::fromLatin1(hex.get());
}

// A copy of source with bytes overwritten at offset (little-endian value of the given width).
QString damagedCopy(const QString& source, const QString& target, int offset, quint64 value, int width) {
    auto data = readFile(source);
    for (int i = 0; i < width; ++i)
        data[offset + i] = char((value >> (8 * i)) & 0xff);
    writeFile(target, data);
    return target;
}

quint64 readLittleEndian(const QByteArray& data, int offset, int width) {
    quint64 value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uchar(data[offset + i]);
    return value;
}

} // namespace

class NamingTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;
    std::unique_ptr<ScopedEnv> _configEnv;
    QString _type2, _type2Stored, _type2Zero, _type2NoSection, _type2Static, _type1, _plain, _empty;
    const QString _storedDigest = "00112233445566778899aabbccddeeff";

    QString fixture(const QString& name, const QString& runtime, const QStringList& options) {
        const auto path = _dir.path() + "/" + name;
        if (!makeFixtureAppImage(path, runtime, options))
            return {};
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        if (qEnvironmentVariable("FIXTURE_MAKE_APPIMAGE").isEmpty())
            QSKIP("the fixture builder is not configured (FIXTURE_MAKE_APPIMAGE)");

        _type2 = fixture("Tool-1.2-x86_64.AppImage", "FIXTURE_RUNTIME_DYN64", {"--name", "Tool", "--seed", "1"});
        _type2Stored = fixture("stored.AppImage", "FIXTURE_RUNTIME_DYN64",
                               {"--name", "Tool", "--seed", "2", "--digest-md5", _storedDigest});
        _type2Zero = fixture("zero.AppImage", "FIXTURE_RUNTIME_DYN64",
                             {"--name", "Tool", "--seed", "3", "--digest-md5", QString(32, '0')});
        _type2NoSection = fixture("nosection.AppImage", "FIXTURE_RUNTIME_DYN64",
                                  {"--name", "Tool", "--seed", "4", "--without-section", ".digest_md5"});
        _type2Static = fixture("static.AppImage", "FIXTURE_RUNTIME_STATIC64", {"--name", "Tool", "--seed", "5"});
        _type1 = fixture("Tool-1.2-x86_64.type1.AppImage", "FIXTURE_RUNTIME_DYN32",
                         {"--type", "1", "--name", "Tool"});
        for (const auto& path : {_type2, _type2Stored, _type2Zero, _type2NoSection, _type2Static, _type1})
            QVERIFY(!path.isEmpty());

        _plain = _dir.path() + "/plain.AppImage";
        writeFile(_plain, QByteArray(100000, 'p'));
        _empty = _dir.path() + "/empty";
        writeFile(_empty, {});

        _configEnv = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", _dir.path().toUtf8() + "/config");
        writeFile(getConfigFilePath(), "[Skiffmate]\ndestination = /home/u/Applications\n");
    }

    void digest_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");  // "computed": libappimage's digest of the file

        QTest::newRow("type 2, zero-filled section") << _type2 << "computed";
        QTest::newRow("type 2, static runtime") << _type2Static << "computed";
        QTest::newRow("type 2, stored digest") << _type2Stored << _storedDigest;
        QTest::newRow("type 2, stored all zeros") << _type2Zero << "computed";
        QTest::newRow("type 1") << _type1 << "";
        QTest::newRow("plain file") << _plain << "";
        QTest::newRow("empty file") << _empty << "";
        QTest::newRow("missing file") << _dir.path() + "/missing" << "";
        QTest::newRow("directory") << _dir.path() << "";

        // Damaged headers behind a valid type-2 magic: no digest, and no crash.
        const auto data = readFile(_type2);
        const int shoff = int(readLittleEndian(data, 0x28, 8));
        QTest::newRow("section table beyond the end")
            << damagedCopy(_type2, _dir.path() + "/bad-shoff", 0x28, 0x7fffffff0000ULL, 8) << "";
        QTest::newRow("name table index out of range")
            << damagedCopy(_type2, _dir.path() + "/bad-shstrndx", 0x3e, 0xfff0, 2) << "";
        QTest::newRow("section count too large")
            << damagedCopy(_type2, _dir.path() + "/bad-shnum", 0x3c, 0xfff0, 2) << "";
        QTest::newRow("section name beyond its table")
            << damagedCopy(_type2, _dir.path() + "/bad-name", shoff + 64, 0x7ffffff0, 4) << "";
        QTest::newRow("truncated after the magic") << [this] {
            writeFile(_dir.path() + "/truncated", readFile(_type2).left(16));
            return _dir.path() + "/truncated";
        }() << "";
    }

    void digest() {
        QFETCH(QString, path);
        QFETCH(QString, expected);

        if (expected == "computed") {
            expected = referenceDigest(path);
            QCOMPARE(expected.size(), 32);
        }

        const auto digest = getAppImageDigestMd5(path);
        QCOMPARE(digest, expected);
        if (!digest.isEmpty())
            QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(digest).hasMatch());
    }

    // Without the section the digest cannot skip it: whatever libappimage decides, the
    // result is either empty or the plain digest text, and the name follows it.
    void digestWithoutSection() {
        const auto digest = getAppImageDigestMd5(_type2NoSection);
        QVERIFY2(digest.isEmpty() || QRegularExpression("^[0-9a-f]{32}$").match(digest).hasMatch(), qPrintable(digest));
        const auto expectedName = digest.isEmpty() ? QString("nosection.AppImage") : "nosection_" + digest + ".AppImage";
        QCOMPARE(buildPathToIntegratedAppImage(_type2NoSection), "/home/u/Applications/" + expectedName);
    }

    void digestDiffersBetweenPayloads() {
        QVERIFY(getAppImageDigestMd5(_type2) != getAppImageDigestMd5(_type2Static));
    }

    void integratedPath_data() {
        QTest::addColumn<QString>("source");  // fixture to copy
        QTest::addColumn<QString>("pathTemplate");  // where to put it; D stands for the digest
        QTest::addColumn<QString>("expectedTemplate");

        QTest::newRow("type 2") << _type2 << "DIR/Tool-1.2-x86_64.AppImage" << "/home/u/Applications/Tool-1.2-x86_64_D.AppImage";
        QTest::newRow("type 1") << _type1 << "DIR/Tool-1.2-x86_64.AppImage" << "/home/u/Applications/Tool-1.2-x86_64.AppImage";
        QTest::newRow("no suffix") << _type2 << "DIR/tool" << "/home/u/Applications/tool_D";
        QTest::newRow("several dots") << _type2 << "DIR/a.b.AppImage" << "/home/u/Applications/a.b_D.AppImage";
        QTest::newRow("already integrated") << _type2 << "DIR/Tool_D.AppImage" << "/home/u/Applications/Tool_D.AppImage";
        QTest::newRow("digest in a directory name") << _type2 << "DIR/x_D/Tool.AppImage" << "/home/u/Applications/Tool.AppImage";
        QTest::newRow("stored digest") << _type2Stored << "DIR/Tool.AppImage" << "/home/u/Applications/Tool_D.AppImage";
        QTest::newRow("plain file") << _plain << "DIR/Tool.AppImage" << "/home/u/Applications/Tool.AppImage";
        QTest::newRow("hidden file") << _type2 << "DIR/.tool" << "/home/u/Applications/_D.tool";
    }

    void integratedPath() {
        QFETCH(QString, source);
        QFETCH(QString, pathTemplate);
        QFETCH(QString, expectedTemplate);

        const auto digest = getAppImageDigestMd5(source);
        QTemporaryDir place;
        auto path = pathTemplate.replace("DIR", place.path()).replace("_D", "_" + digest);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::copy(source, path));

        QCOMPARE(buildPathToIntegratedAppImage(path), expectedTemplate.replace("_D", "_" + digest));
    }

    void destinationWithoutConfiguration() {
        ScopedEnv config("XDG_CONFIG_HOME", _dir.path().toUtf8() + "/no-config");
        QCOMPARE(buildPathToIntegratedAppImage(_plain), QDir(DEFAULT_INTEGRATION_DESTINATION).path() + "/plain.AppImage");
    }
};

QTEST_GUILESS_MAIN(NamingTest)
#include "test_naming.moc"
