/*
 * Paints table cells that need more than the default look. One delegate turns a row's thousandths
 * into a progress bar, the other wraps text in direction marks under a right-to-left layout. Both
 * fall back to QStyledItemDelegate when their case does not apply.
 */
#include "progressdelegate.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionProgressBar>

namespace {

constexpr int MARGIN = 2;

} // namespace

ProgressDelegate::ProgressDelegate(int progressRole, QObject* parent)
    : QStyledItemDelegate(parent), _progressRole(progressRole) {}

void ProgressDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QVariant permille = index.data(_progressRole);
    if (!permille.isValid() || permille.toInt() < 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // the cell's background (selection, alternating rows) as for any other cell
    QStyleOptionViewItem cell = option;
    // Only the panel is drawn from this option, so the cell's own text does not show beneath the
    // bar's.
    initStyleOption(&cell, index);
    QStyle* style = option.widget != nullptr ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &cell, painter, option.widget);

    QStyleOptionProgressBar bar;
    bar.rect = option.rect.adjusted(MARGIN, MARGIN, -MARGIN, -MARGIN);
    bar.direction = option.direction; // filled from the right in right-to-left languages
    bar.fontMetrics = option.fontMetrics;
    bar.palette = option.palette;
    bar.state = option.state | QStyle::State_Horizontal;
    bar.minimum = 0;
    bar.maximum = 1000;
    // Thousandths fit the 0 to 1000 range directly: 250 fills a quarter of the bar.
    bar.progress = permille.toInt();
    bar.text = index.data(Qt::DisplayRole).toString();
    bar.textVisible = true;
    bar.textAlignment = Qt::AlignCenter;
    style->drawControl(QStyle::CE_ProgressBar, &bar, painter, option.widget);
}

TextDirectionDelegate::TextDirectionDelegate(bool paths, QObject* parent)
    : QStyledItemDelegate(parent), _paths(paths) {}

QString TextDirectionDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    const QString text = QStyledItemDelegate::displayText(value, locale);
    // A name that already reads right to left stays as it is; a path gets the marks even when its
    // first letter is Hebrew.
    if (QGuiApplication::layoutDirection() != Qt::RightToLeft || (!_paths && text.isRightToLeft()))
        return text;
    // LEFT-TO-RIGHT EMBEDDING ... POP DIRECTIONAL FORMATTING
    return QChar(0x202A) + text + QChar(0x202C);
}
