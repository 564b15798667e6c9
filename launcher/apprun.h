#pragma once

// Running the AppImage once the launcher is done with it.

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Replaces the launcher with the binfmt interpreter in Skiffmate's private library directory,
// which runs the AppImage's runtime from a patched in-memory copy: binfmt_misc and the
// launcher are not entered again, the AppImage need not be executable, and its exit status,
// signals and arguments (unchanged, in order) are its own. The interpreter is told by
// SKIFFMATE_LAUNCHED to skip the hand-off, and removes that mark before the AppImage starts,
// so that AppImages the application starts in turn reach the launcher again.
// Returns only when the interpreter could not be executed, with the reason.
QString execAppImage(const QString& pathToAppImage, const std::vector<std::string>& arguments);

// Where that interpreter lies, in an installation or a build tree.
QString interpreterPath();
