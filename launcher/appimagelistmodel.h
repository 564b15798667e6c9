#pragma once

// The integrated AppImages as the main window's table shows them, read through the
// integration library; the results of update checks stay with their paths across reloads.

#include "integratedappimages.h"
#include "updatecheckthread.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QVector>

class AppImageListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NAME, VERSION, LOCATION, SIZE, UPDATES, COLUMN_COUNT };
    // the value the proxy sorts by: sizes as numbers
    static constexpr int SORT_ROLE = Qt::UserRole + 1;

    enum class UpdateState { NOT_CHECKED, CHECKING, CHECKED };

    explicit AppImageListModel(QObject* parent = nullptr);

    // Reads the entries again.
    void reload();

    const IntegratedAppImage& appImage(int row) const;
    QStringList existingPaths() const;
    // Paths whose last check found an update.
    QStringList pathsWithUpdates() const;

    void setChecking(const QStringList& paths);
    void setCheckResult(const QString& path, const appimage::update::Updater::CheckResult& result);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct CheckState {
        UpdateState state = UpdateState::NOT_CHECKED;
        appimage::update::Updater::CheckStatus status = appimage::update::Updater::CheckStatus::Failed;
        QString newVersion; // what the server offers: the release's name, else the file's
        QString message;
    };
    struct Row {
        IntegratedAppImage appImage;
        qint64 size = -1; // -1: the file is missing
        // looked up when first shown: a theme lookup per row would delay the first paint
        mutable QIcon icon;
        mutable bool iconLoaded = false;
    };

    QString updateText(const Row& row) const;
    const QIcon& iconOf(const Row& row) const;
    void rowChanged(const QString& path);

    QVector<Row> _rows;
    QHash<QString, CheckState> _checks; // by path
    mutable QIcon _fallbackIcon;
};
