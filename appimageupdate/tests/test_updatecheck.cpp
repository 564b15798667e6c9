// The update check against a real local HTTP server: every result the check can give.

#include "github.h"
#include "io/http.h"
#include "testsupport.h"
#include "updatecheck.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

using appimage::update::CheckResult;

namespace {

// Stored below both as the latest release and as tag v2. The file is written with "@BASE_URL@"
// still in place, and nothing in this test fills it in; check() relies on it having become the
// server's address by the time the control file URL comes back. Of the two assets, a pattern
// ending in ".zsync" fits the second alone.
const char* const RELEASE_V2 = R"({
  "tag_name": "v2", "draft": false, "prerelease": false, "published_at": "2026-02-01T10:00:00Z",
  "assets": [
    {"name": "App-2-x86_64.AppImage", "browser_download_url": "@BASE_URL@/App-x86_64.AppImage"},
    {"name": "App-2-x86_64.AppImage.zsync", "browser_download_url": "@BASE_URL@/gh/App-x86_64.AppImage.zsync"}
  ]})";

// Newest first, as the API lists them; the draft is newest of all but never chosen.
const char* const RELEASES = R"([
  {"tag_name": "v4-draft", "draft": true, "prerelease": false, "published_at": "2026-04-01T10:00:00Z",
   "assets": [{"name": "App-4-x86_64.AppImage.zsync", "browser_download_url": "@BASE_URL@/missing.zsync"}]},
  {"tag_name": "v3-beta", "draft": false, "prerelease": true, "published_at": "2026-03-01T10:00:00Z",
   "assets": [{"name": "App-3-x86_64.AppImage.zsync", "browser_download_url": "@BASE_URL@/gh/App-x86_64.AppImage.zsync"}]},
  {"tag_name": "v2", "draft": false, "prerelease": false, "published_at": "2026-02-01T10:00:00Z",
   "assets": [{"name": "App-2-x86_64.AppImage.zsync", "browser_download_url": "@BASE_URL@/gh/App-x86_64.AppImage.zsync"}]},
  {"tag_name": "v1-beta", "draft": false, "prerelease": true, "published_at": "2026-01-01T10:00:00Z",
   "assets": []}
])";

// What the API never sends but a reader must survive: entries that are no release, members
// of the wrong type (read as empty or false), a draft flag given as text (no draft).
const char* const ODD_RELEASES = R"([
  42, "text", {}, [],
  {"tag_name": "v2", "draft": "true", "prerelease": false, "published_at": "2026-02-01T10:00:00Z",
   "assets": [7, {"name": 3}, {"name": "App-2-x86_64.AppImage.zsync", "browser_download_url": "@BASE_URL@/gh/App-x86_64.AppImage.zsync"}]},
  {"tag_name": "v1", "published_at": 5, "created_at": "2026-01-01T10:00:00Z", "assets": "none"}
])";

// Used twice on purpose: it is built into the AppImages published under gh/ and into the local
// file of the "github latest, up to date" row. The text is part of the AppImage, so another
// wording in one place would make two different builds and the row could not be up to date.
const QString GITHUB_LATEST = QStringLiteral("gh-releases-zsync|owner|app|latest|App-*-x86_64.AppImage.zsync");

} // namespace

// Qt Test runs initTestCase() first, which fills a served directory with real, damaged and JSON
// files; the other slots depend on it. A test then builds a local AppImage whose update
// information points into that directory, runs checkForUpdate() on it and compares the status and
// message. Tests that need a misbehaving server or a byte count of their own start a second server
// on the same root.
class UpdateCheckTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void statusMessagesDescribeTheCheck();
    void cancelledBeforeStart();
    void notARegularFile();
    void tricklingControlFile();
    void hugeControlFileRefusedWhileArriving();
    void endlessControlFile_data();
    void endlessControlFile();

private:
    // Returns the path of a newly built AppImage, or an empty string if building failed.
    QString appImageWith(const QString& updateInformation, int version);

    // Declared before _server, so it is destroyed after it: members go in reverse order, and the
    // directory outlives the server that reads from it.
    QTemporaryDir _dir;
    QString _root;
    QString _v1;
    QString _v2;
    std::unique_ptr<testsupport::UpdateServer> _server;
    // Numbers the files of appImageWith(), so that a later case does not overwrite the AppImage of
    // an earlier one.
    int _built = 0;
};

void UpdateCheckTest::initTestCase() {
    QVERIFY(_dir.isValid());
    _root = _dir.filePath("server");
    QVERIFY(QDir().mkpath(_root + "/broken"));
    QVERIFY(QDir().mkpath(_root + "/api/repos/owner/app/releases/tags"));
    // No file is created for either special path: the 403 and the redirect come from these
    // options. The redirect leads to the same control file that the plain zsync rows use.
    _server =
        std::make_unique<testsupport::UpdateServer>(_root, QStringList{"--status", "/forbidden.zsync=403", "--redirect",
                                                                       "/moved/App.zsync=/App-x86_64.AppImage.zsync"});
    QVERIFY(_server->start());
    // Sends the GitHub lookups to the api directory under _root instead of the real service. It
    // has to be set before the first check() row that names a GitHub source.
    qputenv(appimage::update::GITHUB_API_URL_VARIABLE, _server->url("api").toUtf8());

    QVERIFY(testsupport::makeServedVersions(_dir.filePath("app"), *_server, _root, &_v1, &_v2));
    // The releases offer a build whose update information names the GitHub source.
    QString ghV1, ghV2;
    // A second pair of versions is needed because the embedded update information differs from
    // that of the served pair. The control file goes to gh/, as it has the same name as the one
    // directly under the root.
    QVERIFY(testsupport::makeVersions(_dir.filePath("gh-app"), GITHUB_LATEST, &ghV1, &ghV2));
    QVERIFY(testsupport::publish(ghV2, _root + "/gh"));

    // The broken files are derived from a real control file, so that each differs from a good one
    // in a single respect.
    const QByteArray control = testsupport::readFile(_root + "/App-x86_64.AppImage.zsync");
    // The header ends with an empty line. If there were none, indexOf() would give -1 and
    // headerEnd would be 1, which the next check catches.
    const int headerEnd = control.indexOf("\n\n") + 2;
    // More than 40 bytes of block records must follow the header, or the cut through the blocks
    // below would remove next to nothing.
    QVERIFY(headerEnd > 2 && control.size() > headerEnd + 40);
    QByteArray withoutSha1 = control.left(headerEnd);
    // The whole line goes: 6 characters of "SHA-1:", a space, 40 hex digits and the newline make
    // 48. The header's closing empty line stays.
    withoutSha1.remove(withoutSha1.indexOf("SHA-1:"), 48);
    QVERIFY(testsupport::writeFile(_root + "/broken/cut-in-header.zsync", control.left(40)));
    // Keeps the header whole and half of the records. With a header of 200 bytes in a file of
    // 1000, the first 200 + 400 = 600 bytes remain.
    QVERIFY(testsupport::writeFile(_root + "/broken/cut-in-blocks.zsync",
                                   control.left(headerEnd + (control.size() - headerEnd) / 2)));
    QVERIFY(testsupport::writeFile(_root + "/broken/garbage.zsync", "<html><body>Not a control file</body></html>\n"));
    QVERIFY(testsupport::writeFile(_root + "/broken/empty.zsync", ""));
    // The block records are appended unchanged, so the missing checksum is the one thing to
    // complain about.
    QVERIFY(testsupport::writeFile(_root + "/broken/no-sha1.zsync", withoutSha1 + control.mid(headerEnd)));

    QVERIFY(testsupport::writeFile(_root + "/api/repos/owner/app/releases/latest.json", RELEASE_V2));
    QVERIFY(testsupport::writeFile(_root + "/api/repos/owner/app/releases/tags/v2.json", RELEASE_V2));
    QVERIFY(testsupport::writeFile(_root + "/api/repos/owner/app/releases/index.json", RELEASES));
    QVERIFY(QDir().mkpath(_root + "/api/repos/owner/notjson/releases/tags"));
    QVERIFY(testsupport::writeFile(_root + "/api/repos/owner/notjson/releases/latest", "{ not json"));
    // A lone string is well-formed JSON but no release object; the "github bare JSON value" row
    // expects it to be reported like broken JSON.
    QVERIFY(testsupport::writeFile(_root + "/api/repos/owner/notjson/releases/tags/bare.json", "\"v2\""));
    QVERIFY(QDir().mkpath(_root + "/api/repos/owner/odd/releases/tags"));
    QVERIFY(testsupport::writeFile(_root + "/api/repos/owner/odd/releases/index.json", ODD_RELEASES));
    // The assets are an object instead of a list. Its name would fit "App-*.zsync", yet the row
    // using it expects that no file matches.
    QVERIFY(testsupport::writeFile(_root + "/api/repos/owner/odd/releases/tags/v1.json",
                                   R"({"tag_name": "v1", "assets": {"name": "App-1.zsync"}})"));
}

// Builds the local file for one case. The rows carry placeholders because the server's address and
// a closed port are known only at run time; text without placeholders passes through unchanged.
QString UpdateCheckTest::appImageWith(const QString& updateInformation, int version) {
    QString info = updateInformation;
    info.replace("@BASE@", _server->baseUrl());
    info.replace("@CLOSED@", QString::number(testsupport::closedPort()));
    const QString path = _dir.filePath(QString("case-%1.AppImage").arg(++_built));
    // The seed follows the version, so the same version and update information ask for the same
    // build again, while versions 1 and 2 differ. The up-to-date rows depend on this.
    QStringList arguments{
        "--name",         "App",    "--version", QString::number(version), "--seed", QString::number(version),
        "--payload-size", "1048576"};
    // Without the option the file carries no update information, which is what the "no update
    // information" row needs.
    if (!info.isEmpty())
        arguments << "--update-info" << info;
    return testsupport::makeAppImage(path, arguments) ? path : QString();
}

void UpdateCheckTest::check_data() {
    QTest::addColumn<QString>("updateInformation");
    QTest::addColumn<int>("version"); // the local file: the same build as version 1 or 2
    // The status travels as an int, so the enum needs no metatype declaration for the data table.
    QTest::addColumn<int>("expected");
    QTest::addColumn<QString>("newVersion");
    QTest::addColumn<QString>("messageMentions");

    const int available = int(CheckResult::Status::UpdateAvailable);
    const int upToDate = int(CheckResult::Status::UpToDate);
    const int none = int(CheckResult::Status::NoUpdateInformation);
    const int failed = int(CheckResult::Status::Failed);
    const QString zsync = "zsync|@BASE@/App-x86_64.AppImage.zsync";

    // This row and the next share the same source; the local version alone decides. The server
    // offers version 2, so a local 1 is behind and a local 2 is current.
    QTest::newRow("update available") << zsync << 1 << available << ""
                                      << "";
    QTest::newRow("up to date") << zsync << 2 << upToDate << ""
                                << "";
    QTest::newRow("redirected control file") << "zsync|@BASE@/moved/App.zsync" << 1 << available << ""
                                             << "";
    // Missing update information is a status of its own, not a failure, so no message is compared.
    QTest::newRow("no update information") << "" << 1 << none << ""
                                           << "";
    QTest::newRow("unknown format") << "pling-v1-zsync|1234|App-*.zsync" << 1 << failed << ""
                                    << "\"pling-v1-zsync\"";
    QTest::newRow("404") << "zsync|@BASE@/nothing-here.zsync" << 1 << failed << ""
                         << "404";
    QTest::newRow("403") << "zsync|@BASE@/forbidden.zsync" << 1 << failed << ""
                         << "403";
    QTest::newRow("connection refused") << "zsync|http://127.0.0.1:@CLOSED@/App.zsync" << 1 << failed << ""
                                        << "Could not connect";
    // A source that is not HTTP must be refused by its scheme, even though the file it names
    // normally exists on the test machine.
    QTest::newRow("not http") << "zsync|file:///etc/passwd" << 1 << failed << ""
                              << "http";
    QTest::newRow("control file cut in header") << "zsync|@BASE@/broken/cut-in-header.zsync" << 1 << failed << ""
                                                << "damaged";
    QTest::newRow("control file cut in blocks") << "zsync|@BASE@/broken/cut-in-blocks.zsync" << 1 << failed << ""
                                                << "damaged";
    QTest::newRow("control file is HTML") << "zsync|@BASE@/broken/garbage.zsync" << 1 << failed << ""
                                          << "damaged";
    QTest::newRow("control file empty") << "zsync|@BASE@/broken/empty.zsync" << 1 << failed << ""
                                        << "damaged";
    QTest::newRow("control file without SHA-1") << "zsync|@BASE@/broken/no-sha1.zsync" << 1 << failed << ""
                                                << "SHA-1";

    // %1 takes the release and %2 the file pattern, both filled by one arg() call. The result is a
    // new string, so the replace() calls further down do not alter this template.
    const QString gh = "gh-releases-zsync|owner|app|%1|%2";
    QTest::newRow("github latest") << gh.arg("latest", "App-*-x86_64.AppImage.zsync") << 1 << available << "v2"
                                   << "";
    QTest::newRow("github latest, up to date") << GITHUB_LATEST << 2 << upToDate << "v2"
                                               << "";
    QTest::newRow("github tag") << gh.arg("v2", "App-*.zsync") << 1 << available << "v2"
                                << "";
    // From the list in RELEASES, v4-draft is passed over as a draft and v3-beta is the newest
    // prerelease left; v1-beta is older and has no assets.
    QTest::newRow("github latest-pre") << gh.arg("latest-pre", "App-*.zsync") << 1 << available << "v3-beta"
                                       << "";
    // Gives v3-beta as well, but for another reason: prereleases and full releases compete here,
    // and v3-beta is a month newer than v2.
    QTest::newRow("github latest-all") << gh.arg("latest-all", "App-*.zsync") << 1 << available << "v3-beta"
                                       << "";
    // The release itself is found, but a failed check is expected to leave the new version empty.
    QTest::newRow("github no matching asset") << gh.arg("latest", "Other-*-x86_64.AppImage.zsync") << 1 << failed << ""
                                              << "no file matching \"Other-*-x86_64.AppImage.zsync\"";
    // The chosen v3-beta has an x86_64 file only, so the i686 pattern must fail instead of
    // settling for another architecture.
    QTest::newRow("github matching asset of wrong kind")
        << gh.arg("latest-pre", "App-*-i686.AppImage.zsync") << 1 << failed << ""
        << "no file matching";
    QTest::newRow("github unknown tag") << gh.arg("v9", "App-*.zsync") << 1 << failed << ""
                                        << "404";
    // The bars in the replaced text confine the change to the repository field; the pattern is
    // left alone.
    QTest::newRow("github unknown repository")
        << gh.arg("latest", "App-*.zsync").replace("|app|", "|nothing|") << 1 << failed << ""
        << "404";
    QTest::newRow("github invalid JSON") << gh.arg("latest", "App-*.zsync").replace("|app|", "|notjson|") << 1 << failed
                                         << ""
                                         << "not valid JSON";
    QTest::newRow("github bare JSON value")
        << gh.arg("bare", "App-*.zsync").replace("|app|", "|notjson|") << 1 << failed << ""
        << "not valid JSON";
    // v2 must be found behind four entries that are no releases. Its textual draft flag does not
    // rule it out, and its first two assets are skipped before the third one matches.
    QTest::newRow("github list with odd entries")
        << gh.arg("latest-all", "App-*.zsync").replace("|app|", "|odd|") << 1 << available << "v2"
        << "";
    QTest::newRow("github assets not a list")
        << gh.arg("v1", "App-*.zsync").replace("|app|", "|odd|") << 1 << failed << ""
        << "has no file matching";
    // Put into the request path unchanged, "../owner" would step out of the repos directory; the
    // name is expected to be refused instead.
    QTest::newRow("github owner with path")
        << gh.arg("latest", "App-*.zsync").replace("|owner|", "|../owner|") << 1 << failed << ""
        << "not a valid name";
}

// Runs one row. The expected version is compared for every status; it is empty for plain zsync
// sources, which know no release tag.
void UpdateCheckTest::check() {
    QFETCH(QString, updateInformation);
    QFETCH(int, version);
    QFETCH(int, expected);
    QFETCH(QString, newVersion);
    QFETCH(QString, messageMentions);

    const QString path = appImageWith(updateInformation, version);
    QVERIFY(!path.isEmpty());
    QStringList messages;
    const CheckResult result = appimage::update::checkForUpdate(
        path.toStdString(), [&](const std::string& message) { messages << QString::fromStdString(message); });

    // On a mismatch the collected status messages are printed, as they show how far the check
    // came.
    QVERIFY2(int(result.status) == expected, qPrintable(messages.join('\n')));
    QCOMPARE(QString::fromStdString(result.release.version), newVersion);
    if (expected == int(CheckResult::Status::Failed)) {
        // An empty text is contained in every message, so a row that expects a failure must give
        // some words to look for.
        QVERIFY2(QString::fromStdString(result.message).contains(messageMentions), result.message.c_str());
        // The reason is also the last status message.
        QCOMPARE(messages.last(), QString::fromStdString(result.message));
    }
    // Only these two outcomes are expected to carry a control file, which is dereferenced next
    // without a test of its own. The file name is the same whichever route led there, redirect and
    // GitHub included.
    if (expected == int(CheckResult::Status::UpdateAvailable) || expected == int(CheckResult::Status::UpToDate)) {
        QCOMPARE(QString::fromStdString(result.release.controlFile->filename), QString(testsupport::APPIMAGE_NAME));
        // The version the local AppImage states in its desktop entry.
        QCOMPARE(QString::fromStdString(result.currentVersion), QString::number(version));
        QVERIFY(QString::fromStdString(result.release.controlFileUrl).startsWith(_server->baseUrl()));
    }
}

void UpdateCheckTest::statusMessagesDescribeTheCheck() {
    const QString path = appImageWith("zsync|@BASE@/App-x86_64.AppImage.zsync", 1);
    QStringList messages;
    appimage::update::checkForUpdate(path.toStdString(),
                                     [&](const std::string& message) { messages << QString::fromStdString(message); });
    const QString text = messages.join('\n');
    // Looks for the source as embedded in the file, with the placeholder already replaced by the
    // server's address.
    QVERIFY2(text.contains("zsync|" + _server->url("App-x86_64.AppImage.zsync")), qPrintable(text));
    QVERIFY2(text.contains("An update is available."), qPrintable(text));
}

void UpdateCheckTest::cancelledBeforeStart() {
    const QString path = appImageWith("zsync|@BASE@/App-x86_64.AppImage.zsync", 1);
    // The flag is set before the call. The same file would otherwise report an update, so
    // Cancelled shows that the flag was honoured.
    const std::atomic<bool> cancel{true};
    const CheckResult result = appimage::update::checkForUpdate(path.toStdString(), {}, &cancel);
    QCOMPARE(int(result.status), int(CheckResult::Status::Cancelled));
}

// A FIFO in the place of the AppImage is refused without waiting for a writer.
void UpdateCheckTest::notARegularFile() {
    const QString fifo = _dir.filePath("fifo.AppImage");
    // Opening a FIFO for reading normally blocks until a writer appears, and none ever does here;
    // a check that simply opened the path would hang the test.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const CheckResult result = appimage::update::checkForUpdate(fifo.toStdString(), {});
    QCOMPARE(int(result.status), int(CheckResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message).contains("not a regular file"), result.message.c_str());
}

// A control file trickling in just above the stall limit ends by itself (limits shortened
// to a second of grace and 1000 bytes per second).
void UpdateCheckTest::tricklingControlFile() {
    // The fault is confined to ".zsync" paths and to this server, so the shared _server keeps
    // answering at full speed.
    testsupport::UpdateServer slow(_root, {"--fault-only", ".zsync", "--trickle", "20"});
    QVERIFY(slow.start());
    const QString path = appImageWith("zsync|" + slow.url("App-x86_64.AppImage.zsync"), 1);
    auto& limits = appimage::update::http::limits();
    // limits refers to settings shared by the whole process, while saved is a copy, as auto drops
    // the reference.
    const auto saved = limits;
    limits.graceSeconds = 1;
    limits.minimumRate = 1000;
    const CheckResult result = appimage::update::checkForUpdate(path.toStdString(), {});
    // Restored before the comparisons: a failing QCOMPARE returns from the function at once, and
    // the shortened limits would then apply to the tests that follow.
    limits = saved;
    QCOMPARE(int(result.status), int(CheckResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message).contains("too slowly"), result.message.c_str());
}

// A 100 MiB control file that describes far more blocks than are supported: refused as soon
// as its header is in, without holding (or even receiving) the rest.
void UpdateCheckTest::hugeControlFileRefusedWhileArriving() {
    // The header is complete, so the block count is what gets it refused: 100000000000 bytes in
    // blocks of 2048 make 48828125 blocks.
    const QByteArray header = "zsync: 0.6.2\nFilename: App-x86_64.AppImage\nBlocksize: 2048\nLength: 100000000000\n"
                              "Hash-Lengths: 2,2,3\nURL: App-x86_64.AppImage\nSHA-1: " +
                              QByteArray(40, '0') + "\n\n";
    const qint64 size = 100 * 1024 * 1024;
    QFile huge(_root + "/huge.zsync");
    QVERIFY(huge.open(QIODevice::WriteOnly));
    QCOMPARE(huge.write(header), qint64(header.size()));
    QVERIFY(huge.resize(size)); // the records: zeros, without taking the disk space
    // Closed before the check starts, so that the header is no longer in QFile's write buffer when
    // the server reads the file.
    huge.close();

    testsupport::UpdateServer server(_root);
    QVERIFY(server.start());
    const QString path = appImageWith("zsync|" + server.url("huge.zsync"), 1);
    const CheckResult result = appimage::update::checkForUpdate(path.toStdString(), {});
    QCOMPARE(int(result.status), int(CheckResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message).contains("are supported"), result.message.c_str());
    // Half the file is 52428800 bytes; sending less proves that the check hung up early. The
    // server is new, so the count holds this one download.
    QVERIFY2(server.stats().value("bytes_sent").toDouble() < size / 2,
             qPrintable(QString::number(server.stats().value("bytes_sent").toDouble())));
}

// The two rows never end in different parts of the file, and each must be stopped by its own
// limit, told apart by the message.
void UpdateCheckTest::endlessControlFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("header lines without end") << "header"
                                              << "the header is too long";
    QTest::newRow("block records without end") << "records"
                                               << "more data than expected";
}

// A control file that never ends: the check stops after a bounded amount, which is all it
// can have held. The server's count includes what the sockets buffer on the way.
void UpdateCheckTest::endlessControlFile() {
    QFETCH(QString, kind);
    QFETCH(QString, message);
    testsupport::UpdateServer server(_root, {"--fault-only", ".zsync", "--endless-control-file", kind});
    QVERIFY(server.start());
    const QString path = appImageWith("zsync|" + server.url("App-x86_64.AppImage.zsync"), 1);
    const CheckResult result = appimage::update::checkForUpdate(path.toStdString(), {});
    QCOMPARE(int(result.status), int(CheckResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message).contains(message), result.message.c_str());
    const double sent = server.stats().value("bytes_sent").toDouble();
    qInfo("%s: %.1f MiB sent", qPrintable(kind), sent / 1024 / 1024);
    // The 8 MiB on top allow for data the server has sent but the check has not read.
    QVERIFY2(sent <= double(appimage::update::MAX_CONTROL_FILE_BYTES) + 8 * 1024 * 1024,
             qPrintable(QString::number(sent)));
    // A fixed ceiling beside the relative one: if MAX_CONTROL_FILE_BYTES were raised above 32 MiB,
    // the bound above would pass 40 MiB and this one would fail first.
    QVERIFY2(sent <= 40.0 * 1024 * 1024, qPrintable(QString::number(sent)));
}

// Provides a main() with a QCoreApplication, so the test runs without a display. The moc output is
// included after it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(UpdateCheckTest)
#include "test_updatecheck.moc"
