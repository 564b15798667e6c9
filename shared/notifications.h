#pragma once

// Telling the user something: a message box, or one line on standard error when no
// display is usable.

#include <QMessageBox>
#include <QString>

// True when no graphical display is usable (_FORCE_HEADLESS set, or as xhost tells).
// Throws std::runtime_error when xhost ends with an unexpected exit code.
bool isHeadless();

// A message box run through the application's event loop, or "title: message" on standard
// error when headless.
void displayMessageBox(const QString& title, const QString& message, QMessageBox::Icon icon);
void displayError(const QString& message);
void displayWarning(const QString& message);
