// Test aid preloaded into the real update program (LD_PRELOAD): it reports the message
// boxes and dialog pages the program shows, saves screenshots of them and answers them the
// way a user would, so the program runs unattended. Nothing of it is part of the product.
//
//   UPDATE_PROBE_REPORT        file that receives one JSON object per line and event
//   UPDATE_PROBE_SCREENSHOTS   file name prefix of the PNG screenshots (optional)
//   UPDATE_PROBE_UPDATER_RESULT  result code the embedded updater finishes with
//   UPDATE_PROBE_CLOSE_ON_SPINNER  close the window as soon as the spinner has been drawn
//   UPDATE_PROBE_START_UPDATE  press the updater's "Update" button once it is enabled
//   UPDATE_PROBE_ROLLBACK      on the "done" page, press "Restore previous version" first
//   UPDATE_PROBE_ANSWER_YES    answer a question with Yes instead of its default button
//
// Before each screenshot a "layout" event tells the window's layout direction and the texts
// that are cut off or have letters no installed font can draw (textfit.h).

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QQuickWidget>
#include <QQuickWindow>
#include <QTimer>
#include <QWidget>

#include "textfit.h"

namespace {

class UpdateProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            answerMessageBox(box);
        } else if (auto* window = qobject_cast<QWidget*>(watched);
                   window && window->objectName() == "UpdateAllWindow" && window->isWindow()) {
            onUpdateAllWindow(window);
        } else if (auto* page = qobject_cast<QWidget*>(watched); page && page->window()->inherits("UpdateDialog")) {
            const auto name = page->objectName();
            if (name == "spinnerPage")
                onSpinnerPage(page);
            else if (name == "errorPage")
                onErrorPage(page);
            else if (name == "updaterPage")
                onUpdaterPage(page);
            else if (name == "donePage")
                onDonePage(page);
            else if (name == "resultTitleLabel")
                onUpdaterResult(page);
        }
        return false;
    }

private:
    static void report(const QJsonObject& record) {
        QFile file(qEnvironmentVariable("UPDATE_PROBE_REPORT"));
        if (file.fileName().isEmpty() || !file.open(QIODevice::Append | QIODevice::WriteOnly))
            return;
        file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n");
    }

    // The layout direction of the window on a page and the texts that do not show whole.
    static void reportLayout(QWidget* window, const QString& what) {
        auto record = textfit::check(window);
        record["event"] = "layout";
        record["page"] = what;
        report(record);
    }

    static void screenshot(QWidget* window, const QString& what) {
        const auto prefix = qEnvironmentVariable("UPDATE_PROBE_SCREENSHOTS");
        if (!prefix.isEmpty())
            window->grab().save(prefix + what + ".png");
    }

    // Acts as the user after a moment, when the window has taken its final size (word-
    // wrapped labels need a second layout pass); only the screenshots depend on it.
    template <typename Action>
    static void later(QObject* context, Action action) {
        QTimer::singleShot(100, context, action);
    }

    void answerMessageBox(QMessageBox* box) {
        report({{"event", "messagebox"},
                {"icon", int(box->icon())},
                {"title", box->windowTitle()},
                {"text", box->text()}});
        later(box, [box]() {
            reportLayout(box, "messagebox");
            screenshot(box, "messagebox");
            if (auto* yes = box->button(QMessageBox::Yes); yes && !qEnvironmentVariableIsEmpty("UPDATE_PROBE_ANSWER_YES"))
                yes->click();
            else
                box->defaultButton() ? box->defaultButton()->click() : box->buttons().first()->click();
        });
    }

    void onSpinnerPage(QWidget* page) {
        report({{"event", "spinnerPage"},
                {"displayName", QGuiApplication::applicationDisplayName()},
                {"windowIcon", !QGuiApplication::windowIcon().pixmap(96, 96).isNull()}});
        if (qEnvironmentVariableIsEmpty("UPDATE_PROBE_CLOSE_ON_SPINNER"))
            return;
        auto* quickWidget = page->findChild<QQuickWidget*>("spinnerQuickWidget");
        QPointer<QWidget> window = page->window();
        // Drawn at least once: the QML spinner is really there when the window closes.
        connect(
            quickWidget->quickWindow(), &QQuickWindow::afterRendering, window,
            [window]() {
                later(window, [window]() {
                    if (!window || !window->isVisible())
                        return;
                    screenshot(window, "spinner");
                    report({{"event", "closing"}});
                    window->close();
                });
            },
            Qt::QueuedConnection);
    }

    void onErrorPage(QWidget* page) {
        const auto* title = page->findChild<QLabel*>("errorTitleLabel");
        const auto* message = page->findChild<QLabel*>("errorMessageLabel");
        auto* buttons = page->findChild<QDialogButtonBox*>("errorButtonBox");
        report({{"event", "errorPage"},
                {"title", title->text()},
                {"message", message->text()},
                {"button", buttons->button(QDialogButtonBox::Close)->text().remove('&')}});
        later(buttons, [buttons]() {
            reportLayout(buttons->window(), "error");
            screenshot(buttons->window(), "error");
            buttons->button(QDialogButtonBox::Close)->click();
        });
    }

    void onUpdaterPage(QWidget* page) {
        report({{"event", "updaterPage"}});
        auto* updater = page->findChild<QDialog*>();
        bool valid = false;
        const int result = qEnvironmentVariableIntValue("UPDATE_PROBE_UPDATER_RESULT", &valid);
        later(updater, [updater, result, valid]() {
            reportLayout(updater->window(), "updater");
            screenshot(updater->window(), "updater");
            if (valid)
                updater->done(result);
        });
        if (!qEnvironmentVariableIsEmpty("UPDATE_PROBE_START_UPDATE"))
            pressWhenEnabled(updater->findChild<QPushButton*>("updateButton"));
    }

    // The embedded updater's own last page, shown when it did not update: reported, closed.
    void onUpdaterResult(QWidget* title) {
        QPointer<QWidget> updater = title->parentWidget();
        later(title, [updater, title]() {
            if (!updater)
                return;
            report({{"event", "updaterResult"},
                    {"title", qobject_cast<QLabel*>(title)->text()},
                    {"message", updater->findChild<QLabel*>("resultMessageLabel")->text()}});
            reportLayout(updater->window(), "updaterResult");
            screenshot(updater->window(), "updaterResult");
            updater->findChild<QPushButton*>("closeButton")->click();
        });
    }

    // The button is enabled once the check's result reaches the widgets.
    static void pressWhenEnabled(QPointer<QPushButton> button) {
        if (!button)
            return;
        if (button->isEnabled() && button->isVisible()) {
            button->click();
            return;
        }
        QTimer::singleShot(50, button, [button]() { pressWhenEnabled(button); });
    }

    // "Update all": started once every row is checked, closed once none is busy or waiting.
    void onUpdateAllWindow(QWidget* window) {
        report({{"event", "updateAllWindow"}});
        if (!qEnvironmentVariableIsEmpty("UPDATE_PROBE_START_UPDATE"))
            pressWhenEnabled(window->findChild<QPushButton*>("startButton"));
        closeWhenSettled(window);
    }

    static void closeWhenSettled(QPointer<QWidget> window) {
        if (!window)
            return;
        auto* start = window->findChild<QPushButton*>("startButton");
        auto* cancelAll = window->findChild<QPushButton*>("cancelAllButton");
        if (start->isEnabled() || cancelAll->isEnabled()) {
            QTimer::singleShot(50, window, [window]() { closeWhenSettled(window); });
            return;
        }
        report({{"event", "updateAllDone"}, {"summary", window->findChild<QLabel*>("summaryLabel")->text()}});
        reportLayout(window, "updateAll");
        screenshot(window, "updateAll");
        window->findChild<QPushButton*>("closeButton")->click();
    }

    static void reportDonePage(QWidget* page, const QString& what) {
        auto* rollback = page->findChild<QPushButton*>("rollbackButton");
        report({{"event", what},
                {"title", page->findChild<QLabel*>("doneTitleLabel")->text()},
                {"message", page->findChild<QLabel*>("doneMessageLabel")->text()},
                {"rollbackOffered", rollback->isVisible()}});
        reportLayout(page->window(), what);
        screenshot(page->window(), what);
    }

    void onDonePage(QWidget* page) {
        QPointer<QWidget> guarded = page;
        later(page, [guarded]() {
            if (!guarded)
                return;
            reportDonePage(guarded, "donePage");
            auto* rollback = guarded->findChild<QPushButton*>("rollbackButton");
            auto* buttons = guarded->findChild<QDialogButtonBox*>("doneButtonBox");
            if (!qEnvironmentVariableIsEmpty("UPDATE_PROBE_ROLLBACK") && rollback->isVisible()) {
                rollback->click();
                later(guarded, [guarded, buttons]() {
                    if (!guarded)
                        return;
                    reportDonePage(guarded, "rolledBack");
                    buttons->button(QDialogButtonBox::Close)->click();
                });
                return;
            }
            buttons->button(QDialogButtonBox::Close)->click();
        });
    }
};

void installProbe() {
    QCoreApplication::instance()->installEventFilter(new UpdateProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
