// Headless detection through xhost, the console form of messages, the graphical message
// box under a real X server, and the programs' top-level error handler.

#include "sharedwidgets.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

// Drives the message functions down their console and graphical routes by controlling what they
// consult: a scripted xhost on PATH, DISPLAY and _FORCE_HEADLESS. The script leaves a marker file
// in the shared temporary directory, and init() removes it before each row, so a test can tell
// whether xhost was asked as well as what came out. Cases that need another kind of application
// object run in the program named by SHARED_PROBE, because this process already has its own. Data
// tables carry the calls themselves as std::function values, which is why those types are declared
// to Qt's meta type system.
Q_DECLARE_METATYPE(std::function<void()>)
Q_DECLARE_METATYPE(std::function<int()>)

namespace {

// The first visible message box, or null.
QMessageBox* visibleMessageBox() {
    // The list of top-level widgets also holds hidden ones, so a box that was closed but not yet
    // deleted has to be filtered out by its visibility.
    for (auto* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box != nullptr && box->isVisible())
            return box;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests and pairs each one with the slot of the same name ending
// in _data, calling it once per row. The helpers stay outside the slots so that they are not taken
// for tests.
class NotificationsTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the object: it holds the xhost directories and the marker, and serves
    // as the probe's runtime directory in consoleRoutes().
    QTemporaryDir _dir;

    // A bin directory whose xhost records that it ran and ends with exitCode.
    QString fakeXhost(int exitCode) {
        // The exit code is part of the directory name, so scripts with different codes do not
        // overwrite each other; fakeXhost(255) yields the directory xhost-255.
        const auto bin = _dir.path() + "/xhost-" + QString::number(exitCode);
        // The script uses only shell built-ins, so it still works when PATH holds nothing but its
        // own directory. The noise on both streams would show up in the exact output comparisons
        // if detection let it through.
        writeScript(bin + "/xhost", "echo ran >> '" + _dir.path().toUtf8() +
                                        "/xhost-ran'\necho noise\necho noise >&2\nexit " +
                                        QByteArray::number(exitCode) + "\n");
        return bin;
    }

    // The script appends to the marker, and only its existence is tested, so this means "at least
    // once since init()".
    bool xhostRan() const { return QFile::exists(_dir.path() + "/xhost-ran"); }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        // The graphical tests depend on this. A widget application without it prints a notice and
        // uses the console, as the "without boxes" rows of consoleRoutes_data() show.
        installMessageBoxes();
    }
    // Qt Test calls this before each data row too, so a marker left by an earlier row cannot count
    // for the next.
    void init() { QFile::remove(_dir.path() + "/xhost-ran"); }

    void headless_data() {
        QTest::addColumn<int>("xhostExit");   // -1: no xhost on PATH
        QTest::addColumn<QString>("display"); // "<unset>" or the value
        QTest::addColumn<bool>("expected");

        // Exit codes 0 and 1 settle the matter whatever DISPLAY says. With 255, or with no xhost
        // to run, DISPLAY decides.
        QTest::newRow("0, DISPLAY set") << 0 << ":99" << false;
        QTest::newRow("0, DISPLAY unset") << 0 << "<unset>" << false;
        QTest::newRow("1, DISPLAY set") << 1 << ":99" << true;
        QTest::newRow("1, DISPLAY unset") << 1 << "<unset>" << true;
        QTest::newRow("255, DISPLAY set") << 255 << ":99" << false;
        // An empty DISPLAY counts as set here: only a variable that is really absent gives
        // headless after 255.
        QTest::newRow("255, DISPLAY empty") << 255 << "" << false;
        QTest::newRow("255, DISPLAY unset") << 255 << "<unset>" << true;
        QTest::newRow("missing xhost, DISPLAY set") << -1 << ":99" << false;
        QTest::newRow("missing xhost, DISPLAY empty") << -1 << "" << false;
        QTest::newRow("missing xhost, DISPLAY unset") << -1 << "<unset>" << true;
    }

    void headless() {
        QFETCH(int, xhostExit);
        QFETCH(QString, display);
        QFETCH(bool, expected);

        // The directory "nothing" is never created, so a lookup of xhost along this PATH finds no
        // program.
        ScopedEnv path("PATH",
                       xhostExit < 0 ? QByteArray(_dir.path().toUtf8() + "/nothing") : fakeXhost(xhostExit).toUtf8());
        // Mapping the marker text to nullopt keeps "unset" apart from "set but empty", which the
        // table expects to give different answers.
        ScopedEnv displayEnv("DISPLAY",
                             display == "<unset>" ? std::nullopt : std::optional<QByteArray>(display.toUtf8()));
        // It has to be absent, not just empty: forcedHeadless() shows that an empty value already
        // forces headless mode and bypasses xhost.
        ScopedEnv forced("_FORCE_HEADLESS", std::nullopt);

        QCOMPARE(isHeadless(), expected);
        // Whenever the script exists it must have been run, even with DISPLAY unset, so detection
        // may not take a shortcut on the variable alone.
        QCOMPARE(xhostRan(), xhostExit >= 0);
    }

    void unexpectedExitCode_data() {
        QTest::addColumn<int>("xhostExit");
        // Only 0, 1 and 255 have a meaning for detection. These values lie between 1 and 255, with
        // 2 and 254 right at the edges.
        QTest::newRow("2") << 2;
        QTest::newRow("127") << 127;
        QTest::newRow("254") << 254;
    }

    void unexpectedExitCode() {
        QFETCH(int, xhostExit);
        ScopedEnv path("PATH", fakeXhost(xhostExit).toUtf8());
        ScopedEnv forced("_FORCE_HEADLESS", std::nullopt);
        StderrCapture capture;
        try {
            displayError("never shown");
            // QFAIL records the failure and returns from the test function; it throws nothing that
            // the handler below could mistake for the expected error.
            QFAIL("no exception");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString(error.what()), QString("Headless detection failed: unexpected exit code from xhost"));
        }
        // Nothing was written before the error.
        QCOMPARE(capture.text(), QByteArray());
    }

    void xhostKilledBySignal() {
        const auto bin = _dir.path() + "/xhost-signal";
        // The shell kills itself through $$, so the process ends by a signal and has no exit code
        // of its own. Detection must report that as an error and not read it as an answer.
        writeScript(bin + "/xhost", "kill -KILL $$\n");
        ScopedEnv path("PATH", bin.toUtf8());
        ScopedEnv forced("_FORCE_HEADLESS", std::nullopt);
        QVERIFY_EXCEPTION_THROWN(isHeadless(), std::runtime_error);
    }

    // xhost may answer "a display" later than a program that found none and made no widget
    // application: the message still reaches the user, on the console, instead of an abort.
    void errorWithoutWidgetApplication() {
        // A separate process is needed because QTEST_MAIN has already given this one a widget
        // application.
        QProcess probe;
        auto environment = QProcessEnvironment::systemEnvironment();
        // The scripted xhost comes first and the rest of PATH is kept. It claims a display, so a
        // console line cannot be explained by a headless verdict.
        environment.insert("PATH", fakeXhost(0) + ":" + environment.value("PATH"));
        environment.insert("DISPLAY", ":99");
        environment.remove("_FORCE_HEADLESS");
        probe.setProcessEnvironment(environment);
        probe.start(QString::fromLocal8Bit(qgetenv("SHARED_PROBE")), {"error-without-widgets", "the message"});
        QVERIFY(probe.waitForFinished(60000));
        // An abort would end the probe by a signal and show here as CrashExit, before the exit
        // code is looked at.
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardError(), QByteArray("Error: the message\n"));
        QVERIFY(xhostRan());
    }

    // Where no box can be shown, the message or question goes to the console, and a question
    // counts as closed without an answer. A widget application that never installed the boxes
    // says so, so that a graphical program cannot lose its boxes unseen.
    void consoleRoutes_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("expectedStdout");
        QTest::addColumn<QByteArray>("expectedStderr");

        const QByteArray notSetUp = "[Skiffmate] Warning: this program has not set up message boxes; the message "
                                    "follows on the console\n";
        // NoButton has the value 0, so the expected line is "answer=0": the caller is told that no
        // button was chosen.
        const QByteArray noButton = "answer=" + QByteArray::number(QMessageBox::NoButton) + "\n";
        // The arguments are the kind of application, whether boxes are installed, and the route.
        // The route has to stay last because consoleRoutes() reads it there to decide whether
        // xhost should have run.
        QTest::newRow("error, core application, boxes installed")
            << QStringList{"core", "boxes", "error"} << QByteArray() << QByteArray("Error: the message\n");
        QTest::newRow("error, core application")
            << QStringList{"core", "none", "error"} << QByteArray() << QByteArray("Error: the message\n");
        // The notice comes first and the message follows unchanged, so the text is not lost. The
        // rows with a core application expect no notice, whether boxes are installed or not.
        QTest::newRow("error, widget application without boxes")
            << QStringList{"widgets", "none", "error"} << QByteArray() << notSetUp + "Error: the message\n";
        QTest::newRow("question, core application, boxes installed")
            << QStringList{"core", "boxes", "question"} << noButton << QByteArray("Question: Overwrite?\n");
        QTest::newRow("question, core application")
            << QStringList{"core", "none", "question"} << noButton << QByteArray("Question: Overwrite?\n");
        QTest::newRow("question, widget application without boxes")
            << QStringList{"widgets", "none", "question"} << noButton << notSetUp + "Question: Overwrite?\n";
    }

    void consoleRoutes() {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, expectedStdout);
        QFETCH(QByteArray, expectedStderr);

        QProcess probe;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("PATH", fakeXhost(0) + ":" + environment.value("PATH"));
        // The offscreen platform lets the widget rows create their application without an X
        // server.
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        environment.insert("XDG_RUNTIME_DIR", _dir.path()); // else Qt warns on standard error
        environment.remove("_FORCE_HEADLESS");
        probe.setProcessEnvironment(environment);
        probe.start(QString::fromLocal8Bit(qgetenv("SHARED_PROBE")), QStringList{"route"} + arguments);
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.exitCode(), 0);
        QCOMPARE(probe.readAllStandardOutput(), expectedStdout);
        QCOMPARE(probe.readAllStandardError(), expectedStderr);
        // Errors ask xhost whether a display is usable; questions go where a box can be shown.
        QCOMPARE(xhostRan(), arguments.last() == "error");
    }

    void forcedHeadless_data() {
        QTest::addColumn<QByteArray>("value");
        // The presence of the variable decides, not its value: empty and "0" force headless mode
        // just as "1" does.
        QTest::newRow("empty") << QByteArray("");
        QTest::newRow("0") << QByteArray("0");
        QTest::newRow("1") << QByteArray("1");
    }

    void forcedHeadless() {
        QFETCH(QByteArray, value);
        // This xhost would report a display, so a headless result can only come from the variable.
        // The marker check then shows that xhost was not even started.
        ScopedEnv path("PATH", fakeXhost(0).toUtf8());
        ScopedEnv forced("_FORCE_HEADLESS", value);
        QVERIFY(isHeadless());
        QVERIFY(!xhostRan());
    }

    void consoleLines_data() {
        QTest::addColumn<std::function<void()>>("call");
        QTest::addColumn<QByteArray>("expected");

        using F = std::function<void()>;
        QTest::newRow("warning") << F([] { displayWarning("AppImage has invalid desktop file"); })
                                 << QByteArray("Warning: AppImage has invalid desktop file\n");
        QTest::newRow("error") << F([] { displayError("Could not move file"); })
                               << QByteArray("Error: Could not move file\n");
        // An empty title does not remove the separator, so the line starts with a colon.
        QTest::newRow("empty title") << F([] { displayMessageBox("", "text", MessageIcon::Information); })
                                     << QByteArray(": text\n");
        // The text is passed on as it is and one newline is added even if it already ends in one:
        // "a\nb\n" comes out as "T: a\nb\n\n".
        QTest::newRow("embedded newlines")
            << F([] { displayMessageBox("T", "a\nb\n", MessageIcon::Question); }) << QByteArray("T: a\nb\n\n");
        // The literals are split before the letter e because a hex escape takes in all hex digits
        // that follow, so \x9f and e would otherwise be read as one number.
        QTest::newRow("UTF-8") << F([] {
            displayMessageBox(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f"
                                                "e"),
                              QString::fromUtf8("\xe2\x9c\x93"), MessageIcon::NoIcon);
        })
                               << QByteArray("Gr\xc3\xbc\xc3\x9f"
                                             "e: \xe2\x9c\x93\n");
    }

    void consoleLines() {
        QFETCH(std::function<void()>, call);
        QFETCH(QByteArray, expected);

        ScopedEnv forced("_FORCE_HEADLESS", QByteArray("1"));
        StderrCapture capture;
        call();
        QCOMPARE(capture.text(), expected);
        // A forced console message must not open a box in addition to the line.
        QVERIFY(visibleMessageBox() == nullptr);
    }

    void consoleLineWhenXhostSaysHeadless() {
        ScopedEnv path("PATH", fakeXhost(1).toUtf8());
        ScopedEnv forced("_FORCE_HEADLESS", std::nullopt);
        StderrCapture capture;
        displayWarning("w");
        QCOMPARE(capture.text(), QByteArray("Warning: w\n"));
        QVERIFY(xhostRan());
    }

    // With the real xhost and the X server of the test: a box, closed by the test, after
    // which the call returns.
    void graphicalBox_data() {
        QTest::addColumn<std::function<void()>>("call");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");

        using F = std::function<void()>;
        QTest::newRow("error") << F([] { displayError("broken"); }) << "Error"
                               << "broken" << int(QMessageBox::Critical);
        QTest::newRow("warning") << F([] { displayWarning("careful"); }) << "Warning"
                                 << "careful" << int(QMessageBox::Warning);
        QTest::newRow("any") << F([] { displayMessageBox("Title", "Body", MessageIcon::Information); }) << "Title"
                             << "Body" << int(QMessageBox::Information);
    }

    void graphicalBox() {
        QFETCH(std::function<void()>, call);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(int, icon);

        // Having DISPLAY set is not enough, since Qt may have been started on another platform
        // plugin where no real X window would be shown.
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != "xcb")
            QSKIP("needs the X server the test is registered with");
        ScopedEnv forced("_FORCE_HEADLESS", std::nullopt);

        QString seenTitle, seenText;
        // No icon has the value -1, so the comparison below fails if the timer never saw a box.
        int seenIcon = -1;
        QList<QMessageBox::StandardButton> seenButtons;
        QPointer<QMessageBox> seenBox;

        QTimer closer;
        // The call under test blocks until its box is closed, so the box has to be inspected and
        // clicked from a timer that fires inside the box's event loop. Ticks that come before the
        // box is visible do nothing.
        connect(&closer, &QTimer::timeout, [&] {
            auto* box = visibleMessageBox();
            if (box == nullptr)
                return;
            // Stopped before the click, so that a later tick cannot find the same box again and
            // overwrite what was seen.
            closer.stop();
            // The QPointer turns null when the box is deleted, which the last check of the test
            // waits for.
            seenBox = box;
            seenTitle = box->windowTitle();
            seenText = box->text();
            seenIcon = box->icon();
            for (auto* button : box->buttons())
                seenButtons << box->standardButton(button);
            box->button(QMessageBox::Ok)->click();
        });
        // The timer has to be running before call(), which gives control back only after the box
        // was closed.
        closer.start(20);

        call();

        QCOMPARE(seenTitle, title);
        QCOMPARE(seenText, text);
        QCOMPARE(seenIcon, icon);
        QCOMPARE(seenButtons, QList<QMessageBox::StandardButton>{QMessageBox::Ok});
        // The box frees itself once closed.
        QTRY_VERIFY(seenBox.isNull());
    }

    void graphicalBoxWhileLoopRuns() {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || QGuiApplication::platformName() != "xcb")
            QSKIP("needs the X server the test is registered with");
        ScopedEnv forced("_FORCE_HEADLESS", std::nullopt);

        bool returned = false;
        QMessageBox* openBox = nullptr;
        // A zero timeout fires only once exec() below is processing events, so displayWarning()
        // meets a running loop.
        QTimer::singleShot(0, [&] {
            // Here the call must return with the box still open, in contrast to graphicalBox(),
            // where it waits. Finding the box visible right afterwards proves that it did not
            // block.
            displayWarning("second window");
            returned = true;
            openBox = visibleMessageBox();
            // Without a box no window could close and end the loop, so exit(1) stops it and makes
            // the comparison of exec() fail instead of letting the test hang.
            if (openBox != nullptr)
                openBox->close();
            else
                QApplication::exit(1);
        });
        // The test's own loop stands for a program's running main loop; closing the box
        // ends it through quit-on-last-window-closed.
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(returned);
        QVERIFY(openBox != nullptr);
    }

    void topLevelHandler_data() {
        QTest::addColumn<std::function<int()>>("body");
        QTest::addColumn<int>("expectedStatus");
        QTest::addColumn<QByteArray>("expectedStderr");

        using F = std::function<int()>;
        // A body that ends normally has its own status passed through, here 3, with nothing
        // written.
        QTest::newRow("normal end") << F([] { return 3; }) << 3 << QByteArray();
        QTest::newRow("runtime error")
            << F([]() -> int {
                   throw std::runtime_error("Could not detect path to own binary; something must be horribly broken");
               })
            << 1
            << QByteArray(
                   "[Skiffmate] Error: Could not detect path to own binary; something must be horribly broken\n");
        // The body would return a bool as its status, but the xhost set up by topLevelHandler()
        // ends with 2, so isHeadless() throws and the handler turns that into status 1.
        QTest::newRow("headless detection")
            << F([]() -> int { return isHeadless(); }) << 1
            << QByteArray("[Skiffmate] Error: Headless detection failed: unexpected exit code from xhost\n");
        // std::invalid_argument derives from std::logic_error and not from std::runtime_error, so
        // this row fails if the handler catches runtime errors alone.
        QTest::newRow("invalid argument")
            << F([]() -> int { throw std::invalid_argument("empty mount point for mount with device /dev/x"); }) << 1
            << QByteArray("[Skiffmate] Error: empty mount point for mount with device /dev/x\n");
    }

    void topLevelHandler() {
        QFETCH(std::function<int()>, body);
        QFETCH(int, expectedStatus);
        QFETCH(QByteArray, expectedStderr);

        // Only the headless detection row depends on this; the other bodies do not ask xhost.
        ScopedEnv path("PATH", fakeXhost(2).toUtf8());
        ScopedEnv forced("_FORCE_HEADLESS", std::nullopt);
        StderrCapture capture;
        QCOMPARE(runProgramMain(body), expectedStatus);
        QCOMPARE(capture.text(), expectedStderr);
    }
};

// Creates a full QApplication, which the message boxes and the search through top-level widgets
// need.
QTEST_MAIN(NotificationsTest)
#include "test_notifications.moc"
