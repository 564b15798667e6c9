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

    // For a row that asked (keyChangeQuestion): the user's answer. Yes updates again with the
    // key change allowed; No ends the row failed with its reason, the file untouched.
    void answerKeyChange(bool allow);
    bool awaitingAnswer() const { return !_refusal.isEmpty(); }
    QString applicationName() const { return _name; }
    QString installedFingerprint() const { return _installedFingerprint; }
    QString offeredFingerprint() const { return _offeredFingerprint; }

signals:
    void stateChanged();
    // The update was refused only because the new version is signed by another key; the
    // row stays busy until answerKeyChange.
    void keyChangeQuestion();
    // From the pool's threads; connected queued.
    void checkDone(const appimage::update::Updater::CheckResult& result);
    void progressed(qint64 done, qint64 total);
    void updateDone(const appimage::update::Updater::UpdateResult& result);

private:
    void runUpdate();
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
    QString _name;
    QString _installedFingerprint;
    QString _offeredFingerprint;
    // Why the update was refused, shown when the key change is declined.
    QString _refusal;
    QString _currentVersion;
    QString _newVersion;
    QString _updatedPath;

    QLabel* _versions = nullptr;
    QLabel* _status = nullptr;
    QProgressBar* _progress = nullptr;
    QPushButton* _cancel = nullptr;
};
