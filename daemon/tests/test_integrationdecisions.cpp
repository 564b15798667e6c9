// The daemon's decisions without inotify, timers or files: what an event means, what a scan
// hands on, what happens to a settled file (and which questions it costs), whose entries go,
// and when a burst of changes ends.

#include "integrationdecisions.h"

#include <QtTest>

#include <sys/inotify.h>

namespace decisions = integrationdecisions;
using decisions::FileChange;
using decisions::Verdict;

Q_DECLARE_METATYPE(FileChange)
Q_DECLARE_METATYPE(Verdict)
Q_DECLARE_METATYPE(ExecutableOutcome)

namespace {

// Answers from a table row, and which questions were asked, in order.
class TableFacts : public decisions::FileFacts {
public:
    bool exists() override { return ask("exists", _exists); }
    bool isRegularFile() override { return ask("regular", _regular); }
    bool isReadable() override { return ask("readable", _readable); }
    bool isAppImage() override { return ask("appimage", _appImage); }
    bool isExecutable() override { return ask("executable", _executable); }
    ExecutableOutcome makeExecutable() override {
        asked << "make executable";
        return _makeExecutable;
    }
    bool entryIsCurrent() override { return ask("current", _current); }
    bool leftOutByUser() override { return ask("left out", _leftOut); }

    bool _exists = true, _regular = true, _readable = true, _appImage = true, _executable = true;
    ExecutableOutcome _makeExecutable = ExecutableOutcome::Executable;
    bool _current = false, _leftOut = false;
    QStringList asked;

private:
    bool ask(const char* question, bool answer) {
        asked << question;
        return answer;
    }
};

} // namespace

class IntegrationDecisionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fileChange_data() {
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<bool>("createdComplete");
        QTest::addColumn<bool>("integrated");
        QTest::addColumn<bool>("settling");
        QTest::addColumn<FileChange>("expected");

        QTest::newRow("deleted") << quint32(IN_DELETE) << false << true << false << FileChange::Gone;
        QTest::newRow("moved away") << quint32(IN_MOVED_FROM) << false << false << false << FileChange::Gone;
        QTest::newRow("written and closed") << quint32(IN_CLOSE_WRITE) << false << false << false << FileChange::Closed;
        QTest::newRow("renamed into place") << quint32(IN_MOVED_TO) << false << true << false << FileChange::Closed;
        QTest::newRow("created by open()") << quint32(IN_CREATE) << false << false << false << FileChange::Writing;
        QTest::newRow("created as a link") << quint32(IN_CREATE) << true << false << false << FileChange::Closed;
        QTest::newRow("written to") << quint32(IN_MODIFY) << false << false << true << FileChange::Writing;
        QTest::newRow("mode of a new file") << quint32(IN_ATTRIB) << false << false << false << FileChange::Touched;
        QTest::newRow("our chmod of an integrated one")
            << quint32(IN_ATTRIB) << false << true << false << FileChange::Nothing;
        QTest::newRow("mode of an integrated one still settling")
            << quint32(IN_ATTRIB) << false << true << true << FileChange::Touched;
        QTest::newRow("opened for reading") << quint32(IN_OPEN) << false << false << false << FileChange::Nothing;
        // a deletion wins over whatever came with it
        QTest::newRow("written, then deleted")
            << quint32(IN_MODIFY | IN_DELETE) << false << false << false << FileChange::Gone;
    }

    void fileChange() {
        QFETCH(quint32, mask);
        QFETCH(bool, createdComplete);
        QFETCH(bool, integrated);
        QFETCH(bool, settling);
        QFETCH(FileChange, expected);
        const auto change = decisions::fileChange(mask, createdComplete, integrated, settling);
        QCOMPARE(change, expected);
        // only what keeps a file waiting reaches the settle tracker
        const bool waits =
            expected == FileChange::Writing || expected == FileChange::Closed || expected == FileChange::Touched;
        QCOMPARE(decisions::settleActivity(change).has_value(), waits);
    }

    void completeAtScan_data() {
        QTest::addColumn<qint64>("msSinceModified"); // -1: unknown
        QTest::addColumn<bool>("complete");

        QTest::newRow("long ago") << qint64(60000) << true;
        QTest::newRow("exactly the settle time") << qint64(1000) << true;
        QTest::newRow("just now") << qint64(999) << false;
        QTest::newRow("in the future (clock set back)") << qint64(-5000) << false;
        QTest::newRow("unknown") << qint64(-1) << true;
    }

    void completeAtScan() {
        QFETCH(qint64, msSinceModified);
        QFETCH(bool, complete);
        const auto age = msSinceModified == -1 ? std::nullopt : std::optional<qint64>(msSinceModified);
        QCOMPARE(decisions::completeAtScan(age, 1000), complete);
    }

    void decide_data() {
        QTest::addColumn<QString>("differs"); // the facts that are not the defaults of TableFacts
        QTest::addColumn<bool>("nameSaysAppImage");
        QTest::addColumn<Verdict>("verdict");
        QTest::addColumn<bool>("warn");
        QTest::addColumn<bool>("notMadeExecutable");
        QTest::addColumn<QStringList>("asked");

        const QStringList upToAppImage{"exists", "regular", "readable", "appimage"};
        const QStringList all = upToAppImage + QStringList{"executable", "current", "left out"};

        QTest::newRow("new AppImage") << "" << true << Verdict::Integrate << false << false << all;
        QTest::newRow("gone meanwhile") << "!exists" << true << Verdict::Gone << false << false
                                        << QStringList{"exists"};
        QTest::newRow("a directory") << "!regular" << true << Verdict::NotRegular << false << false
                                     << QStringList{"exists", "regular"};
        QTest::newRow("unreadable, named as an AppImage") << "!readable" << true << Verdict::Unreadable << true << false
                                                          << QStringList{"exists", "regular", "readable"};
        QTest::newRow("unreadable, any other name") << "!readable" << false << Verdict::Unreadable << false << false
                                                    << QStringList{"exists", "regular", "readable"};
        QTest::newRow("not an AppImage, named as one")
            << "!appimage" << true << Verdict::NotAnAppImage << true << false << upToAppImage;
        QTest::newRow("not an AppImage, any other name")
            << "!appimage" << false << Verdict::NotAnAppImage << false << false << upToAppImage;
        QTest::newRow("entry current") << "current" << true << Verdict::Current << false << false
                                       << upToAppImage + QStringList{"executable", "current"};
        QTest::newRow("taken out by the user") << "leftout" << true << Verdict::LeftOutByUser << false << false << all;
        QTest::newRow("made executable") << "!executable" << true << Verdict::Integrate << false << false
                                         << upToAppImage +
                                                QStringList{"executable", "make executable", "current", "left out"};
        QTest::newRow("cannot be made executable, integrated all the same")
            << "!executable makefails" << true << Verdict::Integrate << false << true
            << upToAppImage + QStringList{"executable", "make executable", "current", "left out"};
        QTest::newRow("link to a file elsewhere")
            << "!executable elsewhere" << true << Verdict::LinkTargetElsewhere << true << false
            << upToAppImage + QStringList{"executable", "make executable"};
    }

    void decide() {
        QFETCH(QString, differs);
        QFETCH(bool, nameSaysAppImage);
        QFETCH(Verdict, verdict);
        QFETCH(bool, warn);
        QFETCH(bool, notMadeExecutable);
        QFETCH(QStringList, asked);

        TableFacts facts;
        const auto words = differs.split(' ', Qt::SkipEmptyParts);
        facts._exists = !words.contains("!exists");
        facts._regular = !words.contains("!regular");
        facts._readable = !words.contains("!readable");
        facts._appImage = !words.contains("!appimage");
        facts._executable = !words.contains("!executable");
        if (words.contains("makefails"))
            facts._makeExecutable = ExecutableOutcome::Failed;
        if (words.contains("elsewhere"))
            facts._makeExecutable = ExecutableOutcome::LinkTargetElsewhere;
        facts._current = words.contains("current");
        facts._leftOut = words.contains("leftout");

        const auto decision = decisions::decide(facts, nameSaysAppImage);
        QCOMPARE(decision.verdict, verdict);
        QCOMPARE(decision.warn, warn);
        QCOMPARE(decision.notMadeExecutable, notMadeExecutable);
        QCOMPARE(facts.asked, asked);
    }

    void entryGoesWithFile_data() {
        QTest::addColumn<bool>("integrated");
        QTest::addColumn<bool>("nameSaysAppImage");
        QTest::addColumn<bool>("registered");
        QTest::addColumn<bool>("goes");
        QTest::addColumn<bool>("registeredAsked");

        QTest::newRow("kept by the daemon") << true << false << false << true << false;
        QTest::newRow("entry made while not watching") << false << true << true << true << true;
        QTest::newRow("AppImage name, no entry") << false << true << false << false << true;
        // a partial download going away costs no lookup of entries
        QTest::newRow("any other file") << false << false << true << false << false;
    }

    void entryGoesWithFile() {
        QFETCH(bool, integrated);
        QFETCH(bool, nameSaysAppImage);
        QFETCH(bool, registered);
        QFETCH(bool, goes);
        QFETCH(bool, registeredAsked);
        bool asked = false;
        QCOMPARE(decisions::entryGoesWithFile(integrated, nameSaysAppImage,
                                              [&] {
                                                  asked = true;
                                                  return registered;
                                              }),
                 goes);
        QCOMPARE(asked, registeredAsked);
    }

    void whenDirectoryIsLeft() {
        QCOMPARE(decisions::whenDirectoryIsLeft(true), decisions::LeftDirectory::EntryStays);
        QCOMPARE(decisions::whenDirectoryIsLeft(false), decisions::LeftDirectory::EntryGoes);
    }

    void burstEnd_data() {
        QTest::addColumn<bool>("settling");
        QTest::addColumn<bool>("stale");
        QTest::addColumn<bool>("initialScanDone");
        QTest::addColumn<bool>("refresh");
        QTest::addColumn<bool>("initialScanFinished");

        QTest::newRow("files still settling") << true << true << false << false << false;
        QTest::newRow("first burst, entries changed") << false << true << false << true << true;
        QTest::newRow("first burst, nothing changed") << false << false << false << false << true;
        QTest::newRow("later burst, entries changed") << false << true << true << true << false;
        QTest::newRow("later burst, nothing changed") << false << false << true << false << false;
    }

    void burstEnd() {
        QFETCH(bool, settling);
        QFETCH(bool, stale);
        QFETCH(bool, initialScanDone);
        QFETCH(bool, refresh);
        QFETCH(bool, initialScanFinished);
        const auto end = decisions::burstEnd(settling, stale, initialScanDone);
        QCOMPARE(end.over, !settling);
        QCOMPARE(end.refreshCaches, refresh);
        QCOMPARE(end.initialScanFinished, initialScanFinished);
    }
};

QTEST_GUILESS_MAIN(IntegrationDecisionsTest)
#include "test_integrationdecisions.moc"
