// Test aid preloaded into Skiffmate's programs (LD_PRELOAD): it reports every window they
// show, saves a screenshot of it and answers it as a user would, so that the real programs
// run unattended under Xvfb. Nothing of it is part of the product.
//
//   WINDOW_PROBE_REPORT       file that receives one JSON object per line and window
//   WINDOW_PROBE_SCREENSHOTS  file name prefix of the PNG screenshots (optional)
//   WINDOW_PROBE_ANSWERS      answers separated by ";", one per window in order: the object
//                             name or the text of the button to click, or "close"
//
// Each record also tells the window's layout direction and lists the texts that are cut off
// or have letters no installed font can draw (textfit.h).
//
// It removes LD_PRELOAD as soon as it is loaded, so the programs' children (and the AppImages
// they run) do not get it.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>

#include "textfit.h"

namespace {

__attribute__((constructor)) void forgetPreload() {
    unsetenv("LD_PRELOAD");
}

class WindowProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (event->type() == QEvent::Show && dialog != nullptr && dialog->isWindow())
            QTimer::singleShot(150, dialog, [this, dialog]() { answer(dialog); });
        return false;
    }

private:
    void answer(QDialog* dialog) {
        QJsonObject record{{"class", dialog->metaObject()->className()},
                           {"name", dialog->objectName()},
                           {"title", dialog->windowTitle()}};
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            record["text"] = box->text();
            record["icon"] = int(box->icon());
            QJsonArray buttons;
            for (auto* button : box->buttons())
                buttons.append(button->text().remove('&'));
            record["buttons"] = buttons;
            if (box->defaultButton() != nullptr)
                record["default"] = box->defaultButton()->text().remove('&');
        }
        QJsonObject labels;
        for (auto* label : dialog->findChildren<QLabel*>()) {
            if (!label->objectName().isEmpty() && !label->objectName().startsWith("qt_"))
                labels[label->objectName()] = label->text();
            if (label->objectName() == "iconLabel")
                labels["iconLabel.hasPixmap"] = !label->pixmap(Qt::ReturnByValue).isNull();
        }
        record["labels"] = labels;
        // the layout direction and the texts that do not show whole
        const auto fit = textfit::check(dialog);
        for (auto it = fit.begin(); it != fit.end(); ++it)
            record[it.key()] = it.value();

        const auto answers = qEnvironmentVariable("WINDOW_PROBE_ANSWERS").split(';');
        const auto given = _count < answers.size() ? answers[_count] : QString();
        record["answer"] = given;
        report(record);

        const auto prefix = qEnvironmentVariable("WINDOW_PROBE_SCREENSHOTS");
        if (!prefix.isEmpty())
            dialog->grab().save(QStringLiteral("%1%2-%3.png").arg(prefix).arg(_count).arg(
                dialog->objectName().isEmpty() ? dialog->metaObject()->className() : dialog->objectName()));
        ++_count;

        if (given.isEmpty())
            return;
        if (given == "close") {
            dialog->close();
            return;
        }
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->objectName() == given || button->text().remove('&') == given) {
                button->click();
                return;
            }
        }
        report({{"error", "no button " + given}});
        dialog->close();
    }

    static void report(const QJsonObject& record) {
        QFile file(qEnvironmentVariable("WINDOW_PROBE_REPORT"));
        if (file.fileName().isEmpty() || !file.open(QIODevice::Append | QIODevice::WriteOnly))
            return;
        file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n");
    }

    int _count = 0;
};

void installProbe() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        QCoreApplication::instance()->installEventFilter(new WindowProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
