// The real update program, run as a user would run it: command line, message boxes, the
// dialog's pages against a local update server, exit codes and translations. The message
// boxes and pages are answered by the preloaded test probe (update_probe.cpp).

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

#include "update_version.h"
#include "updatescenario.h"

namespace {

// What one program run left behind, filled in by runUpdate(). A run that had to be killed, crashed
// or did not start keeps exitCode at -1 and has no output or events, so it fails any row that
// expects 0, 1 or 2.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
    QList<QJsonObject> events;

    // Keeps the order of the report and returns an empty list when nothing matches, so callers
    // check the size before they index the result. A report line that was not a JSON object has no
    // "event" value and matches no named kind.
    QList<QJsonObject> eventsOf(const QString& kind) const {
        QList<QJsonObject> found;
        for (const auto& event : events) {
            if (event["event"].toString() == kind)
                found << event;
        }
        return found;
    }
};

// A file name for the screenshots of the running test row.
QString screenshotPrefix() {
    // Each run of other characters becomes one underscore: the row "German: not an AppImage" of
    // commandLine gives "commandLine-German_not_an_AppImage-". Rows whose tags differ only in such
    // characters would share a prefix.
    auto name = QString("%1-%2-").arg(QTest::currentTestFunction(), QTest::currentDataTag());
    name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
    QDir().mkpath(SCREENSHOT_DIR);
    return QDir(SCREENSHOT_DIR).filePath(name);
}

// Starts the program in the test's own environment with the language and probe variables replaced,
// waits for its end, then reads both streams and the probe's report into a Run. The probe settings
// are "NAME=value" strings. Every result is copied into the Run, because the scratch directory is
// deleted on return.
Run runUpdate(const QStringList& arguments, const QString& workingDirectory, const QString& locale,
              const QStringList& probeSettings = {}) {
    // A fresh directory for each call, so events of an earlier run can never be read as those of
    // this one.
    QTemporaryDir scratch;
    const auto reportPath = scratch.filePath("report.jsonl");

    auto environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a separate list, so removing variables inside the loop does not disturb it.
    for (const auto& name : environment.keys()) {
        // These variables outrank LANG: an inherited LC_ALL=fr_FR.UTF-8 would otherwise win over
        // the locale the row asks for.
        if (name.startsWith("LC_") || name == "LANGUAGE")
            environment.remove(name);
    }
    environment.insert("LANG", locale);
    // The dynamic linker loads the probe into the program ahead of its other libraries. insert()
    // replaces an LD_PRELOAD inherited from the caller instead of extending it.
    environment.insert("LD_PRELOAD", UPDATE_PROBE);
    environment.insert("UPDATE_PROBE_REPORT", reportPath);
    environment.insert("UPDATE_PROBE_SCREENSHOTS", screenshotPrefix());
    // Split at the first '=' only, so a value may itself contain one: "A=b=c" sets A to "b=c".
    // These come last and therefore override the variables set above.
    for (const auto& setting : probeSettings)
        environment.insert(setting.section('=', 0, 0), setting.section('=', 1));

    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    // The arguments go to the program as a list, without a shell, so spaces in a path need no
    // quoting.
    process.start(UPDATE_PROGRAM, arguments);
    Run run;
    // Bounded, so that a program that never ends fails its row instead of the whole run.
    if (!process.waitForFinished(120000)) {
        // The second wait collects the killed process, so that the QProcess is not destroyed while
        // its child still runs. The limit of 120000 ms is two minutes for each run.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // After a crash exitCode() means nothing, so the -1 stays and the output is dropped.
    if (process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    // Decoded with the encoding of the test process, not with the locale given to the program. The
    // texts that the rows look for in these streams are plain ASCII; translated texts are compared
    // through the report.
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());

    QFile report(reportPath);
    // A report that cannot be opened leaves the events empty, which looks the same as a run that
    // had none. Tests that need a page or box must therefore ask for its event.
    if (report.open(QIODevice::ReadOnly)) {
        // One JSON object per line. The newline after the last object yields an empty last piece,
        // which is skipped below.
        for (const auto& line : report.readAll().split('\n')) {
            if (!line.isEmpty())
                run.events << QJsonDocument::fromJson(line).object();
        }
    }
    return run;
}

const QString ENGLISH = "C.UTF-8";
const QString GERMAN = "de_DE.UTF-8";
const QString ARABIC = "ar_EG.UTF-8";

// %1 is filled in by dialog() with the path exactly as it was given on the command line, so one
// text serves absolute and relative rows.
const QString NO_INFO_EN = "Could not find update information in AppImage:\n%1\n\nThe AppImage doesn't support "
                           "updating. Please ask the authors to embed update information to allow for easy updating.";
const QString NO_INFO_DE = "Im AppImage wurden keine Aktualisierungsinformationen gefunden:\n%1\n\nDieses AppImage "
                           "unterstützt keine Aktualisierung. Bitten Sie die Autoren, Aktualisierungsinformationen "
                           "einzubetten, um einfache Aktualisierungen zu ermöglichen.";

} // namespace

// Each test runs the program in a process of its own through runUpdate() and judges it by exit
// code, streams and probe events. Qt Test calls initTestCase() first, and a slot ending in _data
// fills the table for the slot of the same name. The only state shared between tests is _dir,
// written in initTestCase() and used by version() and commandLine(); the dialog tests build their
// own UpdateScenario.
class UpdateProgramTest : public QObject {
    Q_OBJECT

private slots:
    // Prepares the files that the commandLine rows name. If a check fails here, Qt Test runs none
    // of the tests.
    void initTestCase() {
        QVERIFY2(_dir.isValid(), "no temporary directory");
        QVERIFY(QDir(_dir.path()).mkpath("folder"));
        QFile text(_dir.filePath("plain.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not an AppImage\n");
        // Closing writes out the buffered text, so the program finds the file complete.
        text.close();
        // Mode 0600 lets the owner read and write the FIFO, so a refusal comes from the kind of
        // file and not from its permissions.
        QVERIFY(::mkfifo(QFile::encodeName(_dir.filePath("fifo.AppImage")).constData(), 0600) == 0);
        // Returns the reason of a failure as text; an empty string means the AppImage was made.
        const auto error = UpdateScenario::makeAppImage(_dir.filePath("NoInfo.AppImage"), 2, {}, "1.0");
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void version() {
        const auto run = runUpdate({"--version"}, _dir.path(), ENGLISH);
        QCOMPARE(run.exitCode, 0);
        // The literals and version macros are joined at compile time, and the whole output is
        // compared, final newline included. Test and program must be built with the same version
        // values.
        QCOMPARE(run.out, QString("update version " SKIFFMATE_PRODUCT_VERSION " (git commit " SKIFFMATE_GIT_COMMIT
                                  "), built on " SKIFFMATE_BUILD_DATE "\n"));
        QVERIFY(run.events.isEmpty());
    }

    // Command lines that end before any dialog; {dir} stands for a private directory that
    // holds plain.txt, folder/ and NoInfo.AppImage (a type-2 AppImage without update
    // information), and is the working directory.
    void commandLine_data() {
        // The values of a row follow the order and types of these columns. An empty errContains
        // checks nothing, since every string contains the empty one, but an empty messageBox
        // demands that no box appears.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("outContains");
        QTest::addColumn<QStringList>("outLacks");
        QTest::addColumn<QString>("errContains");
        QTest::addColumn<QString>("messageBox");

        const QStringList help{"Usage:", "Updates AppImages after desktop integration, for use by Linux distributions",
                               "--help", "--version"};

        // + binds tighter than <<, so both lists are joined into one value before it is streamed
        // into the row.
        QTest::newRow("no argument: help with the path, 1")
            << QStringList{} << ENGLISH << 1 << help + QStringList{"<path>", "Path to AppImage"} << QStringList{} << ""
            << "";
        QTest::newRow("--help: help without the path, 0")
            << QStringList{"--help"} << ENGLISH << 0 << help << QStringList{"Path to AppImage", "<path>"} << ""
            << "";
        QTest::newRow("-h") << QStringList{"-h"} << ENGLISH << 0 << help << QStringList{"Path to AppImage"} << ""
                            << "";
        // The path given is a real AppImage, so only the option can be the reason for the failure.
        QTest::newRow("unknown option") << QStringList{"--bogus", "{dir}/NoInfo.AppImage"} << ENGLISH << 1
                                        << QStringList{} << QStringList{"Usage:"} << "Unknown option 'bogus'."
                                        << "";
        QTest::newRow("missing file") << QStringList{"{dir}/missing.AppImage"} << ENGLISH << 1 << QStringList{}
                                      << QStringList{} << ""
                                      << "Error: no such file or directory: {dir}/missing.AppImage";
        QTest::newRow("directory") << QStringList{"{dir}/folder"} << ENGLISH << 1 << QStringList{} << QStringList{}
                                   << ""
                                   << "Not an AppImage: {dir}/folder";
        // Refused before anything opens it: reading a FIFO would wait for a writer forever.
        QTest::newRow("FIFO in the AppImage's place")
            << QStringList{"{dir}/fifo.AppImage"} << ENGLISH << 1 << QStringList{} << QStringList{} << ""
            << "Not an AppImage: {dir}/fifo.AppImage";
        QTest::newRow("not an AppImage") << QStringList{"{dir}/plain.txt"} << ENGLISH << 1 << QStringList{}
                                         << QStringList{} << ""
                                         << "Not an AppImage: {dir}/plain.txt";
        // The second path exists and is an AppImage, so a program that went on to it would not end
        // with this message.
        QTest::newRow("two paths: only the first is examined")
            << QStringList{"{dir}/missing.AppImage", "{dir}/NoInfo.AppImage"} << ENGLISH << 1 << QStringList{}
            << QStringList{} << ""
            << "Error: no such file or directory: {dir}/missing.AppImage";
        // The path leads to plain.txt in the working directory, yet the message must neither make
        // it absolute nor shorten it.
        QTest::newRow("relative path, unchanged in the message")
            << QStringList{"folder/../plain.txt"} << ENGLISH << 1 << QStringList{} << QStringList{} << ""
            << "Not an AppImage: folder/../plain.txt";
        QTest::newRow("relative missing path")
            << QStringList{"sub/missing.AppImage"} << ENGLISH << 1 << QStringList{} << QStringList{} << ""
            << "Error: no such file or directory: sub/missing.AppImage";
        QTest::newRow("German: missing file")
            << QStringList{"{dir}/missing.AppImage"} << GERMAN << 1 << QStringList{} << QStringList{} << ""
            << "Fehler: Datei oder Verzeichnis nicht gefunden: {dir}/missing.AppImage";
        QTest::newRow("German: not an AppImage")
            << QStringList{"{dir}/plain.txt"} << GERMAN << 1 << QStringList{} << QStringList{} << ""
            << "Kein AppImage: {dir}/plain.txt";
    }

    void commandLine() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(int, exitCode);
        QFETCH(QStringList, outContains);
        QFETCH(QStringList, outLacks);
        QFETCH(QString, errContains);
        QFETCH(QString, messageBox);

        // Changes the copy that QFETCH made, not the table. Arguments and expected message get the
        // same directory, so the paths in both agree.
        arguments.replaceInStrings("{dir}", _dir.path());
        messageBox.replace("{dir}", _dir.path());
        const auto run = runUpdate(arguments, _dir.path(), locale);

        // Checked before the texts, so a run that was killed or crashed is reported by its -1 and
        // not as missing output.
        QCOMPARE(run.exitCode, exitCode);
        for (const auto& text : outContains)
            QVERIFY2(run.out.contains(text), qPrintable(text + " missing in:\n" + run.out));
        for (const auto& text : outLacks)
            QVERIFY2(!run.out.contains(text), qPrintable(text + " unexpected in:\n" + run.out));
        QVERIFY2(run.err.contains(errContains), qPrintable(run.err));

        const auto boxes = run.eventsOf("messagebox");
        if (messageBox.isEmpty()) {
            QVERIFY(boxes.isEmpty());
        } else {
            // The size must be settled first, as the lines below index the first box.
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0]["icon"].toInt(), int(QMessageBox::Critical));
            // Two titles are enough because the table uses only the English and German locales.
            QCOMPARE(boxes[0]["title"].toString(), QString(locale == GERMAN ? "Fehler" : "Error"));
            QCOMPARE(boxes[0]["text"].toString(), messageBox);
            // Reported by the message box only, never on the terminal.
            QCOMPARE(run.out, QString());
        }
        QVERIFY(run.eventsOf("spinnerPage").isEmpty());
    }

    // The dialog reached from the command line; the updater page is finished by the probe
    // with the code in updaterResult, the error page by its Close button.
    void dialog_data() {
        // An updaterResult of -1 means that none is passed to the probe. An empty title means that
        // the updater page is expected instead of the error page. The rows fix how the updater's
        // result becomes the exit code: 0 gives 2, 1 and 2 give 0, 3 gives 1.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("relative");
        QTest::addColumn<int>("updaterResult");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("errContains");

        // Exit status: 0 updated or already current, 1 failed or no update possible, 2 cancelled.
        QTest::newRow("update available, updater closed without updating")
            << int(UpdateScenario::UPDATE_AVAILABLE) << 2 << ENGLISH << false << 0 << 2 << ""
            << ""
            << "";
        QTest::newRow("update available, updated")
            << int(UpdateScenario::UPDATE_AVAILABLE) << 2 << ENGLISH << false << 1 << 0 << ""
            << ""
            << "";
        QTest::newRow("update available, updater found it up to date")
            << int(UpdateScenario::UPDATE_AVAILABLE) << 2 << ENGLISH << false << 2 << 0 << ""
            << ""
            << "";
        QTest::newRow("update available, update failed")
            << int(UpdateScenario::UPDATE_AVAILABLE) << 2 << ENGLISH << false << 3 << 1 << ""
            << ""
            << "";
        // A result outside 0 to 3 ends like a cancel, with exit code 2.
        QTest::newRow("update available, updater finishes with 7, type 1")
            << int(UpdateScenario::UPDATE_AVAILABLE) << 1 << ENGLISH << false << 7 << 2 << ""
            << ""
            << "";
        // The updater's window instead of "No update information found".
        QTest::newRow("no update information, release source set")
            << int(UpdateScenario::RELEASE_SOURCE) << 2 << ENGLISH << false << 1 << 0 << ""
            << ""
            << "";
        QTest::newRow("up to date: Close accepts")
            << int(UpdateScenario::UP_TO_DATE) << 2 << ENGLISH << false << -1 << 0 << "No updates found"
            << "Skiff Demo 1.0 is up to date."
            << "The AppImage is up to date.";
        QTest::newRow("no update information: Close rejects")
            << int(UpdateScenario::NO_UPDATE_INFORMATION) << 2 << ENGLISH << false << -1 << 1
            << "No update information found" << NO_INFO_EN << "carries no update information";
        QTest::newRow("no update information, type 1, relative path")
            << int(UpdateScenario::NO_UPDATE_INFORMATION) << 1 << ENGLISH << true << -1 << 1
            << "No update information found" << NO_INFO_EN << "";
        // The expected message stops where the address would follow; dialog() compares only the
        // start, so the rest may vary.
        QTest::newRow("server down: check failed, Close rejects")
            << int(UpdateScenario::SERVER_DOWN) << 2 << ENGLISH << false << -1 << 1 << "Update check failed"
            << "Could not check for updates of Skiff Demo:\nCould not fetch the update description from "
            << "Could not fetch the update description";
        QTest::newRow("German: no update information")
            << int(UpdateScenario::NO_UPDATE_INFORMATION) << 2 << GERMAN << false << -1 << 1
            << "Keine Aktualisierungsinformationen gefunden" << NO_INFO_DE << "";
        // Only the dialog's own sentence is translated; the reason after it is the updater's text
        // and stays English.
        QTest::newRow("German: server down") << int(UpdateScenario::SERVER_DOWN) << 2 << GERMAN << false << -1 << 1
                                             << "Suche nach Aktualisierungen fehlgeschlagen"
                                             << "Die Suche nach Aktualisierungen für Skiff Demo ist fehlgeschlagen:\n"
                                                "Could not fetch the update description from "
                                             << "";
        QTest::newRow("German: up to date")
            << int(UpdateScenario::UP_TO_DATE) << 2 << GERMAN << false << -1 << 0 << "Keine Aktualisierungen gefunden"
            << "Skiff Demo 1.0 ist auf dem neuesten Stand."
            << "";
        // U+202A starts a left-to-right embedding, so the English reason reads in its own
        // direction within the Arabic text.
        QTest::newRow("Arabic: server down")
            << int(UpdateScenario::SERVER_DOWN) << 2 << ARABIC << false << -1 << 1 << "فشل التحقق من التحديثات"
            << "تعذّر التحقق من وجود تحديثات لـ Skiff Demo:\n\u202aCould not fetch the update description from "
            << "";
        QTest::newRow("Arabic: up to date")
            << int(UpdateScenario::UP_TO_DATE) << 2 << ARABIC << false << -1 << 0 << "لم يُعثر على تحديثات"
            << "Skiff Demo 1.0 محدَّث."
            << "";
    }

    void dialog() {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(QString, locale);
        QFETCH(bool, relative);
        QFETCH(int, updaterResult);
        QFETCH(int, exitCode);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, errContains);

        // The kind travels through the table as an int and is cast back here. The scenario must
        // stay alive until the run is over, because the program works in its directory.
        UpdateScenario scenario(UpdateScenario::Kind(kind), type);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        // The bare file name resolves only because the scenario's directory is also the working
        // directory of the run.
        const auto path = relative ? QFileInfo(scenario.appImagePath()).fileName() : scenario.appImagePath();

        QStringList probeSettings = scenario.environment();
        if (updaterResult >= 0)
            probeSettings << QString("UPDATE_PROBE_UPDATER_RESULT=%1").arg(updaterResult);
        const auto run = runUpdate({path}, scenario.directory(), locale, probeSettings);

        QCOMPARE(run.exitCode, exitCode);
        const auto spinnerPages = run.eventsOf("spinnerPage");
        QCOMPARE(spinnerPages.size(), 1);
        // Named before the translations are installed, so in every language alike.
        QCOMPARE(spinnerPages[0]["displayName"].toString(), QString("Skiffmate update"));
        QVERIFY(spinnerPages[0]["windowIcon"].toBool());
        QVERIFY(run.eventsOf("messagebox").isEmpty());
        const auto errorPages = run.eventsOf("errorPage");
        if (title.isEmpty()) {
            QCOMPARE(run.eventsOf("updaterPage").size(), 1);
            QVERIFY(errorPages.isEmpty());
        } else {
            QVERIFY(run.eventsOf("updaterPage").isEmpty());
            QCOMPARE(errorPages.size(), 1);
            QCOMPARE(errorPages[0]["title"].toString(), title);
            // The reason of a failure ends in what the server said.
            const QString shown = errorPages[0]["message"].toString();
            // arg() is called only when there is a %1, since Qt warns about an argument without a
            // placeholder.
            const QString expected = message.contains("%1") ? message.arg(path) : message;
            QVERIFY2(shown.startsWith(expected), qPrintable(shown));
            // Qt's own catalogue is installed as well.
            const QString close = locale == GERMAN ? "Schließen" : locale == ARABIC ? "أغلق" : "Close";
            QCOMPARE(errorPages[0]["button"].toString(), close);
        }
        // The updater's status messages reach the log on the error path.
        QVERIFY2(run.err.contains(errContains), qPrintable(run.err));
    }

    // A new version signed by another key than the installed one: the updater asks, No by
    // default. No leaves the file as it was; Yes updates.
    void keyChange_data() {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("answered No") << false;
        QTest::newRow("answered Yes") << true;
    }

    // Reads the installed file before and after the run and compares the bytes, so an outcome is
    // proved by the files as well as by the exit code. No updater result is forced here, unlike in
    // dialog().
    void keyChange() {
        QFETCH(bool, answerYes);
        UpdateScenario scenario(UpdateScenario::KEY_CHANGE);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        QFile installed(scenario.appImagePath());
        QVERIFY(installed.open(QIODevice::ReadOnly));
        const QByteArray before = installed.readAll();
        // Closed so that the second open() starts at the beginning and finds whatever file then
        // has this name, even if the old one was replaced.
        installed.close();

        QStringList probeSettings{"UPDATE_PROBE_START_UPDATE=1"};
        if (answerYes)
            probeSettings << "UPDATE_PROBE_ANSWER_YES=1";
        const auto run = runUpdate({scenario.appImagePath()}, scenario.directory(), ENGLISH, probeSettings);

        const auto boxes = run.eventsOf("messagebox");
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes[0]["icon"].toInt(), int(QMessageBox::Warning));
        const QString text = boxes[0]["text"].toString();
        QVERIFY2(text.startsWith("The new version of Skiff Demo is signed by another key than the version you have."),
                 qPrintable(text));
        // Both fingerprints must be in the question, whichever answer follows.
        QVERIFY2(text.contains(scenario.installedFingerprint()) && text.contains(scenario.offeredFingerprint()),
                 qPrintable(text));
        QVERIFY(text.endsWith("Update anyway?"));

        QVERIFY(installed.open(QIODevice::ReadOnly));
        const QByteArray after = installed.readAll();
        if (answerYes) {
            QCOMPARE(run.exitCode, 0);
            QCOMPARE(run.eventsOf("donePage").size(), 1);
            // Published under another name: the new version sits beside the kept old one.
            QFile updated(QDir(scenario.directory()).filePath("Skiff_Demo-2.0.AppImage"));
            // The file under www is the one offered; equal bytes show that the new version arrived
            // whole.
            QFile offered(QDir(scenario.directory()).filePath("www/Skiff_Demo-2.0.AppImage"));
            QVERIFY(updated.open(QIODevice::ReadOnly) && offered.open(QIODevice::ReadOnly));
            QCOMPARE(updated.readAll(), offered.readAll());
            QCOMPARE(after, before);
        } else {
            // Declining the key counts as a failed update, 1, and not as a cancel, 2.
            QCOMPARE(run.exitCode, 1);
            QVERIFY(run.eventsOf("donePage").isEmpty());
            const auto results = run.eventsOf("updaterResult");
            QCOMPARE(results.size(), 1);
            QCOMPARE(results[0]["title"].toString(), QString("Update failed"));
            QVERIFY2(results[0]["message"].toString().contains("signed by another key"),
                     qPrintable(results[0]["message"].toString()));
            QCOMPARE(after, before);
            // After a No, nothing of the new version may be left beside the old one.
            QVERIFY(!QFile::exists(QDir(scenario.directory()).filePath("Skiff_Demo-2.0.AppImage")));
        }
    }

    // Closing the window while the check still waits for the server ends the program at
    // once; the check is abandoned and its result never shown.
    void closeWhileChecking() {
        UpdateScenario scenario(UpdateScenario::SERVER_STALLS);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        const auto run =
            runUpdate({scenario.appImagePath()}, scenario.directory(), ENGLISH, {"UPDATE_PROBE_CLOSE_ON_SPINNER=1"});
        // Closing the window before anything happened is a cancel.
        QCOMPARE(run.exitCode, 2);
        // Shows that the probe really closed the window, so the exit code is not taken from some
        // other ending.
        QCOMPARE(run.eventsOf("closing").size(), 1);
        QVERIFY(run.eventsOf("errorPage").isEmpty());
        QVERIFY(run.eventsOf("updaterPage").isEmpty());
    }

    // An exception that ends the check on the worker thread is a failed check, with the
    // exception's text among the logged status messages. OpenSSL limited to its null
    // provider makes the updater's checksum step throw.
    void checkRaisesException() {
        // This scenario ends with exit code 0 in dialog(), so the failure here comes from the
        // OpenSSL configuration alone.
        UpdateScenario scenario(UpdateScenario::UP_TO_DATE);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        const auto config = QDir(scenario.directory()).filePath("null-provider.cnf");
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Each section names the next, down to the null provider. Once a configuration activates a
        // provider, OpenSSL no longer loads its default one by itself, so no digest such as SHA-1
        // can be found.
        file.write("openssl_conf = openssl_init\n"
                   "[openssl_init]\nproviders = provider_sect\n"
                   "[provider_sect]\nnull = null_sect\n"
                   "[null_sect]\nactivate = 1\n");
        file.close();

        // The variable is set for the started program only; OpenSSL in the test process keeps its
        // own configuration.
        const auto run =
            runUpdate({scenario.appImagePath()}, scenario.directory(), ENGLISH, {"OPENSSL_CONF=" + config});
        QCOMPARE(run.exitCode, 1);
        const auto errorPages = run.eventsOf("errorPage");
        QCOMPARE(errorPages.size(), 1);
        QCOMPARE(errorPages[0]["title"].toString(), QString("Update check failed"));
        QVERIFY2(run.err.contains("Update check ended with an exception: SHA-1 is not available"), qPrintable(run.err));
    }

private:
    // Deleted with all its contents when the test object is destroyed.
    QTemporaryDir _dir;
};

// Creates only a QCoreApplication, so the test process opens no display itself; QMessageBox serves
// here just for its icon constants.
QTEST_GUILESS_MAIN(UpdateProgramTest)
#include "test_updateprogram.moc"
