#include "appimagelistmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

using appimage::update::Updater;

AppImageListModel::AppImageListModel(QObject* parent) : QAbstractTableModel(parent) {}

void AppImageListModel::reload() {
    beginResetModel();
    _rows.clear();
    for (auto& appImage : integratedAppImages(false)) {
        Row row;
        const QFileInfo file(appImage.path);
        row.size = appImage.exists ? file.size() : -1;
        row.appImage = std::move(appImage);
        _rows.push_back(std::move(row));
    }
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

void AppImageListModel::setChecking(const QStringList& paths) {
    for (const auto& path : paths) {
        _checks[path] = CheckState{UpdateState::CHECKING, Updater::CheckStatus::Failed, {}, {}};
        rowChanged(path);
    }
}

void AppImageListModel::setCheckResult(const QString& path, const Updater::CheckResult& result) {
    // A cancelled check tells nothing: the row stays as one not checked.
    const auto state = result.status == Updater::CheckStatus::Cancelled ? UpdateState::NOT_CHECKED : UpdateState::CHECKED;
    const auto newVersion = QString::fromStdString(result.newVersion.empty() ? result.newFileName : result.newVersion);
    _checks[path] = CheckState{state, result.status, newVersion, QString::fromStdString(result.message)};
    rowChanged(path);
}

void AppImageListModel::rowChanged(const QString& path) {
    for (int row = 0; row < _rows.size(); ++row)
        if (_rows[row].appImage.path == path)
            Q_EMIT dataChanged(index(row, UPDATES), index(row, UPDATES));
}

// "Icon" is a themed icon's name, or a file when it is an absolute path (Desktop Entry
// Specification, "Icon" key). libappimage registers the icon in the user's hicolor theme.
const QIcon& AppImageListModel::iconOf(const Row& row) const {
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
        case UpdateState::CHECKED:
            break;
    }
    return appimage::update::checkPhrase(check.status, check.newVersion);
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
        return {};
    }
    if (role == SORT_ROLE && index.column() == SIZE)
        return row.size;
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
        default:
            return {};
    }
}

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
        default:
            return {};
    }
}
