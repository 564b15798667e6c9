// UpdateDialog in-process, under a real X server, with the real QML spinner, the real
// updater library and a local update server.

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QQuickItem>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QtTest>

#include <atomic>
#include <memory>

#include <appimage/update/qt-ui.h>

#include "updatedialog.h"
#include "updatescenario.h"

namespace {

// Records the critical-level messages written while it lives.
class CriticalLog {
public:
    CriticalLog() {
        QMutexLocker lock(&_mutex);
        _messages.clear();
        _previous = qInstallMessageHandler(&CriticalLog::handle);
    }
    ~CriticalLog() { qInstallMessageHandler(_previous); }

    QStringList messages() const {
        QMutexLocker lock(&_mutex);
        return _messages;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (type == QtCriticalMsg) {
            QMutexLocker lock(&_mutex);
            _messages << message;
        }
        _previous(type, context, message);
    }

    static QMutex _mutex;
    static QStringList _messages;
    static QtMessageHandler _previous;
};

QMutex CriticalLog::_mutex;
QStringList CriticalLog::_messages;
QtMessageHandler CriticalLog::_previous = nullptr;

QStackedWidget* pages(UpdateDialog& dialog) {
    return dialog.findChild<QStackedWidget*>("stackedWidget");
}

QString currentPage(UpdateDialog& dialog) {
    return pages(dialog)->currentWidget()->objectName();
}

QString labelText(UpdateDialog& dialog, const char* name) {
    return dialog.findChild<QLabel*>(name)->text();
}

// Counts results on the worker thread, right after the dialog's own (queued) delivery.
void countChecks(UpdateDialog& dialog, std::atomic<int>& counter) {
    using appimage::update::qt::QtUpdater;
    QObject::connect(
        dialog.findChild<QtUpdater*>(), &QtUpdater::checkFinished, &dialog,
        [&counter](const appimage::update::Updater::CheckResult&) { ++counter; }, Qt::DirectConnection);
}

void saveScreenshot(QWidget& window, const QString& what) {
    QDir().mkpath(SCREENSHOT_DIR);
    auto name = "inprocess-" + what;
    name.replace(QRegularExpression("[^A-Za-z0-9_.-]+"), "_");
    window.grab().save(QDir(SCREENSHOT_DIR).filePath(name + ".png"));
}

} // namespace

class UpdateDialogTest : public QObject {
    Q_OBJECT

private slots:
    // The form as the program relies on it, and the spinner page with the running QML
    // spinner first, animating while the check waits.
    void spinnerPageFirst() {
        UpdateScenario scenario(UpdateScenario::SERVER_STALLS);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        UpdateDialog dialog(scenario.appImagePath());
        dialog.show();

        QCOMPARE(dialog.objectName(), QString("UpdateDialog"));
        QCOMPARE(dialog.parent(), nullptr);
        QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetFixedSize);
        QCOMPARE(currentPage(dialog), QString("spinnerPage"));
        QCOMPARE(labelText(dialog, "label"), QString("Checking for update..."));

        auto* spinner = dialog.findChild<QQuickWidget*>("spinnerQuickWidget");
        QVERIFY(spinner->testAttribute(Qt::WA_AlwaysStackOnTop));
        QCOMPARE(spinner->resizeMode(), QQuickWidget::SizeRootObjectToView);
        QCOMPARE(spinner->source(), QUrl::fromLocalFile(":/update_spinner.qml"));
        QTRY_COMPARE(spinner->status(), QQuickWidget::Ready);
        auto* busyIndicator = spinner->rootObject()->childItems().value(0);
        QVERIFY(busyIndicator);
        QCOMPARE(busyIndicator->property("running").toBool(), true);
        QVERIFY(busyIndicator->inherits("QQuickBusyIndicator"));

        // The updater widget sits in the updater page, not shown yet.
        auto* updater = dialog.findChild<appimage::update::qt::QtUpdater*>();
        QVERIFY(updater);
        QCOMPARE(updater->parentWidget()->objectName(), QString("updaterPage"));

        // The check waits for the server on its own thread: the spinner keeps being drawn.
        QSignalSpy frames(spinner->quickWindow(), &QQuickWindow::afterRendering);
        QTRY_VERIFY(frames.size() >= 10);
        QCOMPARE(currentPage(dialog), QString("spinnerPage"));
        saveScreenshot(dialog, "spinner");
    }

    void checkResult_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("closeResult");
        QTest::addColumn<QString>("logged");

        QTest::newRow("update available") << int(UpdateScenario::UPDATE_AVAILABLE) << "updaterPage"
                                          << "title placeholder"
                                          << "message placeholder" << -1 << "";
        QTest::newRow("up to date") << int(UpdateScenario::UP_TO_DATE) << "errorPage"
                                    << "No updates found"
                                    << "Skiff Demo 1.0 is up to date."
                                    << int(appimage::update::qt::QtUpdater::AlreadyUpToDate)
                                    << "The AppImage is up to date.";
        QTest::newRow("no update information")
            << int(UpdateScenario::NO_UPDATE_INFORMATION) << "errorPage"
            << "No update information found"
            << "Could not find update information in AppImage:\n%1\n\nThe AppImage doesn't support updating. "
               "Please ask the authors to embed update information to allow for easy updating."
            << int(appimage::update::qt::QtUpdater::UpdateFailed) << "The AppImage carries no update information.";
        QTest::newRow("server down")
            << int(UpdateScenario::SERVER_DOWN) << "errorPage"
            << "Update check failed"
            << "Could not check for updates of Skiff Demo:\nCould not fetch the update description from "
            << int(appimage::update::qt::QtUpdater::UpdateFailed) << "Could not fetch the update description";
    }

    void checkResult() {
        QFETCH(int, kind);
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(int, closeResult);
        QFETCH(QString, logged);

        UpdateScenario scenario{UpdateScenario::Kind(kind)};
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        CriticalLog log;
        UpdateDialog dialog(scenario.appImagePath());
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();

        QTRY_COMPARE(currentPage(dialog), page);
        QCoreApplication::processEvents();
        QCOMPARE(labelText(dialog, "errorTitleLabel"), title);
        if (message.contains("%1"))
            message = message.arg(scenario.appImagePath());
        // The reason of a failure ends in what the server said; the start is the updater's.
        const QString shown = labelText(dialog, "errorMessageLabel");
        QVERIFY2(shown.startsWith(message), qPrintable(shown));
        // a path or a server's words in them are text, never markup
        for (const auto* name : {"errorTitleLabel", "errorMessageLabel"})
            QCOMPARE(dialog.findChild<QLabel*>(name)->textFormat(), Qt::PlainText);
        // Settled size first: word-wrapped labels take further layout passes (this only
        // makes the screenshot look as the user sees the window).
        QTRY_COMPARE(dialog.size(), dialog.sizeHint());
        QTest::qWait(100);
        saveScreenshot(dialog, QTest::currentDataTag());

        if (page == "updaterPage") {
            // Nothing is logged and the collected messages are gone once an update exists.
            QVERIFY(log.messages().isEmpty());
            QCOMPARE(dialog.statusMessages(), QString());
            return;
        }

        // The collected status messages, one per line, logged once as a whole.
        QCOMPARE(log.messages().size(), 1);
        QCOMPARE(log.messages()[0], dialog.statusMessages());
        QVERIFY2(dialog.statusMessages().contains(logged), qPrintable(dialog.statusMessages()));
        QVERIFY(!dialog.statusMessages().endsWith('\n'));
        QVERIFY(!dialog.statusMessages().contains("\n\n"));

        auto* buttons = dialog.findChild<QDialogButtonBox*>("errorButtonBox");
        QCOMPARE(buttons->buttons().size(), 1);
        buttons->button(QDialogButtonBox::Close)->click();
        QVERIFY(dialog.isHidden());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toInt(), closeResult);
    }

    // Whatever the embedded updater finishes with closes the whole dialog with that result.
    void updaterFinishes_data() {
        QTest::addColumn<int>("result");
        QTest::newRow("0") << 0;
        QTest::newRow("1") << 1;
        QTest::newRow("42") << 42;
    }

    void updaterFinishes() {
        QFETCH(int, result);
        UpdateScenario scenario(UpdateScenario::UPDATE_AVAILABLE);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        UpdateDialog dialog(scenario.appImagePath());
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.show();
        QTRY_COMPARE(currentPage(dialog), QString("updaterPage"));

        dialog.findChild<appimage::update::qt::QtUpdater*>()->done(result);
        QVERIFY(dialog.isHidden());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished[0][0].toInt(), result);
        QCOMPARE(dialog.result(), result);
    }

    // The user closes the window on the spinner page: the dialog is done, and a result that
    // arrives afterwards changes nothing and logs nothing.
    void closedWhileChecking() {
        UpdateScenario scenario(UpdateScenario::SERVER_DOWN);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        CriticalLog log;
        UpdateDialog dialog(scenario.appImagePath());
        std::atomic<int> checksFinished{0};
        countChecks(dialog, checksFinished);
        // Closed before the event loop could deliver any result.
        dialog.show();
        dialog.close();
        QVERIFY(dialog.isHidden());

        // The result has been queued for the dialog by now; deliver it.
        QTRY_COMPARE(checksFinished.load(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(currentPage(dialog), QString("spinnerPage"));
        QVERIFY(log.messages().isEmpty());
        QCOMPARE(labelText(dialog, "errorTitleLabel"), QString("title placeholder"));
    }

    // Destroying the dialog while the check waits for a server that never answers returns
    // promptly: the check is cancelled and its thread joined.
    void destroyedWhileChecking() {
        UpdateScenario scenario(UpdateScenario::SERVER_STALLS);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        auto dialog = std::make_unique<UpdateDialog>(scenario.appImagePath());
        std::atomic<int> checksFinished{0};
        countChecks(*dialog, checksFinished);
        dialog->show();
        QCoreApplication::processEvents();
        dialog.reset();
        // The worker has reported (a cancelled check) before the dialog went away.
        QCOMPARE(checksFinished.load(), 1);
    }

    // Destroyed right after construction, before the worker may even have begun the check:
    // the worker must not use the updater once it is gone.
    void destroyedBeforeCheckBegins() {
        UpdateScenario scenario(UpdateScenario::SERVER_STALLS);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        for (int round = 0; round < 50; ++round) {
            std::atomic<int> checksFinished{0};
            {
                UpdateDialog dialog(scenario.appImagePath());
                countChecks(dialog, checksFinished);
            }
            QVERIFY(checksFinished.load() <= 1);
        }
    }
};

QTEST_MAIN(UpdateDialogTest)
#include "test_updatedialog.moc"
