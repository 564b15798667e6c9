#pragma once

// Rounds of update checks over the integrated AppImages: at most one per interval, also
// across restarts, run on a worker thread so the daemon stays responsive; found updates
// go to the notifier, failures (a network that is down) only to the log.

#include "daemonsettings.h"
#include "updatenotifier.h"

#include <QDateTime>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>

class UpdateChecks : public QObject {
    Q_OBJECT

public:
    using PathsProvider = std::function<QStringList()>;

    UpdateChecks(PathsProvider integratedAppImages, UpdateNotifier* notifier, QObject* parent = nullptr);
    // Stops a running round and waits for its thread.
    ~UpdateChecks() override;

    // New settings: re-plans the next round.
    void configure(const DaemonSettings& settings);
    // Plans the first round (after the AppImages present at start have been looked at).
    void begin();

private:
    void schedule();
    void startRound();
    void finishRound();

    PathsProvider _integratedAppImages;
    UpdateNotifier* _notifier;
    DaemonSettings _settings;
    bool _begun = false;
    QTimer _timer;
    QDateTime _lastCheck;

    struct Round;
    std::shared_ptr<Round> _round;
    std::unique_ptr<QThread> _thread;
};
