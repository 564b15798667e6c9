#pragma once

// Translated names of Skiffmate's desktop actions, read from "desktopfiles.<locale>.json".

#include <QMap>
#include <QString>

// Locale -> translated action name.
struct DesktopActionNameTranslations {
    QMap<QString, QString> removeActionNameTranslations;
    QMap<QString, QString> updateActionNameTranslations;
};

// Reads the files in translationDirectory(). Unreadable or invalid files are skipped after
// one warning each.
DesktopActionNameTranslations loadDesktopActionNameTranslations();
// The same for the files in translationDir.
DesktopActionNameTranslations loadDesktopActionNameTranslations(const QString& translationDir);
