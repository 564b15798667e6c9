// Message boxes for the integration library's messages and questions.

#include "messageboxes.h"

#include "messagepresenter_p.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// The integration library names icons and buttons by QMessageBox's values.
static_assert(int(MessageIcon::Information) == QMessageBox::Information &&
              int(MessageIcon::Warning) == QMessageBox::Warning && int(MessageIcon::Critical) == QMessageBox::Critical &&
              int(MessageIcon::Question) == QMessageBox::Question && int(MessageIcon::NoIcon) == QMessageBox::NoIcon);
static_assert(unsigned(MessageButton::Ok) == QMessageBox::Ok && unsigned(MessageButton::Yes) == QMessageBox::Yes &&
              unsigned(MessageButton::No) == QMessageBox::No && unsigned(MessageButton::Cancel) == QMessageBox::Cancel &&
              unsigned(MessageButton::None) == QMessageBox::NoButton);

QMessageBox::Icon boxIcon(MessageIcon icon) {
    return static_cast<QMessageBox::Icon>(icon);
}

bool hasWidgetApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool showBox(const QString& title, const QString& message, MessageIcon icon) {
    if (!hasWidgetApplication())
        return false;

    // The box frees itself when closed; called while the loop already runs, it stays open
    // as a further window after this call has returned.
    auto* box = new QMessageBox(boxIcon(icon), title, message, QMessageBox::Ok);
    // Messages carry file names and what AppImages say: text, never markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    QApplication::exec();
    return true;
}

// Runs the application's event loop until the last window, normally this box, is closed. A
// box closed without a button gives NoButton.
bool askInBox(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons,
              MessageButton defaultButton, MessageButton& answer) {
    if (!hasWidgetApplication())
        return false;

    QMessageBox box(boxIcon(icon), title, text, QMessageBox::StandardButtons(int(buttons)));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    box.show();
    QApplication::exec();
    answer = static_cast<MessageButton>(box.standardButton(box.clickedButton()));
    return true;
}

const MessagePresenter BOXES{showBox, askInBox};

} // namespace

void installMessageBoxes() {
    setMessagePresenter(&BOXES);
}
