/*
 * Holds the rows until print(), because a column's width is known only once its longest cell is.
 * Which of the two forms is written is decided at that moment by stdoutIsInteractiveTerminal().
 */
#include "table.h"

#include "terminal.h"

Table::Table(QStringList headings) : _headings(std::move(headings)) {}

// Pads short rows with empty cells: print() indexes each row by heading column and would run past
// the end of a shorter one.
void Table::addRow(QStringList cells) {
    while (cells.size() < _headings.size())
        cells << QString();
    _rows << cells;
}

void Table::print() const {
    if (!stdoutIsInteractiveTerminal()) {
        // One write for all rows rather than one per row.
        auto& out = standardOutput();
        for (const auto& row : _rows)
            out << row.join('\t').toLocal8Bit().constData() << '\n';
        out.flush();
        return;
    }
    if (_rows.isEmpty())
        return;
    QList<int> widths;
    for (const auto& heading : _headings)
        widths << heading.size();
    for (const auto& row : _rows) {
        for (int column = 0; column < widths.size(); ++column)
            widths[column] = qMax(widths[column], row[column].size());
    }
    const auto format = [&](const QStringList& cells) {
        QString line;
        // The last column gets no padding. With widths 5 and 9, the second column starts at offset
        // 7.
        for (int column = 0; column < widths.size(); ++column)
            line += column + 1 < widths.size() ? cells[column].leftJustified(widths[column] + 2) : cells[column];
        return line;
    };
    printLine(format(_headings));
    for (const auto& row : _rows)
        printLine(format(row));
}
