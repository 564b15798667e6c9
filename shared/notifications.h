#pragma once

// Telling the user something: a message box, or one line on standard error when no
// display is usable.

#include <QString>

// The icon of a message's box. The values are QMessageBox::Icon's: the widgets library hands
// them on, and the integration library itself compiles without Qt Widgets.
enum class MessageIcon { NoIcon = 0, Information = 1, Warning = 2, Critical = 3, Question = 4 };

// True when no graphical display is usable (_FORCE_HEADLESS set, or as xhost tells).
// Throws std::runtime_error when xhost ends with an unexpected exit code.
bool isHeadless();

// A message box run through the application's event loop, or "title: message" on standard
// error when headless. Boxes appear in programs that installed them (installMessageBoxes,
// widgets library) and made a QApplication.
void displayMessageBox(const QString& title, const QString& message, MessageIcon icon);
void displayError(const QString& message);
void displayWarning(const QString& message);
