#pragma once

// Where a Skiffmate program finds its own files, installed or in a build tree, and the
// fallback icons for themed buttons.

#include <QIcon>
#include <QString>

#include <memory>

class QWidget;

// The running executable's canonical path. Throws std::runtime_error when it cannot be found.
std::shared_ptr<char> getOwnBinaryPath();

// The private library directory with the helper programs; srcSubdirName names their
// folder in a build tree.
QString privateLibDirPath(const QString& srcSubdirName);

// The private data directory, ending in "/", or empty (with a warning line).
QString pathToPrivateDataDirectory();

// The directory of the translation catalogues and translated action names: the build
// tree's generated catalogues, or the private data directory's "l10n" (with a warning
// line when neither exists). Needs a constructed application object.
QString translationDirectory();

// The SVG fallback for a theme icon name, or a null icon (with a warning line).
QIcon loadIconWithFallback(const QString& iconName);

// Gives every themed button below parent its theme icon, or the fallback when the theme
// cannot draw it.
void setUpFallbackIconPaths(QWidget* parent);
