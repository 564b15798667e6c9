#pragma once

// AppImages the user took out of the menu (skiffmate-cli unintegrate). The daemon leaves
// them without an entry, also after it restarts, until the user integrates them again.
// Each is remembered in "$XDG_DATA_HOME/skiffmate/unintegrated" by its absolute path, size
// and modification time: the mark holds as long as that file stays as it was at that
// path, and a file that is gone or was replaced by another drops out of the list the next
// time it is written.

#include <QString>

void rememberUnintegrated(const QString& pathToAppImage);
void forgetUnintegrated(const QString& pathToAppImage);
bool isUnintegratedByUser(const QString& pathToAppImage);

// The file the marks are kept in.
QString unintegratedListPath();
