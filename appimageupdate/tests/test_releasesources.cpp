// Release sources for AppImages without update information, against local stand-ins of the
// GitHub, GitLab and Forgejo release APIs (real HTTP and HTTPS servers on 127.0.0.1): the
// newest published release, its AppImage for this architecture, pages, digests, the delta
// road when a control file lies beside, and what is refused.

#include "sources/hostedreleases.h"
#include "testsupport.h"

#include "appimage/update.h"

#include <QCryptographicHash>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <elf.h>
#include <memory>

using appimage::update::Updater;

namespace {

// A size below zero or an empty digest leaves its key out altogether, so an entry can look like
// one from a server that reports neither. With two arguments the object holds just the name and
// the download address, as the delta repository uses it.
QJsonObject asset(const QString& name, const QString& url, qint64 size = -1, const QString& digest = {}) {
    QJsonObject object{{"name", name}, {"browser_download_url", url}};
    if (size >= 0)
        object["size"] = size;
    if (!digest.isEmpty())
        object["digest"] = digest;
    return object;
}

// The publication date is the same for each release made here, so the newest one is told by its
// place in the list and by the draft and prerelease flags, not by its date.
QJsonObject release(const QString& tag, const QJsonArray& assets, bool prerelease = false, bool draft = false) {
    return {{"tag_name", tag},
            {"draft", draft},
            {"prerelease", prerelease},
            {"published_at", "2026-02-01T10:00:00Z"},
            {"assets", assets}};
}

// The folders are made first, since the fixtures lie several levels deep, in paths that mirror the
// API's addresses. The result tells whether the file itself was written.
bool writeJson(const QString& path, const QJsonArray& list) {
    QDir().mkpath(QFileInfo(path).path());
    return testsupport::writeFile(path, QJsonDocument(list).toJson());
}

// Hashes the file's bytes as they lie on disk, so the digest follows whatever AppImage was built
// in this run. The form is the word sha256, a colon and 64 lower-case hex digits.
QString sha256Digest(const QString& path) {
    return "sha256:" + QCryptographicHash::hash(testsupport::readFile(path), QCryptographicHash::Sha256).toHex();
}

} // namespace

// QtTest runs initTestCase once, then each test, with one call per row where a _data function of
// the same name exists. The servers and published files are shared and left unchanged by the
// tests; what a test updates is its own copy from copyOf. Members are destroyed in reverse order,
// so both servers are gone before _dir removes the folders they serve.
class ReleaseSourcesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void parseSource_data();
    void parseSource();
    void chooseAsset_data();
    void chooseAsset();
    void update_data();
    void update();
    void deltaWithControlFileBeside();
    void gitLabSubgroup();

private:
    QString copyOf(const QString& file);

    QTemporaryDir _dir;
    QString _v1, _v2, _v2near; // _v2near shares most of its bytes with _v1
    QString _wrong;            // what must never be installed
    // Pointers, because the servers can be made only once their folders exist, and the HTTPS one
    // needs the address of the HTTP one.
    std::unique_ptr<testsupport::UpdateServer> _http, _https;
    // Numbers the folders of copyOf, so no two copies share one.
    int _copies = 0;
};

// The order matters: AppImages and certificates first, then the HTTP server, then the HTTPS server
// that redirects to it, and last the JSON answers, which contain both servers' addresses. If a
// check fails here, QtTest runs none of the tests.
void ReleaseSourcesTest::initTestCase() {
    QVERIFY(_dir.isValid());
    QVERIFY(testsupport::makeVersions(_dir.filePath("app"), "", &_v1, &_v2));
    _v2near = _dir.filePath("near/App.AppImage");
    QDir().mkpath(_dir.filePath("near"));
    // A second version 2 with a payload of 1 MiB, kept apart from _v2 because the delta test needs
    // more than half of its bytes to be found in _v1.
    QVERIFY(testsupport::makeAppImage(
        _v2near, {"--name", "App", "--version", "2", "--seed", "1", "--payload-size", "1048576", "--update-info", ""}));
    _wrong = _dir.filePath("wrong.AppImage");
    // This text is 13 bytes long, newline included. That is the 13 given as size wherever an entry
    // below leads to this content, so a wrong choice would not be caught by its size but by the
    // comparison of the bytes.
    QVERIFY(testsupport::writeFile(_wrong, "not this one\n"));

    const QString www = _dir.filePath("www"), tls = _dir.filePath("tls");
    QVERIFY(QDir().mkpath(www + "/files") && QDir().mkpath(tls + "/files"));
    QVERIFY(testsupport::makeCertificates(_dir.filePath("ca")));
    // Started before the HTTPS server, whose redirect option below is built from this server's
    // address.
    _http = std::make_unique<testsupport::UpdateServer>(www);
    QVERIFY(_http->start());
    // An API answer that redirects from https to plain http is refused.
    _https = std::make_unique<testsupport::UpdateServer>(
        tls,
        QStringList{"--tls-cert", _dir.filePath("ca/server.pem"), "--tls-key", _dir.filePath("ca/server.key"),
                    "--redirect", "/api/v1/repos/o/redirected/releases=" + _http->url("github/repos/o/app/releases")});
    QVERIFY(_https->start());
    // Names the certificate authority made for this run, which the HTTPS server's certificate
    // needs in order to be accepted. It is set before the first Updater exists.
    qputenv("CURL_CA_BUNDLE", QFile::encodeName(_dir.filePath("ca/ca.pem")));
    // The GitHub and GitLab sources name no host, so their API addresses are turned to local
    // folders here. Forgejo needs no such variable, since its source contains host and port.
    qputenv("SKIFFMATE_GITHUB_API_URL", _http->url("github").toUtf8());
    qputenv("SKIFFMATE_GITLAB_API_URL", _http->url("gitlab").toUtf8());

    // Only the x86_64 names lead to real AppImages; the other architectures and the archive all
    // hold the wrong content. Both server roots get the same files, so a test over HTTPS can
    // download without touching the HTTP server.
    for (const auto& [from, name] : {std::pair{_v2, "App-2-x86_64.AppImage"},
                                     {_wrong, "App-2-aarch64.AppImage"},
                                     {_wrong, "App-2-i686.AppImage"},
                                     {_wrong, "App-2.tar.gz"},
                                     {_v2near, "Near-x86_64.AppImage"}}) {
        QVERIFY(QFile::copy(from, www + "/files/" + name));
        QVERIFY(QFile::copy(from, tls + "/files/" + name));
    }
    // Made for the Near file alone and in the HTTP root alone, so the other repositories offer no
    // control file and take the whole-file road.
    QVERIFY(testsupport::zsyncmake(www + "/files/Near-x86_64.AppImage", "Near-x86_64.AppImage",
                                   www + "/files/Near-x86_64.AppImage.zsync"));

    const QString f = _http->url("files/");
    const qint64 size = QFileInfo(_v2).size();
    // The order is used below by index: 0 is aarch64, 1 the archive, 2 the x86_64 file and 3 i686.
    // The right file is neither first nor last, so taking an end of the list would give the wrong
    // content. It is also the one entry with a digest.
    const QJsonArray archs{asset("App-2-aarch64.AppImage", f + "App-2-aarch64.AppImage", 13),
                           asset("App-2.tar.gz", f + "App-2.tar.gz", 13),
                           asset("App-2-x86_64.AppImage", f + "App-2-x86_64.AppImage", size, sha256Digest(_v2)),
                           asset("App-2-i686.AppImage", f + "App-2-i686.AppImage", 13)};
    // Highest version and first in the lists, but a draft. Its address leads to a file that is
    // never created, so following it would fail.
    const QJsonObject draft = release("v4", {asset("App-4-x86_64.AppImage", f + "missing")}, false, true);
    // The asset's name fits this architecture, so the prerelease flag is the one reason to pass it
    // over. Its address leads to the wrong content, which would show if it were installed.
    const QJsonObject beta =
        release("v3-beta", {asset("App-3-x86_64.AppImage", f + "App-2-aarch64.AppImage", 13)}, true);
    const QString gh = www + "/github/repos/o/";
    // Two entries to skip, then the expected v2, then an older v1 without any assets. Looking at
    // the first entry alone would give v4.
    QVERIFY(writeJson(gh + "app/releases/index.json", {draft, beta, release("v2", archs), release("v1", {})}));
    // Pre-releases fill the first page; the published release is on the second.
    QVERIFY(writeJson(gh + "paged/releases/index.json", {draft, beta}));
    // The server hands out this file as the second page of the same listing. It has to be asked
    // for, since the first page holds nothing but a draft and a pre-release.
    QVERIFY(writeJson(gh + "paged/releases/index.page-2.json", {release("v2", archs)}));
    // The same first page as above but with no second one, so the search ends without a published
    // release.
    QVERIFY(writeJson(gh + "onlybeta/releases/index.json", {draft, beta}));
    // The newest release lacks the x86_64 file while the older v1 has it. The matching row expects
    // a failure, so the search must not fall back to an older release.
    QVERIFY(writeJson(gh + "noasset/releases/index.json",
                      {release("v2", {archs[0], archs[1], archs[3]}), release("v1", {archs[2]})}));
    // File and size are right and the digest belongs to other content, so nothing but the digest
    // check can stop this update.
    QVERIFY(writeJson(
        gh + "baddigest/releases/index.json",
        {release("v2", {asset("App-2-x86_64.AppImage", f + "App-2-x86_64.AppImage", size, sha256Digest(_wrong))})}));
    // The control file is listed as an asset of its own, named like the AppImage with .zsync
    // added. Neither entry has a size or digest.
    QVERIFY(writeJson(gh + "delta/releases/index.json",
                      {release("v2", {asset("Near-x86_64.AppImage", f + "Near-x86_64.AppImage"),
                                      asset("Near-x86_64.AppImage.zsync", f + "Near-x86_64.AppImage.zsync")})}));
    // Both names fit x86_64 and the Tool file comes first with the wrong content, so the App-*
    // pattern has to decide.
    QVERIFY(writeJson(gh + "patterned/releases/index.json",
                      {release("v2", {asset("Tool-2-x86_64.AppImage", f + "App-2-aarch64.AppImage", 13), archs[2]})}));

    // GitLab: links under assets, no sizes or digests; an upcoming release is no release yet.
    const QJsonObject links{
        {"links",
         QJsonArray{QJsonObject{{"name", "App-2-aarch64.AppImage"}, {"direct_asset_url", f + "App-2-aarch64.AppImage"}},
                    QJsonObject{{"name", "App-2-x86_64.AppImage"}, {"url", f + "App-2-x86_64.AppImage"}}}}};
    // The x86_64 link has just a url and no direct_asset_url, so the former must do when the
    // latter is absent. The aarch64 link has the direct address.
    QVERIFY(writeJson(www + "/gitlab/projects/o/app/releases/index.json",
                      {QJsonObject{{"tag_name", "v3"}, {"upcoming_release", true}, {"assets", QJsonObject()}},
                       QJsonObject{{"tag_name", "v2"}, {"released_at", "2026-02-01T10:00:00Z"}, {"assets", links}}}));
    // Used alone as a first page, so the published v2 is reached only by going on to the second.
    const QJsonObject upcoming{{"tag_name", "v3"}, {"upcoming_release", true}, {"assets", QJsonObject()}};
    QVERIFY(writeJson(www + "/gitlab/projects/o/paged/releases/index.json", {upcoming}));
    QVERIFY(writeJson(www + "/gitlab/projects/o/paged/releases/index.page-2.json",
                      {QJsonObject{{"tag_name", "v2"}, {"assets", links}}}));
    // Keeps the first link, the aarch64 one, so the release exists but has nothing for x86_64.
    const QJsonObject otherArchitecture{
        {"links", QJsonArray{links["links"].toArray().first()}}};
    QVERIFY(writeJson(www + "/gitlab/projects/o/noasset/releases/index.json",
                      {QJsonObject{{"tag_name", "v2"}, {"assets", otherArchitecture}}}));
    // A project in a subgroup; its path is asked for as one encoded part.
    QVERIFY(writeJson(www + "/gitlab/projects/o/sub/app/releases/index.json",
                      {QJsonObject{{"tag_name", "v2"}, {"assets", links}}}));

    // Forgejo over HTTPS; one release offers its file over plain http.
    const QString tf = _https->url("files/");
    // Both addresses are on the HTTPS server and the entries have no digest, unlike the GitHub
    // ones. Index 0 is the aarch64 file, used alone for the repository without a match.
    const QJsonArray tlsArchs{asset("App-2-aarch64.AppImage", tf + "App-2-aarch64.AppImage", 13),
                              asset("App-2-x86_64.AppImage", tf + "App-2-x86_64.AppImage", size)};
    // The pre-release's file has a plain http address, which does no harm here because that
    // release is passed over before its file matters.
    QVERIFY(writeJson(tls + "/api/v1/repos/o/app/releases/index.json", {beta, release("v2", tlsArchs)}));
    QVERIFY(writeJson(tls + "/api/v1/repos/o/paged/releases/index.json", {beta}));
    QVERIFY(writeJson(tls + "/api/v1/repos/o/paged/releases/index.page-2.json", {release("v2", tlsArchs)}));
    QVERIFY(writeJson(tls + "/api/v1/repos/o/noasset/releases/index.json", {release("v2", {tlsArchs[0]})}));
    // The file exists at that address and its size is right, so the scheme alone is the reason for
    // the refusal that the test expects.
    QVERIFY(writeJson(tls + "/api/v1/repos/o/plain/releases/index.json",
                      {release("v2", {asset("App-2-x86_64.AppImage", f + "App-2-x86_64.AppImage", size)})}));
}

// Each call makes a new folder, local-1, local-2 and so on, with the same file name inside. An
// update may therefore add or replace files without disturbing another test, and QFile::copy,
// which never overwrites, finds no older file in its way. A failed copy gives a null string.
QString ReleaseSourcesTest::copyOf(const QString& file) {
    const QString folder = _dir.filePath(QString("local-%1").arg(++_copies));
    QDir().mkpath(folder);
    const QString path = folder + "/App.AppImage";
    return QFile::copy(file, path) ? path : QString();
}

// The parsed form is kind, owner, repository and pattern with bars between them, and the last bar
// stays when there is no pattern. Forgejo has its host as an extra field after the kind.
void ReleaseSourcesTest::parseSource_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("information"); // empty: refused

    QTest::newRow("github") << "github:owner/repo"
                            << "github|owner|repo|";
    QTest::newRow("github with pattern") << "github:owner/repo/App-*.AppImage"
                                         << "github|owner|repo|App-*.AppImage";
    QTest::newRow("gitlab") << "gitlab:group/project/*x86_64*"
                            << "gitlab|group|project|*x86_64*";
    QTest::newRow("gitlab without pattern") << "gitlab:group/project"
                                            << "gitlab|group|project|";
    // With three plain names the last is the project and those before it form the group. The row
    // with *x86_64* in third place shows the other reading, where the last part is a pattern.
    QTest::newRow("gitlab subgroup") << "gitlab:group/sub/project"
                                     << "gitlab|group/sub|project|";
    QTest::newRow("gitlab subgroups and pattern") << "gitlab:group/a/b/project/*x86_64*"
                                                  << "gitlab|group/a/b|project|*x86_64*";
    // There is no wildcard here, yet the last part counts as a pattern and not as a project,
    // because it names an AppImage file.
    QTest::newRow("gitlab pattern naming one file") << "gitlab:group/project/App.AppImage"
                                                    << "gitlab|group|project|App.AppImage";
    // This row and the next sit on both sides of the limit: 20 subgroups between group and project
    // are accepted, 21 are refused.
    QTest::newRow("gitlab 20 subgroups") << "gitlab:g" + QString("/s").repeated(20) + "/p"
                                         << "gitlab|g" + QString("/s").repeated(20) + "|p|";
    QTest::newRow("gitlab 21 subgroups") << "gitlab:g" + QString("/s").repeated(21) + "/p"
                                         << "";
    QTest::newRow("gitlab empty group") << "gitlab:group//project"
                                        << "";
    QTest::newRow("gitlab parent in the path") << "gitlab:group/../project"
                                               << "";
    QTest::newRow("gitlab project only") << "gitlab:project"
                                         << "";
    // The pattern takes the last place, which leaves a group and no project.
    QTest::newRow("gitlab pattern without project") << "gitlab:group/*.AppImage"
                                                    << "";
    QTest::newRow("forgejo") << "forgejo:codeberg.org/owner/repo"
                             << "forgejo|codeberg.org|owner|repo|";
    // The first part is the host with its port, so the colon inside it must not be mistaken for
    // the one that ends the kind.
    QTest::newRow("forgejo with port") << "forgejo:git.example:3000/o/r/a*"
                                       << "forgejo|git.example:3000|o|r|a*";
    QTest::newRow("unknown kind") << "sourceforge:owner/repo"
                                  << "";
    QTest::newRow("no repository") << "github:owner"
                                   << "";
    QTest::newRow("path in a name") << "github:../repo"
                                    << "";
    QTest::newRow("query in a name") << "github:owner/repo?x=1"
                                     << "";
    // The first part is read as the host, so one name is left where an owner and a repository are
    // needed.
    QTest::newRow("forgejo without host") << "forgejo:owner/repo"
                                          << "";
    QTest::newRow("forgejo host with path") << "forgejo:host@evil/o/r"
                                            << "";
    // The bar separates the fields of the parsed form, so a pattern containing one would read as
    // two fields.
    QTest::newRow("bar in the pattern") << "github:o/r/a|b"
                                        << "";
}

void ReleaseSourcesTest::parseSource() {
    QFETCH(QString, source);
    QFETCH(QString, information);
    std::string error;
    const std::string parsed = appimage::update::parseReleaseSource(source.toStdString(), error);
    QCOMPARE(QString::fromStdString(parsed), information);
    // Exactly one of the two is filled: a source that parses leaves the error empty, and a refused
    // one must come with a reason.
    QCOMPARE(error.empty(), !information.isEmpty());
}

// The expected value is an index into names, or -1 when nothing fits. The machine is an ELF
// constant given by the row, so the results do not depend on the computer that runs the test.
void ReleaseSourcesTest::chooseAsset_data() {
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("machine");
    QTest::addColumn<int>("chosen");

    const QStringList three{"App-aarch64.AppImage", "App-x86_64.AppImage", "App-i686.AppImage"};
    QTest::newRow("x86_64") << three << "" << int(EM_X86_64) << 1;
    QTest::newRow("aarch64") << three << "" << int(EM_AARCH64) << 0;
    QTest::newRow("i386") << three << "" << int(EM_386) << 2;
    // The letters arm also begin arm64, so a plain search for them would pick a 64-bit file for a
    // 32-bit machine.
    QTest::newRow("arm not in arm64") << QStringList{"App-arm64.AppImage"} << "" << int(EM_ARM) << -1;
    // Covers the other name of x86_64 and also a suffix in small letters.
    QTest::newRow("amd64 spelling") << QStringList{"app_amd64.appimage"} << "" << int(EM_X86_64) << 0;
    // A file that names another architecture is out even though it comes first; one that names
    // none is acceptable, hence index 1.
    QTest::newRow("no architecture named")
        << QStringList{"App-arm64.AppImage", "App.AppImage"} << "" << int(EM_X86_64) << 1;
    // Both files would do, and the one that names the architecture wins although it comes second.
    QTest::newRow("named beats neutral") << QStringList{"App.AppImage", "App-x86_64.AppImage"} << "" << int(EM_X86_64)
                                         << 1;
    // The first name contains .AppImage but does not end with it, so a control file is not taken
    // for the program.
    QTest::newRow("suffix required") << QStringList{"App-x86_64.AppImage.zsync", "App-x86_64.tar.gz"} << ""
                                     << int(EM_X86_64) << -1;
    QTest::newRow("pattern") << QStringList{"Tool-x86_64.AppImage", "App-x86_64.AppImage"} << "App-*" << int(EM_X86_64)
                             << 1;
}

void ReleaseSourcesTest::chooseAsset() {
    QFETCH(QStringList, names);
    QFETCH(QString, pattern);
    QFETCH(int, machine);
    QFETCH(int, chosen);
    // Size and digest are the same for each entry and the address merely repeats the name, so the
    // names alone make the difference.
    std::vector<appimage::update::ReleaseAsset> assets;
    for (const QString& name : names)
        assets.push_back({name.toStdString(), "https://example.org/" + name.toStdString(), 1, {}});
    QCOMPARE(appimage::update::chooseAsset(assets, pattern.toStdString(), unsigned(machine)), chosen);
}

// A row whose check fails is finished after the check, so its newVersion and updated values are
// not compared. For the others, says matters only if the update itself is to fail.
void ReleaseSourcesTest::update_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("installed"); // "v1", "v2" (the offered file itself)
    QTest::addColumn<int>("checkStatus");
    QTest::addColumn<QString>("newVersion");
    QTest::addColumn<bool>("updated");
    QTest::addColumn<QString>("says"); // in the failure's message

    const int available = int(Updater::CheckStatus::UpdateAvailable), current = int(Updater::CheckStatus::UpToDate),
              failed = int(Updater::CheckStatus::Failed);
    QTest::newRow("github: newest published, this architecture") << "github:o/app"
                                                                 << "v1" << available << "v2" << true << "";
    // The installed file is the very file on offer, so its own digest equals the published one and
    // nothing is to be downloaded.
    QTest::newRow("github: digest of the installed file") << "github:o/app"
                                                          << "v2" << current << "v2" << false << "";
    QTest::newRow("github: second page") << "github:o/paged"
                                         << "v1" << available << "v2" << true << "";
    QTest::newRow("github: only pre-releases") << "github:o/onlybeta"
                                               << "v1" << failed << "" << false << "pre-releases";
    QTest::newRow("github: no matching asset") << "github:o/noasset"
                                               << "v1" << failed << "" << false << "has no AppImage file";
    QTest::newRow("github: pattern") << "github:o/patterned/App-*"
                                     << "v1" << available << "v2" << true << "";
    // The check still reports an update, since the digest can be compared only with downloaded
    // bytes; the failure is expected from update().
    QTest::newRow("github: digest mismatch") << "github:o/baddigest"
                                             << "v1" << available << "v2" << false << "SHA-256 digest";
    QTest::newRow("github: repository unknown") << "github:o/missing"
                                                << "v1" << failed << "" << false << "404";
    QTest::newRow("gitlab: no sizes, no digests") << "gitlab:o/app"
                                                  << "v1" << available << "v2" << true << "";
    // No digest is published here, yet the installed v2 must still be recognised as current.
    QTest::newRow("gitlab: same version") << "gitlab:o/app"
                                          << "v2" << current << "v2" << false << "";
    QTest::newRow("gitlab: second page") << "gitlab:o/paged"
                                         << "v1" << available << "v2" << true << "";
    QTest::newRow("gitlab: no matching asset") << "gitlab:o/noasset"
                                               << "v1" << failed << "" << false << "has no AppImage file";
    QTest::newRow("forgejo over https") << "forgejo:127.0.0.1:%1/o/app"
                                        << "v1" << available << "v2" << true << "";
    QTest::newRow("forgejo: second page") << "forgejo:127.0.0.1:%1/o/paged"
                                          << "v1" << available << "v2" << true << "";
    QTest::newRow("forgejo: no matching asset") << "forgejo:127.0.0.1:%1/o/noasset"
                                                << "v1" << failed << "" << false << "has no AppImage file";
    // The redirect leads to the HTTP server's good listing with v2 in it, so an https answer that
    // was followed there would succeed. The check has to stop at the change of scheme.
    QTest::newRow("forgejo: answer redirected to plain http")
        << "forgejo:127.0.0.1:%1/o/redirected"
        << "v1" << failed << "" << false << "plain http would give up";
    QTest::newRow("forgejo: file over plain http") << "forgejo:127.0.0.1:%1/o/plain"
                                                   << "v1" << failed << "" << false << "plain http would give up";
}

// Runs one row through parse, check and update, and returns as soon as the row's expected outcome
// is reached. A failed check or an up-to-date file ends the test before update() is called.
void ReleaseSourcesTest::update() {
    QFETCH(QString, source);
    QFETCH(QString, installed);
    QFETCH(int, checkStatus);
    QFETCH(QString, newVersion);
    QFETCH(bool, updated);
    QFETCH(QString, says);

    const QString path = copyOf(installed == "v1" ? _v1 : _v2);
    QVERIFY(!path.isEmpty());
    // Kept for later, because the old file must have the same bytes afterwards whether the update
    // succeeds or fails.
    const QByteArray before = testsupport::readFile(path);
    std::string error;
    // Forgejo's sources name the HTTPS stand-in's port.
    const QString named = source.contains("%1") ? source.arg(_https->port()) : source;
    const std::string information = appimage::update::parseReleaseSource(named.toStdString(), error);
    QVERIFY2(!information.empty(), error.c_str());

    Updater updater(path.toStdString(), true);
    updater.setExternalUpdateInformation(information);
    const auto check = updater.check();
    QVERIFY2(int(check.status) == checkStatus, check.message.c_str());
    // Compared before the failed rows return, so a failed check too must report the source it was
    // given.
    QCOMPARE(QString::fromStdString(check.updateInformation), QString::fromStdString(information));
    if (checkStatus == int(Updater::CheckStatus::Failed)) {
        QVERIFY2(QString::fromStdString(check.message).contains(says), check.message.c_str());
        return;
    }
    QCOMPARE(QString::fromStdString(check.newVersion), newVersion);
    QCOMPARE(QString::fromStdString(check.newFileName), QString("App-2-x86_64.AppImage"));
    if (checkStatus == int(Updater::CheckStatus::UpToDate))
        return;

    const auto result = updater.update();
    QCOMPARE(result.status == Updater::UpdateStatus::Updated, updated);
    if (!updated) {
        QVERIFY2(QString::fromStdString(result.message).contains(says), result.message.c_str());
        // A refused download must leave the installed file as it was and nothing beside it,
        // neither the new file nor a partial one.
        QCOMPARE(testsupport::readFile(path), before);
        QCOMPARE(testsupport::entries(QFileInfo(path).path()), QStringList{"App.AppImage"});
        return;
    }
    // The release's file name, beside the old file; the old one stays under its name.
    QCOMPARE(QString::fromStdString(result.newFilePath), QFileInfo(path).path() + "/App-2-x86_64.AppImage");
    QCOMPARE(testsupport::readFile(QString::fromStdString(result.newFilePath)), testsupport::readFile(_v2));
    QCOMPARE(testsupport::readFile(path), before);
}

// A control file published beside the AppImage makes the update reuse the old file's blocks.
void ReleaseSourcesTest::deltaWithControlFileBeside() {
    const QString path = copyOf(_v1);
    std::string error;
    Updater updater(path.toStdString(), true);
    updater.setExternalUpdateInformation(appimage::update::parseReleaseSource("github:o/delta", error));
    const auto check = updater.check();
    QVERIFY2(check.status == Updater::CheckStatus::UpdateAvailable, check.message.c_str());
    QCOMPARE(QString::fromStdString(check.newFileName), QString("Near-x86_64.AppImage"));
    const auto result = updater.update();
    QVERIFY2(result.status == Updater::UpdateStatus::Updated, result.message.c_str());
    QCOMPARE(testsupport::readFile(QString::fromStdString(result.newFilePath)), testsupport::readFile(_v2near));
    // The content would be the same after a full download, so the comparison above cannot tell the
    // two roads apart. More than half of the bytes coming from the old file can.
    QVERIFY2(result.progress.bytesReused > result.progress.bytesTotal / 2,
             qPrintable(QString::number(result.progress.bytesReused)));
}

// gitlab:<group>/<subgroup>/<project>: the API is asked for the project's path encoded as
// one part (as GitLab names a project by its URL-encoded path), and its release is found.
void ReleaseSourcesTest::gitLabSubgroup() {
    const QString path = copyOf(_v1);
    std::string error;
    const std::string information = appimage::update::parseReleaseSource("gitlab:o/sub/app", error);
    // The subgroup joins the group in the second field, and the project keeps a field of its own.
    QCOMPARE(QString::fromStdString(information), QString("gitlab|o/sub|app|"));
    Updater updater(path.toStdString(), true);
    updater.setExternalUpdateInformation(information);
    QStringList said;
    // The status lines name the addresses asked for, which is how the test gets to see the
    // request.
    updater.setStatusCallback([&said](const std::string& line) { said << QString::fromStdString(line); });
    const auto check = updater.check();
    QVERIFY2(check.status == Updater::CheckStatus::UpdateAvailable, check.message.c_str());
    QCOMPARE(QString::fromStdString(check.newFileName), QString("App-2-x86_64.AppImage"));
    // The listing lies in ordinary nested folders, so finding the release does not prove how its
    // path was sent. The status line does: each slash inside the project path must appear as %2F.
    // One such line is expected, as the first page already has the release.
    QVERIFY2(said.filter(QRegularExpression("/projects/o%2Fsub%2Fapp/releases$")).size() == 1, qPrintable(said.join('\n')));
    const auto result = updater.update();
    QVERIFY2(result.status == Updater::UpdateStatus::Updated, result.message.c_str());
    QCOMPARE(testsupport::readFile(QString::fromStdString(result.newFilePath)), testsupport::readFile(_v2));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(ReleaseSourcesTest)
#include "test_releasesources.moc"
