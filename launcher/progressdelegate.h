#pragma once

// How the main window's table draws some of its columns: an update's progress in its row,
// and texts that come from outside the program.

#include <QStyledItemDelegate>

// Draws the Updates cell of a row whose update runs as a progress bar carrying the cell's
// words; every other cell as usual.
class ProgressDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // progressRole: the role that gives thousandths done, or -1 when no bar is to show.
    ProgressDelegate(int progressRole, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    const int _progressRole;
};

// Lays texts from outside the program out in their own direction in a right-to-left window:
// paths always left to right (else the leading "/" shows at the end), names and versions as
// their first letter goes (else "App (1.0)" shows as "(1.0) App"). The cell keeps the
// window's alignment and icon place.
class TextDirectionDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    // paths: always left to right; otherwise as the text's first letter goes.
    explicit TextDirectionDelegate(bool paths, QObject* parent = nullptr);

    QString displayText(const QVariant& value, const QLocale& locale) const override;

private:
    const bool _paths;
};
