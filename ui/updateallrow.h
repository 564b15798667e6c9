#pragma once

// One application in the "Update all" window: its icon, name, versions, progress and result,
// with a button that cancels its own check or update. The row owns its Updater; checks and
// downloads run on the window's thread pool and report back queued.

#include <appimage/update/qt-outcome.h>

#include <QString>
#include <QWidget>

#include <condition_variable>
#include <memory>
#include <mutex>

class QLabel;
class QProgressBar;
class QPushButton;
class QThreadPool;

class UpdateAllRow : public QWidget {
    Q_OBJECT

public:
    enum class State { Checking, Available, Current, Updating, Updated, Failed, Cancelled };

    UpdateAllRow(const QString& pathToAppImage, QThreadPool& pool, QWidget* parent = nullptr);
    // Cancels what runs and waits for it.
    ~UpdateAllRow() override;

    State state() const { return _state; }
    QString pathToAppImage() const { return _path; }
    // Where the new version is, once updated.
    QString updatedPath() const { return _updatedPath; }
    bool busy() const { return _state == State::Checking || _state == State::Updating; }

    void startCheck();
    // Only for a row whose check found an update.
    void startUpdate();
    void cancel();

signals:
    void stateChanged();
    // From the pool's threads; connected queued.
    void checkDone(const appimage::update::Updater::CheckResult& result);
    void progressed(qint64 done, qint64 total);
    void updateDone(const appimage::update::Updater::UpdateResult& result);

private:
    void showCheck(const appimage::update::Updater::CheckResult& result);
    void showProgress(qint64 done, qint64 total);
    void finishUpdate(const appimage::update::Updater::UpdateResult& result);
    void setState(State state, const QString& text);

    const QString _path;
    QThreadPool& _pool;
    std::unique_ptr<appimage::update::Updater> _updater;
    // Tasks of this row still on the pool; the destructor waits for none to be left.
    std::mutex _runningMutex;
    std::condition_variable _runningChanged;
    int _running = 0;
    void taskBegins();
    void taskEnds();
    State _state = State::Checking;
    QString _currentVersion;
    QString _newVersion;
    QString _updatedPath;

    QLabel* _versions = nullptr;
    QLabel* _status = nullptr;
    QProgressBar* _progress = nullptr;
    QPushButton* _cancel = nullptr;
};
