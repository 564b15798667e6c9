/*
 * Keeps menu entries in step with the AppImages in the watched directories. reconcile() compares
 * the configured directories with the watched ones and scans those that are new; inotify events
 * and scans put files either into _settling, until they stop changing, or straight into _queue.
 * processQueue() works the queue off in short slices, inspectAndIntegrate() acts on each file, and
 * finishBurst() refreshes the desktop caches once at the end. Single-shot timers drive all of this
 * from the event loop, and start() has to be called before anything is watched.
 */
#include "integrationdaemon.h"
#include "candidatefiles.h"
#include "daemonsettings.h"
#include "descriptorsweep.h"
#include "executablemode.h"
#include "integrationdecisions.h"
#include "log.h"
#include "shared.h"

#include "common/regularfile.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>

#include <malloc.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace decisions = integrationdecisions;

namespace {

// Time the event loop gets back between integrations, so signals and events are seen.
constexpr qint64 QUEUE_SLICE_MS = 50;

const QString CONFIG_FILE_NAME = QStringLiteral("skiffmate.cfg");

// "absent" cannot equal a SHA-1 digest, which has 20 bytes, so a configuration file that appears
// or disappears counts as a change, and an empty file differs from a missing one.
QByteArray fileDigest(const QString& path) {
    // Without blocking: a FIFO in the file's place must not hold the daemon.
    const auto fd = skiffmate::openRegularFile(QFile::encodeName(path).constData());
    QFile file;
    // DontCloseHandle leaves the closing to fd; otherwise the same number would be closed twice.
    if (!fd.valid() || !file.open(fd.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return "absent";
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

QString registeredDesktopFile(const QString& pathToAppImage) {
    return registeredDesktopEntryPath(pathToAppImage);
}

// Integrated, the entry whole, and written after both the AppImage and the running daemon
// changed last (an upgraded daemon rewrites the entries of older versions). The AppImage's
// status change counts too: another file moved over it keeps its own, older, modification
// time.
bool entryIsCurrent(const QString& pathToAppImage) {
    if (!hasAlreadyBeenIntegrated(pathToAppImage))
        return false;
    const auto entryPath = registeredDesktopFile(pathToAppImage);
    const QFileInfo entry(entryPath);
    const QFileInfo appImage(pathToAppImage);
    const auto changed = std::max(appImage.lastModified(), appImage.metadataChangeTime());
    if (!entry.exists() || entry.lastModified() < changed || !desktopEntryIsComplete(entryPath))
        return false;
    return desktopFileHasBeenUpdatedSinceLastUpdate(pathToAppImage);
}

// The facts of a settled file, read from the file system and the integration library.
class SettledFile : public decisions::FileFacts {
public:
    // Collects the error texts while decisions::decide() asks its questions, so that the caller
    // can log them afterwards. Both texts stay empty until the matching call fails.
    SettledFile(const QString& path, const QList<QString>& watchedDirectories)
        : info(path), _path(path), _watched(watchedDirectories.begin(), watchedDirectories.end()) {}

    bool exists() override { return info.exists(); }
    bool isRegularFile() override { return info.isFile(); }
    bool isReadable() override {
        if (::access(QFile::encodeName(_path).constData(), R_OK) == 0)
            return true;
        // Read at once, before another call can overwrite errno.
        readError = QString::fromLocal8Bit(strerror(errno));
        return false;
    }
    // Without the leading :: the name would mean this member and not the library's function.
    bool isAppImage() override { return ::isAppImage(_path); }
    bool isExecutable() override { return info.isExecutable(); }
    ExecutableOutcome makeExecutable() override {
        const auto outcome = makeExecutableWithin(_path, _watched);
        if (outcome == ExecutableOutcome::Failed)
            executableError = QString::fromLocal8Bit(strerror(errno));
        return outcome;
    }
    bool entryIsCurrent() override { return ::entryIsCurrent(_path); }
    bool leftOutByUser() override { return isUnintegratedByUser(_path); }

    const QFileInfo info;
    QString readError;
    QString executableError;

private:
    const QString _path;
    const QSet<QString> _watched;
};

// True only for files directly in the directory: "/apps/sub/x" is not under "/apps".
bool isUnder(const QString& path, const QString& directory) {
    return QFileInfo(path).absolutePath() == directory;
}

} // namespace

// Only connects the parts. The timers are single-shot, so each run has to be asked for again, and
// a burst of requests ends in one run.
IntegrationDaemon::IntegrationDaemon(qint64 settleMs, QObject* parent) : QObject(parent), _settling(settleMs) {
    _clock.start();

    _settleTimer.setSingleShot(true);
    connect(&_settleTimer, &QTimer::timeout, this, &IntegrationDaemon::settleSome);

    // Directory events come in flurries (a tree unpacked, a disk mounted): one look after them.
    _reconcileTimer.setSingleShot(true);
    _reconcileTimer.setInterval(100);
    connect(&_reconcileTimer, &QTimer::timeout, this, &IntegrationDaemon::reconcile);

    // handleEvents() restarts this timer with each event on the configuration file, so the file is
    // read 200 ms after the last of them and not in the middle of a save.
    _configTimer.setSingleShot(true);
    _configTimer.setInterval(200);
    connect(&_configTimer, &QTimer::timeout, this, &IntegrationDaemon::reloadConfiguration);

    _queueTimer.setSingleShot(true);
    // With an interval of 0 the timer fires when the event loop next comes round, which lets
    // waiting events in between two slices.
    _queueTimer.setInterval(0);
    connect(&_queueTimer, &QTimer::timeout, this, &IntegrationDaemon::processQueue);

    connect(&_inotify, &InotifyWatcher::eventsArrived, this, &IntegrationDaemon::handleEvents);
    connect(&_inotify, &InotifyWatcher::overflowed, this, [this] {
        daemonlog::warning(QStringLiteral("too many changes at once; looking at every watched directory again"));
        const auto directories = _appImageDirectories.keys();
        for (const auto& directory : directories)
            scanDirectory(directory);
    });
    // Inotify reports nothing when a disk is mounted over a watched directory; the mount table
    // does.
    connect(&_mounts, &MountTableWatcher::changed, this, [this] {
        daemonlog::detail(QStringLiteral("mount table changed"));
        scheduleReconcile();
    });
}

// False means the daemon has nothing to do, either because inotify is unavailable or because the
// configuration switches it off. Missing mount information costs only a warning.
bool IntegrationDaemon::start() {
    if (!_inotify.isValid()) {
        daemonlog::warning(QStringLiteral("cannot watch directories (inotify unavailable)"));
        return false;
    }
    if (!_mounts.isValid())
        daemonlog::warning(QStringLiteral("cannot follow mounts (no /proc/self/mountinfo)"));

    // Taken before the settings are read: if the file changes in between, the next event on it
    // finds a different digest and reads it again.
    _configDigest = fileDigest(getConfigFilePath());
    {
        std::unique_ptr<QSettings> config(getConfig());
        if (!readDaemonSettings(*config).enableDaemon) {
            daemonlog::info(
                QStringLiteral("switched off by enable_daemon = false in %1; ending").arg(getConfigFilePath()));
            return false;
        }
    }

    // Entries whose AppImage vanished while the daemon was not running.
    cleanUpOldDesktopIntegrationResources(daemonlog::isVerbose());
    reconcile();
    // Started even when the scan has queued nothing, since processQueue() must still run through
    // to finishBurst(), which reports the end of the initial scan.
    _queueTimer.start(0);
    return true;
}

QStringList IntegrationDaemon::integratedAppImages() const {
    // The set has no order of its own; sorting gives callers a stable list.
    auto list = _integrated.values();
    std::sort(list.begin(), list.end());
    return list;
}

void IntegrationDaemon::handleEvents(const QVector<InotifyWatcher::Event>& events) {
    for (const auto& event : events) {
        // These concern the watched directory itself and not a file in it, so only the set of
        // watches is looked at again.
        if (event.mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT)) {
            daemonlog::detail(QStringLiteral("%1 went away").arg(event.directory));
            scheduleReconcile();
            continue;
        }
        if (event.name.isEmpty())
            continue;
        if (event.mask & IN_ISDIR) {
            // Perhaps a watched directory or one of its parents appeared or went.
            scheduleReconcile();
            continue;
        }
        // No continue here: the configuration directory may be a directory for AppImages as well.
        if (event.directory == _configDirectory && event.name == CONFIG_FILE_NAME)
            _configTimer.start();
        if (_appImageDirectories.contains(event.directory) && isCandidateName(event.name))
            handleFileEvent(QDir(event.directory).filePath(event.name), event.mask);
    }
    // Once for the whole batch, since each noted file can move the next deadline.
    armSettleTimer();
}

void IntegrationDaemon::handleFileEvent(const QString& path, quint32 mask) {
    bool createdComplete = false;
    // A symbolic or hard link is complete as soon as it exists, and no write to it need follow. A
    // new file with a single name may still be filled. If the file is gone again already, lstat()
    // fails and createdComplete stays false.
    if (mask & IN_CREATE) {
        struct stat status {};
        createdComplete = ::lstat(QFile::encodeName(path).constData(), &status) == 0 &&
                          (S_ISLNK(status.st_mode) || status.st_nlink > 1);
    }
    const auto change =
        decisions::fileChange(mask, createdComplete, _integrated.contains(path), _settling.contains(path));
    // A file that is gone is dealt with at once; other activity only enters the settle tracker,
    // with the time on _clock.
    if (change == decisions::FileChange::Gone)
        fileGone(path);
    else if (const auto activity = decisions::settleActivity(change))
        _settling.note(path, *activity, _clock.elapsed());
}

void IntegrationDaemon::scheduleReconcile() {
    // A running timer is not restarted, so a steady stream of events cannot put the reconcile off:
    // it comes 100 ms after the first.
    if (!_reconcileTimer.isActive())
        _reconcileTimer.start();
}

void IntegrationDaemon::reloadConfiguration() {
    const auto digest = fileDigest(getConfigFilePath());
    // A save that leaves the content as it was, or a mere touch, ends here.
    if (digest == _configDigest)
        return;
    _configDigest = digest;
    daemonlog::detail(QStringLiteral("configuration changed"));

    std::unique_ptr<QSettings> config(getConfig());
    if (!readDaemonSettings(*config).enableDaemon) {
        daemonlog::info(QStringLiteral("switched off by enable_daemon = false in %1; ending").arg(getConfigFilePath()));
        // Only announced; ending is left to whoever receives the signal.
        Q_EMIT disabled();
        return;
    }
    // Before the signal, so that its receivers find the new directories already in place.
    reconcile();
    Q_EMIT configurationChanged();
}

// Brings the watches in line with the configuration and the file system. It can be run at any
// time: a directory whose watch descriptor is unchanged is not scanned again, so a run without
// changes touches no AppImage.
void IntegrationDaemon::reconcile() {
    WatchPlan plan;
    {
        std::unique_ptr<QSettings> config(getConfig());
        plan = planWatches(*config);
    }
    _configDirectory = plan.configDirectory;

    // Directories no longer wanted, or no longer there.
    const auto previous = _appImageDirectories.keys();
    for (const auto& directory : previous) {
        if (!plan.appImageDirectories.contains(directory))
            directoryGone(directory);
    }

    // The plan's masks may also name directories that hold no AppImages of interest; for those the
    // watch is enough, and a failure is not reported.
    for (auto it = plan.masks.constBegin(); it != plan.masks.constEnd(); ++it) {
        const auto wd = _inotify.watch(it.key(), it.value());
        if (!plan.appImageDirectories.contains(it.key()))
            continue;
        if (wd < 0) {
            // One warning for each path, although every reconcile tries the watch again.
            if (!_warnedAbout.contains(it.key()))
                daemonlog::warning(
                    QStringLiteral("cannot watch %1: %2").arg(it.key(), QString::fromLocal8Bit(strerror(errno))));
            _warnedAbout.insert(it.key());
            if (_appImageDirectories.contains(it.key()))
                directoryGone(it.key());
            continue;
        }
        // The descriptor tells whether the path still means the same directory. If 3 was stored
        // and watch() now returns 7, the files known under 3 are let go and the directory is
        // scanned as a new one.
        const auto known = _appImageDirectories.value(it.key(), -1);
        if (known == wd)
            continue;
        if (known >= 0) {
            // Another directory under the same path now (mounted over, made anew).
            directoryGone(it.key());
        }
        _appImageDirectories.insert(it.key(), wd);
        daemonlog::detail(QStringLiteral("watching %1").arg(it.key()));
        scanDirectory(it.key());
    }

    // directoryGone() leaves the inotify watch alone, so the watches that are not in the plan are
    // removed here, whatever they were for.
    const auto watched = _inotify.watchedDirectories();
    for (const auto& directory : watched) {
        if (!plan.masks.contains(directory))
            _inotify.unwatch(directory);
    }
    // The scans above may have put files into the settle tracker.
    armSettleTimer();
}

// Two clocks are needed: file times are compared with the wall clock, while the settle tracker
// counts on _clock, which does not jump when the system time is set.
void IntegrationDaemon::scanDirectory(const QString& directory) {
    const auto now = _clock.elapsed();
    const auto nowUtc = QDateTime::currentDateTimeUtc();
    QDir dir(directory);
    const auto names = dir.entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const auto& name : names) {
        if (!isCandidateName(name))
            continue;
        const auto path = dir.filePath(name);
        // Files that changed just now may still be written; the rest are complete.
        const auto modified = QFileInfo(path).lastModified().toUTC();
        // The age is passed in milliseconds: 500 for a file written half a second ago, to be
        // weighed against the settle time. A file without a valid time passes no age at all.
        if (decisions::completeAtScan(modified.isValid() ? std::optional<qint64>(modified.msecsTo(nowUtc))
                                                         : std::nullopt,
                                      _settling.settleMs()))
            enqueue(path);
        else
            _settling.note(path, SettleTracker::Activity::Touched, now);
    }
}

void IntegrationDaemon::directoryGone(const QString& directory) {
    daemonlog::detail(QStringLiteral("no longer watching %1").arg(directory));
    _appImageDirectories.remove(directory);
    // A copy, since both branches below take paths out of _integrated.
    const auto integrated = _integrated.values();
    for (const auto& path : integrated) {
        // Entries of AppImages that are still there (a directory removed from the
        // configuration) stay: they still start their application.
        if (!isUnder(path, directory))
            continue;
        // If the file is gone with its directory, as after an unmount, its entry is removed; if it
        // still exists, it is only forgotten here.
        if (decisions::whenDirectoryIsLeft(QFileInfo::exists(path)) == decisions::LeftDirectory::EntryGoes)
            fileGone(path);
        else
            _integrated.remove(path);
    }
}

// Sets the timer for the earliest deadline, and has to be called after the tracker changes. With a
// deadline of 5000 and the clock at 4200 it waits 800 ms; at 5300 the deadline has passed, and
// max() makes that 0 and not a negative interval.
void IntegrationDaemon::armSettleTimer() {
    const auto deadline = _settling.nextDeadline();
    if (deadline < 0) {
        _settleTimer.stop();
        return;
    }
    _settleTimer.start(static_cast<int>(std::max<qint64>(0, deadline - _clock.elapsed())));
}

void IntegrationDaemon::settleSome() {
    for (const auto& path : _settling.takeSettled(_clock.elapsed()))
        enqueue(path);
    // Files that are still changing keep later deadlines and need the timer again.
    armSettleTimer();
}

void IntegrationDaemon::enqueue(const QString& path) {
    // _queued holds the same paths as _queue, so that a file reported repeatedly waits only once.
    if (!_queued.contains(path)) {
        _queued.insert(path);
        _queue.push_back(path);
    }
    // A timer that is already running is left alone, which also keeps the 200 ms pause of
    // processQueue().
    if (!_queueTimer.isActive())
        _queueTimer.start(0);
}

void IntegrationDaemon::processQueue() {
    QElapsedTimer slice;
    slice.start();
    // An update check is reading an AppImage; the descriptor sweep must not run meanwhile.
    if (!appImageAccessMutex().tryLock()) {
        // Waiting for the mutex would stop the whole event loop, so the slice is given up and
        // tried again after 200 ms.
        _queueTimer.start(200);
        return;
    }
    // One batch object serves all slices of a burst; finishBurst() releases it.
    if (!_queue.empty() && !_batch)
        _batch = std::make_unique<IntegrationBatch>();
    // The time is checked between files, so a single slow file can run past the 50 ms.
    while (!_queue.empty() && slice.elapsed() < QUEUE_SLICE_MS) {
        const auto path = _queue.front();
        _queue.pop_front();
        // Removed before the file is processed, so that a later change can queue it again.
        _queued.remove(path);
        processFile(path);
    }
    appImageAccessMutex().unlock();
    if (!_queue.empty()) {
        _queueTimer.start(0);
        return;
    }
    finishBurst();
}

void IntegrationDaemon::processFile(const QString& path) {
    // Made first, so that descriptors opened during the inspection count as new. The caller holds
    // appImageAccessMutex(), which the sweep depends on.
    const DescriptorSweep sweep(path);
    // One file that fails must neither end the daemon nor leave the lock or descriptors held.
    try {
        inspectAndIntegrate(path);
    } catch (const std::exception& error) {
        daemonlog::warning(
            QStringLiteral("could not integrate %1: %2").arg(path, QString::fromLocal8Bit(error.what())));
    }
    // After the catch, so that it also runs when the integration threw an exception.
    sweep.closeNewDescriptors();
}

// Lets decisions::decide() judge the file from its facts and carries out the verdict. Only the
// Integrate verdict goes on past the switch; the others return from it.
void IntegrationDaemon::inspectAndIntegrate(const QString& path) {
    SettledFile facts(path, _appImageDirectories.keys());
    const auto decision = decisions::decide(facts, looksLikeAppImageName(facts.info.fileName()));
    if (decision.notMadeExecutable)
        daemonlog::detail(QStringLiteral("cannot make %1 executable: %2").arg(path, facts.executableError));

    switch (decision.verdict) {
        case decisions::Verdict::Gone:
            // The file can vanish between being queued and being looked at.
            fileGone(path);
            return;
        case decisions::Verdict::NotRegular:
            daemonlog::detail(QStringLiteral("skipping %1: not a regular file").arg(path));
            return;
        case decisions::Verdict::Unreadable: {
            const auto text = QStringLiteral("cannot read %1: %2").arg(path, facts.readError);
            if (decision.warn)
                daemonlog::warning(text);
            else
                daemonlog::detail(text);
            return;
        }
        case decisions::Verdict::NotAnAppImage:
            if (decision.warn)
                daemonlog::warning(QStringLiteral("%1 is not an AppImage; not integrated").arg(path));
            // The name may have belonged to an AppImage before, whose entry would otherwise stay.
            removeEntryOfReplacedFile(path);
            return;
        case decisions::Verdict::LinkTargetElsewhere:
            daemonlog::warning(QStringLiteral("%1 links to %2, which is not executable and lies outside the "
                                              "watched directories; not integrated")
                                   .arg(path, facts.info.canonicalFilePath()));
            return;
        case decisions::Verdict::Current:
            // Nothing is written, so the caches stay valid, but the path must be known for its
            // entry to go when the file does.
            _integrated.insert(path);
            return;
        case decisions::Verdict::LeftOutByUser:
            daemonlog::detail(QStringLiteral("leaving %1 out of the menu, as its user chose").arg(path));
            return;
        case decisions::Verdict::Integrate:
            break;
    }
    if (integrateAppImage(path, path) == INTEGRATION_SUCCESSFUL) {
        daemonlog::info(QStringLiteral("integrated %1").arg(path));
        _integrated.insert(path);
        // Only marked here; finishBurst() refreshes once for the whole burst.
        _cachesStale = true;
    } else {
        daemonlog::warning(QStringLiteral("could not integrate %1").arg(path));
        removeEntryOfReplacedFile(path);
    }
}

void IntegrationDaemon::removeEntryOfReplacedFile(const QString& path) {
    // An entry left from an AppImage that was replaced under the same name would describe
    // and start what is no longer there.
    _integrated.remove(path);
    // Without an entry, or when removing it fails, nothing has changed and the caches are not
    // marked.
    if (!hasAlreadyBeenIntegrated(path) || !unregisterAppImage(path))
        return;
    daemonlog::info(QStringLiteral("removed the menu entry of %1, which no longer holds that AppImage").arg(path));
    _cachesStale = true;
}

void IntegrationDaemon::fileGone(const QString& path) {
    // Otherwise a file deleted while it settles would still be queued later.
    _settling.forget(path);
    // remove() tells whether the path was in the set, which is the first thing the decision below
    // asks for.
    const bool wasIntegrated = _integrated.remove(path);
    // The look for an existing entry is handed over as a function, so that it is made only if the
    // decision calls for it.
    if (!decisions::entryGoesWithFile(wasIntegrated, looksLikeAppImageName(QFileInfo(path).fileName()),
                                      [&path] { return hasAlreadyBeenIntegrated(path); }))
        return;

    if (unregisterAppImage(path))
        daemonlog::info(QStringLiteral("removed the menu entry of %1").arg(path));
    else
        cleanUpOldDesktopIntegrationResources(daemonlog::isVerbose());
    _cachesStale = true;
    // The queue may well be empty. The timer is started all the same, because the way to the cache
    // refresh leads through processQueue() to finishBurst().
    if (!_queueTimer.isActive())
        _queueTimer.start(0);
}

// Called whenever the queue has run empty. While files are still settling the burst may go on: the
// batch and _cachesStale are then kept, and the next emptied queue leads here again.
void IntegrationDaemon::finishBurst() {
    const auto end = decisions::burstEnd(_settling.nextDeadline() >= 0, _cachesStale, _initialScanDone);
    // More files are only waiting out their settle time: one refresh after them.
    if (!end.over)
        return;
    _batch.reset();

    if (end.refreshCaches) {
        // Cleared before the refresh, so that the next burst refreshes only if it changes an entry
        // itself.
        _cachesStale = false;
        ++_cacheRefreshes;
        daemonlog::detail(QStringLiteral("refreshing desktop caches"));
        updateDesktopDatabaseAndIconCaches();
    }
    // A burst's working memory (entries read, names compared) is free now, but the allocator
    // keeps the pages; an idle daemon should not.
    ::malloc_trim(0);
    if (end.initialScanFinished) {
        // Set before the signal and passed to burstEnd() from then on, so that later bursts are
        // told apart from the first.
        _initialScanDone = true;
        daemonlog::detail(QStringLiteral("initial scan finished: %1 AppImages integrated").arg(_integrated.size()));
        Q_EMIT initialScanFinished();
    }
}
