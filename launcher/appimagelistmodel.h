#pragma once

// The integrated AppImages as the main window's table shows them, read through the
// integration library; the results of update checks and updates and the signatures stay with
// their paths across reloads.

#include "integratedappimages.h"
#include "signaturereader.h"
#include "updatecheckthread.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QHash>
#include <QIcon>
#include <QTimer>
#include <QVector>

class AppImageListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { NAME, VERSION, LOCATION, SIZE, UPDATES, SIGNATURE, COLUMN_COUNT };
    // the value the proxy sorts by: sizes as numbers
    static constexpr int SORT_ROLE = Qt::UserRole + 1;
    // of the Updates column while an update runs: thousandths done, or -1
    static constexpr int PROGRESS_ROLE = Qt::UserRole + 2;

    enum class UpdateState { NOT_CHECKED, CHECKING, CHECKED, UPDATING, UPDATED };

    explicit AppImageListModel(QObject* parent = nullptr);

    // Reads the entries again.
    void reload();

    const IntegratedAppImage& appImage(int row) const;
    QStringList existingPaths() const;
    // The menu name of the AppImage at this path, else its file name.
    QString nameOf(const QString& path) const;
    // Paths whose last check found an update.
    QStringList pathsWithUpdates() const;

    // Signatures are read from here on; until then rows only note that they ask for one, so
    // that reading does not compete with the window's first paint.
    void startReadingSignatures();

    void setChecking(const QStringList& paths);
    // Left out while the AppImage is being updated: the row shows the update.
    void setCheckResult(const QString& path, const appimage::update::Updater::CheckResult& result);
    void setUpdateProgress(const QString& path, qint64 done, qint64 total);
    void setUpdateResult(const QString& path, const appimage::update::Updater::UpdateResult& result);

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
        qint64 done = 0, total = 0;                     // UPDATING
        appimage::update::Updater::UpdateResult update; // UPDATED: how the update ended
    };
    struct Row {
        IntegratedAppImage appImage;
        qint64 size = -1; // -1: the file is missing
        QDateTime modified;
        // looked up when first shown: a theme lookup per row would delay the first paint
        mutable QIcon icon;
        mutable bool iconLoaded = false;
    };
    // A signature read from the file of this size and time; requested: being read.
    struct SignatureState {
        bool requested = false;
        bool known = false;
        qint64 size = -1;
        QDateTime modified;
        appimage::update::Signature signature;
    };

    QString updateText(const Row& row) const;
    QString signatureText(const Row& row) const;
    const QIcon& iconOf(const Row& row) const;
    void rowChanged(const QString& path);
    void signatureRead(const QString& path, qint64 size, const QDateTime& modified,
                       const appimage::update::Signature& signature);
    // Signatures read are shown together: each shown alone would lay the table out again.
    void showReadSignatures();

    QVector<Row> _rows;
    QHash<QString, CheckState> _checks; // by path
    // by path; read when a row first asks for it (SignatureReader)
    mutable QHash<QString, SignatureState> _signatures;
    SignatureReader* _signatureReader;
    bool _readingSignatures = false;
    mutable QStringList _signaturesAskedFor; // before reading started
    QTimer* _signatureBatch;
    int _firstReadRow = -1, _lastReadRow = -1; // not yet shown
    mutable QIcon _fallbackIcon;
};
