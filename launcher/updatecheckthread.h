#pragma once

// Asks the servers, one AppImage after the other through the updater library, whether updates
// exist, on a thread of its own so that the window stays responsive. Each result is delivered
// queued to the window's thread.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

#include <appimage/update/qt-outcome.h>

class UpdateCheckThread : public QThread {
    Q_OBJECT

public:
    explicit UpdateCheckThread(QObject* parent = nullptr);
    // Cancels the running check and waits for the thread.
    ~UpdateCheckThread() override;

    // Starts checking the paths; does nothing while a round still runs.
    void check(const QStringList& paths);

Q_SIGNALS:
    void checked(const QString& path, const appimage::update::Updater::CheckResult& result);

protected:
    void run() override;

private:
    QStringList _paths;
    std::atomic<bool> _abort{false};
    QMutex _currentMutex;
    appimage::update::Updater* _current = nullptr; // guarded by _currentMutex
};
