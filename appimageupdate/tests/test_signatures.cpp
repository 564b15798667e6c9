// Embedded signatures against real gpg-signed AppImages (keys made per run in a temporary
// GnuPG home) and a real HTTP server: which new versions may replace which installed ones,
// on the delta and on the whole-file road, and what the check and the update say.

#include "download/downloaderfactory.h"
#include "io/http.h"
#include "testsupport.h"
#include "trust/signaturecheck.h"
#include "updatecheck.h"
#include "updateinstall.h"

#include "appimage/update.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using appimage::update::CheckResult;
using appimage::update::Signature;
using appimage::update::UpdateResult;

namespace {

// How a version is signed: by key "A" or "B", "" for unsigned; "A/embed B" signs with A
// but carries B's public key; "A/other-bytes" and "A/garbage" are the two faults;
// "oversized" is a runtime whose signature section is larger than any runtime's.
QStringList signingArguments(const QString& signing, const QString& home, const QMap<QString, QString>& keys) {
    // Neither kind gets signing options. The oversized one is made by makeVersion, which swaps the
    // runtime instead.
    if (signing.isEmpty() || signing == "oversized")
        return {};
    // Taken apart at the slash: "A/embed B" gives "A" and "embed B", and dropping the six
    // characters of "embed " leaves "B", whose fingerprint is looked up. Any other second part
    // goes on unchanged as the name of the fault.
    const QStringList parts = signing.split('/');
    QStringList arguments{"--sign", keys.value(parts[0]), "--gnupghome", home};
    if (parts.size() > 1 && parts[1].startsWith("embed "))
        arguments << "--embed-key" << keys.value(parts[1].mid(6));
    else if (parts.size() > 1)
        arguments << "--sign-fault" << parts[1];
    return arguments;
}

} // namespace

// The keys and the server are made once and shared, while each test builds its own AppImages
// through makeVersion. The counter _built ties these together: it names the build folder and also
// the server folder that the AppImage's update information points to. The order of builds within a
// test therefore matters.
class SignatureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void state_data();
    void state();
    void update_data();
    void update();
    void publicInterface();

private:
    QString makeVersion(const QString& signing, int version);

    QTemporaryDir _dir;
    QString _home;
    QMap<QString, QString> _keys; // name -> fingerprint
    QString _root;
    std::unique_ptr<testsupport::UpdateServer> _server;
    // Counts builds over the whole run, so folders and update addresses never repeat between rows.
    int _built = 0;
};

// The GnuPG home has to exist and be in the environment before the first key is made, and the
// server has to run before makeVersion can write its address into an AppImage.
void SignatureTest::initTestCase() {
    QVERIFY(_dir.isValid());
    _home = _dir.filePath("gnupg");
    QVERIFY(QDir().mkpath(_home));
    // Owner access only, because gpg warns about a home that others can enter.
    QFile::setPermissions(_home, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("GNUPGHOME", QFile::encodeName(_home)); // gpg in this test only, never the user's
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
        // Batch mode and an empty passphrase keep gpg from asking anything. The keys are for
        // signing only, without a subkey, and do not expire.
        QVERIFY(testsupport::run("gpg", {"--batch", "--passphrase", "", "--quick-gen-key",
                                         "Key " + name + " <" + name + "@example.org>", "ed25519", "sign", "never"}));
        QString listing;
        QVERIFY(testsupport::run("gpg", {"--batch", "--with-colons", "--list-keys", name + "@example.org"}, &listing));
        // In the colon listing a fingerprint stands on a line of its own that starts with fpr,
        // followed by empty fields and 40 hex digits. The multiline option lets the caret match at
        // each line, and the first match is taken, which is the primary key.
        const auto match =
            QRegularExpression("^fpr:+([0-9A-F]{40}):", QRegularExpression::MultilineOption).match(listing);
        QVERIFY(match.hasMatch());
        _keys[name] = match.captured(1);
    }
    _root = _dir.filePath("server");
    QVERIFY(QDir().mkpath(_root));
    _server = std::make_unique<testsupport::UpdateServer>(_root);
    QVERIFY(_server->start());
}

// Using a key starts an agent for this GnuPG home that would outlive the test. It is ended here,
// while the home still exists; _dir removes it afterwards.
void SignatureTest::cleanupTestCase() {
    testsupport::run("gpgconf", {"--homedir", _home, "--kill", "all"});
}

// Builds one AppImage in a folder of its own and returns its path, or an empty string if a step
// failed. Build 3, for example, lies in build-3 and looks for updates in the server folder c3,
// which stays empty until a test publishes something there.
QString SignatureTest::makeVersion(const QString& signing, int version) {
    const QString folder = _dir.filePath(QString("build-%1").arg(++_built));
    QDir().mkpath(folder);
    const QString path = folder + "/" + testsupport::APPIMAGE_NAME;
    const QString info = "zsync|" + _server->url(QString("c%1/%2.zsync").arg(_built).arg(testsupport::APPIMAGE_NAME));
    QStringList runtime;
    if (signing == "oversized") {
        // 70,000 bytes of text where a signature goes: refused unread, whatever it says.
        runtime << "--runtime" << folder + "/runtime";
        // objcopy writes a changed copy of the runtime into the build folder, so the shared
        // runtime stays as it is for the other builds. 70,000 is just above the limit of 64 KiB,
        // which is 65,536 bytes.
        if (!testsupport::writeFile(folder + "/section", QByteArray(70000, 'A')) ||
            !testsupport::run("objcopy", {"--update-section", ".sha256_sig=" + folder + "/section",
                                          testsupport::runtimePath(), runtime.last()}))
            return {};
    }
    // The version number is also the seed, so versions 1 and 2 differ in their payload and an
    // exchanged file can be told by its bytes.
    const bool made = testsupport::makeAppImage(
        path, QStringList{"--name", "App", "--version", QString::number(version), "--seed", QString::number(version),
                          "--payload-size", "262144", "--update-info", info}
                  << runtime << signingArguments(signing, _home, _keys));
    return made ? path : QString();
}

void SignatureTest::state_data() {
    QTest::addColumn<QString>("signing");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("key"); // the fingerprint's key, or a piece of the problem

    const int isSigned = int(Signature::State::Signed), isInvalid = int(Signature::State::Invalid);
    QTest::newRow("unsigned") << "" << int(Signature::State::Unsigned) << "";
    QTest::newRow("signed by A") << "A" << isSigned << "A";
    QTest::newRow("signed by B") << "B" << isSigned << "B";
    QTest::newRow("signature over other bytes") << "A/other-bytes" << isInvalid << "does not match";
    QTest::newRow("garbage signature") << "A/garbage" << isInvalid << "cannot be read";
    // The signature itself is made by A; the fault is that the public key carried along is B's.
    QTest::newRow("key section names another key") << "A/embed B" << isInvalid << "another key";
    QTest::newRow("signature section over 64 KiB") << "oversized" << isInvalid << "damaged";
}

void SignatureTest::state() {
    QFETCH(QString, signing);
    QFETCH(int, state);
    QFETCH(QString, key);
    const QString path = makeVersion(signing, 1);
    QVERIFY(!path.isEmpty());
    const Signature signature = appimage::update::readSignature(path.toStdString());
    QCOMPARE(int(signature.state), state);
    if (state == int(Signature::State::Signed))
        QCOMPARE(QString::fromStdString(signature.fingerprint), _keys.value(key));
    else
        QVERIFY2(QString::fromStdString(signature.problem).contains(key), signature.problem.c_str());
    // The short text for an invalid signature is the same for each fault; the particular reason is
    // found in problem, which is compared above.
    QCOMPARE(QString::fromStdString(appimage::update::toString(signature)),
             state == int(Signature::State::Signed)    ? "signed by " + _keys.value(key)
             : state == int(Signature::State::Invalid) ? QString("signature invalid")
                                                       : QString("unsigned"));
}

void SignatureTest::update_data() {
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<bool>("allowKeyChange");
    QTest::addColumn<bool>("wholeFile");
    QTest::addColumn<bool>("updated");
    QTest::addColumn<QString>("says"); // a piece of the result's message or the last status

    // These six cases run on both roads and so give twelve rows, because the verdict must not
    // depend on how the new file was fetched. The suffix keeps the row names apart.
    for (const bool whole : {false, true}) {
        const QString road = whole ? " (whole file)" : " (delta)";
        QTest::newRow(qPrintable("same key" + road)) << "A"
                                                     << "A" << false << whole << true << "the key of the installed";
        QTest::newRow(qPrintable("other key" + road)) << "A"
                                                      << "B" << false << whole << false << "another key";
        QTest::newRow(qPrintable("signature stripped" + road)) << "A"
                                                               << "" << false << whole << false << "is not signed";
        QTest::newRow(qPrintable("signature over other bytes" + road))
            << "A"
            << "A/other-bytes" << false << whole << false << "does not match";
        QTest::newRow(qPrintable("unsigned to signed" + road)) << ""
                                                               << "A" << false << whole << true << "signed by";
        QTest::newRow(qPrintable("key change allowed" + road))
            << "A"
            << "B" << true << whole << true << "key change was allowed";
    }
    QTest::newRow("unsigned to unsigned") << ""
                                          << "" << false << false << true << "not signed";
    QTest::newRow("garbage signature") << "A"
                                       << "A/garbage" << false << false << false << "invalid";
    QTest::newRow("key section names another key") << "A"
                                                   << "A/embed B" << false << false << false << "another key";
    // Allowing a key change covers a different key, not the loss of the signature.
    QTest::newRow("stripped, even with a key change allowed") << "A"
                                                              << "" << true << false << false << "is not signed";
    // An unsigned version may be followed by an unsigned one, as the earlier row shows, but a
    // signature that is present and wrong is refused even here.
    QTest::newRow("invalid to unsigned installed") << ""
                                                   << "A/other-bytes" << false << false << false << "invalid";
}

void SignatureTest::update() {
    QFETCH(QString, installed);
    QFETCH(QString, offered);
    QFETCH(bool, allowKeyChange);
    QFETCH(bool, wholeFile);
    QFETCH(bool, updated);
    QFETCH(QString, says);

    // The old version must be built immediately before the new one. If they are builds 7 and 8,
    // the old one asks in c7, and _built - 1 is 7 when the new one is published.
    const QString old = makeVersion(installed, 1);
    QVERIFY(!old.isEmpty());
    const QString fresh = makeVersion(offered, 2);
    QVERIFY(!fresh.isEmpty());
    // The old version's update information names folder c<n-1>; publish the new one there.
    QVERIFY(testsupport::publish(fresh, _root + QString("/c%1").arg(_built - 1)));
    const QByteArray before = testsupport::readFile(old);

    // Check and installation are called one by one, without Updater, so the release can be altered
    // between them for the whole-file road.
    CheckResult checked = appimage::update::checkForUpdate(old.toStdString(), {});
    QVERIFY2(checked.status == CheckResult::Status::UpdateAvailable, checked.message.c_str());
    QCOMPARE(int(checked.signature.state),
             int(installed.isEmpty() ? Signature::State::Unsigned : Signature::State::Signed));
    if (wholeFile) {
        // The road of sources without a control file: the file itself, its size and a digest.
        checked.release.controlFile.reset();
        // The address is resolved against the control file's, so this has to happen before that
        // one is cleared below.
        checked.release.fileUrl =
            appimage::update::http::resolveUrl(checked.release.controlFileUrl, testsupport::APPIMAGE_NAME);
        checked.release.controlFileUrl.clear();
    }
    QStringList statuses;
    // Made after the changes above, since the release it is given decides which road is taken.
    const auto downloader = appimage::update::makeDownloader(checked.release);
    const UpdateResult result = appimage::update::installUpdate(
        old.toStdString(), checked, true, *downloader, {},
        [&](const std::string& line) { statuses << QString::fromStdString(line); }, nullptr, allowKeyChange);

    QCOMPARE(result.status == UpdateResult::Status::Succeeded, updated);
    // On success the words about the signature are expected in the last status line but one; on
    // failure they are in the result's message.
    const QString said = updated ? statuses.value(statuses.size() - 2) : QString::fromStdString(result.message);
    QVERIFY2(said.contains(says), qPrintable(said));
    // Both versions have the same file name, so a successful update puts the new bytes at the old
    // path. A refused one must leave the old bytes there.
    QCOMPARE(testsupport::readFile(old), updated ? testsupport::readFile(fresh) : before);
    // True only for a valid signature by the other key without permission. The "A/embed B" rows
    // also speak of another key, but there the signature is invalid, so the flag stays false.
    QCOMPARE(result.keyChangeRefused, installed == "A" && offered == "B" && !allowKeyChange);
    // Nothing else may remain in the folder after either outcome, such as a partial download.
    QCOMPARE(testsupport::entries(QFileInfo(old).path()), QStringList{testsupport::APPIMAGE_NAME});
}

// What callers of the library see: the installed version's state from check(), the new
// one's and the refusal from update(), the flag through setAllowKeyChange.
void SignatureTest::publicInterface() {
    const QString old = makeVersion("A", 1);
    const QString fresh = makeVersion("B", 2);
    QVERIFY(testsupport::publish(fresh, _root + QString("/c%1").arg(_built - 1)));

    appimage::update::Updater updater(old.toStdString(), true);
    const auto check = updater.check();
    QCOMPARE(int(check.status), int(appimage::update::Updater::CheckStatus::UpdateAvailable));
    QCOMPARE(QString::fromStdString(appimage::update::toString(check.signature)), "signed by " + _keys["A"]);
    const auto refused = updater.update();
    QCOMPARE(int(refused.status), int(appimage::update::Updater::UpdateStatus::Failed));
    QVERIFY(refused.keyChangeRefused);
    // The refused version's fingerprint is still reported, so a caller can show which key it was
    // before allowing the change.
    QCOMPARE(QString::fromStdString(refused.newSignature.fingerprint), _keys["B"]);

    // A second Updater works on the same file, which the refusal has left in place. It goes
    // straight to update() without a check() of its own.
    appimage::update::Updater allowed(old.toStdString(), true);
    allowed.setAllowKeyChange(true);
    const auto result = allowed.update();
    QVERIFY2(result.status == appimage::update::Updater::UpdateStatus::Updated, result.message.c_str());
    QCOMPARE(QString::fromStdString(appimage::update::toString(result.newSignature)), "signed by " + _keys["B"]);
}

// No display is needed for these tests either. The keys, home and server last for this one
// process, and the moc file follows because the class is defined here.
QTEST_GUILESS_MAIN(SignatureTest)
#include "test_signatures.moc"
