/*
 * Shows the integrated AppImages in a table that can be sorted and filtered, and carries out what
 * the user asks for the selected one. An action maps the selection through the proxy back to the
 * model's row, works on the path found there, and where it changes something has the table or the
 * buttons brought up to date. _rowUpdates holds the updates running in this window by path; the
 * buttons, the checks and closing all consult it. Checks run on one thread, whose end may start
 * the updates waiting for it, and a timer polls the daemon's state.
 */
#include "mainwindow.h"

#include "appimagelistmodel.h"
#include "daemoncontrol.h"
#include "progressdelegate.h"
#include "settingsfile.h"
#include "settingswindow.h"
#include "shared.h"

#include <QAction>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <appimage/update/qt-ui.h>

namespace {

// How often the daemon's instance lock is looked at while the window is open: the daemon
// may end or be started from elsewhere, and a lock gives no notice of either.
constexpr int DAEMON_STATE_INTERVAL_MS = 1000;
// Changes of the entries come in bursts (an entry, then its icon, then the caches).
constexpr int RELOAD_DELAY_MS = 200;
constexpr int RESIZE_PRECISION_ROWS = 40;

} // namespace

// The order matters: buildLayout makes buttons from the actions, so buildActions runs before it,
// and it gives the table its model, which creates the selection model connected to afterwards. The
// first reload comes when the widgets and actions it touches exist.
MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent),
      _model(new AppImageListModel(this)),
      _proxy(new QSortFilterProxyModel(this)),
      _table(new QTableView),
      _filterEdit(new QLineEdit),
      _emptyLabel(new QLabel),
      _daemonLabel(new QLabel),
      _checkLabel(new QLabel),
      _startDaemonButton(new QPushButton),
      _watcher(new QFileSystemWatcher(this)),
      _reloadTimer(new QTimer(this)),
      _daemonTimer(new QTimer(this)),
      _checkThread(new UpdateCheckThread(this)) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(tr("Skiffmate"));

    _proxy->setSourceModel(_model);
    _proxy->setSortRole(AppImageListModel::SORT_ROLE);
    _proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    _proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // -1 matches the filter text against all columns, not just the name.
    _proxy->setFilterKeyColumn(-1);

    buildActions();
    buildLayout();

    connect(_filterEdit, &QLineEdit::textChanged, _proxy, &QSortFilterProxyModel::setFilterFixedString);
    connect(_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MainWindow::updateSelectionState);
    // A reset clears the selection without selectionChanged being emitted, so the actions would
    // keep the state of a row that is gone.
    connect(_proxy, &QAbstractItemModel::modelReset, this, &MainWindow::updateSelectionState);
    connect(_proxy, &QAbstractItemModel::rowsRemoved, this, &MainWindow::updateSelectionState);
    connect(_table, &QTableView::activated, this, [this]() { _runAction->trigger(); });

    _reloadTimer->setSingleShot(true);
    _reloadTimer->setInterval(RELOAD_DELAY_MS);
    connect(_reloadTimer, &QTimer::timeout, this, &MainWindow::reload);
    // the directory exists from here on, so that the first entry written later is seen
    const auto entries = integratedEntriesDirectory();
    QDir().mkpath(entries);
    // addPath takes only a path that exists, hence the mkpath before it.
    _watcher->addPath(entries);
    // Starting a timer that already runs sets it back to its full interval, so a burst ends in one
    // reload: changes at 0, 50 and 120 ms lead to a single one at about 320 ms.
    connect(_watcher, &QFileSystemWatcher::directoryChanged, _reloadTimer, qOverload<>(&QTimer::start));

    connect(_checkThread, &UpdateCheckThread::checked, _model, &AppImageListModel::setCheckResult);
    connect(_checkThread, &QThread::finished, this, &MainWindow::onCheckRoundFinished);

    // Kept as a member so that the timer need not read the settings each second;
    // applyDaemonSetting reads it again after the settings window.
    _daemonWanted = loadLauncherSettings().enableDaemon;
    _daemonTimer->setInterval(DAEMON_STATE_INTERVAL_MS);
    connect(_daemonTimer, &QTimer::timeout, this, &MainWindow::updateDaemonState);
    _daemonTimer->start();

    // signatures are read once the table has been drawn the first time
    _table->viewport()->installEventFilter(this);

    reload();
    _table->sortByColumn(AppImageListModel::NAME, Qt::AscendingOrder);
    updateDaemonState();
    resize(900, 480);
}

MainWindow::~MainWindow() = default;

// Closing while updates run is put off: each is told to cancel and the window stays open.
// onUpdateFinished closes it once the last has reported its end, and that second close finds
// _rowUpdates empty and goes through.
void MainWindow::closeEvent(QCloseEvent* event) {
    if (_rowUpdates.isEmpty()) {
        QMainWindow::closeEvent(event);
        return;
    }
    _closeWhenUpdatesEnd = true;
    for (auto* update : std::as_const(_rowUpdates))
        update->cancel();
    event->ignore();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The flag makes this a single step, as the viewport is painted again and again. The event
    // itself is passed on, so the paint takes place as usual.
    if (!_tablePainted && watched == _table->viewport() && event->type() == QEvent::Paint) {
        _tablePainted = true;
        // queued: after this paint has reached the screen
        QTimer::singleShot(0, _model, &AppImageListModel::startReadingSignatures);
    }
    return QMainWindow::eventFilter(watched, event);
}

// Makes an action that belongs to the window. Adding it to the window is what makes its shortcut
// work there without a menu bar. The object name should end in "Action", because buttonFor derives
// the button's name from it.
QAction* MainWindow::addAppImageAction(const QString& objectName, const QString& text, const QKeySequence& shortcut,
                                       void (MainWindow::*slot)()) {
    auto* action = new QAction(text, this);
    action->setObjectName(objectName);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
}

void MainWindow::buildActions() {
    _runAction = addAppImageAction(QStringLiteral("runAction"), tr("Run"), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                   &MainWindow::runSelected);
    _openFolderAction = addAppImageAction(QStringLiteral("openFolderAction"), tr("Open containing folder"),
                                          QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openSelectedFolder);
    _updateAction = addAppImageAction(QStringLiteral("updateAction"), tr("Update"),
                                      QKeySequence(Qt::CTRL | Qt::Key_U), &MainWindow::updateSelected);
    _cancelUpdateAction = addAppImageAction(QStringLiteral("cancelUpdateAction"), tr("Cancel the update"),
                                            QKeySequence(Qt::CTRL | Qt::Key_Period), &MainWindow::cancelSelectedUpdate);
    _removeFromMenuAction = addAppImageAction(QStringLiteral("removeFromMenuAction"), tr("Remove from the menu"),
                                              QKeySequence(Qt::CTRL | Qt::Key_R), &MainWindow::removeSelectedFromMenu);
    _deleteAction = addAppImageAction(QStringLiteral("deleteAction"), tr("Delete"), QKeySequence::Delete,
                                      &MainWindow::deleteSelected);
    _checkAction = addAppImageAction(QStringLiteral("checkAction"), tr("Check for updates now"),
                                     QKeySequence(Qt::Key_F5), &MainWindow::checkForUpdates);
    _updateAllAction = addAppImageAction(QStringLiteral("updateAllAction"), tr("Update all"),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), &MainWindow::updateAll);
    _settingsAction = addAppImageAction(QStringLiteral("settingsAction"), tr("Settings…"),
                                        QKeySequence(Qt::CTRL | Qt::Key_Comma), &MainWindow::showSettings);
    auto* find = new QAction(this);
    find->setShortcut(QKeySequence::Find);
    // Marks the old filter text as well, so that typing replaces it.
    connect(find, &QAction::triggered, _filterEdit, [this]() {
        _filterEdit->setFocus(Qt::ShortcutFocusReason);
        _filterEdit->selectAll();
    });
    addAction(find);
}

// The button follows its action: a click triggers the action, and each change of the action copies
// its enabled state to the button. Other code therefore switches the action and leaves the button
// alone. Text and tooltip are taken once, here. The name is derived: "runAction" gives
// "runButton".
QPushButton* MainWindow::buttonFor(QAction* action) {
    auto* button = new QPushButton(action->text());
    button->setObjectName(action->objectName().replace(QStringLiteral("Action"), QStringLiteral("Button")));
    button->setToolTip(action->shortcut().toString(QKeySequence::NativeText));
    button->setEnabled(action->isEnabled());
    connect(button, &QPushButton::clicked, action, &QAction::trigger);
    connect(action, &QAction::changed, button, [button, action]() { button->setEnabled(action->isEnabled()); });
    return button;
}

// From top to bottom: the filter with the buttons for the whole list, the label for an empty list,
// the table, the buttons for the selected AppImage, and the line with the daemon and the check.
// The widgets the constructor made without a parent get their owner through these layouts.
void MainWindow::buildLayout() {
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);

    auto* top = new QHBoxLayout;
    _filterEdit->setObjectName(QStringLiteral("filterEdit"));
    _filterEdit->setPlaceholderText(tr("Filter"));
    _filterEdit->setClearButtonEnabled(true);
    top->addWidget(_filterEdit, 1);
    top->addWidget(buttonFor(_checkAction));
    top->addWidget(buttonFor(_updateAllAction));
    top->addWidget(buttonFor(_settingsAction));
    layout->addLayout(top);

    _emptyLabel->setObjectName(QStringLiteral("emptyLabel"));
    _emptyLabel->setWordWrap(true);
    _emptyLabel->setAlignment(Qt::AlignCenter);
    layout->addWidget(_emptyLabel);

    _table->setObjectName(QStringLiteral("appImageTable"));
    _table->setModel(_proxy);
    _table->setSortingEnabled(true);
    _table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // selectedPath relies on this: it takes the first selected row as the only one.
    _table->setSelectionMode(QAbstractItemView::SingleSelection);
    _table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    _table->setIconSize(QSize(24, 24));
    _table->setWordWrap(false);
    _table->setTextElideMode(Qt::ElideMiddle);
    _table->setAlternatingRowColors(true);
    _table->verticalHeader()->hide();
    _table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // columns fitted to the rows near the top, not to all of hundreds
    _table->horizontalHeader()->setResizeContentsPrecision(RESIZE_PRECISION_ROWS);
    // Set after the mode for all columns, which would otherwise overwrite it. This column takes
    // the width that the fitted ones leave.
    _table->horizontalHeader()->setSectionResizeMode(AppImageListModel::LOCATION, QHeaderView::Stretch);
    // an update's progress shows in its row
    _table->setItemDelegateForColumn(AppImageListModel::UPDATES,
                                     new ProgressDelegate(AppImageListModel::PROGRESS_ROLE, _table));
    _table->setItemDelegateForColumn(AppImageListModel::LOCATION, new TextDirectionDelegate(true, _table));
    // The view does not take ownership of column delegates, so the table is given as their parent.
    // One object can serve both columns of the same table.
    auto* ownDirection = new TextDirectionDelegate(false, _table);
    _table->setItemDelegateForColumn(AppImageListModel::NAME, ownDirection);
    _table->setItemDelegateForColumn(AppImageListModel::VERSION, ownDirection);
    // This policy builds the context menu from the table's own actions, which is why they are
    // added here although the window has them already.
    _table->setContextMenuPolicy(Qt::ActionsContextMenu);
    _table->addActions(
        {_runAction, _openFolderAction, _updateAction, _cancelUpdateAction, _removeFromMenuAction, _deleteAction});
    _table->setAccessibleName(tr("Integrated AppImages"));
    layout->addWidget(_table, 1);

    auto* perApplication = new QHBoxLayout;
    for (auto* action :
         {_runAction, _openFolderAction, _updateAction, _cancelUpdateAction, _removeFromMenuAction, _deleteAction})
        perApplication->addWidget(buttonFor(action));
    perApplication->addStretch();
    layout->addLayout(perApplication);

    auto* bottom = new QHBoxLayout;
    _daemonLabel->setObjectName(QStringLiteral("daemonLabel"));
    _checkLabel->setObjectName(QStringLiteral("checkLabel"));
    bottom->addWidget(_daemonLabel);
    _startDaemonButton->setObjectName(QStringLiteral("startDaemonButton"));
    _startDaemonButton->setText(tr("Start the daemon"));
    connect(_startDaemonButton, &QPushButton::clicked, this, &MainWindow::startDaemonNow);
    bottom->addWidget(_startDaemonButton);
    bottom->addStretch();
    bottom->addWidget(_checkLabel);
    layout->addLayout(bottom);

    setCentralWidget(central);
    _filterEdit->setFocus();
}

// Reads the entries again and restores the selection. It is kept as a path, because a row number
// may mean another AppImage after the reload.
void MainWindow::reload() {
    const auto selected = selectedPath();
    _model->reload();
    const bool empty = _model->rowCount() == 0;
    _emptyLabel->setVisible(empty);
    _emptyLabel->setText(empty ? tr("No AppImages are integrated yet. Open an AppImage to integrate it, or put it "
                                    "into %1 while the daemon runs.")
                                     .arg(QDir::toNativeSeparators(integratedAppImagesDestination().absolutePath()))
                               : QString());
    _checkAction->setEnabled(!empty);
    _updateAllAction->setEnabled(!empty);
    if (!selected.isEmpty()) {
        // Needs the display text of LOCATION to be the full path, exactly as selectedPath returns
        // it; a shortened text would no longer match. A path that is gone or hidden by the filter
        // is not found and not selected again.
        const auto matches = _proxy->match(_proxy->index(0, AppImageListModel::LOCATION), Qt::DisplayRole, selected,
                                           1, Qt::MatchExactly);
        if (!matches.isEmpty())
            _table->selectRow(matches.first().row());
    }
    // Called even if the same row is selected again: whether its file exists may have changed.
    updateSelectionState();
}

// Returns the path of the selected row, or an empty string without one. The table's rows are the
// proxy's, so the index is mapped to the source first: sorted or filtered, row 0 of the table may
// be row 7 of the model. If exists is given, it is set in either case, from what the model holds
// and not from a new look at the disk.
QString MainWindow::selectedPath(bool* exists) const {
    const auto rows = _table->selectionModel()->selectedRows();
    const auto current = rows.isEmpty() ? QModelIndex() : _proxy->mapToSource(rows.first());
    if (!current.isValid()) {
        if (exists != nullptr)
            *exists = false;
        return {};
    }
    const auto& appImage = _model->appImage(current.row());
    if (exists != nullptr)
        *exists = appImage.exists;
    return appImage.path;
}

// Opening the folder, removing from the menu and deleting need only a selected path, since an
// entry can outlive its file; running and updating need the file as well. Update and its
// cancelling exclude each other: while the path is in _rowUpdates, only the latter is enabled.
void MainWindow::updateSelectionState() {
    bool exists = false;
    const auto path = selectedPath(&exists);
    const bool selected = !path.isEmpty();
    const bool updating = _rowUpdates.contains(path);
    _runAction->setEnabled(exists);
    _openFolderAction->setEnabled(selected);
    _updateAction->setEnabled(exists && !updating);
    _cancelUpdateAction->setEnabled(updating);
    _removeFromMenuAction->setEnabled(selected);
    _deleteAction->setEnabled(selected);
}

// Runs on each tick of the timer and after a start or stop from this window. The lock is asked
// before the setting, so a daemon that has been switched off still shows as running until it has
// really ended.
void MainWindow::updateDaemonState() {
    const auto status = daemonStatus();
    if (status.running)
        _daemonLabel->setText(tr("Daemon: running (process %1)").arg(status.pid));
    else if (_daemonWanted)
        _daemonLabel->setText(tr("Daemon: not running"));
    else
        _daemonLabel->setText(tr("Daemon: switched off"));
    // switched on but not running, as after installing until the next login
    _startDaemonButton->setVisible(_daemonWanted && !status.running);
}

// Only a failed start is reported: the AppImage runs detached, and its exit status does not come
// back here. The folder it lies in becomes its working directory.
void MainWindow::runSelected() {
    const auto path = selectedPath();
    if (path.isEmpty())
        return;
    // the AppImage itself, as its menu entry starts it: no shell, no arguments
    if (!QProcess::startDetached(path, {}, QFileInfo(path).absolutePath()))
        QMessageBox::critical(this, tr("Error"), tr("Could not run %1.").arg(path));
}

void MainWindow::openSelectedFolder() {
    const auto path = selectedPath();
    if (path.isEmpty())
        return;
    // Made from the path alone, so a missing file still leads to its folder.
    const auto folder = QFileInfo(path).absolutePath();
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        QMessageBox::critical(this, tr("Error"), tr("Could not open the folder %1.").arg(folder));
}

// Hands all paths to one run of the separate update program, which goes on when this window
// closes. True means only that it was started. These updates are not entered in _rowUpdates, so
// closeEvent does not wait for them.
bool MainWindow::startUpdate(const QStringList& paths) {
    QProcess update;
    update.setProgram(privateLibDirPath(QStringLiteral("ui")) + QStringLiteral("/update"));
    update.setArguments(paths);
    update.setStandardInputFile(QProcess::nullDevice());
    if (update.startDetached())
        return true;
    QMessageBox::critical(this, tr("Error"),
                          tr("Could not start the update of %1: %2").arg(paths.join(QStringLiteral(", ")), update.errorString()));
    return false;
}

// Both ways of "Update all" end here, at once or after a check. An empty list is answered with a
// message, so that the update program is not started without paths.
void MainWindow::startUpdates(const QStringList& paths) {
    if (paths.isEmpty()) {
        QMessageBox::information(this, tr("Update all"), tr("No updates are available."));
        return;
    }
    startUpdate(paths);
}

void MainWindow::updateSelected() {
    bool exists = false;
    const auto path = selectedPath(&exists);
    if (!exists || _rowUpdates.contains(path))
        return;
    // in this window, on the updater's own worker: the row shows how far it is
    auto* update = new RowUpdate(path, this);
    connect(update, &RowUpdate::progressed, this, &MainWindow::onUpdateProgress);
    connect(update, &RowUpdate::finished, this, &MainWindow::onUpdateFinished);
    // Entered before start(), because onUpdateProgress and onUpdateFinished drop what comes for a
    // path that is not in the map.
    _rowUpdates.insert(path, update);
    _model->setUpdateProgress(path, 0, 0);
    update->start();
    updateSelectionState();
}

// Without an update for the selected path, or without a selection, value() gives null and nothing
// happens. The update stays in the map after cancel() until onUpdateFinished takes it out.
void MainWindow::cancelSelectedUpdate() {
    if (auto* update = _rowUpdates.value(selectedPath()))
        update->cancel();
}

void MainWindow::onUpdateProgress(const QString& path, qint64 done, qint64 total) {
    // Progress that arrives after the end must not turn the row back to updating.
    if (_rowUpdates.contains(path))
        _model->setUpdateProgress(path, done, total);
}

// Ends an update, or lets it go on with a new key if the user agrees. The path stays in
// _rowUpdates during the question and the second attempt, so it cannot be updated twice at once.
// While the window waits to close, the question is left out and the refusal stands as the result.
void MainWindow::onUpdateFinished(const QString& path, const QString& newPath,
                                  const appimage::update::Updater::UpdateResult& result) {
    auto* update = _rowUpdates.value(path);
    if (update == nullptr)
        return;
    // a new version signed by another key: the user's call, asked as every window asks it
    if (!_closeWhenUpdatesEnd && result.keyChangeRefused &&
        result.status != appimage::update::Updater::UpdateStatus::Updated &&
        appimage::update::qt::QtUpdater::askToAllowKeyChange(this, _model->nameOf(path), update->installedFingerprint(),
                                                             QString::fromStdString(result.newSignature.fingerprint))) {
        // The same object goes on, and its end comes through this method again.
        update->startAllowingKeyChange();
        return;
    }
    _rowUpdates.remove(path);
    // Deleted later, as the object may still be emitting the signal that led here.
    update->deleteLater();
    // Carries out the close that closeEvent put off, once no update is left. It is queued, so that
    // this method finishes with the model first.
    if (_closeWhenUpdatesEnd && _rowUpdates.isEmpty())
        QTimer::singleShot(0, this, &QWidget::close);
    _model->setUpdateResult(path, result);
    // An update may give the file a new name. The result is stored under both paths, as the row
    // has the old one until the reload and the new one after it.
    if (newPath != path)
        _model->setUpdateResult(newPath, result);
    if (result.status == appimage::update::Updater::UpdateStatus::Updated) {
        // the entry now names the new version; the desktop learns of its new icon and entry
        updateDesktopDatabaseAndIconCaches();
        reload();
    }
    updateSelectionState();
}

// The AppImage is remembered as unintegrated only after its entry is gone, so a failed removal
// leaves that list as it was. One that has no entry any more skips the removal but is remembered
// all the same.
void MainWindow::removeSelectedFromMenu() {
    const auto path = selectedPath();
    if (path.isEmpty())
        return;
    // as "skiffmate-cli unintegrate": the entry and icons go, the file stays
    if (hasAlreadyBeenIntegrated(path) && !unregisterAppImage(path)) {
        QMessageBox::critical(this, tr("Error"), tr("The menu entry of %1 could not be removed.").arg(path));
        return;
    }
    // the daemon would otherwise give a file in a watched directory its entry back
    rememberUnintegrated(path);
    updateDesktopDatabaseAndIconCaches();
    reload();
}

void MainWindow::deleteSelected() {
    bool exists = false;
    const auto path = selectedPath(&exists);
    if (path.isEmpty())
        return;
    // Without the file there is nothing to move to the trash, so its leftover entry is removed
    // without this question.
    if (exists) {
        QMessageBox box(QMessageBox::Question, tr("Delete"),
                        tr("Do you want to move %1 to the trash? Its menu entry is removed as well.").arg(path),
                        QMessageBox::NoButton, this);
        box.setObjectName(QStringLiteral("deleteQuestion"));
        auto* confirm = box.addButton(tr("Move to the trash"), QMessageBox::DestructiveRole);
        confirm->setObjectName(QStringLiteral("confirmButton"));
        box.addButton(QMessageBox::Cancel);
        // Cancel is the default here and in the question below, so a hasty Enter does not delete
        // anything.
        box.setDefaultButton(QMessageBox::Cancel);
        box.exec();
        if (box.clickedButton() != confirm)
            return;
    }
    // The callback puts the second question, with the reason the trash gave; only Yes agrees to
    // deleting for good, and closing the box counts as Cancel. It holds path by reference, so it
    // must not be kept beyond this call.
    const auto outcome = removeAppImage(path, [this, &path](const QString& reason) {
        return QMessageBox::warning(this, tr("Delete"),
                                    tr("The trash cannot take %1: %2\nDo you want to delete it permanently?")
                                        .arg(path, reason),
                                    QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) == QMessageBox::Yes;
    });
    if (outcome.result == RemovalResult::FAILED)
        QMessageBox::critical(this, tr("Error"), tr("Could not delete %1: %2").arg(path, outcome.message));
    // Done whatever the outcome, so that the table shows what is really left.
    reload();
}

// Starts one round of checks; a call during a running round does nothing. Missing files and those
// being updated in this window are left out, and if no path remains the labels and actions stay as
// they are.
void MainWindow::checkForUpdates() {
    if (_checkThread->isRunning())
        return;
    QStringList paths;
    // a row being updated keeps showing its update
    for (const auto& path : _model->existingPaths())
        if (!_rowUpdates.contains(path))
            paths << path;
    if (paths.isEmpty())
        return;
    // Set at the start of the round, not at its end. updateAll also asks whether the thread runs,
    // so it does not take the results of an unfinished round for complete.
    _checkedOnce = true;
    _model->setChecking(paths);
    _checkAction->setEnabled(false);
    _checkLabel->setText(tr("Checking for updates…"));
    _checkThread->check(paths);
}

// Needs the results of a check. On the first click after opening the window it starts a check and
// leaves the updates to onCheckRoundFinished; a click during a check only notes the wish, as
// checkForUpdates then returns at once. After a finished round the results at hand are used
// without a new check.
void MainWindow::updateAll() {
    if (_checkThread->isRunning() || !_checkedOnce) {
        // the updates are started once the check knows which there are
        _updateAllAfterCheck = true;
        checkForUpdates();
        return;
    }
    startUpdates(_model->pathsWithUpdates());
}

void MainWindow::onCheckRoundFinished() {
    // The list may have become empty during the check, so the action is not simply switched on
    // again.
    _checkAction->setEnabled(_model->rowCount() > 0);
    const auto withUpdates = _model->pathsWithUpdates();
    _checkLabel->setText(withUpdates.isEmpty() ? tr("No updates are available.")
                                               : tr("Updates are available: %1").arg(withUpdates.size()));
    if (_updateAllAfterCheck) {
        // Cleared before the call, which may show a message box: its event loop could let another
        // round end here, and the updates would be started a second time.
        _updateAllAfterCheck = false;
        startUpdates(withUpdates);
    }
}

// Both old values are taken before the window opens, because the steps after it compare them with
// the newly stored settings. The daemon and the move are dealt with only if the settings were
// accepted.
void MainWindow::showSettings() {
    const bool wasWanted = _daemonWanted;
    const QString oldDestination = integratedAppImagesDestination().absolutePath();
    SettingsWindow settings(this);
    if (settings.exec() == QDialog::Accepted) {
        applyDaemonSetting(wasWanted);
        offerToMoveIntegrated(oldDestination);
    }
    reload();
}

void MainWindow::offerToMoveIntegrated(const QString& oldDestination) {
    const QString newDestination = integratedAppImagesDestination().absolutePath();
    // QDir compares canonical paths while both directories exist, so a link to the old destination
    // does not count as a change, which a comparison of the strings would report.
    if (QDir(oldDestination) == QDir(newDestination))
        return;
    const int count = integratedAppImagesIn(oldDestination).size();
    if (count == 0)
        return;
    QMessageBox box(QMessageBox::Question, tr("Destination changed"),
                    tr("AppImages integrated in the old destination %1: %2\n\nDo you want to move them to %3 "
                       "with their menu entries?")
                        .arg(oldDestination, QString::number(count), newDestination),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("moveQuestion"));
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return;

    QStringList failures;
    // Each AppImage is moved on its own account: one failure does not undo the others, and the
    // reasons are gathered for a single message.
    for (const auto& moved : moveIntegratedAppImages(oldDestination, newDestination)) {
        if (!moved.failure.isEmpty())
            failures << moved.failure;
    }
    // Refreshed even after failures, since the AppImages that did move have changed entries.
    updateDesktopDatabaseAndIconCaches();
    if (!failures.isEmpty())
        QMessageBox::warning(this, tr("Destination changed"),
                             tr("These AppImages stay in the old destination with their menu entries:\n%1")
                                 .arg(failures.join(QLatin1Char('\n'))));
}

// Acts on a change of the setting, not on its value. From off to on starts the daemon unless one
// runs already, from on to off stops it, and an unchanged setting does nothing, even if the daemon
// is not running.
void MainWindow::applyDaemonSetting(bool wasWanted) {
    _daemonWanted = loadLauncherSettings().enableDaemon;
    if (_daemonWanted && !wasWanted && !daemonStatus().running)
        startDaemonNow();
    else if (!_daemonWanted && wasWanted)
        stopDaemon();
    updateDaemonState();
}

// Used by the button and after the settings. Starting through the user manager and starting
// directly both count as success; only FAILED fills the error shown. A daemon just started may not
// hold its lock yet, in which case the timer corrects the label within about a second of its
// taking it.
void MainWindow::startDaemonNow() {
    QString error;
    if (startDaemon(&error) == DaemonControlResult::FAILED)
        QMessageBox::critical(this, tr("Error"), tr("The daemon could not be started: %1").arg(error));
    updateDaemonState();
}
