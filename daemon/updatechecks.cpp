#include "updatechecks.h"
#include "descriptorsweep.h"
#include "log.h"
#include "updatecheckadapter.h"
#include "updatecheckstate.h"

#include "appimagelabel.h"

#include <algorithm>
#include <mutex>

using CheckResult = appimage::update::Updater::CheckResult;
using CheckStatus = appimage::update::Updater::CheckStatus;

// What a round's worker reads and writes; shared with the thread until it has ended.
struct UpdateChecks::Round {
    QStringList paths;
    QDateTime started;
    QList<QPair<QString, CheckResult>> outcomes;

    // Stops the round: the running check soon, the others before they start.
    void cancel() {
        const std::lock_guard<std::mutex> lock(mutex);
        cancelled = true;
        if (running)
            running->cancel();
    }

    CheckResult check(const QString& path) {
        AppImageUpdateCheck check(path);
        {
            const std::lock_guard<std::mutex> lock(mutex);
            if (cancelled)
                check.cancel();
            running = &check;
        }
        auto outcome = check.run();
        const std::lock_guard<std::mutex> lock(mutex);
        running = nullptr;
        return outcome;
    }

    bool isCancelled() {
        const std::lock_guard<std::mutex> lock(mutex);
        return cancelled;
    }

private:
    std::mutex mutex;
    bool cancelled = false;
    AppImageUpdateCheck* running = nullptr;
};

UpdateChecks::UpdateChecks(PathsProvider integratedAppImages, UpdateNotifier* notifier, QObject* parent)
    : QObject(parent), _integratedAppImages(std::move(integratedAppImages)), _notifier(notifier) {
    _timer.setSingleShot(true);
    connect(&_timer, &QTimer::timeout, this, &UpdateChecks::startRound);
    _lastCheck = readLastUpdateCheck();
}

UpdateChecks::~UpdateChecks() {
    if (_thread) {
        _round->cancel();
        _thread->wait();
    }
}

void UpdateChecks::configure(const DaemonSettings& settings) {
    _settings = settings;
    if (_begun)
        schedule();
}

void UpdateChecks::begin() {
    _begun = true;
    schedule();
}

void UpdateChecks::schedule() {
    _timer.stop();
    if (!_settings.checkForUpdates) {
        daemonlog::detail(QStringLiteral("update checks are switched off"));
        return;
    }
    if (_thread)
        return; // planned again when the running round ends

    const auto now = QDateTime::currentDateTimeUtc();
    auto due = _lastCheck.isValid() ? _lastCheck.addSecs(_settings.updateCheckIntervalSeconds) : now;
    // A last check in the future (a clock set back) must not postpone checks for long.
    if (_lastCheck.isValid() && _lastCheck > now)
        due = now;
    const auto delayMs = std::max<qint64>(0, now.msecsTo(due));
    // QTimer takes an int; a far-off round is simply planned again when the timer fires.
    _timer.start(static_cast<int>(std::min<qint64>(delayMs, 24LL * 24 * 3600 * 1000)));
    daemonlog::detail(QStringLiteral("next update check at %1").arg(due.toString(Qt::ISODate)));
}

void UpdateChecks::startRound() {
    const auto now = QDateTime::currentDateTimeUtc();
    if (_lastCheck.isValid() && _lastCheck <= now && _lastCheck.secsTo(now) < _settings.updateCheckIntervalSeconds) {
        schedule();
        return;
    }

    _round = std::make_shared<Round>();
    _round->paths = _integratedAppImages();
    _round->started = now;
    daemonlog::detail(QStringLiteral("checking %1 AppImages for updates").arg(_round->paths.size()));

    auto round = _round;
    _thread.reset(QThread::create([round] {
        for (const auto& path : round->paths) {
            if (round->isCancelled())
                break;
            // Integration sweeps descriptors of the AppImage it works on; not while this reads one.
            const QMutexLocker lock(&appImageAccessMutex());
            round->outcomes.append({path, round->check(path)});
        }
    }));
    connect(_thread.get(), &QThread::finished, this, &UpdateChecks::finishRound);
    _thread->start(QThread::LowPriority);
}

namespace {

// What the notification tells of one update, in the names the menu shows.
AvailableUpdate describeUpdate(const QString& path, const CheckResult& result) {
    const AppImageLabel label = appImageLabel(path);
    return {path, label.name, label.version,
            offeredVersion(QString::fromStdString(result.newVersion), QString::fromStdString(result.newFileName))};
}

} // namespace

void UpdateChecks::finishRound() {
    _thread->wait();
    _thread.reset();
    const auto round = std::move(_round);

    QList<AvailableUpdate> available;
    for (const auto& [path, outcome] : round->outcomes) {
        switch (outcome.status) {
            case CheckStatus::UpdateAvailable:
                daemonlog::info(QStringLiteral("update available for %1").arg(path));
                available.append(describeUpdate(path, outcome));
                break;
            case CheckStatus::UpToDate:
                daemonlog::detail(QStringLiteral("%1 is up to date").arg(path));
                break;
            case CheckStatus::NoUpdateInformation:
            case CheckStatus::Cancelled:
                break;
            // An update method this library lacks is worth a log line, as a failure is: the
            // AppImage's maker may fix it. Never shown: a laptop without network is no news
            // to its user.
            case CheckStatus::Unsupported:
            case CheckStatus::Failed:
                daemonlog::warning(QStringLiteral("update check failed for %1: %2")
                                       .arg(path, QString::fromStdString(outcome.message)));
                break;
        }
    }

    _lastCheck = round->started;
    writeLastUpdateCheck(_lastCheck);
    daemonlog::detail(QStringLiteral("update check finished: %1 updates available").arg(available.size()));
    _notifier->notify(available);
    schedule();
}
