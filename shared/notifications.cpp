// Telling the user something: a message box, or one line on standard error when no
// display is usable.

#include "notifications.h"

#include "messagepresenter_p.h"
#include "standarderror_p.h"

#include <QCoreApplication>
#include <QProcess>

#include <atomic>
#include <iostream>
#include <stdexcept>

namespace {

std::atomic<const MessagePresenter*> installedPresenter{nullptr};

// A box needs a presenter, which only graphical programs install. A widget application
// without one is a program that forgot to: said once per message, so it cannot go unseen.
const MessagePresenter* presenterOrWarning() {
    const auto* presenter = installedPresenter.load();
    const auto* application = QCoreApplication::instance();
    if (presenter == nullptr && application != nullptr && application->inherits("QApplication")) {
        standarderror::warning("this program has not set up message boxes; the message follows on the console");
    }
    return presenter;
}

void writeConsoleLine(const QString& title, const QString& message) {
    standarderror::writeLine(title.toStdString() + ": " + message.toStdString());
}

} // namespace

void setMessagePresenter(const MessagePresenter* presenter) {
    installedPresenter.store(presenter);
}

MessageButton askQuestion(MessageIcon icon, const QString& title, const QString& text, MessageButtons buttons,
                          MessageButton defaultButton) {
    MessageButton answer = MessageButton::None;
    const auto* presenter = presenterOrWarning();
    if (presenter != nullptr && presenter->ask(icon, title, text, buttons, defaultButton, answer))
        return answer;
    // Nobody can answer: the question is told, and taken as closed without an answer.
    writeConsoleLine(title, text);
    return MessageButton::None;
}

bool isHeadless() {
    if (qEnvironmentVariableIsSet("_FORCE_HEADLESS"))
        return true;

    int exitCode;
    {
        QProcess xhost;
        xhost.setProgram(QStringLiteral("xhost"));
        xhost.setStandardOutputFile(QProcess::nullDevice(), QIODevice::Truncate);
        xhost.setStandardErrorFile(QProcess::nullDevice(), QIODevice::Truncate);
        xhost.start(QIODevice::ReadWrite);

        if (!xhost.waitForStarted()) {
            // A missing xhost: let DISPLAY decide, like an xhost that could not connect.
            exitCode = 255;
        } else if (!xhost.waitForFinished(30000)) {
            // No exit seen; the child is terminated when the process object goes away.
            exitCode = 0;
        } else if (xhost.exitStatus() != QProcess::NormalExit) {
            exitCode = -1;
        } else {
            exitCode = xhost.exitCode();
        }
    }

    switch (exitCode) {
        case 0:
            return false;
        case 1:
            return true;
        case 255:
            return !qEnvironmentVariableIsSet("DISPLAY");
        default:
            throw std::runtime_error("Headless detection failed: unexpected exit code from xhost");
    }
}

void displayMessageBox(const QString& title, const QString& message, MessageIcon icon) {
    // A box needs a widget application. A program that found no usable display earlier made
    // none, and xhost may answer otherwise a moment later: the console line then, not an abort.
    if (!isHeadless()) {
        const auto* presenter = presenterOrWarning();
        if (presenter != nullptr && presenter->show(title, message, icon))
            return;
    }
    writeConsoleLine(title, message);
}

void displayError(const QString& message) {
    displayMessageBox(QObject::tr("Error"), message, MessageIcon::Critical);
}

void displayWarning(const QString& message) {
    displayMessageBox(QObject::tr("Warning"), message, MessageIcon::Warning);
}
