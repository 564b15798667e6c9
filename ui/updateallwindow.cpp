/*
 * Builds a dialog with one row per AppImage, starts a check in each, and on request updates or
 * cancels them together. The rows do the work on a thread pool the window owns; their state
 * changes lead back to one refresh, which recounts all rows and derives the buttons and summary
 * from the counts. Key-change questions arrive on a separate signal and are queued, so that one is
 * put to the user at a time. The pool has to outlive the rows, which fixes the order of the
 * teardown.
 */
#include "updateallwindow.h"

#include "caches.h"
#include "titlelabel.h"
#include "updateallrow.h"

#include <appimage/update/qt-ui.h>

#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Limit for checks and downloads alike, since the rows put both on the same pool: with ten rows,
// four tasks run and the rest wait in its queue.
constexpr int PARALLEL_JOBS = 4;

} // namespace

UpdateAllWindow::UpdateAllWindow(const QStringList& pathsToAppImages, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UpdateAllWindow"));
    setWindowTitle(tr("Update all"));
    _pool.setMaxThreadCount(PARALLEL_JOBS);

    auto* layout = new QVBoxLayout(this);
    _summary = newTitleLabel(this, QStringLiteral("summaryLabel"));
    layout->addWidget(_summary);

    // Rows in a scrolled list: one row or fifty, the window keeps a size that fits a screen.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("rowsArea"));
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* list = new QWidget(scroll);
    auto* listLayout = new QVBoxLayout(list);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    for (const auto& path : pathsToAppImages) {
        // The separator goes before each row except the first, so three rows get two lines and
        // none trails at the end.
        if (!_rows.isEmpty()) {
            auto* line = new QFrame(list);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            listLayout->addWidget(line);
        }
        auto* row = new UpdateAllRow(path, _pool, list);
        connect(row, &UpdateAllRow::stateChanged, this, &UpdateAllWindow::refresh);
        connect(row, &UpdateAllRow::keyChangeQuestion, this, [this, row] {
            _questions.append(row);
            askAboutKeyChanges();
        });
        listLayout->addWidget(row);
        _rows.append(row);
    }
    listLayout->addStretch(1);
    scroll->setWidget(list);
    layout->addWidget(scroll, 1);

    auto* buttons = new QDialogButtonBox(this);
    _startButton = buttons->addButton(tr("Update all"), QDialogButtonBox::AcceptRole);
    _startButton->setObjectName(QStringLiteral("startButton"));
    _cancelAllButton = buttons->addButton(tr("Cancel all"), QDialogButtonBox::ActionRole);
    _cancelAllButton->setObjectName(QStringLiteral("cancelAllButton"));
    _closeButton = buttons->addButton(QDialogButtonBox::Close);
    _closeButton->setObjectName(QStringLiteral("closeButton"));
    layout->addWidget(buttons);
    connect(_startButton, &QPushButton::clicked, this, &UpdateAllWindow::startAll);
    connect(_cancelAllButton, &QPushButton::clicked, this, &UpdateAllWindow::cancelAll);
    connect(_closeButton, &QPushButton::clicked, this, &UpdateAllWindow::reject);

    // Wide enough for a name, two versions and a reason; as tall as the rows, up to a bound.
    const int rowHeight = _rows.isEmpty() ? 0 : _rows.first()->sizeHint().height() + 2;
    // With a row height of 60, three rows give a list of at least 184 and a window 320 high;
    // twelve rows are counted as eight, giving 484 and 620, and the rest is scrolled to.
    scroll->setMinimumHeight(qMin(_rows.size(), 8) * rowHeight + 4);
    resize(560, qMin(_rows.size(), 8) * rowHeight + 140);

    // Started only now because a state change calls refresh, which uses the summary label and the
    // buttons without testing them for null.
    for (auto* row : _rows)
        row->startCheck();
    refresh();
}

UpdateAllWindow::~UpdateAllWindow() {
    // Cancelling all rows first lets their tasks wind down together; otherwise each row would be
    // cancelled only when its turn to be deleted came. The rows are deleted here rather than left
    // to the parent widget, because they hold a reference to the pool, and members are destroyed
    // before the base class deletes its children.
    cancelAll();
    // Rows wait for their own work; the pool then has nothing left.
    qDeleteAll(_rows);
    _rows.clear();
    _pool.waitForDone();
}

void UpdateAllWindow::startAll() {
    // Set before the rows start, so that a refresh caused by one of them already shows the wording
    // for updating.
    _started = true;
    for (auto* row : _rows)
        row->startUpdate();
    refresh();
}

void UpdateAllWindow::cancelAll() {
    for (auto* row : _rows)
        row->cancel();
}

void UpdateAllWindow::reject() {
    // Closing while downloads run cancels them; the window goes once they have stopped.
    bool busy = false;
    // Rows that are still checking don't hold the window open; the destructor cancels their work.
    for (auto* row : _rows)
        busy |= row->state() == UpdateAllRow::State::Updating;
    if (busy) {
        cancelAll();
        return;
    }
    QDialog::reject();
}

void UpdateAllWindow::askAboutKeyChanges() {
    // The question runs an event loop of its own; a row asking meanwhile waits its turn.
    if (_asking)
        return;
    _asking = true;
    while (!_questions.isEmpty()) {
        // Held weakly, since a row can be deleted while its question waits or while the dialog is
        // open. That is why the pointer is tested again after the answer.
        const QPointer<UpdateAllRow> row = _questions.takeFirst();
        // A row may have stopped waiting since it was queued; its question is then dropped without
        // being shown.
        if (row.isNull() || !row->awaitingAnswer())
            continue;
        const bool allow = appimage::update::qt::QtUpdater::askToAllowKeyChange(
            this, row->applicationName(), row->installedFingerprint(), row->offeredFingerprint());
        if (!row.isNull())
            row->answerKeyChange(allow);
    }
    _asking = false;
}

// A failure outweighs a cancellation: updated, failed and cancelled rows together give 1, while
// updated and available ones give 2. Rows still checking or updating count for nothing, so the
// value is meaningful only once no row is busy.
int UpdateAllWindow::exitStatus() const {
    bool failed = false, cancelled = false;
    for (const auto* row : _rows) {
        failed |= row->state() == UpdateAllRow::State::Failed;
        cancelled |= row->state() == UpdateAllRow::State::Cancelled || row->state() == UpdateAllRow::State::Available;
    }
    return failed ? 1 : cancelled ? 2 : 0;
}

void UpdateAllWindow::refresh() {
    int available = 0, busy = 0, updated = 0, current = 0, failed = 0;
    for (const auto* row : _rows) {
        switch (row->state()) {
            case UpdateAllRow::State::Available:
                ++available;
                break;
            case UpdateAllRow::State::Checking:
            case UpdateAllRow::State::Updating:
                ++busy;
                break;
            case UpdateAllRow::State::Updated:
                ++updated;
                break;
            case UpdateAllRow::State::Current:
                ++current;
                break;
            case UpdateAllRow::State::Failed:
                ++failed;
                break;
            // Cancelled rows appear in no total, so the numbers in the final summary can add up to
            // less than the number of rows.
            case UpdateAllRow::State::Cancelled:
                break;
        }
    }
    // Starting waits for the last check to end, even if other rows already have an update to
    // offer.
    _startButton->setEnabled(available > 0 && busy == 0);
    _cancelAllButton->setEnabled(busy > 0 || available > 0);
    if (busy > 0)
        _summary->setText(_started ? tr("Updating...") : tr("Checking for updates..."));
    else if (!_started)
        _summary->setText(tr("Updates available: %1 of %2").arg(available).arg(_rows.size()));
    else
        _summary->setText(tr("Updated: %1, up to date: %2, failed: %3").arg(updated).arg(current).arg(failed));
    // Menu entries moved: the desktop learns once, after the last update.
    if (_started && busy == 0 && updated > 0 && !_cachesRefreshed) {
        // Never reset, so later refreshes, which meet the same condition again, don't repeat the
        // work.
        _cachesRefreshed = true;
        updateDesktopDatabaseAndIconCaches();
    }
}
