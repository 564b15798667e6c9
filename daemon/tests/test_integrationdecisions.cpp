// The daemon's decisions without inotify, timers or files: what an event means, what a scan
// hands on, what happens to a settled file (and which questions it costs), whose entries go,
// and when a burst of changes ends. Each is a table of cases.

#include "integrationdecisions.h"

#include <QtTest>

#include <sys/inotify.h>

namespace decisions = integrationdecisions;
using decisions::FileChange;
using decisions::Verdict;

namespace {

// Answers from a table row, and which questions were asked, in order.
class TableFacts : public decisions::FileFacts {
public:
    // differs: the facts that are not the usual ones, as words ("!readable", "current", ...).
    explicit TableFacts(const QString& differs) : _words(differs.split(' ', Qt::SkipEmptyParts)) {}

    // The questions up to isExecutable are answered yes unless the row lists the word with an
    // exclamation mark. An empty row therefore describes an ordinary new AppImage.
    bool exists() override { return ask("exists", !_words.contains("!exists")); }
    bool isRegularFile() override { return ask("regular", !_words.contains("!regular")); }
    bool isReadable() override { return ask("readable", !_words.contains("!readable")); }
    bool isAppImage() override { return ask("appimage", !_words.contains("!appimage")); }
    bool isExecutable() override { return ask("executable", !_words.contains("!executable")); }
    // Has three outcomes instead of yes or no, so it records its question itself. A row that names
    // neither "makefails" nor "elsewhere" gets Executable.
    ExecutableOutcome makeExecutable() override {
        asked << "make executable";
        if (_words.contains("makefails"))
            return ExecutableOutcome::Failed;
        return _words.contains("elsewhere") ? ExecutableOutcome::LinkTargetElsewhere : ExecutableOutcome::Executable;
    }
    // The last two questions are answered no unless the row names them, the reverse of the ones
    // above.
    bool entryIsCurrent() override { return ask("current", _words.contains("current")); }
    bool leftOutByUser() override { return ask("left out", _words.contains("leftout")); }

    // Compared with the expected list in order, so a test also fails when decide asks too much,
    // too little or in another sequence.
    QStringList asked;

private:
    // Both arguments are evaluated before the call, but the question is noted only when decide
    // really calls the method.
    bool ask(const char* question, bool answer) {
        asked << question;
        return answer;
    }

    const QStringList _words;
};

} // namespace

class IntegrationDecisionsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The inotify mask alone does not settle the meaning. IN_CREATE is Writing for a file just
    // opened but Closed when createdComplete is set, as for a link. IN_ATTRIB is Nothing for an
    // integrated file, so that the daemon's own chmod does not start another round, unless that
    // file is still settling.
    void whatAnEventMeans() {
        const struct {
            const char* what;
            quint32 mask;
            bool createdComplete, integrated, settling;
            FileChange expected;
        } cases[] = {
            {"deleted", IN_DELETE, false, true, false, FileChange::Gone},
            {"moved away", IN_MOVED_FROM, false, false, false, FileChange::Gone},
            {"written and closed", IN_CLOSE_WRITE, false, false, false, FileChange::Closed},
            {"renamed into place", IN_MOVED_TO, false, true, false, FileChange::Closed},
            {"created by open()", IN_CREATE, false, false, false, FileChange::Writing},
            {"created as a link", IN_CREATE, true, false, false, FileChange::Closed},
            {"written to", IN_MODIFY, false, false, true, FileChange::Writing},
            {"mode of a new file", IN_ATTRIB, false, false, false, FileChange::Touched},
            {"our chmod of an integrated one", IN_ATTRIB, false, true, false, FileChange::Nothing},
            {"mode of an integrated one still settling", IN_ATTRIB, false, true, true, FileChange::Touched},
            {"opened for reading", IN_OPEN, false, false, false, FileChange::Nothing},
            // a deletion wins over whatever came with it
            {"written, then deleted", IN_MODIFY | IN_DELETE, false, false, false, FileChange::Gone},
        };
        for (const auto& c : cases) {
            const auto change = decisions::fileChange(c.mask, c.createdComplete, c.integrated, c.settling);
            // The row's text is the failure message, as the loop gives no other hint which case
            // broke. The first failure returns from the slot, so later rows are not run.
            QVERIFY2(change == c.expected, c.what);
            // only what keeps a file waiting reaches the settle tracker
            const bool waits = c.expected != FileChange::Gone && c.expected != FileChange::Nothing;
            // Gone and Nothing must give an empty optional; Writing, Closed and Touched must give
            // an activity. For instance IN_DELETE becomes Gone and has no activity, while
            // IN_MODIFY becomes Writing and has one.
            QVERIFY2(decisions::settleActivity(change).has_value() == waits, c.what);
        }
        // The loop only checks that an activity is there; these three lines check that it is the
        // right one.
        QCOMPARE(decisions::settleActivity(FileChange::Writing), SettleTracker::Activity::Writing);
        QCOMPARE(decisions::settleActivity(FileChange::Closed), SettleTracker::Activity::Closed);
        QCOMPARE(decisions::settleActivity(FileChange::Touched), SettleTracker::Activity::Touched);
    }

    void whatAScanHandsOn() {
        const struct {
            const char* what;
            // Empty when the time of the last change is not known; such a file counts as complete,
            // since there is no age to wait for. A negative value means a modification time later
            // than now.
            std::optional<qint64> msSinceModified;
            bool complete;
        } cases[] = {
            {"long ago", 60000, true},       {"exactly the settle time", 1000, true},
            {"just now", 999, false},        {"in the future (clock set back)", -5000, false},
            {"unknown", std::nullopt, true},
        };
        // The settle time is 1000 ms and the bound is inclusive: 1000 passes and 999 does not. An
        // age of -5000 is below the bound too, so that file is not handed on as complete.
        for (const auto& c : cases)
            QVERIFY2(decisions::completeAtScan(c.msSinceModified, 1000) == c.complete, c.what);
    }

    void whatHappensToASettledFile() {
        // The questions in the order decide must ask them. Each list is what has been asked by the
        // time a verdict falls, so a file that fails early costs no later lookup.
        const QStringList upToAppImage{"exists", "regular", "readable", "appimage"};
        const QStringList all = upToAppImage + QStringList{"executable", "current", "left out"};
        // The attempt to make the file executable comes right after the answer that it is not, and
        // before the entry is looked at.
        const QStringList madeExecutable =
            upToAppImage + QStringList{"executable", "make executable", "current", "left out"};
        const struct {
            const char* what;
            const char* differs;
            bool nameSaysAppImage;
            Verdict verdict;
            // notMadeExecutable reports a failed attempt that did not stop integration: with
            // "makefails" the verdict is still Integrate and warn stays false. For unreadable
            // files and files that are no AppImage, warn depends on the name, so an ordinary
            // document in a watched directory causes no warning.
            bool warn, notMadeExecutable;
            QStringList asked;
        } cases[] = {
            {"new AppImage", "", true, Verdict::Integrate, false, false, all},
            {"gone meanwhile", "!exists", true, Verdict::Gone, false, false, {"exists"}},
            {"a directory", "!regular", true, Verdict::NotRegular, false, false, {"exists", "regular"}},
            {"unreadable, named as an AppImage",
             "!readable",
             true,
             Verdict::Unreadable,
             true,
             false,
             {"exists", "regular", "readable"}},
            {"unreadable, any other name",
             "!readable",
             false,
             Verdict::Unreadable,
             false,
             false,
             {"exists", "regular", "readable"}},
            {"not an AppImage, named as one", "!appimage", true, Verdict::NotAnAppImage, true, false, upToAppImage},
            {"not an AppImage, any other name", "!appimage", false, Verdict::NotAnAppImage, false, false, upToAppImage},
            {"entry current", "current", true, Verdict::Current, false, false,
             upToAppImage + QStringList{"executable", "current"}},
            {"taken out by the user", "leftout", true, Verdict::LeftOutByUser, false, false, all},
            {"made executable", "!executable", true, Verdict::Integrate, false, false, madeExecutable},
            {"cannot be made executable, integrated all the same", "!executable makefails", true, Verdict::Integrate,
             false, true, madeExecutable},
            {"link to a file elsewhere", "!executable elsewhere", true, Verdict::LinkTargetElsewhere, true, false,
             upToAppImage + QStringList{"executable", "make executable"}},
        };
        for (const auto& c : cases) {
            // Made anew for each row, as the list of asked questions must start empty.
            TableFacts facts(c.differs);
            const auto decision = decisions::decide(facts, c.nameSaysAppImage);
            QVERIFY2(decision.verdict == c.verdict, c.what);
            QVERIFY2(decision.warn == c.warn, c.what);
            QVERIFY2(decision.notMadeExecutable == c.notMadeExecutable, c.what);
            // Prints the questions actually asked next to the row's text, since a bare mismatch
            // would not show where the order went wrong.
            QVERIFY2(facts.asked == c.asked, qPrintable(QString(c.what) + ": " + facts.asked.join(", ")));
        }
    }

    void whoseEntriesGo() {
        const struct {
            const char* what;
            // goes is the expected answer; registeredAsked tells whether the lookup of entries may
            // run to get it. An integrated file goes without the lookup, even where registered is
            // false, and a file with neither mark stays without it.
            bool integrated, nameSaysAppImage, registered, goes, registeredAsked;
        } cases[] = {
            {"kept by the daemon", true, false, false, true, false},
            {"entry made while not watching", false, true, true, true, true},
            {"AppImage name, no entry", false, true, false, false, true},
            // a partial download going away costs no lookup of entries
            {"any other file", false, false, true, false, false},
        };
        for (const auto& c : cases) {
            bool asked = false;
            // Handed over as a function so that the lookup can be left out. Setting asked shows
            // whether it was called.
            const auto registered = [&] {
                asked = true;
                return c.registered;
            };
            QVERIFY2(decisions::entryGoesWithFile(c.integrated, c.nameSaysAppImage, registered) == c.goes, c.what);
            // Has to follow the check above, because that call is what may set asked.
            QVERIFY2(asked == c.registeredAsked, c.what);
        }
        // a directory no longer watched: the AppImages still there keep their entries
        QCOMPARE(decisions::whenDirectoryIsLeft(true), decisions::LeftDirectory::EntryStays);
        // The argument tells whether the AppImage is still there: true keeps the entry, false lets
        // it go.
        QCOMPARE(decisions::whenDirectoryIsLeft(false), decisions::LeftDirectory::EntryGoes);
    }

    // A burst is over once no file is settling. Changed entries then call for a cache refresh, and
    // the end of the initial scan is reported if it was not done before.
    void whenABurstEnds() {
        // Turns the result into one line of text, so a failed comparison shows all three flags at
        // once.
        const auto end = [](bool settling, bool stale, bool initialScanDone) {
            const auto e = decisions::burstEnd(settling, stale, initialScanDone);
            QStringList what{e.over ? "over" : "not over"};
            if (e.refreshCaches)
                what << "refresh";
            if (e.initialScanFinished)
                what << "initial scan finished";
            return what.join(", ");
        };
        // (files settling, entries changed, initial scan done)
        QCOMPARE(end(true, true, false), "not over");
        // Nothing settling, entries changed, scan not yet done: all three parts appear. With a
        // file still settling, the same input in the line above gives none of the other two.
        QCOMPARE(end(false, true, false), "over, refresh, initial scan finished");
        QCOMPARE(end(false, false, false), "over, initial scan finished");
        QCOMPARE(end(false, true, true), "over, refresh");
        QCOMPARE(end(false, false, true), "over");
    }
};

QTEST_GUILESS_MAIN(IntegrationDecisionsTest)
#include "test_integrationdecisions.moc"
