// The update itself: download from a real local server, verify, put in place. Faulty
// servers and hostile control files must leave the old AppImage as it was.

#include "download/downloaderfactory.h"
#include "testsupport.h"
#include "updatecheck.h"
#include "updateinstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

using appimage::update::CheckResult;
using appimage::update::UpdateResult;

// Qt Test runs the private slots here as test functions, each fed by its _data slot where it has
// one. initTestCase() starts one server and builds versions 1 and 2, which the tests then share;
// init() gives each row an empty folder of its own. A test typically puts an old AppImage there,
// passes its path through check() and hands the result to install(). It then compares status,
// message, folder listing and file bytes with what the row expects.
class UpdateInstallTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this once before the other tests, and a failure in it skips them all, so they
    // may rely on the server and both versions being there.
    void initTestCase();
    // Runs again before each row of a table, not just once per test function.
    void init();
    // A slot ending in _data is not a test: it runs first and fills the table, and the slot of the
    // same name without the ending then runs once per row.
    void update_data();
    void update();
    void faultyServer_data();
    void faultyServer();
    void unsafeFileName_data();
    void unsafeFileName();
    void tls_data();
    void tls();
    void downgrade_data();
    void downgrade();
    void fileNameInFolder_data();
    void fileNameInFolder();
    void concurrentUpdates();
    void changedAfterCheck_data();
    void changedAfterCheck();
    void partialFilesRemoved();

private:
    // A fresh local copy of version 1 in its own directory, with the given mode.
    QString installOldVersion(const QString& name, mode_t mode = 0755);
    // Looks for an update of the AppImage at path. The result keeps what was seen at that moment,
    // and install() is later judged against it.
    CheckResult check(const QString& path);
    // Puts in place what an earlier check() found. Tests may change the file or the CheckResult
    // between the two calls to see how the update reacts.
    UpdateResult install(const QString& path, const CheckResult& check, bool overwrite = false);
    bool makeCertificates();
    // An AppImage oldName in _local whose control file on the server names filename.
    QString appImageWithFilename(const QString& oldName, const QString& filename);

    // Holds everything the tests write and is deleted with the object. It is declared before
    // _server, so it is destroyed after it: the server process stops before its folder disappears.
    QTemporaryDir _dir;
    // The folder the shared server serves. Tests add control files of their own here but leave the
    // published AppImage and its control file alone.
    QString _root;
    // Paths of the master copies. Tests copy or read them and must not change them, because later
    // rows compare against the same bytes.
    QString _v1;
    QString _v2;
    // A pointer because the server needs _root, which is only set in initTestCase().
    std::unique_ptr<testsupport::UpdateServer> _server;
    // The current row's folder. It starts empty, so a listing of it shows exactly what the test
    // and the update left behind.
    QString _local;
    // Numbers the rows run so far. Besides naming _local it keeps control file names in the shared
    // _root apart from one row to the next.
    int _folders = 0;
};

void UpdateInstallTest::initTestCase() {
    QVERIFY(_dir.isValid());
    _root = _dir.filePath("server");
    QVERIFY(QDir().mkpath(_root));
    _server = std::make_unique<testsupport::UpdateServer>(_root);
    // The server has to run before the AppImages are built: its port is known only after start(),
    // and the URL embedded in both versions contains it.
    QVERIFY(_server->start());
    QVERIFY(testsupport::makeServedVersions(_dir.filePath("app"), *_server, _root, &_v1, &_v2));
}

void UpdateInstallTest::init() {
    // Counted up before use, so the first row gets local-1.
    _local = _dir.filePath(QString("local-%1").arg(++_folders));
    QVERIFY(QDir().mkpath(_local));
}

// Returns the path of the copy, or an empty string when copying or setting the mode fails; callers
// test for that or let the following check fail. QFile::copy does not overwrite, so a name can be
// used once per folder.
QString UpdateInstallTest::installOldVersion(const QString& name, mode_t mode) {
    const QString path = _local + "/" + name;
    // chmod sets the exact mode, since unlike the mode given to open() it is not reduced by the
    // umask.
    if (!QFile::copy(_v1, path) || ::chmod(QFile::encodeName(path).constData(), mode) != 0)
        return {};
    return path;
}

CheckResult UpdateInstallTest::check(const QString& path) {
    return appimage::update::checkForUpdate(path.toStdString(), {});
}

UpdateResult UpdateInstallTest::install(const QString& path, const CheckResult& check, bool overwrite) {
    // The downloader is made from the release inside the check result, so a test that edits
    // checked.release also changes what is downloaded here.
    const auto downloader = appimage::update::makeDownloader(check.release);
    return appimage::update::installUpdate(path.toStdString(), check, overwrite, *downloader, {}, {});
}

void UpdateInstallTest::update_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<int>("mode");
    // Must be in the name order entries() returns, because QCOMPARE on lists also compares the
    // order.
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<bool>("oldKept"); // under its own name or as .zs-old

    const QString name = testsupport::APPIMAGE_NAME;
    QTest::newRow("same name, old kept") << name << false << 0755 << QStringList{name, name + ".zs-old"} << true;
    QTest::newRow("same name, overwrite") << name << true << 0700 << QStringList{name} << false;
    // With 0751 the row fails if the update gives the new file a fixed mode such as 0755 instead
    // of the old file's.
    QTest::newRow("same name, unusual mode") << name << false << 0751 << QStringList{name, name + ".zs-old"} << true;
    // The old file is not in the way of the new name here, so it stays where it is and no .zs-old
    // file appears.
    QTest::newRow("other name") << "App-1.0-x86_64.AppImage" << false << 0755
                                << QStringList{"App-1.0-x86_64.AppImage", name} << true;
}

void UpdateInstallTest::update() {
    QFETCH(QString, oldName);
    QFETCH(bool, overwrite);
    QFETCH(int, mode);
    QFETCH(QStringList, expectedFiles);
    QFETCH(bool, oldKept);

    const QString old = installOldVersion(oldName, static_cast<mode_t>(mode));
    QVERIFY(!old.isEmpty());
    const CheckResult checked = check(old);
    QCOMPARE(int(checked.status), int(CheckResult::Status::UpdateAvailable));

    const UpdateResult result = install(old, checked, overwrite);
    QVERIFY2(result.status == UpdateResult::Status::Succeeded, result.message.c_str());
    const QString newPath = _local + "/" + testsupport::APPIMAGE_NAME;
    QCOMPARE(QString::fromStdString(result.newFilePath), newPath);
    QCOMPARE(testsupport::entries(_local), expectedFiles);
    QVERIFY(testsupport::readFile(newPath) == testsupport::readFile(_v2));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(newPath).constData(), &st), 0);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky: a
    // regular file with st_mode 0100751 gives 0751.
    QCOMPARE(int(st.st_mode & 07777), mode);

    if (oldKept) {
        // With the same name the old version has moved to .zs-old and backupPath must say so. With
        // another name it was never moved, so backupPath must be empty and the original path still
        // holds version 1.
        const QString kept = oldName == testsupport::APPIMAGE_NAME ? old + ".zs-old" : old;
        QCOMPARE(QString::fromStdString(result.backupPath), oldName == testsupport::APPIMAGE_NAME ? kept : QString());
        QVERIFY(testsupport::readFile(kept) == testsupport::readFile(_v1));
    }
    // Afterwards the check finds the new version current.
    QCOMPARE(int(check(newPath).status), int(CheckResult::Status::UpToDate));
}

void UpdateInstallTest::faultyServer_data() {
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QString>("messageMentions");

    // The number is a byte position in the served AppImage. The transfer itself completes, so only
    // verifying the finished file can reveal the damage.
    QTest::newRow("corrupt byte") << QStringList{"--corrupt-at", "500000"} << "damaged";
    QTest::newRow("corrupt byte near the end") << QStringList{"--corrupt-at", "1000000"} << "damaged";
    QTest::newRow("connection dropped") << QStringList{"--drop-after", "300000"} << "broke off";
    QTest::newRow("connection dropped at once") << QStringList{"--drop-after", "0"} << "";
    // The control file is still served normally, so the failure comes only when the AppImage
    // itself is requested.
    QTest::newRow("file missing") << QStringList{"--status", "/App-x86_64.AppImage=404"} << "404";
    QTest::newRow("server error") << QStringList{"--status", "/App-x86_64.AppImage=500"} << "500";
}

void UpdateInstallTest::faultyServer() {
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, messageMentions);

    // The same files, served badly; faults only touch the AppImage, not the control file.
    testsupport::UpdateServer faulty(_root, QStringList{"--fault-only", ".AppImage"} << serverArguments);
    QVERIFY(faulty.start());
    const QString old = installOldVersion(testsupport::APPIMAGE_NAME);
    // This check talks to the sound server, whose address is embedded in version 1, so it succeeds
    // whatever fault the row asks for.
    CheckResult checked = check(old);
    QCOMPARE(int(checked.status), int(CheckResult::Status::UpdateAvailable));
    // The control file names its AppImage by a relative URL, so moving the control file's address
    // to the faulty server moves the download there too.
    checked.release.controlFileUrl = faulty.url("App-x86_64.AppImage.zsync").toStdString();

    const UpdateResult result = install(old, checked);
    QCOMPARE(int(result.status), int(UpdateResult::Status::Failed));
    // contains() is true for an empty string, so a row without expected words only requires that
    // the update fails.
    QVERIFY2(QString::fromStdString(result.message).contains(messageMentions), result.message.c_str());
    // entries() lists hidden names as well, so a partial download left behind would fail this
    // comparison.
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
    QVERIFY(testsupport::readFile(old) == testsupport::readFile(_v1));
}

// Names that would lead out of the AppImage's folder, into another folder, or that name no file at
// all.
void UpdateInstallTest::unsafeFileName_data() {
    QTest::addColumn<QString>("filename");
    QTest::newRow("parent directory") << "../evil";
    QTest::newRow("absolute") << "/tmp/evil";
    QTest::newRow("subdirectory") << "sub/evil";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("empty") << "";
}

void UpdateInstallTest::unsafeFileName() {
    QFETCH(QString, filename);

    // The control file as zsyncmake wrote it, with only its Filename line changed.
    const QString controlName = QString("evil-%1.zsync").arg(_folders);
    QByteArray control = testsupport::readFile(_root + "/App-x86_64.AppImage.zsync");
    // The newline is part of the pattern, so only the complete line matches. Were it not found,
    // the control file would stay unchanged; the comparison of the filename after the check
    // catches that.
    control.replace("Filename: App-x86_64.AppImage\n", "Filename: " + filename.toUtf8() + "\n");
    QVERIFY(testsupport::writeFile(_root + "/" + controlName, control));

    const QString old = _local + "/" + testsupport::APPIMAGE_NAME;
    // A copy of version 1 would not do, because its embedded URL points to the regular control
    // file. This AppImage is built to point to the altered one.
    QVERIFY(testsupport::makeAppImage(old, {"--name", "App", "--version", "1", "--payload-size", "1048576",
                                            "--update-info", "zsync|" + _server->url(controlName)}));
    // This build is not byte for byte _v1, so its own content is kept for the comparison at the
    // end.
    const QByteArray oldBytes = testsupport::readFile(old);
    const CheckResult checked = check(old);
    // Either stage may refuse the name: the check while reading the control file, or else the
    // update. Both ways the folder must end up unchanged.
    if (checked.status == CheckResult::Status::Failed) {
        // Refused while reading the control file already.
        QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
        return;
    }
    QCOMPARE(int(checked.status), int(CheckResult::Status::UpdateAvailable));
    QCOMPARE(QString::fromStdString(checked.release.controlFile->filename), filename);

    const UpdateResult result = install(old, checked);
    QCOMPARE(int(result.status), int(UpdateResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message).contains("not a plain file name"), result.message.c_str());
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
    // From the folder local-N, "../evil" leads to _dir itself, which the listing of _local does
    // not cover.
    QVERIFY(!QFile::exists(_dir.filePath("evil")));
    QVERIFY(!QFile::exists(_dir.filePath("sub")));
    QVERIFY(testsupport::readFile(old) == oldBytes);
}

// All callers share the folder "ca". The certificates are made on the first call, and later rows
// reuse them.
bool UpdateInstallTest::makeCertificates() {
    return testsupport::makeCertificates(_dir.filePath("ca"));
}

void UpdateInstallTest::tls_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("untrusted certificate") << "" << false;
    QTest::newRow("CA trusted through SSL_CERT_FILE") << "SSL_CERT_FILE" << true;
    QTest::newRow("CA trusted through CURL_CA_BUNDLE") << "CURL_CA_BUNDLE" << true;
}

void UpdateInstallTest::tls() {
    QFETCH(QString, variable);
    QFETCH(bool, trusted);
    QVERIFY(makeCertificates());
    const QString ca = _dir.filePath("ca");

    // A control file on the HTTPS server whose new version also lies there.
    const QString tlsRoot = _dir.filePath("tls-server");
    QVERIFY(QDir().mkpath(tlsRoot));
    testsupport::UpdateServer server(tlsRoot, {"--tls-cert", ca + "/server.pem", "--tls-key", ca + "/server.key"});
    QVERIFY(server.start());
    QVERIFY(testsupport::publish(_v2, tlsRoot));
    const QString old = _local + "/" + testsupport::APPIMAGE_NAME;
    // Built after the server has started, because the embedded https URL contains its port.
    QVERIFY(testsupport::makeAppImage(old, {"--name", "App", "--version", "1", "--payload-size", "1048576",
                                            "--update-info", "zsync|" + server.url("App-x86_64.AppImage.zsync")}));

    // Both variables are cleared first, so that neither the caller's environment nor an earlier
    // row can make the test CA trusted.
    qunsetenv("SSL_CERT_FILE");
    qunsetenv("CURL_CA_BUNDLE");
    if (!variable.isEmpty())
        qputenv(variable.toLatin1(), (ca + "/ca.pem").toUtf8());
    const CheckResult checked = check(old);
    qunsetenv(variable.toLatin1());

    // Without the CA the very first request fails, so this row ends at the check and never reaches
    // the update.
    if (!trusted) {
        QCOMPARE(int(checked.status), int(CheckResult::Status::Failed));
        QVERIFY2(QString::fromStdString(checked.message).contains("certificate"), checked.message.c_str());
        return;
    }
    QVERIFY2(checked.status == CheckResult::Status::UpdateAvailable, checked.message.c_str());
    // Set again for the update, which makes connections of its own and has to honour the variable
    // just as the check does.
    qputenv(variable.toLatin1(), (ca + "/ca.pem").toUtf8());
    const UpdateResult result = install(old, checked);
    qunsetenv(variable.toLatin1());
    QVERIFY2(result.status == UpdateResult::Status::Succeeded, result.message.c_str());
    // The control file's Filename equals the old name, so the new version now lies at the old
    // path.
    QVERIFY(testsupport::readFile(old) == testsupport::readFile(_v2));
}

void UpdateInstallTest::downgrade_data() {
    // A placeholder is needed because the rows are made before the https server runs and has a
    // port.
    QTest::addColumn<QString>("updateInformation"); // @TLS@: the https server's base URL
    QTest::addColumn<bool>("refusedByCheck");       // else refused by the update

    // No file moved.zsync exists; the server answers this path with a redirect to the plain
    // server.
    QTest::newRow("control file redirected to http") << "zsync|@TLS@/moved.zsync" << true;
    QTest::newRow("GitHub release names an http asset")
        << "gh-releases-zsync|owner|app|latest|App-*-x86_64.AppImage.zsync" << true;
    // The control file itself arrives over https, so the check succeeds. Only its URL line leads
    // to http, which matters once the update downloads.
    QTest::newRow("new version named by an http URL") << "zsync|@TLS@/absolute.zsync" << false;
    // Here the control file is the regular one with a relative URL, and the redirect comes when
    // the AppImage is requested.
    QTest::newRow("new version redirected to http") << "zsync|@TLS@/App-x86_64.AppImage.zsync" << false;
}

// Once https, always https: a redirect or a named address that falls back to plain http is refused.
void UpdateInstallTest::downgrade() {
    QFETCH(QString, updateInformation);
    QFETCH(bool, refusedByCheck);
    QVERIFY(makeCertificates());
    const QString ca = _dir.filePath("ca");
    // The shared server, which serves the same file names over http. The addresses refused here
    // therefore really work, so a failure cannot be due to a missing file.
    const QString plain = _server->baseUrl();

    const QString tlsRoot = _dir.filePath(QString("tls-downgrade-%1").arg(_folders));
    // Follows the path under which GitHub's API offers the latest release of a repository, here
    // app of owner.
    QVERIFY(QDir().mkpath(tlsRoot + "/repos/owner/app/releases"));
    QVERIFY(testsupport::publish(_v2, tlsRoot));
    QByteArray control = testsupport::readFile(tlsRoot + "/App-x86_64.AppImage.zsync");
    // Turns the relative URL into an absolute http one; every other line stays as zsyncmake wrote
    // it.
    control.replace("URL: App-x86_64.AppImage\n", "URL: " + (plain + "/App-x86_64.AppImage").toUtf8() + "\n");
    QVERIFY(testsupport::writeFile(tlsRoot + "/absolute.zsync", control));
    // The asset name fits the pattern App-*-x86_64.AppImage.zsync with "2" for the star, so the
    // asset is found and only its http address can be the reason for refusal.
    const QByteArray release = "{\"tag_name\": \"v2\", \"draft\": false, \"prerelease\": false, \"assets\": ["
                               "{\"name\": \"App-2-x86_64.AppImage.zsync\", \"browser_download_url\": \"" +
                               (plain + "/App-x86_64.AppImage.zsync").toUtf8() + "\"}]}";
    QVERIFY(testsupport::writeFile(tlsRoot + "/repos/owner/app/releases/latest.json", release));
    // Both redirects are active in every row; the row's update information decides which of them
    // is met, if any.
    testsupport::UpdateServer server(tlsRoot, {"--tls-cert", ca + "/server.pem", "--tls-key", ca + "/server.key",
                                               "--redirect", "/moved.zsync=" + plain + "/App-x86_64.AppImage.zsync",
                                               "--redirect", "/App-x86_64.AppImage=" + plain + "/App-x86_64.AppImage"});
    QVERIFY(server.start());
    // The test CA is trusted during both steps, so a certificate error cannot pass for the refusal
    // this test is about.
    qputenv("CURL_CA_BUNDLE", (ca + "/ca.pem").toUtf8());
    // Sends the release query to the local https server instead of GitHub.
    qputenv("SKIFFMATE_GITHUB_API_URL", server.baseUrl().toUtf8());
    const QString old = _local + "/" + testsupport::APPIMAGE_NAME;
    QVERIFY(
        testsupport::makeAppImage(old, {"--name", "App", "--version", "1", "--payload-size", "1048576", "--update-info",
                                        QString(updateInformation).replace("@TLS@", server.baseUrl())}));
    const QByteArray oldBytes = testsupport::readFile(old);

    const CheckResult checked = check(old);
    // Holds the message of the stage that refused: the check's at first, replaced by the update's
    // when the check was expected to succeed.
    QString message = QString::fromStdString(checked.message);
    if (!refusedByCheck) {
        QVERIFY2(checked.status == CheckResult::Status::UpdateAvailable, checked.message.c_str());
        const UpdateResult result = install(old, checked);
        QCOMPARE(int(result.status), int(UpdateResult::Status::Failed));
        message = QString::fromStdString(result.message);
    } else {
        QCOMPARE(int(checked.status), int(CheckResult::Status::Failed));
    }
    qunsetenv("CURL_CA_BUNDLE");
    qunsetenv("SKIFFMATE_GITHUB_API_URL");
    // The message has to name the http address, which shows that the fallback was noticed and the
    // update did not fail for some other reason.
    QVERIFY2(message.contains("insecure address " + plain + "/"), qPrintable(message));
    QVERIFY2(message.contains("protection of https"), qPrintable(message));
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
    QVERIFY(testsupport::readFile(old) == oldBytes);
}

// Publishes a control file for this row, builds an AppImage pointing to it and gives it the name
// oldName. Returns its path, or an empty string when one of these steps fails. QFile::rename does
// not replace an existing file, so oldName must still be free in _local.
QString UpdateInstallTest::appImageWithFilename(const QString& oldName, const QString& filename) {
    const QString controlName = QString("named-%1.zsync").arg(_folders);
    QByteArray control = testsupport::readFile(_root + "/App-x86_64.AppImage.zsync");
    control.replace("Filename: App-x86_64.AppImage\n", "Filename: " + filename.toUtf8() + "\n");
    // The new version stays where it is: the control file's URL names it.
    control.replace("URL: App-x86_64.AppImage\n", "URL: " + _server->url("App-x86_64.AppImage").toUtf8() + "\n");
    // Built under a short name: the fixture tool's own temporary name would not fit a long one.
    const QString built = _local + "/built";
    const QString old = _local + "/" + oldName;
    if (!testsupport::writeFile(_root + "/" + controlName, control) ||
        !testsupport::makeAppImage(built, {"--name", "App", "--version", "1", "--payload-size", "1048576",
                                           "--update-info", "zsync|" + _server->url(controlName)}) ||
        !QFile::rename(built, old))
        return {};
    return old;
}

void UpdateInstallTest::fileNameInFolder_data() {
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<QString>("filename");
    QTest::addColumn<QString>("existing");        // "file", "dir" or "" for a name that is free
    QTest::addColumn<QString>("messageMentions"); // empty: the update succeeds

    // 246 letters and the 9 bytes of ".AppImage" make 255, the longest file name common Linux file
    // systems allow. Nothing can be appended to it, neither ".zs-old" nor the ending of a partial
    // file.
    const QString longName = QString(246, QLatin1Char('a')) + ".AppImage"; // 255 bytes
    // 120 × 2 + 9 = 249 bytes, though only 129 characters. Appending the 7 bytes of ".zs-old"
    // gives 256, one too many, which a count of characters would miss.
    const QString longUtf8 = QString(120, QChar(0xE4)) + ".AppImage";      // 249 bytes, two per character
    QTest::newRow("dot-file") << "App.AppImage"
                              << ".bashrc"
                              << "file"
                              << "not a plain file name";
    // The name is free, yet refused: the leading dot alone is enough, whether or not something
    // would be overwritten.
    QTest::newRow("hidden name, free") << "App.AppImage"
                                       << ".hidden"
                                       << ""
                                       << "not a plain file name";
    QTest::newRow("other existing file") << "App.AppImage"
                                         << "notes.txt"
                                         << "file"
                                         << "already exists";
    QTest::newRow("existing directory") << "App.AppImage"
                                        << "Documents"
                                        << "dir"
                                        << "already exists";
    QTest::newRow("new free name") << "App.AppImage"
                                   << "App-2.AppImage"
                                   << ""
                                   << "";
    QTest::newRow("itself, 255 bytes") << longName << longName << ""
                                       << "";
    QTest::newRow("new name, 255 bytes") << "App.AppImage" << longName << ""
                                         << "";
    QTest::newRow("itself, long UTF-8") << longUtf8 << longUtf8 << ""
                                        << "";
}

// The new version replaces only the AppImage itself or takes a name that is free.
void UpdateInstallTest::fileNameInFolder() {
    QFETCH(QString, oldName);
    QFETCH(QString, filename);
    QFETCH(QString, existing);
    QFETCH(QString, messageMentions);

    const QString old = appImageWithFilename(oldName, filename);
    QVERIFY(!old.isEmpty());
    const QString target = _local + "/" + filename;
    // The directory gets a subdirectory, so that it is not empty and a replacement would show as
    // lost content.
    if (existing == "file")
        QVERIFY(testsupport::writeFile(target, "the user's own file\n"));
    else if (existing == "dir")
        QVERIFY(QDir().mkpath(target + "/inside"));
    // Taken after the row's own file or directory was added, so it describes the state a refused
    // update must leave.
    const QStringList before = testsupport::entries(_local);
    const QByteArray oldBytes = testsupport::readFile(old);

    const CheckResult checked = check(old);
    // The check accepts all these names; whether the name may be used in this folder is decided by
    // the update.
    QCOMPARE(int(checked.status), int(CheckResult::Status::UpdateAvailable));
    const UpdateResult result = install(old, checked);
    if (!messageMentions.isEmpty()) {
        QCOMPARE(int(result.status), int(UpdateResult::Status::Failed));
        QVERIFY2(QString::fromStdString(result.message).contains(messageMentions), result.message.c_str());
        QCOMPARE(testsupport::entries(_local), before);
        QVERIFY(testsupport::readFile(old) == oldBytes);
        if (existing == "file")
            QCOMPARE(testsupport::readFile(target), QByteArray("the user's own file\n"));
        if (existing == "dir")
            QVERIFY(QFileInfo(target + "/inside").isDir());
        return;
    }
    QVERIFY2(result.status == UpdateResult::Status::Succeeded, result.message.c_str());
    QCOMPARE(QString::fromStdString(result.newFilePath), target);
    QVERIFY(testsupport::readFile(target) == testsupport::readFile(_v2));
    if (oldName == filename) {
        // The backup's name is taken from the result rather than built here, since a long name
        // leaves no room for ".zs-old".
        QVERIFY(testsupport::readFile(QString::fromStdString(result.backupPath)) == oldBytes);
        // The new version and the backup, and no partial file besides them.
        QCOMPARE(testsupport::entries(_local).size(), 2);
    } else {
        QVERIFY(testsupport::readFile(old) == oldBytes);
        QStringList expected{oldName, filename};
        // Brings the two names into the order in which entries() lists them.
        expected.sort();
        QCOMPARE(testsupport::entries(_local), expected);
    }
}

// The "Update" action clicked twice: both checked the same old version, the second update
// must not replace the kept old version with the first one's result.
void UpdateInstallTest::concurrentUpdates() {
    const QString old = installOldVersion(testsupport::APPIMAGE_NAME);
    // Both checks come before any update, so both results describe the same old file.
    const CheckResult first = check(old);
    const CheckResult second = check(old);
    QCOMPARE(int(second.status), int(CheckResult::Status::UpdateAvailable));

    // While an update holds the AppImage, another is refused at once.
    {
        const int fd = ::open(QFile::encodeName(old).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(fd >= 0);
        // A flock lock belongs to the open file description, so this one conflicts with a lock the
        // update takes through its own descriptor even within one process. The test can thus play
        // the other updater.
        QCOMPARE(::flock(fd, LOCK_EX), 0);
        const UpdateResult refused = install(old, second);
        ::close(fd);
        // Compared only after the descriptor is closed: QCOMPARE returns from the function on
        // failure, and the lock must be gone before the next update in any case.
        QCOMPARE(int(refused.status), int(UpdateResult::Status::Failed));
        QVERIFY2(QString::fromStdString(refused.message).contains("Another update"), refused.message.c_str());
    }
    const UpdateResult done = install(old, first);
    QVERIFY2(done.status == UpdateResult::Status::Succeeded, done.message.c_str());
    // Afterwards the second one finds another file than the one it checked.
    const UpdateResult late = install(old, second);
    QCOMPARE(int(late.status), int(UpdateResult::Status::Failed));
    QVERIFY2(QString::fromStdString(late.message).contains("changed or replaced"), late.message.c_str());
    QVERIFY(testsupport::readFile(old) == testsupport::readFile(_v2));
    // Had the late update gone ahead, this file would now hold version 2 and the user's old
    // version would be lost.
    QVERIFY(testsupport::readFile(old + ".zs-old") == testsupport::readFile(_v1));
    QCOMPARE(testsupport::entries(_local),
             QStringList({testsupport::APPIMAGE_NAME, QString(testsupport::APPIMAGE_NAME) + ".zs-old"}));
}

void UpdateInstallTest::changedAfterCheck_data() {
    QTest::addColumn<QString>("change");
    QTest::newRow("appended to") << "append";
    // The bytes are the same as before, so comparing contents would not notice this change; the
    // update has to recognise that it is another file.
    QTest::newRow("replaced by a copy") << "replace";
    QTest::newRow("replaced by a FIFO") << "fifo";
}

void UpdateInstallTest::changedAfterCheck() {
    QFETCH(QString, change);
    const QString old = installOldVersion(testsupport::APPIMAGE_NAME);
    const QByteArray path = QFile::encodeName(old);
    const CheckResult checked = check(old);
    QCOMPARE(int(checked.status), int(CheckResult::Status::UpdateAvailable));
    QByteArray expected = testsupport::readFile(old);
    if (change == "append") {
        // The inner block matters: its end closes the file and writes out the buffered bytes, so
        // the change is on disk before the update starts.
        QFile file(old);
        QVERIFY(file.open(QIODevice::Append));
        file.write("more");
        expected += "more";
    } else if (change == "replace") {
        QVERIFY(QFile::remove(old) && QFile::copy(_v1, old));
    } else {
        QVERIFY(QFile::remove(old));
        // Opening a FIFO for reading normally blocks until a writer appears, so an update that
        // opened it carelessly would hang here instead of failing.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    }
    const UpdateResult result = install(old, checked);
    QCOMPARE(int(result.status), int(UpdateResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message)
                 .contains(change == "fifo" ? "not a regular file" : "changed or replaced"),
             result.message.c_str());
    // (The listing leaves the FIFO out.)
    QCOMPARE(testsupport::entries(_local), change == "fifo" ? QStringList() : QStringList{testsupport::APPIMAGE_NAME});
    // The FIFO is left out because reading it would block as well.
    if (change != "fifo")
        QVERIFY(testsupport::readFile(old) == expected);
}

// Interrupted updates leave partial files; a successful update of the same file removes
// them, but not those a running update holds, nor anything else.
void UpdateInstallTest::partialFilesRemoved() {
    const QString old = installOldVersion(testsupport::APPIMAGE_NAME);
    // Partial files are hidden and carry the AppImage's full name, followed by ".part-" and six
    // characters.
    const QString prefix = _local + "/." + testsupport::APPIMAGE_NAME + ".part-";
    QVERIFY(testsupport::writeFile(prefix + "AAAAAA", testsupport::readFile(_v2).left(300000)));
    QVERIFY(testsupport::writeFile(prefix + "BBBBBB", "interrupted"));
    // Its name fits the pattern just like the two above; only the lock taken below marks it as in
    // use.
    QVERIFY(testsupport::writeFile(prefix + "HELDXX", "being written"));
    QVERIFY(testsupport::writeFile(_local + "/.other.part-CCCCCC", "another file's"));
    // A directory whose name fits the pattern, which the cleanup must leave alone.
    QVERIFY(QDir().mkpath(prefix + "DIRXXX"));
    const int held = ::open(QFile::encodeName(prefix + "HELDXX").constData(), O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    // Stands for a running update. The lock is kept until the update has returned, so it is in
    // force during the whole cleanup.
    QCOMPARE(::flock(held, LOCK_EX), 0);

    const UpdateResult result = install(old, check(old));
    ::close(held);
    QVERIFY2(result.status == UpdateResult::Status::Succeeded, result.message.c_str());
    const QString name = testsupport::APPIMAGE_NAME;
    // Of the entries planted above only AAAAAA and BBBBBB are gone. The held file, the directory
    // and the other file's partial remain beside the new version and the backup.
    QCOMPARE(testsupport::entries(_local), QStringList({"." + name + ".part-DIRXXX", "." + name + ".part-HELDXX",
                                                        ".other.part-CCCCCC", name, name + ".zs-old"}));
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include after it is
// required because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(UpdateInstallTest)
#include "test_updateinstall.moc"
