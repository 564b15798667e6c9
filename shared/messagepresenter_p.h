#pragma once

// The route of messages and questions to the window system. The integration library links no
// widgets: a graphical program has the widgets library install its presenter at start-up
// (installMessageBoxes), and without one every message and question goes to the console.

#include <QMessageBox> // the enumerations only; nothing of Qt Widgets is linked
#include <QString>

struct MessagePresenter {
    // Shows a box and runs the application's event loop until it ends. False when the
    // program has no widget application, so the console line is wanted instead.
    bool (*show)(const QString& title, const QString& message, QMessageBox::Icon icon);
    // Asks in a box, as show does; answer is the button that closed it (NoButton when the box
    // was closed otherwise). False when there is no widget application to ask in.
    bool (*ask)(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
                QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton& answer);
};

// Installs presenter for the whole process (null removes it); the presenter must outlive its use.
void setMessagePresenter(const MessagePresenter* presenter);

// A question for the user: a box through the presenter, or, where no box can be shown, the
// line "title: text" on standard error and NoButton, as for a box closed without a button.
QMessageBox::StandardButton askQuestion(QMessageBox::Icon icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton);
