// When a changed file may be integrated: only after its writer closed it and it has been
// quiet for the settle time; and which names are looked at at all.

#include "candidatefiles.h"
#include "settletracker.h"

#include <QtTest>

using Activity = SettleTracker::Activity;

// One call of note: what happened to the file and when, in milliseconds on the test's own clock.
// No real time passes, so the results do not depend on the machine's speed.
struct Step {
    qint64 atMs;
    Activity activity;
};
// Lets QTest carry a whole list of steps as one column. It has to stand outside the class and
// before the first use of that column type.
Q_DECLARE_METATYPE(QVector<Step>)

class TestSettleTracker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // deadline is the time at which the file could settle, as known after the last step: that
    // step's time plus 100, or -1 while a writer still has the file open.
    void settles_data() {
        QTest::addColumn<QVector<Step>>("steps");
        QTest::addColumn<qint64>("askAtMs");
        QTest::addColumn<bool>("settled");
        QTest::addColumn<qint64>("deadline");

        // settle time 100 ms throughout
        QTest::newRow("closed write, quiet long enough")
            << QVector<Step>{{0, Activity::Closed}} << qint64(100) << true << qint64(100);
        // One millisecond short: 0 + 100 is the first moment that counts as quiet, so 99 is
        // refused and the row above passes at 100.
        QTest::newRow("closed write, too early")
            << QVector<Step>{{0, Activity::Closed}} << qint64(99) << false << qint64(100);
        QTest::newRow("still open after a long pause")
            << QVector<Step>{{0, Activity::Writing}} << qint64(1000000) << false << qint64(-1);
        // The quiet time runs from the close at 520, not from the last write at 500, so the
        // deadline is 620 and 619 is too early.
        QTest::newRow("written in pieces, then closed") << QVector<Step>{{0, Activity::Writing},
                                                                         {50, Activity::Writing},
                                                                         {500, Activity::Writing},
                                                                         {520, Activity::Closed}}
                                                        << qint64(619) << false << qint64(620);
        QTest::newRow("written in pieces, closed and quiet")
            << QVector<Step>{{0, Activity::Writing}, {500, Activity::Writing}, {520, Activity::Closed}} << qint64(620)
            << true << qint64(620);
        QTest::newRow("written again after closing")
            << QVector<Step>{{0, Activity::Closed}, {50, Activity::Writing}} << qint64(1000) << false << qint64(-1);
        // A change of mode or times says nothing about the writer, so it must not count as a
        // close.
        QTest::newRow("touch keeps an open file open")
            << QVector<Step>{{0, Activity::Writing}, {10, Activity::Touched}} << qint64(1000) << false << qint64(-1);
        // The touch at 80 moves the deadline from 100 to 180; asked at 150, the file has to wait.
        QTest::newRow("touch restarts the quiet time")
            << QVector<Step>{{0, Activity::Closed}, {80, Activity::Touched}} << qint64(150) << false << qint64(180);
        // With no writer seen before it, a touch alone starts the quiet time as a close would.
        QTest::newRow("found by a scan") << QVector<Step>{{0, Activity::Touched}} << qint64(100) << true << qint64(100);
        QTest::newRow("renamed into place")
            << QVector<Step>{{5, Activity::Closed}} << qint64(105) << true << qint64(105);
    }

    void settles() {
        QFETCH(QVector<Step>, steps);
        QFETCH(qint64, askAtMs);
        QFETCH(bool, settled);
        QFETCH(qint64, deadline);

        SettleTracker tracker(100);
        for (const auto& step : steps)
            tracker.note(QStringLiteral("/a/App.AppImage"), step.activity, step.atMs);

        // Read before takeSettled, which removes the settled file and its deadline with it.
        QCOMPARE(tracker.nextDeadline(), deadline);
        const auto taken = tracker.takeSettled(askAtMs);
        QCOMPARE(taken.contains(QStringLiteral("/a/App.AppImage")), settled);
        // A file is either handed out or still tracked. Were it both, the next call would hand it
        // out again.
        QCOMPARE(tracker.contains(QStringLiteral("/a/App.AppImage")), !settled);
    }

    // The deadlines are 100 and 150, and none for the file still being written. At 120 only the
    // first is due, so the next deadline moves to 150. Forgetting the second leaves just the open
    // file, hence -1 and nothing to take even at 10000.
    void settledFilesLeaveAndOthersStay() {
        SettleTracker tracker(100);
        tracker.note("/a/one", Activity::Closed, 0);
        tracker.note("/a/two", Activity::Closed, 50);
        tracker.note("/a/three", Activity::Writing, 0);
        QCOMPARE(tracker.nextDeadline(), qint64(100));
        QCOMPARE(tracker.takeSettled(120), QStringList{"/a/one"});
        QCOMPARE(tracker.nextDeadline(), qint64(150));
        tracker.forget("/a/two");
        QCOMPARE(tracker.nextDeadline(), qint64(-1));
        QVERIFY(tracker.takeSettled(10000).isEmpty());
    }

    // The two answers are independent. "someapp" is looked at although its name promises nothing,
    // and a hidden AppImage is passed over although its name fits. Only the end of a name marks a
    // partial download: ".part" in the middle does no harm.
    void candidateNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("candidate");
        QTest::addColumn<bool>("appImageName");

        QTest::newRow("AppImage") << "App-x86_64.AppImage" << true << true;
        QTest::newRow("lower case suffix") << "app.appimage" << true << true;
        QTest::newRow("no suffix") << "someapp" << true << false;
        QTest::newRow("hidden") << ".App.AppImage" << false << true;
        QTest::newRow("Firefox download") << "App.AppImage.part" << false << false;
        QTest::newRow("Chromium download") << "App.AppImage.crdownload" << false << false;
        QTest::newRow("Chromium upper case") << "App.AppImage.CRDOWNLOAD" << false << false;
        QTest::newRow("Safari download") << "App.AppImage.download" << false << false;
        QTest::newRow("partial") << "App.AppImage.partial" << false << false;
        QTest::newRow("old version kept by an update") << "App-x86_64.AppImage.zs-old" << false << false;
        QTest::newRow("part inside the name") << "App.part.AppImage" << true << true;
        QTest::newRow("empty") << "" << false << false;
    }

    void candidateNames() {
        QFETCH(QString, name);
        QFETCH(bool, candidate);
        QFETCH(bool, appImageName);
        QCOMPARE(isCandidateName(name), candidate);
        QCOMPARE(looksLikeAppImageName(name), appImageName);
    }
};

QTEST_GUILESS_MAIN(TestSettleTracker)
#include "test_settletracker.moc"
