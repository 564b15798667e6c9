#pragma once

// The heading of the update helper's windows, one size in all of them.

#include <QFont>
#include <QLabel>
#include <QString>

inline QLabel* newTitleLabel(QWidget* parent, const QString& objectName) {
    auto* label = new QLabel(parent);
    label->setObjectName(objectName);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    return label;
}
