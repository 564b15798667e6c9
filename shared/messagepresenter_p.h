#pragma once

// The route of messages and questions to the window system. The integration library links no
// widgets: a graphical program has the widgets library install its presenter at start-up
// (installMessageBoxes), and without one every message and question goes to the console.

#include "notifications.h"

#include <QString>

// The buttons a question offers, combined with |. The values are QMessageBox::StandardButton's,
// which the widgets library hands on.
enum class MessageButton : unsigned { None = 0, Ok = 0x00000400, Yes = 0x00004000, No = 0x00010000, Cancel = 0x00400000 };
using MessageButtons = unsigned;

constexpr MessageButtons operator|(MessageButton a, MessageButton b) {
    return static_cast<unsigned>(a) | static_cast<unsigned>(b);
}

struct MessagePresenter {
    // Shows a box and runs the application's event loop until it ends. False when the
    // program has no widget application, so the console line is wanted instead.
    bool (*show)(const QString& title, const QString& message, MessageIcon icon);
    // Asks in a box, as show does; answer is the button that closed it (NoButton when the box
    // was closed otherwise). False when there is no widget application to ask in.
    bool (*ask)(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons,
                MessageButton defaultButton, MessageButton& answer);
};

// Installs presenter for the whole process (null removes it); the presenter must outlive its use.
void setMessagePresenter(const MessagePresenter* presenter);

// A question for the user: a box through the presenter, or, where no box can be shown, the
// line "title: text" on standard error and MessageButton::None, as for a box closed without a button.
MessageButton askQuestion(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons,
                          MessageButton defaultButton);
