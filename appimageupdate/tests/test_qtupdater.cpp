// The Qt update interface, driven like a user would: real windows, a real local server.

#include "appimage/update/qt-ui.h"
#include "testsupport.h"

#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>
#include <QtTest>

#include <atomic>
#include <memory>
#include <optional>

using appimage::update::Updater;
using appimage::update::qt::QtUpdater;

namespace {

// An update window on screen, as a user opens it, and the results it finishes with.
struct ShownUpdater {
    // The spy is already connected when show() runs, as both members are initialized before the
    // constructor body, so even a dialog that finished at once would be counted.
    explicit ShownUpdater(const QString& path) : updater(path) { updater.show(); }
    // Must stay declared before the spy, which takes its address. The order also matters to the
    // tests that unpack this struct with a structured binding, since the names bind by position.
    QtUpdater updater;
    QSignalSpy finished{&updater, &QDialog::finished};
};

} // namespace


// The servers and the AppImages are made once and shared by all cases, so a case must not change
// them. Each works on a copy in a directory of its own, and lists that directory afterwards to see
// what the updater left behind.
class QtUpdaterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void checkOnWorkerThread_data();
    void checkOnWorkerThread();
    void update_data();
    void update();
    void cancelMidDownload();
    void cancelBeforeDownload();
    void failedDownload();
    void destroyedDuringCheck();
    void outcomeWords_data();
    void outcomeWords();

private:
    // A local copy of an AppImage in the current case's own directory.
    QString localCopy(const QString& source);
    // Starts the check on the updater's worker, as the update helper does, and waits for
    // its result on this thread: the status's keyword ("update-available", ...).
    QString checkOnThread(QtUpdater& updater);
    // Whether the update button could be pressed while the last such check ran.
    bool _updateButtonEnabledWhileChecking = true;
    // Null when the updater has no descendant of type T with that object name. The object names in
    // the widgets' code are therefore part of what these tests rely on: renaming one there breaks
    // them here.
    template <typename T>
    static T* child(QtUpdater& updater, const char* name) {
        return updater.findChild<T*>(QString::fromLatin1(name));
    }

    // Declared before the servers and so destroyed after them: the directory they serve from is
    // removed when they are already gone.
    QTemporaryDir _dir;
    QString _root;
    std::unique_ptr<testsupport::UpdateServer> _server;
    std::unique_ptr<testsupport::UpdateServer> _stallingServer;
    std::unique_ptr<testsupport::UpdateServer> _corruptingServer;
    // Paths of the AppImages the cases copy. They differ mainly in their update information, which
    // decides the server and the control file that an updater opened on the copy will ask.
    QString _v1, _v2, _noInfo, _missing, _stallingV1, _corruptedV1, _slowCheckV1;
    // Directory of the running case, set by init().
    QString _local;
    int _cases = 0;
};

// The servers are started before the AppImages are made, because the update information written
// into those contains the servers' URLs.
void QtUpdaterTest::initTestCase() {
    QVERIFY(_dir.isValid());
    _root = _dir.filePath("server");
    QVERIFY(QDir().mkpath(_root));
    _server = std::make_unique<testsupport::UpdateServer>(_root);
    // The fault is limited to the AppImage, so the check, which needs the .zsync control file,
    // still succeeds and the stall is met in the download. All three servers share one root and
    // offer the same files.
    _stallingServer = std::make_unique<testsupport::UpdateServer>(
        _root, QStringList{"--fault-only", ".AppImage", "--stall-after", "300000"});
    _corruptingServer = std::make_unique<testsupport::UpdateServer>(
        _root, QStringList{"--fault-only", ".AppImage", "--corrupt-at", "600000"});
    QVERIFY(_server->start());
    QVERIFY(_stallingServer->start());
    QVERIFY(_corruptingServer->start());

    // Fills the shared root with the control file and the new version, so it serves the stalling
    // and the corrupting server too.
    QVERIFY(testsupport::makeServedVersions(_dir.filePath("app"), *_server, _root, &_v1, &_v2));
    QString unused;
    // Only the old version of this pair is used: its update information leads to the stalling
    // server, which delivers the new version from the shared root.
    QVERIFY(testsupport::makeVersions(
        _dir.filePath("stall"), "zsync|" + _stallingServer->url("App-x86_64.AppImage.zsync"), &_stallingV1, &unused));
    QVERIFY(testsupport::makeVersions(_dir.filePath("corrupt"),
                                      "zsync|" + _corruptingServer->url("App-x86_64.AppImage.zsync"), &_corruptedV1,
                                      &unused));
    // No control file of this name is put in the root, so the server answers the check with 404.
    QVERIFY(testsupport::makeVersions(_dir.filePath("missing"), "zsync|" + _server->url("missing.zsync"), &_missing,
                                      &unused));
    // Made without --update-info, for the outcome where there is nothing to ask a server for.
    _noInfo = _dir.filePath("no-info.AppImage");
    QVERIFY(testsupport::makeAppImage(_noInfo, {"--name", "App"}));
}

// QtTest calls this before every row of a data-driven test as well, so both rows of update() start
// with an empty directory. The counter is raised before use: case-1, case-2 and so on.
void QtUpdaterTest::init() {
    _local = _dir.filePath(QString("case-%1").arg(++_cases));
    QVERIFY(QDir().mkpath(_local));
}

// QFile::copy does not overwrite, so a second call in the same case fails and returns an empty
// path. The copy has the same file name whatever the source, which lets the cases compare
// directory listings with one constant.
QString QtUpdaterTest::localCopy(const QString& source) {
    const QString path = _local + "/" + testsupport::APPIMAGE_NAME;
    return QFile::copy(source, path) ? path : QString();
}

QString QtUpdaterTest::checkOnThread(QtUpdater& updater) {
    std::optional<Updater::CheckResult> result;
    // The GUI thread keeps processing events (queued status messages) meanwhile; the
    // queued result ends the loop.
    QEventLoop loop;
    // The loop is the context object: the result is delivered on its thread, and the connection
    // ends with it, so a later check cannot call this lambda with references to locals that are
    // gone.
    connect(&updater, &QtUpdater::checkFinished, &loop, [&](const Updater::CheckResult& checked) {
        result = checked;
        loop.quit();
    });
    updater.startCheck();
    // Read before the loop runs. Nothing the worker has queued can have been delivered yet, so
    // this is the button's state during the check however quickly the check ends.
    _updateButtonEnabledWhileChecking = updater.findChild<QPushButton*>("updateButton")->isEnabled();
    loop.exec();
    // "none" matches no status keyword, so a loop that ended without a result fails the caller's
    // comparison.
    return result ? appimage::update::keyword(result->status) : "none";
}

void QtUpdaterTest::checkOnWorkerThread_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    // Looked for as a part of the last status message, so "404" is enough for the missing control
    // file whatever the words around it.
    QTest::addColumn<QString>("lastMessage");
    QTest::newRow("update available") << "v1" << "update-available" << "An update is available.";
    QTest::newRow("up to date") << "v2" << "up-to-date" << "The AppImage is up to date.";
    QTest::newRow("no update information")
        << "noInfo" << "no-update-information" << "The AppImage carries no update information.";
    QTest::newRow("control file missing") << "missing" << "failed" << "404";
}

void QtUpdaterTest::checkOnWorkerThread() {
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QFETCH(QString, lastMessage);
    // The rows name their source by a key, which is turned into the path here. An unknown key
    // gives an empty path, the copy fails and the next check stops the case.
    const QMap<QString, QString> sources{{"v1", _v1}, {"v2", _v2}, {"noInfo", _noInfo}, {"missing", _missing}};
    const QString path = localCopy(sources.value(source));
    QVERIFY(!path.isEmpty());

    QtUpdater updater(path);
    QStringList messages;
    bool allOnGuiThread = true;
    // Connected as the update helper does: context object on the GUI thread, automatic type.
    connect(&updater, &QtUpdater::newStatusMessage, this, [&](const std::string& message) {
        // Once false it stays false: a single message delivered on another thread fails the case.
        allOnGuiThread = allOnGuiThread && QThread::currentThread() == qApp->thread();
        messages << QString::fromStdString(message);
    });
    QCOMPARE(checkOnThread(updater), expected);
    // One worker: an update waits for the check's result.
    QVERIFY(!_updateButtonEnabledWhileChecking);
    // The result the widgets show is the one the library keeps.
    QVERIFY(updater.lastCheck());
    QCOMPARE(QString(appimage::update::keyword(updater.lastCheck()->status)), expected);
    // The result can end the loop while the last status message is still to come, hence the retry,
    // which goes on processing events.
    QTRY_VERIFY(!messages.isEmpty() && messages.last().contains(lastMessage));
    // Checked after a message is known to have arrived; with none the flag would be true without
    // proving anything.
    QVERIFY(allOnGuiThread);
    // A check alone leaves no other file beside the AppImage.
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
}

void QtUpdaterTest::update_data() {
    QTest::addColumn<bool>("runButtonEnabled");
    QTest::newRow("run button disabled") << false;
    QTest::newRow("run button enabled") << true;
}

void QtUpdaterTest::update() {
    QFETCH(bool, runButtonEnabled);
    const QString path = localCopy(_v1);
    QVERIFY(!path.isEmpty());

    // Embedded in a host dialog, the way the update helper shows it.
    QDialog host;
    auto* layout = new QVBoxLayout(&host);
    // Made without a parent, but adding it to the host's layout makes it a child of the host,
    // which then deletes it. As a child it is no longer a window of its own, which is checked once
    // the host is shown.
    auto* updater = new QtUpdater(path);
    layout->addWidget(updater);
    // Passes the updater's result code on, so the host closes together with it and with the same
    // result.
    connect(updater, &QDialog::finished, &host, &QDialog::done);
    updater->enableRunUpdatedAppImageButton(runButtonEnabled);
    QSignalSpy finished(updater, &QDialog::finished);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    QVERIFY(!updater->isWindow());

    QCOMPARE(checkOnThread(*updater), QString("update-available"));
    auto* updateButton = child<QPushButton>(*updater, "updateButton");
    auto* progressBar = child<QProgressBar>(*updater, "progressBar");
    auto* pages = child<QStackedWidget>(*updater, "pages");
    QVERIFY(updateButton && progressBar && pages);
    QTRY_VERIFY(child<QLabel>(*updater, "versionLabel")->text().contains("New version: App-x86_64.AppImage"));
    QVERIFY(child<QLabel>(*updater, "versionLabel")->text().contains("Current version: 1"));
    QVERIFY(child<QLabel>(*updater, "versionLabel")->text().contains("Signature: unsigned"));
    QVERIFY(updateButton->isEnabled());

    QTest::mouseClick(updateButton, Qt::LeftButton);
    // Checked without waiting: the click itself has to bring up the bar, before the worker reports
    // any progress.
    QVERIFY(progressBar->isVisible());
    // Page 1 shows the result of a failed update as well, so reaching it only means the update has
    // ended; the title below tells how.
    QTRY_COMPARE_WITH_TIMEOUT(pages->currentIndex(), 1, 60000);
    QCOMPARE(progressBar->value(), 1000);
    QVERIFY(child<QLabel>(*updater, "progressLabel")->text().contains(" of "));
    QCOMPARE(child<QLabel>(*updater, "resultTitleLabel")->text(), QString("Update successful"));
    // The check described the old file; the library forgets it with the update.
    QVERIFY(!updater->lastCheck());
    QVERIFY(child<QLabel>(*updater, "resultMessageLabel")->text().contains(path));
    QVERIFY(child<QLabel>(*updater, "resultMessageLabel")->text().contains("now at version 2"));
    QCOMPARE(child<QPushButton>(*updater, "runButton")->isVisible(), runButtonEnabled);
    // names, versions and the server's words are never read as markup
    for (const auto* label : updater->findChildren<QLabel*>())
        QCOMPARE(label->textFormat(), Qt::PlainText);
    QVERIFY(testsupport::readFile(path) == testsupport::readFile(_v2));
    // The new version takes over the old path and the old one is kept beside it as .zs-old. No
    // temporary file of the download remains.
    QCOMPARE(testsupport::entries(_local),
             (QStringList{testsupport::APPIMAGE_NAME, QString(testsupport::APPIMAGE_NAME) + ".zs-old"}));

    // Showing the result does not end the dialog; it stays open until one of its buttons is
    // pressed.
    QCOMPARE(finished.count(), 0);
    // Running the updated AppImage (the test runtime prints a report and exits) also ends the dialog.
    QTest::mouseClick(child<QPushButton>(*updater, runButtonEnabled ? "runButton" : "closeButton"), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
    QCOMPARE(host.result(), int(QDialog::Accepted));
}

void QtUpdaterTest::cancelMidDownload() {
    const QString path = localCopy(_stallingV1);
    QVERIFY(!path.isEmpty());
    const QByteArray before = testsupport::readFile(path);
    ShownUpdater shown(path);
    // Names for the members of shown, bound by reference: a QtUpdater, being a QObject, cannot be
    // copied.
    auto& [updater, finished] = shown;
    QCOMPARE(checkOnThread(updater), QString("update-available"));

    QTest::mouseClick(child<QPushButton>(updater, "updateButton"), Qt::LeftButton);
    // The server stops sending after 300000 bytes: the download is certainly under way.
    QTRY_VERIFY_WITH_TIMEOUT(child<QProgressBar>(updater, "progressBar")->value() > 0, 60000);
    QVERIFY(child<QLabel>(updater, "progressLabel")->text().contains("/s"));
    QTest::mouseClick(child<QPushButton>(updater, "cancelButton"), Qt::LeftButton);
    // The running download has to stop before the dialog finishes, so this waits, unlike a cancel
    // with no download under way.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 60000);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    // The old version is untouched, and neither a partial download nor a .zs-old file is left
    // beside it.
    QVERIFY(testsupport::readFile(path) == before);
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
}

void QtUpdaterTest::cancelBeforeDownload() {
    const QString path = localCopy(_v1);
    ShownUpdater shown(path);
    auto& [updater, finished] = shown;
    QCOMPARE(checkOnThread(updater), QString("update-available"));
    QTest::mouseClick(child<QPushButton>(updater, "cancelButton"), Qt::LeftButton);
    // No worker is busy after the check, so the click ends the dialog at once and no waiting is
    // needed.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
}

// The check passes, as the control file arrives intact. The damage is found during the update,
// which must then leave the old file as it was.
void QtUpdaterTest::failedDownload() {
    const QString path = localCopy(_corruptedV1);
    const QByteArray before = testsupport::readFile(path);
    ShownUpdater shown(path);
    auto& [updater, finished] = shown;
    QCOMPARE(checkOnThread(updater), QString("update-available"));
    QTest::mouseClick(child<QPushButton>(updater, "updateButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(child<QStackedWidget>(updater, "pages")->currentIndex(), 1, 60000);
    QCOMPARE(child<QLabel>(updater, "resultTitleLabel")->text(), QString("Update failed"));
    QVERIFY(child<QLabel>(updater, "resultMessageLabel")->text().contains("damaged"));
    QVERIFY(!child<QPushButton>(updater, "runButton")->isVisible());
    QTest::mouseClick(child<QPushButton>(updater, "closeButton"), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    // A code of its own, apart from Accepted and Rejected, lets a host tell a failed update from a
    // cancelled one.
    QCOMPARE(finished.first().first().toInt(), int(QtUpdater::UpdateFailed));
    QVERIFY(testsupport::readFile(path) == before);
    QCOMPARE(testsupport::entries(_local), QStringList{testsupport::APPIMAGE_NAME});
}

void QtUpdaterTest::destroyedDuringCheck() {
    // The control file never arrives completely; destroying the updater must stop and
    // wait for the check instead of leaving it with a dangling object.
    const QString root = _dir.filePath("stalled-control");
    QVERIFY(QDir().mkpath(root));
    // The control file is all this server needs, since the check never gets as far as a download.
    QVERIFY(QFile::copy(_root + "/App-x86_64.AppImage.zsync", root + "/App-x86_64.AppImage.zsync"));
    // A server of its own, because here the control file is to stall, while the shared stalling
    // server holds back only the AppImage.
    testsupport::UpdateServer server(root, {"--fault-only", ".zsync", "--stall-after", "100"});
    QVERIFY(server.start());
    const QString path = _local + "/" + testsupport::APPIMAGE_NAME;
    QVERIFY(testsupport::makeAppImage(
        path, {"--name", "App", "--update-info", "zsync|" + server.url("App-x86_64.AppImage.zsync")}));

    auto updater = std::make_unique<QtUpdater>(path);
    // Counted on the worker thread: the result comes before the updater is gone.
    std::atomic<int> results{0};
    QString status;
    // A direct connection runs the lambda on the worker that emits the signal. A queued call would
    // still be waiting when its receiver is destroyed, and would be dropped with it.
    connect(
        updater.get(), &QtUpdater::checkFinished, updater.get(),
        [&](const Updater::CheckResult& result) {
            // A plain string needs no lock here: the worker writes it before raising the counter,
            // and the test reads it only after the updater is destroyed.
            status = appimage::update::keyword(result.status);
            ++results;
        },
        Qt::DirectConnection);
    updater->startCheck();
    // Waits until the server has sent the 100 bytes after which it stalls, so the check is
    // certainly in the middle of the transfer when the updater is destroyed.
    QTRY_VERIFY_WITH_TIMEOUT(server.stats().value("bytes_sent").toInt() >= 100, 60000);
    updater.reset();
    QCOMPARE(results.load(), 1);
    // A check stopped by the destructor still reports a result, and reports it as cancelled, not
    // as failed.
    QCOMPARE(status, QString("cancelled"));
}

void QtUpdaterTest::outcomeWords_data() {
    // The status travels as an int, which QtTest can store in a column without registering the
    // enum as a metatype, and is cast back in the test.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("newVersion");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<QString>("phrase");
    using Status = Updater::CheckStatus;
    QTest::newRow("available") << int(Status::UpdateAvailable) << "" << "update-available" << "update available";
    QTest::newRow("available, named")
        << int(Status::UpdateAvailable) << "2.0" << "update-available" << "update available: 2.0";
    // A version is given on purpose: it is added to the phrase for an available update ("update
    // available: 2.0") but must not show up in this one.
    QTest::newRow("up to date") << int(Status::UpToDate) << "2.0" << "up-to-date" << "up to date";
    QTest::newRow("no information") << int(Status::NoUpdateInformation) << "" << "no-update-information"
                                    << "no update information";
    QTest::newRow("unsupported") << int(Status::Unsupported) << "" << "unsupported" << "unsupported update information";
    QTest::newRow("failed") << int(Status::Failed) << "" << "failed" << "check failed";
    QTest::newRow("cancelled") << int(Status::Cancelled) << "" << "cancelled" << "cancelled";
}

// The one table per audience: fixed keywords for machines, phrases for people.
void QtUpdaterTest::outcomeWords() {
    QFETCH(int, status);
    QFETCH(QString, newVersion);
    QFETCH(QString, keyword);
    QFETCH(QString, phrase);
    QCOMPARE(QString(appimage::update::keyword(Updater::CheckStatus(status))), keyword);
    QCOMPARE(appimage::update::checkPhrase(Updater::CheckStatus(status), newVersion), phrase);

    // A default-constructed signature counts as unsigned. The same object is then changed step by
    // step, and the fingerprint appears in the phrase once the state is Signed.
    appimage::update::Signature signature;
    QCOMPARE(appimage::update::signaturePhrase(signature), QString("unsigned"));
    signature.state = appimage::update::Signature::State::Invalid;
    QCOMPARE(appimage::update::signaturePhrase(signature), QString("signature invalid"));
    signature.state = appimage::update::Signature::State::Signed;
    signature.fingerprint = "ABCD";
    QCOMPARE(appimage::update::signaturePhrase(signature), QString("signed by ABCD"));
    QCOMPARE(QString::fromStdString(appimage::update::toString(signature)), QString("signed by ABCD"));
}

// Creates a QApplication, which widgets need; the guiless variant would not do here.
QTEST_MAIN(QtUpdaterTest)
#include "test_qtupdater.moc"
