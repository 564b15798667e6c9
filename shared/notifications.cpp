// Telling the user something: a message box, or one line on standard error when no
// display is usable.

#include "notifications.h"

#include <QApplication>
#include <QProcess>

#include <iostream>
#include <stdexcept>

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

void displayMessageBox(const QString& title, const QString& message, QMessageBox::Icon icon) {
    // A box needs a widget application. A program that found no usable display earlier made
    // none, and xhost may answer otherwise a moment later: the console line then, not an abort.
    if (isHeadless() || qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::cerr << title.toStdString() << ": " << message.toStdString() << std::endl;
        return;
    }

    // The box frees itself when closed; called while the loop already runs, it stays open
    // as a further window after this call has returned.
    auto* box = new QMessageBox(icon, title, message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    QApplication::exec();
}

void displayError(const QString& message) {
    displayMessageBox(QObject::tr("Error"), message, QMessageBox::Critical);
}

void displayWarning(const QString& message) {
    displayMessageBox(QObject::tr("Warning"), message, QMessageBox::Warning);
}
