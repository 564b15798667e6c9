// Update information as read from real fixture AppImages, and the formats it may take.

#include "appimage/update.h"
#include "testsupport.h"
#include "updateinformation.h"

#include <QTemporaryDir>
#include <QtTest>

using appimage::update::UpdateSource;

// Covers two levels. fromAppImage() and unreadableFiles() go through Updater with files built or
// written into _dir, while parse() and wildcard() call the text functions directly and touch no
// file. The slots share nothing but _dir and do not depend on each other's results.
class UpdateInformationTest : public QObject {
    Q_OBJECT

private slots:
    void fromAppImage_data();
    void fromAppImage();
    void unreadableFiles();
    void parse_data();
    void parse();
    void wildcard_data();
    void wildcard();

private:
    QTemporaryDir _dir;
};

void UpdateInformationTest::fromAppImage_data() {
    // Holds the name of a runtime, not a path; fromAppImage() resolves it with
    // testsupport::runtimePath().
    QTest::addColumn<QString>("runtime");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("expected");

    const QString info = QStringLiteral("zsync|https://example.org/App-latest-x86_64.AppImage.zsync");
    const QString github = QStringLiteral("gh-releases-zsync|owner|repo|latest|App-*-x86_64.AppImage.zsync");
    QTest::newRow("type 2, 64-bit dynamic runtime")
        << "FIXTURE_RUNTIME_DYN64" << QStringList{"--update-info", info} << info;
    QTest::newRow("type 2, 64-bit static runtime")
        << "FIXTURE_RUNTIME_STATIC64" << QStringList{"--update-info", github} << github;
    QTest::newRow("type 2, 32-bit runtime") << "FIXTURE_RUNTIME_DYN32" << QStringList{"--update-info", info} << info;
    // Without the option the expected result is an empty string, the same as for the next row,
    // where the text is given but its section is left out of the file.
    QTest::newRow("type 2, empty .upd_info") << "FIXTURE_RUNTIME_DYN64" << QStringList{} << QString();
    QTest::newRow("type 2, no .upd_info section")
        << "FIXTURE_RUNTIME_DYN64" << QStringList{"--update-info", info, "--without-section", ".upd_info"} << QString();
    // The older image type must give back the same text as type 2, so callers need not care which
    // one they have.
    QTest::newRow("type 1") << "FIXTURE_RUNTIME_DYN64" << QStringList{"--type", "1", "--update-info", info} << info;
    QTest::newRow("type 1 without update information")
        << "FIXTURE_RUNTIME_DYN32" << QStringList{"--type", "1"} << QString();
}

void UpdateInformationTest::fromAppImage() {
    QFETCH(QString, runtime);
    QFETCH(QStringList, arguments);
    QFETCH(QString, expected);
    QVERIFY(_dir.isValid());
    // The row's tag names the file, which keeps the rows apart: "type 1" becomes type_1.AppImage.
    const QString path = _dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_') + ".AppImage");
    // The runtime option goes first and the row's own arguments are appended to that temporary
    // list.
    QVERIFY(testsupport::makeAppImage(path, QStringList{"--runtime", testsupport::runtimePath(runtime.toLatin1())}
                                                << arguments));

    const appimage::update::Updater updater(path.toStdString(), false);
    QCOMPARE(QString::fromStdString(updater.updateInformation()), expected);
}

void UpdateInformationTest::unreadableFiles() {
    // Files that are no AppImage carry no update information; nothing throws.
    const QString plain = _dir.filePath("plain.txt");
    // The content is valid update information as text. It must still be ignored, because the file
    // around it is no AppImage.
    QVERIFY(testsupport::writeFile(plain, "zsync|http://127.0.0.1/x.zsync\n"));
    QCOMPARE(appimage::update::Updater(plain.toStdString()).updateInformation(), std::string());
    // A path that does not exist gives the same empty result as a file of the wrong kind.
    QCOMPARE(appimage::update::Updater(_dir.filePath("missing").toStdString()).updateInformation(), std::string());

    // An ELF file whose section table points past its end.
    QByteArray broken = testsupport::readFile(testsupport::runtimePath()).left(4096);
    // left() returns less when the runtime is shorter, so this also proves that 4096 bytes were
    // there to take.
    QVERIFY(broken.size() == 4096);
    // Bytes 8 to 10 of the ELF identification hold the AppImage marker, here for type 2. With it
    // the file passes as an AppImage, so that the cut-off section table is what the reader has to
    // cope with.
    broken.replace(8, 3, QByteArray("AI\x02", 3));
    const QString truncated = _dir.filePath("truncated.AppImage");
    QVERIFY(testsupport::writeFile(truncated, broken));
    QCOMPARE(appimage::update::Updater(truncated.toStdString()).updateInformation(), std::string());
}

// For the invalid rows the kind is a mere filler and the fields are empty, as parse() returns
// before it looks at them.
void UpdateInformationTest::parse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("fields"); // url, or owner/repo/release/pattern
    QTest::addColumn<QString>("errorMentions");

    const int zsync = int(UpdateSource::Kind::Zsync);
    const int github = int(UpdateSource::Kind::GitHubReleases);
    QTest::newRow("zsync") << "zsync|https://host/a.zsync" << true << zsync << QStringList{"https://host/a.zsync"}
                           << "";
    // A known format with the wrong number of fields is expected to answer with the correct form;
    // an empty URL counts as missing.
    QTest::newRow("zsync without URL") << "zsync|" << false << zsync << QStringList{} << "zsync|<URL>";
    QTest::newRow("zsync with extra field") << "zsync|a|b" << false << zsync << QStringList{} << "zsync|<URL>";
    QTest::newRow("github") << "gh-releases-zsync|me|app|latest|App-*.zsync" << true << github
                            << QStringList{"me", "app", "latest", "App-*.zsync"} << "";
    QTest::newRow("github tag") << "gh-releases-zsync|me|app|v1.2|App.zsync" << true << github
                                << QStringList{"me", "app", "v1.2", "App.zsync"} << "";
    QTest::newRow("github missing pattern")
        << "gh-releases-zsync|me|app|latest" << false << github << QStringList{} << "gh-releases-zsync|<owner>";
    // An unknown format is expected to be quoted by its name, the part before the first bar. In
    // "hello" there is no bar, so the whole text is the name.
    QTest::newRow("pling") << "pling-v1-zsync|1234|App-*.zsync" << false << zsync << QStringList{}
                           << "\"pling-v1-zsync\"";
    QTest::newRow("bintray") << "bintray-zsync|a|b|c|d" << false << zsync << QStringList{} << "\"bintray-zsync\"";
    QTest::newRow("garbage") << "hello" << false << zsync << QStringList{} << "\"hello\"";
}

void UpdateInformationTest::parse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, kind);
    QFETCH(QStringList, fields);
    QFETCH(QString, errorMentions);

    std::string error;
    const auto source = appimage::update::parseUpdateInformation(text.toStdString(), error);
    QCOMPARE(source.has_value(), valid);
    // Without a value there is nothing to dereference, so an invalid row ends here after its error
    // text is checked.
    if (!valid) {
        QVERIFY2(QString::fromStdString(error).contains(errorMentions), error.c_str());
        return;
    }
    QCOMPARE(int(source->kind), kind);
    // Puts the result into the order used by the rows: the URL alone, or owner, repository,
    // release and pattern. For "github tag" that gives me, app, v1.2, App.zsync.
    const QStringList actual =
        source->kind == UpdateSource::Kind::Zsync
            ? QStringList{QString::fromStdString(source->url)}
            : QStringList{QString::fromStdString(source->owner), QString::fromStdString(source->repo),
                          QString::fromStdString(source->release), QString::fromStdString(source->pattern)};
    QCOMPARE(actual, fields);
}

void UpdateInformationTest::wildcard_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    QTest::newRow("literal") << "a.zsync"
                             << "a.zsync" << true;
    QTest::newRow("literal differs") << "a.zsync"
                                     << "b.zsync" << false;
    QTest::newRow("star middle") << "App-*-x86_64.AppImage.zsync"
                                 << "App-1.2.3-x86_64.AppImage.zsync" << true;
    QTest::newRow("star wrong arch") << "App-*-x86_64.AppImage.zsync"
                                     << "App-1.2.3-i686.AppImage.zsync" << false;
    // A star may stand for nothing: "App" and ".zsync" meet directly in the name.
    QTest::newRow("star empty run") << "App*.zsync"
                                    << "App.zsync" << true;
    // The name can be split in two ways, as "a" and "b-c" or as "a-b" and "c"; either is enough
    // for a match.
    QTest::newRow("two stars") << "*-*.zsync"
                               << "a-b-c.zsync" << true;
    // The pattern has to cover the name to its end, so a signature file beside the control file is
    // not taken for it.
    QTest::newRow("suffix must match") << "*.zsync"
                                       << "a.zsync.sig" << false;
    // The star is the only wildcard. Under shell rules "a?.zsync" would match "ab.zsync"; here the
    // question mark stands for itself.
    QTest::newRow("question mark is literal") << "a?.zsync"
                                              << "ab.zsync" << false;
}

void UpdateInformationTest::wildcard() {
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(appimage::update::matchesWildcard(pattern.toStdString(), name.toStdString()), matches);
}

// No window system is needed here either, so the test gets a plain QCoreApplication.
QTEST_GUILESS_MAIN(UpdateInformationTest)
#include "test_updateinformation.moc"
