#pragma once

// Output in columns: aligned with a heading on a terminal, tab-separated without heading
// when piped, so that scripts can cut fields.

#include <QList>
#include <QStringList>

class Table {
public:
    explicit Table(QStringList headings);
    void addRow(QStringList cells);
    void print() const;

private:
    QStringList _headings;
    QList<QStringList> _rows;
};
