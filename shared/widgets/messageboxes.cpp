// Message boxes for the integration library's messages and questions.

#include "messageboxes.h"

#include "messagepresenter_p.h"

#include <QApplication>

namespace {

bool hasWidgetApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

bool showBox(const QString& title, const QString& message, QMessageBox::Icon icon) {
    if (!hasWidgetApplication())
        return false;

    // The box frees itself when closed; called while the loop already runs, it stays open
    // as a further window after this call has returned.
    auto* box = new QMessageBox(icon, title, message, QMessageBox::Ok);
    // Messages carry file names and what AppImages say: text, never markup.
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    QApplication::exec();
    return true;
}

// Runs the application's event loop until the last window, normally this box, is closed. A
// box closed without a button gives NoButton.
bool askInBox(QMessageBox::Icon icon, const QString& title, const QString& text, QMessageBox::StandardButtons buttons,
              QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton& answer) {
    if (!hasWidgetApplication())
        return false;

    QMessageBox box(icon, title, text, buttons);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(defaultButton);
    box.show();
    QApplication::exec();
    answer = box.standardButton(box.clickedButton());
    return true;
}

const MessagePresenter BOXES{showBox, askInBox};

} // namespace

void installMessageBoxes() {
    setMessagePresenter(&BOXES);
}
