/*
 * Serves the integrated AppImages as a table. Update states and signatures are kept apart from the
 * rows, in maps keyed by path, so they outlive a reload. The update setters write their map and
 * then announce the path's UPDATES cells. Signatures go the other way: showing a cell requests an
 * unknown one, the request is held until startReadingSignatures, and the answers are stored at
 * once but announced in batches by a timer.
 */
#include "appimagelistmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using appimage::update::Updater;

namespace {

// The long key ID, as gpg shows it: enough to tell keys apart at a glance; the whole
// fingerprint is in the cell's tool tip.
constexpr int SHORT_FINGERPRINT_DIGITS = 16;
// Signatures of unsigned files come in much faster than a person reads.
constexpr int SIGNATURE_BATCH_MS = 100;

} // namespace

AppImageListModel::AppImageListModel(QObject* parent)
    : QAbstractTableModel(parent), _signatureReader(new SignatureReader(this)), _signatureBatch(new QTimer(this)) {
    connect(_signatureReader, &SignatureReader::read, this, &AppImageListModel::signatureRead);
    _signatureBatch->setSingleShot(true);
    _signatureBatch->setInterval(SIGNATURE_BATCH_MS);
    connect(_signatureBatch, &QTimer::timeout, this, &AppImageListModel::showReadSignatures);
}

void AppImageListModel::reload() {
    beginResetModel();
    _rows.clear();
    for (auto& appImage : integratedAppImages(false)) {
        Row row;
        const QFileInfo file(appImage.path);
        // -1 marks a missing file: its size is shown as empty text and sorts below every real
        // size.
        row.size = appImage.exists ? file.size() : -1;
        row.modified = appImage.exists ? file.lastModified() : QDateTime();
        // a file replaced meanwhile (an update, a copy) is read again when next shown
        const auto signature = _signatures.constFind(appImage.path);
        // An entry that was only requested is kept, so its running request is not repeated. A
        // known one is dropped once size or time differs.
        if (signature != _signatures.constEnd() && signature->known &&
            (signature->size != row.size || signature->modified != row.modified))
            _signatures.remove(appImage.path);
        // The path is needed for the lookups above, so the move has to come last.
        row.appImage = std::move(appImage);
        _rows.push_back(std::move(row));
    }
    // Row numbers gathered before the reset no longer fit. A batch timer still running then finds
    // -1 and announces nothing.
    _firstReadRow = _lastReadRow = -1;
    endResetModel();
}

const IntegratedAppImage& AppImageListModel::appImage(int row) const {
    return _rows.at(row).appImage;
}

QStringList AppImageListModel::existingPaths() const {
    QStringList paths;
    for (const auto& row : _rows)
        if (row.appImage.exists)
            paths << row.appImage.path;
    return paths;
}

QString AppImageListModel::nameOf(const QString& path) const {
    for (const auto& row : _rows)
        if (row.appImage.path == path)
            return row.appImage.name;
    // A path that has no row still gets a readable name.
    return QFileInfo(path).fileName();
}

QStringList AppImageListModel::pathsWithUpdates() const {
    QStringList paths;
    for (const auto& row : _rows) {
        const auto check = _checks.value(row.appImage.path);
        if (row.appImage.exists && check.state == UpdateState::CHECKED &&
            check.status == Updater::CheckStatus::UpdateAvailable)
            paths << row.appImage.path;
    }
    return paths;
}

// Requests made before this call wait in _signaturesAskedFor and are handed over here; afterwards
// signatureText passes them on directly. Further calls do nothing.
void AppImageListModel::startReadingSignatures() {
    if (_readingSignatures)
        return;
    _readingSignatures = true;
    for (const auto& path : std::as_const(_signaturesAskedFor))
        _signatureReader->request(path);
    _signaturesAskedFor.clear();
}

void AppImageListModel::setChecking(const QStringList& paths) {
    for (const auto& path : paths) {
        // A running update keeps its progress on show when a check covers its row as well.
        if (_checks.value(path).state == UpdateState::UPDATING)
            continue;
        // Failed only fills the field: updateText returns before it reads the status of a row in
        // CHECKING.
        _checks[path] = CheckState{UpdateState::CHECKING, Updater::CheckStatus::Failed, {}, {}, 0, 0, {}};
        rowChanged(path);
    }
}

void AppImageListModel::setCheckResult(const QString& path, const Updater::CheckResult& result) {
    if (_checks.value(path).state == UpdateState::UPDATING)
        return;
    // A cancelled check tells nothing: the row stays as one not checked.
    const auto state =
        result.status == Updater::CheckStatus::Cancelled ? UpdateState::NOT_CHECKED : UpdateState::CHECKED;
    // An update that gives no version is named by its new file instead.
    const auto newVersion = QString::fromStdString(result.newVersion.empty() ? result.newFileName : result.newVersion);
    _checks[path] = CheckState{state, result.status, newVersion, QString::fromStdString(result.message), 0, 0, {}};
    rowChanged(path);
}

// This puts the path into UPDATING, and only setUpdateResult takes it out again, since both check
// setters leave such a path alone. Each update reported here must therefore end with a call to
// setUpdateResult.
void AppImageListModel::setUpdateProgress(const QString& path, qint64 done, qint64 total) {
    auto& check = _checks[path];
    check.state = UpdateState::UPDATING;
    check.done = done;
    check.total = total;
    rowChanged(path);
}

void AppImageListModel::setUpdateResult(const QString& path, const Updater::UpdateResult& result) {
    // Starting from a fresh state drops the progress and the result of the earlier check.
    CheckState check;
    check.state = UpdateState::UPDATED;
    check.update = result;
    check.message = QString::fromStdString(result.message);
    _checks[path] = check;
    rowChanged(path);
}

// A path without a row announces nothing, but its state stays in _checks and shows if a reload
// brings the row.
void AppImageListModel::rowChanged(const QString& path) {
    for (int row = 0; row < _rows.size(); ++row)
        if (_rows[row].appImage.path == path)
            Q_EMIT dataChanged(index(row, UPDATES), index(row, UPDATES));
}

// size and modified describe the file as it was read. They are stored with the signature so that
// reload can tell whether it still fits.
void AppImageListModel::signatureRead(const QString& path, qint64 size, const QDateTime& modified,
                                      const appimage::update::Signature& signature) {
    auto& state = _signatures[path];
    // Cleared even when the answer turns out stale; otherwise the path could never be requested
    // again.
    state.requested = false;
    bool current = true;
    for (const auto& row : _rows)
        // of a file that has changed since: asked for again when the row is next drawn
        if (row.appImage.path == path && (row.size != size || row.modified != modified))
            current = false;
    if (current) {
        state.known = true;
        state.size = size;
        state.modified = modified;
        state.signature = signature;
    }
    for (int row = 0; row < _rows.size(); ++row) {
        if (_rows[row].appImage.path != path)
            continue;
        // One range covers the whole batch: answers for rows 7, 2 and 5 widen it from 7–7 to 2–7,
        // and the rows between are redrawn as well.
        _firstReadRow = _firstReadRow < 0 ? row : qMin(_firstReadRow, row);
        _lastReadRow = qMax(_lastReadRow, row);
    }
    // A running timer is not restarted, so a steady stream of answers cannot put off the display;
    // each batch is shown about 100 ms after its first answer.
    if (!_signatureBatch->isActive())
        _signatureBatch->start();
}

void AppImageListModel::showReadSignatures() {
    if (_firstReadRow < 0)
        return;
    const int first = _firstReadRow, last = qMin(_lastReadRow, int(_rows.size()) - 1);
    _firstReadRow = _lastReadRow = -1;
    if (first <= last)
        Q_EMIT dataChanged(index(first, SIGNATURE), index(last, SIGNATURE));
}

// "Icon" is a themed icon's name, or a file when it is an absolute path (Desktop Entry
// Specification, "Icon" key). libappimage registers the icon in the user's hicolor theme.
const QIcon& AppImageListModel::iconOf(const Row& row) const {
    // The flag is set even when no icon is found, so each row goes through the theme lookup once
    // and not at every repaint.
    if (!row.iconLoaded) {
        row.iconLoaded = true;
        const auto& name = row.appImage.icon;
        if (QDir::isAbsolutePath(name))
            row.icon = QIcon(name);
        else if (!name.isEmpty())
            row.icon = QIcon::fromTheme(name);
    }
    if (!row.icon.isNull())
        return row.icon;
    if (_fallbackIcon.isNull())
        _fallbackIcon =
            QIcon::fromTheme(QStringLiteral("application-x-executable"), QIcon(QStringLiteral(":/Skiffmate.svg")));
    return _fallbackIcon;
}

// A table's cells have no children, so a valid parent has no rows.
int AppImageListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(_rows.size());
}

int AppImageListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QString AppImageListModel::updateText(const Row& row) const {
    if (!row.appImage.exists)
        return tr("file missing");
    const auto check = _checks.value(row.appImage.path);
    switch (check.state) {
        case UpdateState::NOT_CHECKED:
            return tr("not checked");
        case UpdateState::CHECKING:
            return tr("checking…");
        case UpdateState::UPDATING:
            // Whole percent, rounded down: 1 of 3 bytes gives 33. Without a known total there is
            // no figure, which also avoids a division by zero.
            return check.total > 0 ? tr("updating… %1%").arg(QLocale().toString(check.done * 100 / check.total))
                                   : tr("updating…");
        case UpdateState::UPDATED:
            return appimage::update::updatePhrase(check.update);
        case UpdateState::CHECKED:
            // Only a finished check goes on to the phrase below.
            break;
    }
    return appimage::update::checkPhrase(check.status, check.newVersion);
}

QString AppImageListModel::signatureText(const Row& row) const {
    if (!row.appImage.exists)
        return {};
    auto& state = _signatures[row.appImage.path];
    if (!state.known) {
        if (!state.requested) {
            // Set before the request is passed on, so repeated drawing of the cell asks only once
            // until the answer arrives.
            state.requested = true;
            if (_readingSignatures)
                _signatureReader->request(row.appImage.path);
            else
                _signaturesAskedFor << row.appImage.path;
        }
        return tr("not known yet");
    }
    return appimage::update::signaturePhrase(state.signature, SHORT_FINGERPRINT_DIGITS);
}

QVariant AppImageListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= _rows.size())
        return {};
    const auto& row = _rows[index.row()];
    const auto& appImage = row.appImage;
    if (role == Qt::DecorationRole && index.column() == NAME)
        return iconOf(row);
    if (role == Qt::ToolTipRole) {
        if (index.column() == UPDATES)
            return _checks.value(appImage.path).message;
        if (index.column() == LOCATION)
            return appImage.path;
        if (index.column() == SIGNATURE) {
            // Reads with value(), so hovering over a cell neither creates an entry nor requests a
            // signature.
            const auto& signature = _signatures.value(appImage.path).signature;
            return QString::fromStdString(signature.state == appimage::update::Signature::State::Signed
                                              ? signature.fingerprint
                                              : signature.problem);
        }
        return {};
    }
    if (role == PROGRESS_ROLE) {
        const auto check = _checks.value(appImage.path);
        // -1 means no progress to draw. Otherwise the value is in thousandths, 1 of 3 bytes giving
        // 333, and it stays 0 while the total is unknown.
        if (index.column() != UPDATES || check.state != UpdateState::UPDATING || !appImage.exists)
            return -1;
        return check.total > 0 ? int(check.done * 1000 / check.total) : 0;
    }
    // Sorted as a number of bytes; as text, "10 MB" would come before "9 MB".
    if (role == SORT_ROLE && index.column() == SIZE)
        return row.size;
    // The other columns sort by the text they show. Sorting by signature thus goes through
    // signatureText and requests the unknown ones of all rows compared, not just those in view.
    if (role != Qt::DisplayRole && role != SORT_ROLE)
        return {};
    switch (index.column()) {
        case NAME:
            return appImage.name;
        case VERSION:
            return appImage.version;
        case LOCATION:
            return appImage.path;
        case SIZE:
            return row.size < 0 ? QString() : QLocale().formattedDataSize(row.size);
        case UPDATES:
            return updateText(row);
        case SIGNATURE:
            return signatureText(row);
        default:
            return {};
    }
}

// Only the horizontal header has captions; the vertical one gets no text from here.
QVariant AppImageListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
        case NAME:
            return tr("Name");
        case VERSION:
            return tr("Version");
        case LOCATION:
            return tr("Location");
        case SIZE:
            return tr("Size");
        case UPDATES:
            return tr("Updates");
        case SIGNATURE:
            return tr("Signature");
        default:
            return {};
    }
}
