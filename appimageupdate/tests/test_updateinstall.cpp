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

#include <memory>
#include <sys/stat.h>

using appimage::update::CheckResult;
using appimage::update::UpdateResult;

class UpdateInstallTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void update_data();
    void update();
    void faultyServer_data();
    void faultyServer();
    void unsafeFileName_data();
    void unsafeFileName();
    void tls_data();
    void tls();

private:
    // A fresh local copy of version 1 in its own directory, with the given mode.
    QString installOldVersion(const QString& name, mode_t mode = 0755);
    CheckResult check(const QString& path);
    UpdateResult install(const QString& path, const CheckResult& check, bool overwrite = false);
    bool makeCertificates();

    QTemporaryDir _dir;
    QString _root;
    QString _v1;
    QString _v2;
    std::unique_ptr<testsupport::UpdateServer> _server;
    QString _local;
    int _folders = 0;
};

void UpdateInstallTest::initTestCase()
{
    QVERIFY(_dir.isValid());
    _root = _dir.filePath("server");
    QVERIFY(QDir().mkpath(_root));
    _server = std::make_unique<testsupport::UpdateServer>(_root);
    QVERIFY(_server->start());
    QVERIFY(testsupport::makeVersions(_dir.filePath("app"), "zsync|" + _server->url("App-x86_64.AppImage.zsync"), &_v1,
                                      &_v2));
    QVERIFY(testsupport::publish(_v2, _root));
}

void UpdateInstallTest::init()
{
    _local = _dir.filePath(QString("local-%1").arg(++_folders));
    QVERIFY(QDir().mkpath(_local));
}

QString UpdateInstallTest::installOldVersion(const QString& name, mode_t mode)
{
    const QString path = _local + "/" + name;
    if (!QFile::copy(_v1, path) || ::chmod(QFile::encodeName(path).constData(), mode) != 0)
        return {};
    return path;
}

CheckResult UpdateInstallTest::check(const QString& path)
{
    return appimage::update::checkForUpdate(path.toStdString(), {});
}

UpdateResult UpdateInstallTest::install(const QString& path, const CheckResult& check, bool overwrite)
{
    const auto downloader = appimage::update::makeDownloader(check.controlFile);
    return appimage::update::installUpdate(path.toStdString(), check, overwrite, *downloader, {}, {});
}

void UpdateInstallTest::update_data()
{
    QTest::addColumn<QString>("oldName");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("expectedFiles");
    QTest::addColumn<bool>("oldKept"); // under its own name or as .zs-old

    const QString name = testsupport::APPIMAGE_NAME;
    QTest::newRow("same name, old kept") << name << false << 0755 << QStringList{name, name + ".zs-old"} << true;
    QTest::newRow("same name, overwrite") << name << true << 0700 << QStringList{name} << false;
    QTest::newRow("same name, unusual mode") << name << false << 0751 << QStringList{name, name + ".zs-old"} << true;
    QTest::newRow("other name") << "App-1.0-x86_64.AppImage" << false << 0755
                                << QStringList{"App-1.0-x86_64.AppImage", name} << true;
}

void UpdateInstallTest::update()
{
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
    QCOMPARE(int(st.st_mode & 07777), mode);

    if (oldKept) {
        const QString kept = oldName == testsupport::APPIMAGE_NAME ? old + ".zs-old" : old;
        QCOMPARE(QString::fromStdString(result.backupPath), oldName == testsupport::APPIMAGE_NAME ? kept : QString());
        QVERIFY(testsupport::readFile(kept) == testsupport::readFile(_v1));
    }
    // Afterwards the check finds the new version current.
    QCOMPARE(int(check(newPath).status), int(CheckResult::Status::UpToDate));
}

void UpdateInstallTest::faultyServer_data()
{
    QTest::addColumn<QStringList>("serverArguments");
    QTest::addColumn<QString>("messageMentions");

    QTest::newRow("corrupt byte") << QStringList{"--corrupt-at", "500000"} << "damaged";
    QTest::newRow("corrupt byte near the end") << QStringList{"--corrupt-at", "1000000"} << "damaged";
    QTest::newRow("connection dropped") << QStringList{"--drop-after", "300000"} << "broke off";
    QTest::newRow("connection dropped at once") << QStringList{"--drop-after", "0"} << "";
    QTest::newRow("file missing") << QStringList{"--status", "/App-x86_64.AppImage=404"} << "404";
    QTest::newRow("server error") << QStringList{"--status", "/App-x86_64.AppImage=500"} << "500";
}

void UpdateInstallTest::faultyServer()
{
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, messageMentions);

    // The same files, served badly; faults only touch the AppImage, not the control file.
    testsupport::UpdateServer faulty(_root, QStringList{"--fault-only", ".AppImage"} << serverArguments);
    QVERIFY(faulty.start());
    const QString old = installOldVersion(testsupport::APPIMAGE_NAME);
    CheckResult checked = check(old);
    QCOMPARE(int(checked.status), int(CheckResult::Status::UpdateAvailable));
    checked.controlFileUrl = faulty.url("App-x86_64.AppImage.zsync").toStdString();

    const UpdateResult result = install(old, checked);
    QCOMPARE(int(result.status), int(UpdateResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message).contains(messageMentions), result.message.c_str());
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
    QVERIFY(testsupport::readFile(old) == testsupport::readFile(_v1));
}

void UpdateInstallTest::unsafeFileName_data()
{
    QTest::addColumn<QString>("filename");
    QTest::newRow("parent directory") << "../evil";
    QTest::newRow("absolute") << "/tmp/evil";
    QTest::newRow("subdirectory") << "sub/evil";
    QTest::newRow("dot dot") << "..";
    QTest::newRow("dot") << ".";
    QTest::newRow("empty") << "";
}

void UpdateInstallTest::unsafeFileName()
{
    QFETCH(QString, filename);

    // The control file as zsyncmake wrote it, with only its Filename line changed.
    const QString controlName = QString("evil-%1.zsync").arg(_folders);
    QByteArray control = testsupport::readFile(_root + "/App-x86_64.AppImage.zsync");
    control.replace("Filename: App-x86_64.AppImage\n", "Filename: " + filename.toUtf8() + "\n");
    QVERIFY(testsupport::writeFile(_root + "/" + controlName, control));

    const QString old = _local + "/" + testsupport::APPIMAGE_NAME;
    QVERIFY(testsupport::makeAppImage(old, {"--name", "App", "--version", "1", "--payload-size", "1048576",
                                            "--update-info", "zsync|" + _server->url(controlName)}));
    const QByteArray oldBytes = testsupport::readFile(old);
    const CheckResult checked = check(old);
    if (checked.status == CheckResult::Status::Failed) {
        // Refused while reading the control file already.
        QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
        return;
    }
    QCOMPARE(int(checked.status), int(CheckResult::Status::UpdateAvailable));
    QCOMPARE(QString::fromStdString(checked.controlFile.filename), filename);

    const UpdateResult result = install(old, checked);
    QCOMPARE(int(result.status), int(UpdateResult::Status::Failed));
    QVERIFY2(QString::fromStdString(result.message).contains("not a plain file name"), result.message.c_str());
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
    QVERIFY(!QFile::exists(_dir.filePath("evil")));
    QVERIFY(!QFile::exists(_dir.filePath("sub")));
    QVERIFY(testsupport::readFile(old) == oldBytes);
}

bool UpdateInstallTest::makeCertificates()
{
    const QString ca = _dir.filePath("ca");
    if (QFile::exists(ca + "/server.pem"))
        return true;
    QDir().mkpath(ca);
    const QString openssl = OPENSSL_PROGRAM;
    const QString extensions = ca + "/san.cnf";
    testsupport::writeFile(extensions, "subjectAltName=IP:127.0.0.1,DNS:localhost\n");
    return testsupport::run(openssl, {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                                      "/CN=Skiffmate Test CA", "-keyout", ca + "/ca.key", "-out", ca + "/ca.pem"})
        && testsupport::run(openssl, {"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout",
                                      ca + "/server.key", "-out", ca + "/server.csr"})
        && testsupport::run(openssl, {"x509", "-req", "-in", ca + "/server.csr", "-CA", ca + "/ca.pem", "-CAkey",
                                      ca + "/ca.key", "-CAcreateserial", "-days", "2", "-extfile", extensions, "-out",
                                      ca + "/server.pem"});
}

void UpdateInstallTest::tls_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<bool>("trusted");
    QTest::newRow("untrusted certificate") << "" << false;
    QTest::newRow("CA trusted through SSL_CERT_FILE") << "SSL_CERT_FILE" << true;
    QTest::newRow("CA trusted through CURL_CA_BUNDLE") << "CURL_CA_BUNDLE" << true;
}

void UpdateInstallTest::tls()
{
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
    QVERIFY(testsupport::makeAppImage(old, {"--name", "App", "--version", "1", "--payload-size", "1048576",
                                            "--update-info", "zsync|" + server.url("App-x86_64.AppImage.zsync")}));

    qunsetenv("SSL_CERT_FILE");
    qunsetenv("CURL_CA_BUNDLE");
    if (!variable.isEmpty())
        qputenv(variable.toLatin1(), (ca + "/ca.pem").toUtf8());
    const CheckResult checked = check(old);
    qunsetenv(variable.toLatin1());

    if (!trusted) {
        QCOMPARE(int(checked.status), int(CheckResult::Status::Failed));
        QVERIFY2(QString::fromStdString(checked.message).contains("certificate"), checked.message.c_str());
        return;
    }
    QVERIFY2(checked.status == CheckResult::Status::UpdateAvailable, checked.message.c_str());
    qputenv(variable.toLatin1(), (ca + "/ca.pem").toUtf8());
    const UpdateResult result = install(old, checked);
    qunsetenv(variable.toLatin1());
    QVERIFY2(result.status == UpdateResult::Status::Succeeded, result.message.c_str());
    QVERIFY(testsupport::readFile(old) == testsupport::readFile(_v2));
}

QTEST_GUILESS_MAIN(UpdateInstallTest)
#include "test_updateinstall.moc"
