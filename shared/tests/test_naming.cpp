// Integrated file names and the AppImage digest, on real fixture AppImages.

#include "shared.h"
#include "testsupport.h"
#include "type2digest_p.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

#include <QRandomGenerator>

#include <memory>

#include <fcntl.h>
#include <unistd.h>

extern "C" {
#include <appimage/appimage_shared.h>
}

namespace {

// libappimage's own digest, the reference other tools compare names against. (It is not a
// plain MD5 over the file with the reserved sections zeroed.)
QString referenceDigest(const QString& path) {
    char digest[16] = {};
    // An empty result means failure. Callers must not take it for a digest: digest() checks for 32
    // characters first.
    if (!appimage_type2_digest_md5(path.toUtf8().constData(), digest))
        return {};
    // The hex text is allocated with malloc, so it is handed to free and not to delete. 16 bytes
    // give 32 digits.
    const std::unique_ptr<char, decltype(&free)> hex(appimage_hexlify(digest, sizeof digest), &free);
    return QString::fromLatin1(hex.get());
}

// A copy of source with bytes overwritten at offset (little-endian value of the given width).
QString damagedCopy(const QString& source, const QString& target, int offset, quint64 value, int width) {
    // Only bytes inside the file are replaced, so its length stays the same; offset plus width has
    // to lie within it. The low byte goes first: 0xfff0 with width 2 is written as f0 ff.
    auto data = readFile(source);
    for (int i = 0; i < width; ++i)
        data[offset + i] = char((value >> (8 * i)) & 0xff);
    writeFile(target, data);
    return target;
}

quint64 readLittleEndian(const QByteArray& data, int offset, int width) {
    quint64 value = 0;
    // Starts at the highest byte and shifts it up as lower ones follow. The cast to uchar matters
    // where char is signed: 0xf0 would otherwise widen to a negative number and set all the bits
    // above it.
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | uchar(data[offset + i]);
    return value;
}

// Our own computation of the digest: its hex text, "none" when it leaves the file to
// libappimage.
QString ownDigest(const QString& path) {
    const int fd = ::open(path.toUtf8().constData(), O_RDONLY | O_CLOEXEC);
    // Neither a digest nor "none", so a file that cannot be opened fails the comparison and is not
    // mistaken for one left to libappimage.
    if (fd < 0)
        return "unreadable";
    // The descriptor stays ours, and it is closed before the result is looked at, so both outcomes
    // below release it.
    const auto digest = type2DigestMd5(fd);
    ::close(fd);
    if (!digest)
        return "none";
    return QString::fromLatin1(QByteArray(digest->data(), int(digest->size())).toHex());
}

// Where each section's header lies in a little-endian 64-bit ELF file, by name.
QMap<QByteArray, int> sectionHeaderPlaces(const QByteArray& data) {
    // These are header fields of the 64-bit ELF format: the offset of the section table at 0x28,
    // the number of sections at 0x3c and the index of the section holding the names at 0x3e.
    // Nothing is checked against the size of the data, so this is for intact 64-bit files only.
    const int shoff = int(readLittleEndian(data, 0x28, 8));
    const int count = int(readLittleEndian(data, 0x3c, 2));
    const int namesIndex = int(readLittleEndian(data, 0x3e, 2));
    // A section header takes 64 bytes and holds the file offset of its contents at byte 24, so
    // this is where the name text begins.
    const int names = int(readLittleEndian(data, shoff + namesIndex * 64 + 24, 8));
    QMap<QByteArray, int> places;
    for (int i = 0; i < count; ++i) {
        const int place = shoff + i * 64;
        // The first four bytes of a header are the offset of its name within the name text. The
        // name is copied up to its terminating zero byte; if two sections share a name, the later
        // one wins.
        places[QByteArray(data.constData() + names + readLittleEndian(data, place, 4))] = place;
    }
    return places;
}

// A copy of source whose digest, signature and key sections are said to lie elsewhere, with
// bytes appended to change the size of its last piece.
struct SectionLayout {
    // File positions and sizes in bytes. The rows fill them by position, so the order digest,
    // signature, key must stay.
    quint64 digestOffset, digestLength, signatureOffset, signatureLength, keyOffset, keyLength;
    // Last and with a default, so rows that keep the file size can leave it out.
    int appended = 0;
};

QString movedSectionsCopy(const QString& source, const QString& target, const SectionLayout& layout) {
    auto data = readFile(source);
    const auto places = sectionHeaderPlaces(data);
    const QList<QPair<QByteArray, QPair<quint64, quint64>>> moves{
        {".digest_md5", {layout.digestOffset, layout.digestLength}},
        {".sha256_sig", {layout.signatureOffset, layout.signatureLength}},
        {".sig_key", {layout.keyOffset, layout.keyLength}},
    };
    for (const auto& move : moves) {
        // Zero could be mistaken for a place, so a missing section is marked by -1. The copy is
        // then not written, and the empty path fails the check in ownDigestWithMovedSections().
        const int place = places.value(move.first, -1);
        if (place < 0)
            return {};
        for (int i = 0; i < 8; ++i) {
            // Bytes 24 to 31 of the header are the section's file offset and bytes 32 to 39 its
            // size. Only these claims change; the contents stay where they are, so the digest has
            // to leave out other bytes than before.
            data[place + 24 + i] = char((move.second.first >> (8 * i)) & 0xff);
            data[place + 32 + i] = char((move.second.second >> (8 * i)) & 0xff);
        }
    }
    // The values step by 7 and wrap at 256, so neighbouring bytes differ and a shifted or dropped
    // byte changes the digest.
    for (int i = 0; i < layout.appended; ++i)
        data.append(char(i * 7));
    writeFile(target, data);
    return target;
}

} // namespace

// Lets the test data table carry the struct in a QVariant. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(SectionLayout)

class NamingTest : public QObject {
    Q_OBJECT

private:
    // One directory serves the whole run, unlike a fresh one for each row, so file names must not
    // collide between cases.
    QTemporaryDir _dir;
    std::unique_ptr<ScopedEnv> _configEnv;
    // Built once in initTestCase() and shared from then on. Tests must not change these files;
    // they damage, move or rename copies.
    QString _type2, _type2Large, _type2Stored, _type2Zero, _type2NoSection, _type2Static, _type1, _plain, _empty;
    // 32 hex digits for 16 bytes, already in lower case, since the digest is expected back in
    // exactly this form.
    const QString _storedDigest = "00112233445566778899aabbccddeeff";

    // Gives an empty path when the builder fails, so callers have to check it before use.
    QString fixture(const QString& name, const QString& runtime, const QStringList& options) {
        const auto path = _dir.path() + "/" + name;
        if (!makeFixtureAppImage(path, runtime, options))
            return {};
        return path;
    }

private slots:
    // Runs before the functions that fill the data tables, which is why rows can name the fixtures
    // directly.
    void initTestCase() {
        QVERIFY(_dir.isValid());
        // A skip here skips all the tests of the class, as none can do without the fixtures.
        if (qEnvironmentVariable("FIXTURE_MAKE_APPIMAGE").isEmpty())
            QSKIP("the fixture builder is not configured (FIXTURE_MAKE_APPIMAGE)");

        _type2 = fixture("Tool-1.2-x86_64.AppImage", "FIXTURE_RUNTIME_DYN64", {"--name", "Tool", "--seed", "1"});
        // The payload leaves room to move sections about: one layout places a key at 50001 that
        // runs to 120001.
        _type2Large = fixture("large.AppImage", "FIXTURE_RUNTIME_DYN64",
                              {"--name", "Tool", "--seed", "6", "--payload-size", "200000"});
        _type2Stored = fixture("stored.AppImage", "FIXTURE_RUNTIME_DYN64",
                               {"--name", "Tool", "--seed", "2", "--digest-md5", _storedDigest});
        _type2Zero = fixture("zero.AppImage", "FIXTURE_RUNTIME_DYN64",
                             {"--name", "Tool", "--seed", "3", "--digest-md5", QString(32, '0')});
        _type2NoSection = fixture("nosection.AppImage", "FIXTURE_RUNTIME_DYN64",
                                  {"--name", "Tool", "--seed", "4", "--without-section", ".digest_md5"});
        _type2Static = fixture("static.AppImage", "FIXTURE_RUNTIME_STATIC64", {"--name", "Tool", "--seed", "5"});
        _type1 = fixture("Tool-1.2-x86_64.type1.AppImage", "FIXTURE_RUNTIME_DYN32", {"--type", "1", "--name", "Tool"});
        for (const auto& path : {_type2, _type2Large, _type2Stored, _type2Zero, _type2NoSection, _type2Static, _type1})
            QVERIFY(!path.isEmpty());

        _plain = _dir.path() + "/plain.AppImage";
        writeFile(_plain, QByteArray(100000, 'p'));
        _empty = _dir.path() + "/empty";
        writeFile(_empty, {});

        // Has to be set before getConfigFilePath() is asked, so that the config lands in the
        // temporary directory.
        _configEnv = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", _dir.path().toUtf8() + "/config");
        // The expected paths start with this destination. They are only built and compared, so the
        // directory does not have to exist.
        writeFile(getConfigFilePath(), "[Skiffmate]\ndestination = /home/u/Applications\n");
    }

    // An empty expectation means the file has no digest; anything but "computed" is compared
    // literally.
    void digest_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // "computed": libappimage's digest of the file

        QTest::newRow("type 2, zero-filled section") << _type2 << "computed";
        QTest::newRow("type 2, static runtime") << _type2Static << "computed";
        QTest::newRow("type 2, stored digest") << _type2Stored << _storedDigest;
        // A section of zeros counts as holding no digest, so one is computed instead of returning
        // 32 zeros.
        QTest::newRow("type 2, stored all zeros") << _type2Zero << "computed";
        QTest::newRow("type 1") << _type1 << "";
        QTest::newRow("plain file") << _plain << "";
        QTest::newRow("empty file") << _empty << "";
        QTest::newRow("missing file") << _dir.path() + "/missing"
                                      << "";
        QTest::newRow("directory") << _dir.path() << "";

        // Damaged headers behind a valid type-2 magic: no digest, and no crash.
        const auto data = readFile(_type2);
        const int shoff = int(readLittleEndian(data, 0x28, 8));
        // Replaces the offset of the section table, all eight bytes of it, by one far past the end
        // of the file.
        QTest::newRow("section table beyond the end")
            << damagedCopy(_type2, _dir.path() + "/bad-shoff", 0x28, 0x7fffffff0000ULL, 8) << "";
        QTest::newRow("name table index out of range")
            << damagedCopy(_type2, _dir.path() + "/bad-shstrndx", 0x3e, 0xfff0, 2) << "";
        // The header now claims 65520 sections; at 64 bytes each their table alone would take
        // 4193280 bytes.
        QTest::newRow("section count too large")
            << damagedCopy(_type2, _dir.path() + "/bad-shnum", 0x3c, 0xfff0, 2) << "";
        // Adding 64 skips the first header, so this overwrites the name offset of the second
        // section.
        QTest::newRow("section name beyond its table")
            << damagedCopy(_type2, _dir.path() + "/bad-name", shoff + 64, 0x7ffffff0, 4) << "";
        QTest::newRow("truncated after the magic") << [this] {
            // 16 bytes are just the ELF identification, which contains the AppImage magic; the
            // fields that locate the sections are gone. The lambda runs while the row is built, so
            // the file exists before the test does.
            writeFile(_dir.path() + "/truncated", readFile(_type2).left(16));
            return _dir.path() + "/truncated";
        }() << "";
    }

    void digest() {
        QFETCH(QString, path);
        QFETCH(QString, expected);

        const bool computed = expected == "computed";
        if (computed) {
            expected = referenceDigest(path);
            // Without this, a failure of the reference would give an empty text, and an equally
            // empty result would pass as correct.
            QCOMPARE(expected.size(), 32);
        }

        const auto digest = getAppImageDigestMd5(path);
        QCOMPARE(digest, expected);
        if (!digest.isEmpty())
            QVERIFY(QRegularExpression("^[0-9a-f]{32}$").match(digest).hasMatch());

        // Without reading the whole file: the same answer, except where it must be computed.
        QCOMPARE(storedAppImageDigestMd5(path), computed ? std::nullopt : std::optional<QString>(expected));
        // A caller that already knows the digest must get the same path as one that leaves finding
        // it to the function; this includes an empty digest.
        QCOMPARE(buildPathToIntegratedAppImage(path, digest), buildPathToIntegratedAppImage(path));

        // A computation stopped before it began gives no digest; a stored one needs none.
        const std::atomic<bool> stopped{true};
        QCOMPARE(getAppImageDigestMd5(path, &stopped), computed ? QString() : expected);
    }

    // Without the section the digest cannot skip it: whatever libappimage decides, the
    // result is either empty or the plain digest text, and the name follows it.
    void digestWithoutSection() {
        const auto digest = getAppImageDigestMd5(_type2NoSection);
        QVERIFY2(digest.isEmpty() || QRegularExpression("^[0-9a-f]{32}$").match(digest).hasMatch(), qPrintable(digest));
        // Without a digest the name stays as it is; otherwise an underscore and the digest go in
        // before the suffix.
        const auto expectedName =
            digest.isEmpty() ? QString("nosection.AppImage") : "nosection_" + digest + ".AppImage";
        QCOMPARE(buildPathToIntegratedAppImage(_type2NoSection), "/home/u/Applications/" + expectedName);
    }

    // Our large-read digest is libappimage's, byte for byte, on real AppImages of every
    // runtime.
    void ownDigestOnFixtures_data() {
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<int>("payloadSize");

        for (const auto* runtime : {"FIXTURE_RUNTIME_DYN64", "FIXTURE_RUNTIME_STATIC64", "FIXTURE_RUNTIME_DYN32",
                                    "FIXTURE_RUNTIME_STATIC32"}) {
            // 1000003 is 244 pieces of 4096 bytes and 579 more, so the payload is not a whole
            // number of pieces.
            for (const int size : {0, 1000003})
                QTest::addRow("%s, %d payload bytes", runtime, size) << QString(runtime) << size;
        }
    }

    void ownDigestOnFixtures() {
        QFETCH(QString, runtime);
        QFETCH(int, payloadSize);

        // Runtime and size are part of the name, so each row builds its own file.
        const auto path = fixture(QString("own-%1-%2.AppImage").arg(runtime).arg(payloadSize), runtime,
                                  {"--name", "Tool", "--seed", "9", "--payload-size", QString::number(payloadSize)});
        QVERIFY(!path.isEmpty());
        // Stricter than the check below: ownDigest() answers "none" when it would leave the file
        // to libappimage, and that never equals a reference.
        QCOMPARE(ownDigest(path), referenceDigest(path));
        QCOMPARE(getAppImageDigestMd5(path), referenceDigest(path));
    }

    // Sections placed anywhere: at and across piece boundaries, several in one piece,
    // overlapping, at the end of the file, plus seeded random places. Our computation either
    // gives libappimage's digest or leaves the file to libappimage; for layouts that do not
    // touch the first piece it always gives the digest itself.
    void ownDigestWithMovedSections_data() {
        QTest::addColumn<SectionLayout>("layout");
        QTest::addColumn<bool>("computed"); // false: may be left to libappimage

        const quint64 size = quint64(QFileInfo(_type2Large).size());
        // The key, the signature and the digest then follow one another without a gap: the key
        // ends at end - 1024, the signature at end, and the digest takes the next 16 bytes.
        const quint64 end = size - 1024;
        // Adjacent as well: the key runs from 8640 to 16832, the signature to 17856 and the digest
        // to 17872.
        QTest::newRow("as built") << SectionLayout{17856, 16, 16832, 1024, 8640, 8192} << true;
        // A piece is 4096 bytes, so these are the starts of pieces 3, 4 and 5, counted from zero.
        QTest::newRow("at piece starts") << SectionLayout{12288, 16, 16384, 1024, 20480, 8192} << true;
        QTest::newRow("one byte after piece starts") << SectionLayout{12289, 16, 16385, 1024, 20481, 8192} << true;
        // 12287 is 3 * 4096 - 1: one byte of the digest section falls in one piece and the other
        // 15 in the next.
        QTest::newRow("last byte of a piece") << SectionLayout{12287, 16, 16383, 1024, 24575, 8192} << true;
        // All within 8192 to 12288: the digest ends at 8216, the signature at 9324 and the key at
        // 11400.
        QTest::newRow("all in one piece") << SectionLayout{8200, 16, 8300, 1024, 9400, 2000} << true;
        // Bytes 8260 to 8299 belong to all three sections, so leaving out a range must not assume
        // that the one before has ended.
        QTest::newRow("overlapping") << SectionLayout{8200, 100, 8250, 1024, 8260, 9000} << true;
        // The key covers whole pieces between its first and last, so there are pieces that it
        // fills completely.
        QTest::newRow("key spans many pieces") << SectionLayout{40000, 16, 41000, 1024, 50001, 70000} << true;
        QTest::newRow("at the end of the file") << SectionLayout{end, 16, end - 1024, 1024, end - 9216, 8192} << true;
        // The digest section ends exactly with the last byte of the file.
        QTest::newRow("reaching the end") << SectionLayout{size - 16, 16, size - 1040, 1024, size - 9232, 8192} << true;
        QTest::newRow("zero lengths") << SectionLayout{17856, 0, 16832, 0, 8640, 0} << true;
        // An offset of zero does not count as touching the first piece: unlike the row with
        // offsets 100 and 200, the digest itself is demanded here.
        QTest::newRow("zero offsets") << SectionLayout{0, 16, 0, 1024, 0, 8192} << true;
        const auto padded = [&](int appended) {
            // Fills up to the next multiple of 4096: a remainder of 1000 adds 3096 bytes. A size
            // that is already a multiple gets a full 4096 more, which keeps it one.
            return SectionLayout{17856, 16, 16832, 1024, 8640, 8192, int(4096 - size % 4096) + appended};
        };
        QTest::newRow("size a multiple of the piece") << padded(0) << true;
        QTest::newRow("one byte in the last piece") << padded(1) << true;
        QTest::newRow("one byte short of a piece") << padded(4095) << true;
        QTest::newRow("in the first piece") << SectionLayout{100, 16, 200, 1024, 5000, 8192} << false;

        // The fixed seed gives the same 150 layouts in each run, so a failing row can be repeated.
        QRandomGenerator random(17);
        for (int i = 0; i < 150; ++i) {
            // The start is at least 4096 and less than size - length, so a section never touches
            // the first piece and always ends inside the file.
            auto place = [&](quint64 length) { return 4096 + quint64(random.bounded(quint32(size - 4096 - length))); };
            const quint64 keyLength = quint64(random.bounded(20000));
            const quint64 signatureLength = quint64(random.bounded(5000));
            // Values in braces are evaluated from left to right, so the random draws happen in a
            // fixed order. With parentheses the order would be up to the compiler and the layouts
            // could differ.
            QTest::addRow("random %d", i)
                << SectionLayout{place(16),        16,        place(signatureLength),   signatureLength,
                                 place(keyLength), keyLength, int(random.bounded(4096))}
                << true;
        }
    }

    void ownDigestWithMovedSections() {
        QFETCH(SectionLayout, layout);
        QFETCH(bool, computed);

        // Each row overwrites the same copy, so only the layout of the last row is left on disk.
        const auto path = movedSectionsCopy(_type2Large, _dir.path() + "/moved.AppImage", layout);
        QVERIFY(!path.isEmpty());
        const auto own = ownDigest(path);
        // "none" is accepted only where the row allows it; a digest that was given must be right
        // in either case.
        if (computed || own != "none")
            QCOMPARE(own, referenceDigest(path));
    }

    void digestDiffersBetweenPayloads() { QVERIFY(getAppImageDigestMd5(_type2) != getAppImageDigestMd5(_type2Static)); }

    void integratedPath_data() {
        QTest::addColumn<QString>("source");       // fixture to copy
        QTest::addColumn<QString>("pathTemplate"); // where to put it; D stands for the digest
        QTest::addColumn<QString>("expectedTemplate");

        QTest::newRow("type 2") << _type2 << "DIR/Tool-1.2-x86_64.AppImage"
                                << "/home/u/Applications/Tool-1.2-x86_64_D.AppImage";
        QTest::newRow("type 1") << _type1 << "DIR/Tool-1.2-x86_64.AppImage"
                                << "/home/u/Applications/Tool-1.2-x86_64.AppImage";
        QTest::newRow("no suffix") << _type2 << "DIR/tool"
                                   << "/home/u/Applications/tool_D";
        // Only the last dot starts the suffix, so the digest goes in behind "a.b".
        QTest::newRow("several dots") << _type2 << "DIR/a.b.AppImage"
                                      << "/home/u/Applications/a.b_D.AppImage";
        // A name that already carries the digest does not get it a second time.
        QTest::newRow("already integrated") << _type2 << "DIR/Tool_D.AppImage"
                                            << "/home/u/Applications/Tool_D.AppImage";
        // The digest is looked for in the whole path: finding it in the directory name is enough
        // to leave the file name without one.
        QTest::newRow("digest in a directory name") << _type2 << "DIR/x_D/Tool.AppImage"
                                                    << "/home/u/Applications/Tool.AppImage";
        QTest::newRow("stored digest") << _type2Stored << "DIR/Tool.AppImage"
                                       << "/home/u/Applications/Tool_D.AppImage";
        QTest::newRow("plain file") << _plain << "DIR/Tool.AppImage"
                                    << "/home/u/Applications/Tool.AppImage";
        // The only dot comes first, so the part before the suffix is empty and the digest goes in
        // ahead of the dot.
        QTest::newRow("hidden file") << _type2 << "DIR/.tool"
                                     << "/home/u/Applications/_D.tool";
    }

    void integratedPath() {
        QFETCH(QString, source);
        QFETCH(QString, pathTemplate);
        QFETCH(QString, expectedTemplate);

        // The copy below has the same contents, so the digest of the source is also the digest of
        // the copy.
        const auto digest = getAppImageDigestMd5(source);
        QTemporaryDir place;
        // Rows whose source has no digest contain no _D, which would otherwise turn into a bare
        // underscore.
        auto path = pathTemplate.replace("DIR", place.path()).replace("_D", "_" + digest);
        // QFile::copy() does not create directories, and one row puts the file into a subdirectory
        // named after the digest.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(QFile::copy(source, path));

        QCOMPARE(buildPathToIntegratedAppImage(path), expectedTemplate.replace("_D", "_" + digest));
    }

    void destinationWithoutConfiguration() {
        // Takes the place of the class-wide setting for this case only; no config file exists
        // below this directory, so the built-in destination applies.
        ScopedEnv config("XDG_CONFIG_HOME", _dir.path().toUtf8() + "/no-config");
        // The plain file has no digest, so its name is unchanged and the comparison is about the
        // directory alone.
        QCOMPARE(buildPathToIntegratedAppImage(_plain),
                 QDir(DEFAULT_INTEGRATION_DESTINATION).path() + "/plain.AppImage");
    }
};

QTEST_GUILESS_MAIN(NamingTest)
#include "test_naming.moc"
