// The "Update all" window against a real update server: one row per AppImage, checked when
// it opens; one button updates them all; a row cancelled before the start stays as it was;
// each row ends with its result; with 1 and with 50 rows no text is cut off and the window
// fits the screen (screenshots in SCREENSHOT_DIR). A new version signed by another key is
// asked about, one row at a time, while the other rows go on; an AppImage without update
// information is updated through the release source set for it.

#include "textfit.h"
#include "updateallrow.h"
#include "updateallwindow.h"
#include "updatescenario.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <utility>

namespace {

// Operates the window through its real widgets and compares row states, label texts, file hashes
// and the exit status with what each UpdateScenario should lead to. A test takes or copies
// AppImages from a scenario, opens the window on them, waits in the event loop until the rows are
// checked, then clicks buttons found by object name. KeyChangeAnswerer works from a timer during
// those waits, answering message boxes the test itself cannot reach. Scenarios are declared before
// the windows that use them and so are destroyed after them.
void saveScreenshot(QWidget& window, const QString& what) {
    QDir().mkpath(SCREENSHOT_DIR);
    window.grab().save(QDir(SCREENSHOT_DIR).filePath("updateall-" + what + ".png"));
}

// Hash of the whole content, to show that a file kept its bytes or became the offered version.
QByteArray sha1(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// Also true for a window without rows, so a wait on this proves something only if the rows are
// known to exist.
bool allIn(const UpdateAllWindow& window, UpdateAllRow::State state) {
    for (const auto* row : window.rows()) {
        if (row->state() != state)
            return false;
    }
    return true;
}

// Only cut-off texts fail the test; missing glyphs appear in the printed JSON but are not checked.
// A failing QVERIFY2 returns from this helper alone: the failure is recorded, yet the calling test
// runs on.
void verifyReadable(UpdateAllWindow& window) {
    const auto fit = textfit::check(&window);
    QVERIFY2(fit["cut"].toArray().isEmpty(), QJsonDocument(fit).toJson().constData());
}

// Each copy has the same file name in a directory of its own, Copy0, Copy1 and so on, which lets
// keyChange() count the files lying beside one copy. A failed copy gives an empty list, so callers
// compare the size.
QStringList copiesOf(const UpdateScenario& scenario, int count) {
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const auto path = QDir(scenario.directory()).filePath(QString("Copy%1/Skiff_Demo.AppImage").arg(i));
        // QFile::copy() does not create missing directories.
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!QFile::copy(scenario.appImagePath(), path))
            return {};
        paths << path;
    }
    return paths;
}

// Answers every key-change question with one button, as a user would, once ready() holds,
// and keeps what each showed; notes when two were open at once.
class KeyChangeAnswerer : public QObject {
public:
    // Looks for a question every 50 ms. The timer also fires in the nested event loop of a modal
    // box, which is how the box gets its answer while the code that opened it is waiting.
    KeyChangeAnswerer(QMessageBox::StandardButton answer, const QString& shotName, std::function<bool()> ready)
        : _answer(answer), _shotName(shotName), _ready(std::move(ready)) {
        connect(&_timer, &QTimer::timeout, this, &KeyChangeAnswerer::poll);
        _timer.start(50);
    }

    // Copies of what the box showed, because the box may be gone by the time the test looks at
    // them.
    struct Question {
        QString text;
        QString defaultButton;
        bool plainText = false;
    };
    QList<Question> questions;
    // Once set it stays set, even if later polls see a single box.
    bool overlapped = false;

private:
    void poll() {
        // Counts every visible message box before anything is answered, so an overlap is noticed
        // even while ready() still holds the answer back.
        int open = 0;
        QMessageBox* box = nullptr;
        for (auto* widget : QApplication::topLevelWidgets()) {
            if (auto* candidate = qobject_cast<QMessageBox*>(widget); candidate && candidate->isVisible()) {
                ++open;
                box = candidate;
            }
        }
        overlapped |= open > 1;
        // A box still visible after its click is not answered a second time, which would add it to
        // questions twice.
        if (box == nullptr || box == _answered || !_ready())
            return;
        // Marked before the click, so that a poll running while the click is handled already skips
        // this box.
        _answered = box;
        // The button text may carry a shortcut mark: "&No" is kept as "No". Without a default
        // button the string is empty.
        questions.append({box->text(), box->defaultButton() ? box->defaultButton()->text().remove('&') : QString(),
                          box->textFormat() == Qt::PlainText});
        if (questions.size() == 1)
            saveScreenshot(*box, _shotName);
        // Comes last because the click may close and destroy the box.
        box->button(_answer)->click();
    }

    QMessageBox::StandardButton _answer;
    QString _shotName;
    std::function<bool()> _ready;
    QTimer _timer;
    // Becomes null when the box is destroyed, so a later box at the same address is not mistaken
    // for the answered one.
    QPointer<QMessageBox> _answered;
};

} // namespace

class UpdateAllWindowTest : public QObject {
    Q_OBJECT

private slots:
    void updatesEveryRow_data() {
        QTest::addColumn<int>("count");
        QTest::newRow("1 row") << 1;
        QTest::newRow("50 rows") << 50;
    }

    // Takes all rows from Available to Updated and checks texts and layout in both states, since
    // the status texts differ between them.
    void updatesEveryRow() {
        QFETCH(int, count);
        UpdateScenario scenario(UpdateScenario::UPDATE_AVAILABLE);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        // The same application under many names: every copy has the update.
        QStringList paths;
        for (int i = 0; i < count; ++i) {
            const auto path = QDir(scenario.directory()).filePath(QString("Copy%1/Skiff_Demo.AppImage").arg(i));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QVERIFY(QFile::copy(scenario.appImagePath(), path));
            paths << path;
        }

        UpdateAllWindow window(paths);
        window.show();
        // The rows must exist before any check has finished; this also keeps allIn() below from
        // passing on an empty window.
        QCOMPARE(window.rows().size(), count);
        // The wait keeps the event loop running, so the checks can go on. A row that ends in
        // another state shows up as a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(allIn(window, UpdateAllRow::State::Available), 60000);
        auto* start = window.findChild<QPushButton*>("startButton");
        QVERIFY(start->isEnabled());
        QCOMPARE(window.rows().first()->findChild<QLabel*>("nameLabel")->text(), QString("Skiff Demo"));
        QCOMPARE(window.rows().first()->findChild<QLabel*>("versionsLabel")->text(), QString("1.0 → 2.0"));
        // What the AppImage and its server say is text, never markup.
        for (const auto* name : {"nameLabel", "versionsLabel", "statusLabel"})
            QCOMPARE(window.rows().first()->findChild<QLabel*>(name)->textFormat(), Qt::PlainText);
        // Gives layout and painting time to settle before sizes are measured and the picture is
        // taken.
        QTest::qWait(100);
        verifyReadable(window);
        saveScreenshot(window, QString("%1-available").arg(count));

        start->click();
        QTRY_VERIFY_WITH_TIMEOUT(allIn(window, UpdateAllRow::State::Updated), 120000);
        QCOMPARE(window.rows().first()->findChild<QLabel*>("statusLabel")->text(), QString("Updated to 2.0."));
        // 0 when every row was updated; the other tests expect 2 with a cancelled row and 1 with a
        // failed one.
        QCOMPARE(window.exitStatus(), 0);
        // The row is asked for the path of the new version; it is not assumed to equal the path
        // the window was given.
        for (const auto* row : window.rows())
            QVERIFY2(QFileInfo(row->updatedPath()).isFile(), qPrintable(row->updatedPath()));
        QTest::qWait(100);
        verifyReadable(window);
        saveScreenshot(window, QString("%1-done").arg(count));
    }

    // Cancels the middle one of three rows, so that a neighbour on either side shows the others
    // are still updated.
    void cancelOneRowAndAll() {
        UpdateScenario scenario(UpdateScenario::UPDATE_AVAILABLE);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        QStringList paths;
        for (int i = 0; i < 3; ++i) {
            const auto path = QDir(scenario.directory()).filePath(QString("Copy%1/Skiff_Demo.AppImage").arg(i));
            QDir().mkpath(QFileInfo(path).absolutePath());
            QVERIFY(QFile::copy(scenario.appImagePath(), path));
            paths << path;
        }
        const auto before = sha1(paths[1]);
        UpdateAllWindow window(paths);
        window.show();
        QTRY_VERIFY_WITH_TIMEOUT(allIn(window, UpdateAllRow::State::Available), 60000);
        window.rows()[1]->findChild<QPushButton*>("cancelButton")->click();
        // Compared without waiting: a row that has not started is cancelled by the click itself.
        QCOMPARE(window.rows()[1]->state(), UpdateAllRow::State::Cancelled);
        window.findChild<QPushButton*>("startButton")->click();
        // allIn() does not fit here, as row 1 has to stay Cancelled while rows 0 and 2 are
        // updated.
        QTRY_VERIFY_WITH_TIMEOUT(window.rows()[0]->state() == UpdateAllRow::State::Updated &&
                                     window.rows()[2]->state() == UpdateAllRow::State::Updated,
                                 60000);
        QCOMPARE(window.rows()[1]->state(), UpdateAllRow::State::Cancelled);
        QCOMPARE(sha1(paths[1]), before);
        // One cancelled row decides the status, although the other two were updated.
        QCOMPARE(window.exitStatus(), 2);

        // "Cancel all" before the start: nothing changes.
        UpdateAllWindow second(paths.mid(1, 1));
        second.show();
        // The second window holds only paths[1], which is still the old version and is therefore
        // offered the update again.
        QTRY_VERIFY_WITH_TIMEOUT(allIn(second, UpdateAllRow::State::Available), 60000);
        second.findChild<QPushButton*>("cancelAllButton")->click();
        QVERIFY(allIn(second, UpdateAllRow::State::Cancelled));
        // With its only row cancelled there is nothing left to start.
        QVERIFY(!second.findChild<QPushButton*>("startButton")->isEnabled());
    }

    // An AppImage without update information of its own but with a release source set: the
    // rows come to the outcome the update window, the daemon and the CLI come to, and update it.
    void releaseSourceCounts() {
        UpdateScenario scenario(UpdateScenario::RELEASE_SOURCE);
        QVERIFY2(scenario.error().isEmpty(), qPrintable(scenario.error()));
        QList<QPair<QByteArray, QByteArray>> previous;
        for (const auto& setting : scenario.environment()) {
            // Splits at the first equals sign only: "A=b=c" gives the name "A" and the value
            // "b=c".
            const QByteArray name = setting.section('=', 0, 0).toLocal8Bit();
            // The old value has to be read before qputenv() replaces it.
            previous.append({name, qgetenv(name.constData())});
            qputenv(name.constData(), setting.section('=', 1).toLocal8Bit());
        }
        // Runs on early returns from failed checks too, so later tests do not inherit the
        // settings. A null value means the variable was not set and is removed again; one set to
        // an empty string is not null and is put back.
        const auto restore = qScopeGuard([&previous] {
            for (const auto& [name, value] : previous)
                value.isNull() ? qunsetenv(name.constData()) : qputenv(name.constData(), value);
        });

        UpdateAllWindow window({scenario.appImagePath()});
        window.show();
        // Waiting for the end of the check, not for Available, lets the comparison below report
        // the state actually reached instead of a timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!window.rows().first()->busy(), 60000);
        QCOMPARE(window.rows().first()->state(), UpdateAllRow::State::Available);
        QCOMPARE(window.rows().first()->findChild<QLabel*>("versionsLabel")->text(), QString("1.0 → 2.0"));
        window.findChild<QPushButton*>("startButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window.rows().first()->busy(), 60000);
        QCOMPARE(window.rows().first()->state(), UpdateAllRow::State::Updated);
        QCOMPARE(window.exitStatus(), 0);
    }

    void keyChange_data() {
        QTest::addColumn<bool>("yes");
        for (const bool yes : {false, true})
            QTest::newRow(yes ? "answered Yes" : "answered No") << yes;
    }

    // Two copies of an AppImage signed by one key whose new version is signed by another,
    // and an ordinary one: one question per copy, never two at once; the ordinary row is updated
    // whatever the answer.
    void keyChange() {
        QFETCH(bool, yes);
        UpdateScenario signedScenario(UpdateScenario::KEY_CHANGE);
        QVERIFY2(signedScenario.error().isEmpty(), qPrintable(signedScenario.error()));
        UpdateScenario ordinary(UpdateScenario::UPDATE_AVAILABLE);
        QVERIFY2(ordinary.error().isEmpty(), qPrintable(ordinary.error()));
        // Both copies come from one file, so the hash of copies[0] serves for either.
        const QStringList copies = copiesOf(signedScenario, 2);
        QCOMPARE(copies.size(), 2);
        const QByteArray installed = sha1(copies[0]);
        const QByteArray offered = sha1(QDir(signedScenario.directory()).filePath("www/Skiff_Demo-2.0.AppImage"));

        // The ordinary AppImage is row 1, between the signed copies in rows 0 and 2; the answerer
        // and the checks below rely on these positions.
        UpdateAllWindow window({copies[0], ordinary.appImagePath(), copies[1]});
        window.show();
        // The copies with the changed key reach Available as well: the question comes only after
        // the start.
        QTRY_VERIFY_WITH_TIMEOUT(allIn(window, UpdateAllRow::State::Available), 60000);
        // The question is answered only once the ordinary row is done: it goes on meanwhile.
        KeyChangeAnswerer answerer(yes ? QMessageBox::Yes : QMessageBox::No,
                                   yes ? "keychange-question-yes" : "keychange-question-no",
                                   [&window] { return window.rows()[1]->state() == UpdateAllRow::State::Updated; });
        window.findChild<QPushButton*>("startButton")->click();
        // Row 1 must reach Updated for this to end, because the answerer holds back its clicks
        // until then.
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QPushButton*>("closeButton")->isEnabled() &&
                                     !window.rows()[0]->busy() && !window.rows()[1]->busy() &&
                                     !window.rows()[2]->busy(),
                                 120000);

        // An answer for one copy does not cover the other, even though both are offered the same
        // file.
        QCOMPARE(answerer.questions.size(), 2);
        QVERIFY(!answerer.overlapped);
        for (const auto& question : answerer.questions) {
            QVERIFY2(question.text.startsWith("The new version of Skiff Demo is signed by another key than the "
                                              "version you have."),
                     qPrintable(question.text));
            QVERIFY(question.text.endsWith("Update anyway?"));
            QVERIFY(question.text.contains(signedScenario.installedFingerprint()));
            QVERIFY(question.text.contains(signedScenario.offeredFingerprint()));
            QCOMPARE(question.defaultButton, QString("No"));
            QVERIFY(question.plainText);
        }
        QCOMPARE(window.rows()[1]->state(), UpdateAllRow::State::Updated);
        // Rows 0 and 2 belong to copies[0] and copies[1], hence the index i / 2 below.
        for (const int i : {0, 2}) {
            const auto* row = window.rows()[i];
            const QString status = row->findChild<QLabel*>("statusLabel")->text();
            if (yes) {
                QCOMPARE(row->state(), UpdateAllRow::State::Updated);
                QCOMPARE(sha1(row->updatedPath()), offered);
            } else {
                // A refused key counts as a failure, not as a cancelled row, which also gives the
                // exit status 1 below.
                QCOMPARE(row->state(), UpdateAllRow::State::Failed);
                QVERIFY2(status.startsWith("Failed: The new version is signed by another key (" +
                                           signedScenario.offeredFingerprint()),
                         qPrintable(status));
                QCOMPARE(sha1(copies[i / 2]), installed);
                // Only the old AppImage may lie in the directory: no new version or partial
                // download beside it. Hidden files are not listed by this filter.
                QCOMPARE(QDir(QFileInfo(copies[i / 2]).absolutePath()).entryList(QDir::Files).size(), 1);
            }
        }
        // The two refused rows make it 1 even though the ordinary row was updated.
        QCOMPARE(window.exitStatus(), yes ? 0 : 1);
        QTest::qWait(100);
        verifyReadable(window);
        saveScreenshot(window, yes ? "keychange-yes" : "keychange-no");
    }
};

QTEST_MAIN(UpdateAllWindowTest)
#include "test_updateallwindow.moc"
