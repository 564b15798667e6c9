/*
 * Stateless rules that turn an inotify mask, or what is known of a settled file, into an answer
 * for the caller to carry out. A mask goes through fileChange, and settleActivity turns the result
 * into what the settle tracker notes, or into nothing. Once a file has settled, decide gives its
 * verdict. Files are reached only through the FileFacts object and the registered callback, so the
 * rules can run without a real directory.
 */
#include "integrationdecisions.h"

#include <utility>

#include <sys/inotify.h>

namespace integrationdecisions {

FileChange fileChange(quint32 mask, bool createdComplete, bool integrated, bool settling) {
    // The tests run from strongest to weakest, so a mask with several bits gets the first match:
    // IN_CLOSE_WRITE together with IN_MODIFY is Closed, not Writing.
    if (mask & (IN_DELETE | IN_MOVED_FROM))
        return FileChange::Gone;
    if (mask & (IN_CLOSE_WRITE | IN_MOVED_TO))
        return FileChange::Closed;
    if (mask & IN_CREATE) {
        // Links come into being complete; only a file created by open() gets closed later.
        return createdComplete ? FileChange::Closed : FileChange::Writing;
    }
    if (mask & IN_MODIFY)
        return FileChange::Writing;
    // An integrated file that is still settling counts as Touched, which restarts its wait; once
    // it has settled, the same event gives Nothing.
    if (mask & IN_ATTRIB) {
        // Our own chmod of an integrated AppImage needs nothing; a file made readable does.
        return !integrated || settling ? FileChange::Touched : FileChange::Nothing;
    }
    return FileChange::Nothing;
}

std::optional<SettleTracker::Activity> settleActivity(FileChange change) {
    // Gone and Nothing keep nothing waiting
    static constexpr std::pair<FileChange, SettleTracker::Activity> waiting[] = {
        {FileChange::Writing, SettleTracker::Activity::Writing},
        {FileChange::Closed, SettleTracker::Activity::Closed},
        {FileChange::Touched, SettleTracker::Activity::Touched},
    };
    for (const auto& [kind, activity] : waiting) {
        if (kind == change)
            return activity;
    }
    return std::nullopt;
}

// With settleMs 2000, an age of 500 gives false and 2000 gives true. A modification time in the
// future makes the age negative, so that file waits too.
bool completeAtScan(std::optional<qint64> msSinceModified, qint64 settleMs) {
    return !msSinceModified || *msSinceModified >= settleMs;
}

Decision decide(FileFacts& facts, bool nameSaysAppImage) {
    if (!facts.exists())
        return {Verdict::Gone};
    if (!facts.isRegularFile())
        return {Verdict::NotRegular};
    if (!facts.isReadable())
        return {Verdict::Unreadable, nameSaysAppImage};
    if (!facts.isAppImage())
        return {Verdict::NotAnAppImage, nameSaysAppImage};

    // Failure does not end the decision: the flag travels with whichever of the three last
    // verdicts follows.
    bool notMadeExecutable = false;
    if (!facts.isExecutable()) {
        switch (facts.makeExecutable()) {
            case ExecutableOutcome::Executable:
                break;
            case ExecutableOutcome::LinkTargetElsewhere:
                // A link may name any file of the user's: its mode is theirs to change.
                return {Verdict::LinkTargetElsewhere, true};
            case ExecutableOutcome::Failed:
                notMadeExecutable = true;
                break;
        }
    }
    if (facts.entryIsCurrent())
        return {Verdict::Current, false, notMadeExecutable};
    if (facts.leftOutByUser())
        return {Verdict::LeftOutByUser, false, notMadeExecutable};
    return {Verdict::Integrate, false, notMadeExecutable};
}

bool entryGoesWithFile(bool integrated, bool nameSaysAppImage, const std::function<bool()>& registered) {
    return integrated || (nameSaysAppImage && registered());
}

LeftDirectory whenDirectoryIsLeft(bool fileStillThere) {
    return fileStillThere ? LeftDirectory::EntryStays : LeftDirectory::EntryGoes;
}

BurstEnd burstEnd(bool filesSettling, bool cachesStale, bool initialScanDone) {
    // Stale caches are not reported while files settle, so the refresh waits for a call that finds
    // none settling.
    if (filesSettling)
        return {false, false, false};
    return {true, cachesStale, !initialScanDone};
}

} // namespace integrationdecisions
