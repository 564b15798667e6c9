#pragma once

// Keeps the menu in step with the AppImages in the watched directories: integrates what
// arrives once it is complete, removes the entries of what leaves, follows configuration
// and mount changes, and refreshes the desktop caches once per burst of changes.

#include "inotifywatcher.h"
#include "mounttablewatcher.h"
#include "settletracker.h"
#include "watchplan.h"

#include "integrationbatch.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <deque>
#include <memory>

class IntegrationDaemon : public QObject {
    Q_OBJECT

public:
    explicit IntegrationDaemon(qint64 settleMs, QObject* parent = nullptr);

    // Reads the configuration, removes stale entries, sets up the watches and queues
    // every AppImage present. False when the daemon is switched off (after a log line).
    bool start();

    // The AppImages whose menu entries the daemon keeps, sorted.
    QStringList integratedAppImages() const;
    int cacheRefreshCount() const { return _cacheRefreshes; }

Q_SIGNALS:
    // enable_daemon was switched off while running.
    void disabled();
    // Everything found at start has been looked at (emitted once).
    void initialScanFinished();
    // The configuration file changed (its daemon switches may have).
    void configurationChanged();

private:
    void handleEvents(const QVector<InotifyWatcher::Event>& events);
    void handleFileEvent(const QString& path, quint32 mask);
    void scheduleReconcile();
    void reconcile();
    void reloadConfiguration();
    void scanDirectory(const QString& directory);
    void directoryGone(const QString& directory);

    void settleSome();
    void armSettleTimer();
    void enqueue(const QString& path);
    void processQueue();
    void processFile(const QString& path);
    void inspectAndIntegrate(const QString& path);
    void fileGone(const QString& path);
    void removeEntryOfReplacedFile(const QString& path);
    void finishBurst();

    InotifyWatcher _inotify;
    MountTableWatcher _mounts;
    QElapsedTimer _clock;
    SettleTracker _settling;
    QTimer _settleTimer;
    QTimer _reconcileTimer;
    QTimer _configTimer;
    QTimer _queueTimer;

    QString _configDirectory;
    QByteArray _configDigest;
    QHash<QString, int> _appImageDirectories; // watched directory -> its watch descriptor
    std::deque<QString> _queue;
    QSet<QString> _queued;
    QSet<QString> _integrated;
    QSet<QString> _warnedAbout;
    bool _cachesStale = false;
    // From the first file of a burst to its end, so that each file does not read the
    // applications and icon directories again.
    std::unique_ptr<IntegrationBatch> _batch;
    bool _initialScanDone = false;
    int _cacheRefreshes = 0;
};
