#pragma once

// Asks the servers, one AppImage after the other through the updater library, whether updates
// exist, on a thread of its own so that the window stays responsive. Each result is delivered
// queued to the window's thread.

#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

#include <atomic>

namespace appimage::update {
class Updater;
}

class UpdateCheckThread : public QThread {
    Q_OBJECT

public:
    enum class Outcome { UpdateAvailable, UpToDate, NoUpdateInformation, Unsupported, Failed, Cancelled };

    explicit UpdateCheckThread(QObject* parent = nullptr);
    // Cancels the running check and waits for the thread.
    ~UpdateCheckThread() override;

    // Starts checking the paths; does nothing while a round still runs.
    void check(const QStringList& paths);

Q_SIGNALS:
    // newVersion is what the server offers, when it names it; message says why for failures.
    void checked(const QString& path, UpdateCheckThread::Outcome outcome, const QString& newVersion,
                 const QString& message);

protected:
    void run() override;

private:
    QStringList _paths;
    std::atomic<bool> _abort{false};
    QMutex _currentMutex;
    appimage::update::Updater* _current = nullptr; // guarded by _currentMutex
};

Q_DECLARE_METATYPE(UpdateCheckThread::Outcome)
