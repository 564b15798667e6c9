/*
 * Shows one AppImage of the "Update all" window and takes it through check and update. The
 * blocking calls run as tasks in a thread pool shared with the caller; results and progress come
 * back as queued signals, so the slots that touch the widgets run in the row's own thread. The
 * usual path is startCheck, showCheck, startUpdate, finishUpdate. If the update is refused because
 * the signing key changed, the row waits until answerKeyChange() runs the update again or gives
 * up. State changes go through setState(), which also tells listeners, and a count of tasks lets
 * the destructor wait for them.
 */
#include "updateallrow.h"

#include "appimageinfo.h"
#include "appimagelabel.h"
#include "caches.h"
#include "releasesources.h"
#include "updateplacement.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QRunnable>
#include <QThreadPool>

#include <utility>

using Updater = appimage::update::Updater;

namespace {

constexpr int ICON_SIZE = 32;

} // namespace

// Only builds the widgets; the check begins with startCheck(). The pool remains the caller's and
// must outlive the row.
UpdateAllRow::UpdateAllRow(const QString& pathToAppImage, QThreadPool& pool, QWidget* parent)
    : QWidget(parent), _path(pathToAppImage), _pool(pool),
      // A release source set for an AppImage without update information counts as its own.
      _updater(updaterFor(pathToAppImage)) {
    setObjectName(QStringLiteral("updateRow"));
    // Queued signals need argument types that Qt's meta-type system knows, so this comes before
    // the connections and the first task.
    appimage::update::registerOutcomeTypes();
    const AppImageLabel label = appImageLabel(pathToAppImage);
    _currentVersion = label.version;
    _name = label.name;

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* icon = new QLabel(this);
    const QImage image = readAppImageInfo(pathToAppImage).icon;
    if (!image.isNull())
        icon->setPixmap(
            QPixmap::fromImage(image).scaled(ICON_SIZE, ICON_SIZE, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    // The size is fixed even without an icon, so the names of all rows line up.
    icon->setFixedSize(ICON_SIZE, ICON_SIZE);
    auto* name = new QLabel(label.name, this);
    name->setObjectName(QStringLiteral("nameLabel"));
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    name->setToolTip(pathToAppImage);
    // The name, versions and reasons come from the AppImage and its server: text, never markup.
    name->setTextFormat(Qt::PlainText);
    _versions = new QLabel(this);
    _versions->setObjectName(QStringLiteral("versionsLabel"));
    _status = new QLabel(this);
    _status->setObjectName(QStringLiteral("statusLabel"));
    _versions->setTextFormat(Qt::PlainText);
    _status->setTextFormat(Qt::PlainText);
    _status->setWordWrap(true);
    _status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    _progress = new QProgressBar(this);
    // Counted in thousandths, not bytes: the bar takes int values, which a file of 3 GB would
    // overflow.
    _progress->setRange(0, 1000);
    _progress->setTextVisible(false);
    _progress->setMaximumHeight(10);
    _cancel = new QPushButton(tr("Cancel"), this);
    _cancel->setObjectName(QStringLiteral("cancelButton"));

    layout->addWidget(icon, 0, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(name, 0, 1);
    layout->addWidget(_versions, 0, 2, Qt::AlignRight);
    layout->addWidget(_progress, 1, 1, 1, 2);
    layout->addWidget(_status, 2, 1, 1, 2);
    layout->addWidget(_cancel, 0, 3, 3, 1, Qt::AlignVCenter);
    layout->setColumnStretch(1, 1);

    _versions->setText(_currentVersion.isEmpty() ? QString() : tr("Current version: %1").arg(_currentVersion));
    // checkDone and updateDone are emitted from pool threads. The queued connection delivers them
    // through the event loop, where widgets may be changed.
    connect(this, &UpdateAllRow::checkDone, this, &UpdateAllRow::showCheck, Qt::QueuedConnection);
    connect(this, &UpdateAllRow::progressed, this, &UpdateAllRow::showProgress, Qt::QueuedConnection);
    connect(this, &UpdateAllRow::updateDone, this, &UpdateAllRow::finishUpdate, Qt::QueuedConnection);
    connect(_cancel, &QPushButton::clicked, this, &UpdateAllRow::cancel);

    // This may be called from the thread that runs the update, so it only emits a signal and
    // touches no widget.
    _updater->setProgressCallback([this](const Updater::Progress& progress) {
        emit progressed(qint64(progress.bytesDone), qint64(progress.bytesTotal));
    });
    // Comes last because setState() uses the widgets made above. Nobody outside can be connected
    // yet, so this first stateChanged goes unheard.
    setState(State::Checking, tr("Checking for update..."));
}

UpdateAllRow::~UpdateAllRow() {
    // The pool's task uses the updater and this row's signals: it ends before they go.
    _updater->cancel();
    std::unique_lock<std::mutex> lock(_runningMutex);
    // The wait releases the mutex while it sleeps; otherwise taskEnds() could never lower the
    // count.
    _runningChanged.wait(lock, [this] { return _running == 0; });
}

// Called before the task is handed to the pool, not inside it: otherwise the destructor could see
// zero while a task is still queued.
void UpdateAllRow::taskBegins() {
    const std::lock_guard<std::mutex> lock(_runningMutex);
    ++_running;
}

void UpdateAllRow::taskEnds() {
    // Notified under the lock: once the count is zero the destructor may go on.
    const std::lock_guard<std::mutex> lock(_runningMutex);
    --_running;
    _runningChanged.notify_all();
}

void UpdateAllRow::startCheck() {
    taskBegins();
    _pool.start(QRunnable::create([this] {
        emit checkDone(_updater->check());
        // Must be the task's last use of the row, which may be destroyed as soon as the count is
        // zero.
        taskEnds();
    }));
}

void UpdateAllRow::startUpdate() {
    // Rows that are still checking, already updating or finished ignore the call, so it can be
    // made on every row and repeated.
    if (_state != State::Available)
        return;
    runUpdate();
}

// Does not test the state itself, because answerKeyChange() calls it while the row is already
// Updating. The row counts as busy from the moment it is queued; "Waiting..." stays until the
// first progress report.
void UpdateAllRow::runUpdate() {
    setState(State::Updating, tr("Waiting..."));
    taskBegins();
    _pool.start(QRunnable::create([this] {
        emit updateDone(_updater->update());
        taskEnds();
    }));
}

void UpdateAllRow::answerKeyChange(bool allow) {
    if (!awaitingAnswer())
        return;
    // Takes the stored reason and empties it in one step, so the question is closed before any
    // state change is announced.
    const QString refusal = std::exchange(_refusal, QString());
    // A cancel wins over a yes. It can have come before the question: pressed while the refused
    // result was still on its way, it marks the updater but leaves the row Updating.
    if (_updater->isCancelled()) {
        setState(State::Cancelled, tr("Cancelled; the AppImage was not changed."));
    } else if (allow) {
        // Set before the new run, which would otherwise be refused again for the same key.
        _updater->setAllowKeyChange(true);
        runUpdate();
    } else {
        setState(State::Failed, tr("Failed: %1").arg(refusal));
    }
}

void UpdateAllRow::cancel() {
    // While a task runs this is all that happens here; the row changes once the task reports its
    // result. With no task running, nothing would report back, so the cases below set the state
    // themselves.
    _updater->cancel();
    if (awaitingAnswer()) {
        _refusal.clear();
        setState(State::Cancelled, tr("Cancelled; the AppImage was not changed."));
    }
    if (_state == State::Available)
        setState(State::Cancelled, tr("Cancelled; the AppImage was not changed."));
}

void UpdateAllRow::showCheck(const Updater::CheckResult& result) {
    const QString newFileName = QString::fromStdString(result.newFileName);
    QString newVersion;
    // Other outcomes offer no version, so the text stays empty for them.
    if (result.status == Updater::CheckStatus::UpdateAvailable)
        newVersion = offeredVersion(QString::fromStdString(result.newVersion), newFileName);
    // Falls back to the file name, so a new file without a known version is shown as, say,
    // "Demo-new.AppImage".
    _newVersion = newVersion.isEmpty() ? newFileName : newVersion;
    _installedFingerprint = QString::fromStdString(result.signature.fingerprint);
    switch (result.status) {
        case Updater::CheckStatus::UpdateAvailable:
            // With versions 1.0 and 2.0 this reads "1.0 → 2.0"; without a current version, "New
            // version: 2.0".
            _versions->setText(_currentVersion.isEmpty()
                                   ? tr("New version: %1").arg(_newVersion)
                                   : tr("%1 → %2", "current and new version").arg(_currentVersion, _newVersion));
            setState(State::Available, tr("An update is available."));
            break;
        case Updater::CheckStatus::UpToDate:
            setState(State::Current, tr("Already up to date."));
            break;
        case Updater::CheckStatus::Cancelled:
            setState(State::Cancelled, tr("Cancelled; the AppImage was not changed."));
            break;
        default:
            setState(State::Failed, tr("Failed: %1").arg(QString::fromStdString(result.message)));
            break;
    }
}

void UpdateAllRow::showProgress(qint64 done, qint64 total) {
    // Reports that arrive outside an update, for instance during the check, must not overwrite the
    // status text.
    if (_state != State::Updating)
        return;
    // Multiplied before dividing, as whole numbers would otherwise give 0 until the end: 512 of
    // 2048 bytes gives 512000 / 2048 = 250. An unknown total of 0 leaves the bar empty instead of
    // dividing by zero.
    _progress->setValue(total > 0 ? int(done * 1000 / total) : 0);
    _status->setText(tr("%1 of %2").arg(QLocale().formattedDataSize(done), QLocale().formattedDataSize(total)));
}

void UpdateAllRow::finishUpdate(const Updater::UpdateResult& result) {
    // Only the user may allow another key; until then the row stays busy and the file as it was.
    if (result.keyChangeRefused) {
        // Fingerprint and reason are stored before the signal goes out, so whoever asks the user
        // can already read them. No task runs now, but the Updating state keeps the Cancel button
        // usable.
        _offeredFingerprint = QString::fromStdString(result.newSignature.fingerprint);
        _refusal = QString::fromStdString(result.message);
        setState(State::Updating, tr("Waiting..."));
        emit keyChangeQuestion();
        return;
    }
    switch (result.status) {
        case Updater::UpdateStatus::Updated: {
            // The download has succeeded, but putting the file in its place can still fail; the
            // row then ends as Failed with that reason. The resulting path is kept either way.
            const PlacedUpdate placed = placeUpdatedAppImage(_path, QString::fromStdString(result.newFilePath),
                                                             QString::fromStdString(result.oldFilePath));
            _updatedPath = placed.appImagePath;
            _progress->setValue(1000);
            if (!placed.failure.isEmpty())
                setState(State::Failed, tr("Failed: %1").arg(placed.failure));
            else
                setState(State::Updated, tr("Updated to %1.").arg(_newVersion));
            break;
        }
        case Updater::UpdateStatus::UpToDate:
            setState(State::Current, tr("Already up to date."));
            break;
        case Updater::UpdateStatus::Cancelled:
            setState(State::Cancelled, tr("Cancelled; the AppImage was not changed."));
            break;
        default:
            setState(State::Failed, tr("Failed: %1").arg(QString::fromStdString(result.message)));
            break;
    }
}

// The signal comes last, so listeners find the new state, text and buttons already in place.
void UpdateAllRow::setState(State state, const QString& text) {
    _state = state;
    _status->setText(text);
    _progress->setVisible(state == State::Updating || state == State::Updated);
    // Enabled only in the states that can still be cancelled; the final ones leave nothing to
    // stop.
    _cancel->setEnabled(state == State::Checking || state == State::Available || state == State::Updating);
    emit stateChanged();
}
