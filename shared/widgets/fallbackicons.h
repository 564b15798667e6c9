#pragma once

// Icons for themed buttons, with the SVG files of the private data directory as fallback.

#include <QIcon>
#include <QString>

class QWidget;

// The SVG fallback for a theme icon name, or a null icon (with a warning line).
QIcon loadIconWithFallback(const QString& iconName);

// Gives every themed button below parent its theme icon, or the fallback when the theme
// cannot draw it.
void setUpFallbackIconPaths(QWidget* parent);
