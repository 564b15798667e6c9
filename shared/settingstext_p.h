#pragma once

// Values of the configuration file as text.

#include <QString>
#include <QStringList>
#include <QVariant>

// The INI reader splits an unquoted value at commas (dropping the blanks around them), so a
// path such as "~/My,Apps" comes back as a list, whose string form is empty. Joined again,
// the path survives (and, when written back, is stored quoted from then on).
inline QString settingsText(const QVariant& value) {
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(',');
    return value.toString();
}
