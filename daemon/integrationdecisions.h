#pragma once

// The daemon's decisions, apart from the inotify watches and timers that feed them: what a
// change to a file means for its settling, which files a scan hands on at once, what is done
// with a file that has settled, whose menu entries go, and when the desktop's caches are
// refreshed. IntegrationDaemon gathers the facts and carries the answers out.

#include "executablemode.h"
#include "settletracker.h"

#include <QtGlobal>

#include <functional>
#include <optional>

namespace integrationdecisions {

// What an inotify event on a file in a watched directory means.
enum class FileChange {
    Gone,    // deleted or moved away: its entry may go
    Writing, // a writer may still hold it open
    Closed,  // complete: the settle time starts
    Touched, // something else changed: the settle time starts again, a writer stays open
    Nothing, // nothing to look at again
};

// mask: the event's inotify mask. createdComplete: for IN_CREATE, whether the file came into
// being whole (a link, or a hard link to a file already written). integrated: whether the
// daemon keeps an entry for it. settling: whether it is waiting out its settle time.
FileChange fileChange(quint32 mask, bool createdComplete, bool integrated, bool settling);

// The settle tracker's activity for a change that keeps the file waiting.
std::optional<SettleTracker::Activity> settleActivity(FileChange change);

// Whether a scan may hand a file on at once: one changed less than the settle time ago may
// still be written (an unknown time counts as long ago).
bool completeAtScan(std::optional<qint64> msSinceModified, qint64 settleMs);

// What is known of a settled file, asked in the order below and only as far as needed, so
// that the costly questions (the AppImage check, the entry's state) are asked of few files.
class FileFacts {
public:
    virtual ~FileFacts() = default;
    virtual bool exists() = 0;
    virtual bool isRegularFile() = 0;
    virtual bool isReadable() = 0;
    virtual bool isAppImage() = 0;
    virtual bool isExecutable() = 0;
    // Makes it executable where the daemon may; called only when it is not.
    virtual ExecutableOutcome makeExecutable() = 0;
    virtual bool entryIsCurrent() = 0;
    virtual bool leftOutByUser() = 0;
};

enum class Verdict {
    Gone,                // no longer there: as a file that went
    NotRegular,          // a directory, a device, ...: left alone
    Unreadable,          // cannot be read: said, nothing else
    NotAnAppImage,       // any entry of an AppImage replaced under its name goes
    LinkTargetElsewhere, // a link to a file the daemon may not make executable: not integrated
    Current,             // its entry is whole and up to date: kept as it is
    LeftOutByUser,       // unintegrated by its user: stays out of the menu
    Integrate,
};

struct Decision {
    Verdict verdict;
    // Unreadable or not an AppImage: a warning when the name says AppImage, else quiet.
    bool warn = false;
    // Making it executable failed; it is integrated all the same (said in the log).
    bool notMadeExecutable = false;
};

// nameSaysAppImage: the file's name ends in ".AppImage" (see looksLikeAppImageName).
Decision decide(FileFacts& facts, bool nameSaysAppImage);

// Whether the entry of a file that went goes as well: when the daemon kept it, or when the
// name says AppImage and an entry for the path is registered (made while the daemon was
// not watching). registered is asked only when needed.
bool entryGoesWithFile(bool integrated, bool nameSaysAppImage, const std::function<bool()>& registered);

// When a watched directory is no longer watched, the entries of its AppImages that are
// still there stay (they still start their application); those of files gone go.
enum class LeftDirectory { EntryGoes, EntryStays };
LeftDirectory whenDirectoryIsLeft(bool fileStillThere);

// What ends a burst of changes: once nothing waits out its settle time (one refresh after
// those too), the caches are refreshed if an entry changed, and the first burst ends the
// initial scan.
struct BurstEnd {
    bool over;
    bool refreshCaches;
    bool initialScanFinished;
};
BurstEnd burstEnd(bool filesSettling, bool cachesStale, bool initialScanDone);

} // namespace integrationdecisions
