#pragma once

// Where a Skiffmate program finds its own files, installed or in a build tree. The fallback
// icons for themed buttons are in the widgets library (fallbackicons.h).

#include <QString>

#include <memory>

// The running executable's canonical path, resolved at the first call (also right after
// the file was replaced or removed while running). Throws std::runtime_error when it cannot
// be found.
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
