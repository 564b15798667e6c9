#pragma once

// Telling the user something: a message box, or one line on standard error when no
// display is usable.

#include <QMessageBox> // the enumerations only: this library links no Qt Widgets
#include <QString>

// True when no graphical display is usable (_FORCE_HEADLESS set, or as xhost tells).
// Throws std::runtime_error when xhost ends with an unexpected exit code.
bool isHeadless();

// A message box run through the application's event loop, or "title: message" on standard
// error when headless. Boxes appear in programs that installed them (installMessageBoxes,
// widgets library) and made a QApplication.
void displayMessageBox(const QString& title, const QString& message, QMessageBox::Icon icon);
void displayError(const QString& message);
void displayWarning(const QString& message);
