// Icons for themed buttons, with the SVG files of the private data directory as fallback.

#include "fallbackicons.h"

#include "privatedirs.h"
#include "standarderror_p.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>

#include <iostream>

QIcon loadIconWithFallback(const QString& iconName) {
    QString fallbackDir = QCoreApplication::applicationDirPath() + "/../../resources/" + "fallback-icons";

    if (!QDir(fallbackDir).exists()) {
        const auto privateDataDir = pathToPrivateDataDirectory();
        if (!privateDataDir.isEmpty() && QDir(privateDataDir).exists())
            fallbackDir = pathToPrivateDataDirectory() + "/" + "fallback-icons";
    }

    // Both warnings are fixed texts, byte for byte (test_privatedirs compares them): no blank
    // after "Warning:" here and none before the icon name below. Not typos; keep them.
    if (!QDir(fallbackDir).exists()) {
        standarderror::writeLine(
            "[Skiffmate] Warning:fallback icons could not be loaded: directory could not be found");
        return {};
    }

    const auto iconPath = QDir(fallbackDir).filePath(iconName + ".svg");
    if (!QFileInfo(iconPath).isFile()) {
        standarderror::warning("can't find fallback icon for name" + iconName.toStdString());
        return {};
    }

    return QIcon(iconPath);
}

void setUpFallbackIconPaths(QWidget* parent) {
    for (auto* button : parent->findChildren<QAbstractButton*>()) {
        const auto name = button->icon().name();
        if (name.isEmpty())
            continue;

        const auto fallbackIcon = loadIconWithFallback(name);
        auto newIcon = QIcon::fromTheme(name, fallbackIcon);
        if (newIcon.isNull() || newIcon.pixmap(16, 16, QIcon::Normal, QIcon::Off).isNull())
            newIcon = fallbackIcon;

        button->setIcon(newIcon);
    }
}
