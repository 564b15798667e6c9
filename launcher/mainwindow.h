#pragma once

// "Skiffmate" without arguments, and its menu entry: the integrated AppImages in a table that
// follows changes made meanwhile, what can be done with each, update checks, and the settings.

#include <QHash>
#include <QMainWindow>

#include "rowupdate.h"
#include "updatecheckthread.h"

class AppImageListModel;
class QAction;
class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QTimer;

class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // While updates run: cancels them, and closes once each has ended, so that none is cut
    // off between its download and its menu entry.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildActions();
    void buildLayout();
    QAction* addAppImageAction(const QString& objectName, const QString& text, const QKeySequence& shortcut,
                               void (MainWindow::*slot)());
    QPushButton* buttonFor(QAction* action);

    void reload();
    void updateSelectionState();
    void updateDaemonState();
    // The selected AppImage's path, or empty; exists tells whether the file is still there.
    QString selectedPath(bool* exists = nullptr) const;

    void runSelected();
    void openSelectedFolder();
    void updateSelected();
    void cancelSelectedUpdate();
    void removeSelectedFromMenu();
    void deleteSelected();
    void checkForUpdates();
    void updateAll();
    void showSettings();

    void onCheckRoundFinished();
    void onUpdateProgress(const QString& path, qint64 done, qint64 total);
    void onUpdateFinished(const QString& path, const QString& newPath,
                          const appimage::update::Updater::UpdateResult& result);
    // One update program for all paths: with several, its "Update all" window.
    bool startUpdate(const QStringList& paths);
    void startUpdates(const QStringList& paths);
    // After the settings were saved: the daemon started when they switched it on, stopped when
    // they switched it off.
    // After a change of the destination: asks whether the AppImages integrated in the old
    // one move along, and moves them with their entries.
    void offerToMoveIntegrated(const QString& oldDestination);
    void applyDaemonSetting(bool wasWanted);
    void startDaemonNow();

    AppImageListModel* _model;
    QSortFilterProxyModel* _proxy;
    QTableView* _table;
    QLineEdit* _filterEdit;
    QLabel* _emptyLabel;
    QLabel* _daemonLabel;
    QLabel* _checkLabel;
    QPushButton* _startDaemonButton;
    QFileSystemWatcher* _watcher;
    QTimer* _reloadTimer;
    QTimer* _daemonTimer;
    UpdateCheckThread* _checkThread;

    QAction* _runAction = nullptr;
    QAction* _openFolderAction = nullptr;
    QAction* _updateAction = nullptr;
    QAction* _cancelUpdateAction = nullptr;
    QAction* _removeFromMenuAction = nullptr;
    QAction* _deleteAction = nullptr;
    QAction* _checkAction = nullptr;
    QAction* _updateAllAction = nullptr;
    QAction* _settingsAction = nullptr;

    // Updates started from a row, by the path they update; each goes when it has ended.
    QHash<QString, RowUpdate*> _rowUpdates;

    bool _tablePainted = false;
    bool _closeWhenUpdatesEnd = false;
    bool _daemonWanted = true; // enable_daemon as last read
    bool _checkedOnce = false;
    bool _updateAllAfterCheck = false;
};
