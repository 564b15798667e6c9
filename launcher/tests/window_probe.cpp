// Test aid preloaded into Skiffmate's programs (LD_PRELOAD): it reports every dialog and main
// window they show, saves a screenshot of it and answers it as a user would, so that the real programs
// run unattended under Xvfb. Nothing of it is part of the product.
//
//   WINDOW_PROBE_REPORT       file that receives one JSON object per line and window
//   WINDOW_PROBE_SCREENSHOTS  file name prefix of the PNG screenshots (optional)
//   WINDOW_PROBE_ANSWERS      answers separated by ";", one per window in order. An answer is
//                             one or more steps separated by "|", done in order:
//                               NAME or TEXT     clicks the button of that object name or text
//                               close            closes the window
//                               set:NAME=TEXT    types TEXT into the line edit NAME
//                               check:NAME       ticks the check box NAME (uncheck:NAME clears it)
//                               select:NAME=TEXT selects the item TEXT of the list NAME, alone,
//                                                or the row of the table NAME that shows TEXT
//                               wait:NAME=TEXT   waits until the label NAME's text begins with TEXT,
//                                                or a cell of the table NAME shows a text that does
//                               changed:NAME     waits until the label NAME's text is another than now
//                               waitgone:NAME=TEXT waits until the label NAME's text no longer
//                                                contains TEXT
//                               record           reports the window again, as it is now
//                               shot:LABEL       saves another screenshot, named after LABEL
//                             A click that opens another window returns when that window,
//                             answered by the next answer, has closed.
//
// Each record also tells the window's layout direction and lists the texts that are cut off
// or have letters no installed font can draw (textfit.h), and how many bytes the process had
// read (rchar of /proc/self/io) when the window's first paint began ("readBeforePaint").
//
// It removes LD_PRELOAD as soon as it is loaded, so the programs' children (and the AppImages
// they run) do not get it.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QEventLoop>
#include <QListWidget>
#include <QMainWindow>
#include <QTableView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <utility>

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
        auto* dialog = qobject_cast<QWidget*>(watched);
        const bool answered = qobject_cast<QDialog*>(watched) != nullptr || qobject_cast<QMainWindow*>(watched) != nullptr;
        if (event->type() == QEvent::Show && answered && dialog->isWindow())
            QTimer::singleShot(150, dialog, [this, dialog]() { answer(dialog); });
        // before the window's own paint handler, and so before anything that starts from it
        if (event->type() == QEvent::Paint && answered && dialog->isWindow() && !_readBeforePaint.contains(dialog))
            _readBeforePaint.insert(dialog, bytesRead());
        return false;
    }

private:
    static qint64 bytesRead() {
        QFile io("/proc/self/io");
        if (!io.open(QIODevice::ReadOnly))
            return -1;
        for (const auto& line : io.readAll().split('\n')) {
            if (line.startsWith("rchar: "))
                return line.mid(7).toLongLong();
        }
        return -1;
    }

    // What the window shows now.
    QJsonObject describe(QWidget* dialog) const {
        // a text set just now is laid out before it is judged
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QJsonObject record{{"class", dialog->metaObject()->className()},
                           {"name", dialog->objectName()},
                           {"title", dialog->windowTitle()}};
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            record["text"] = box->text();
            // whether the box reads its text as markup, as QLabel decides it
            record["markup"] = box->textFormat() == Qt::RichText ||
                               (box->textFormat() == Qt::AutoText && Qt::mightBeRichText(box->text()));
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
        record["values"] = values(dialog);
        record["size"] = QJsonArray{dialog->width(), dialog->height()};
        if (_readBeforePaint.contains(dialog))
            record["readBeforePaint"] = _readBeforePaint.value(dialog);
        return record;
    }

    void answer(QWidget* dialog) {
        auto record = describe(dialog);
        const auto answers = qEnvironmentVariable("WINDOW_PROBE_ANSWERS").split(';');
        const auto given = _count < answers.size() ? answers[_count] : QString();
        record["answer"] = given;
        report(record);

        const auto name =
            dialog->objectName().isEmpty() ? QString(dialog->metaObject()->className()) : dialog->objectName();
        const auto shotPrefix = QStringLiteral("%1-%2").arg(_count).arg(name);
        screenshot(dialog, shotPrefix);
        ++_count;

        // the window may go away with any step
        QPointer<QWidget> window(dialog);
        for (const auto& step : given.split('|', Qt::SkipEmptyParts)) {
            if (window.isNull())
                return;
            if (!perform(window, step, shotPrefix)) {
                report({{"error", "cannot do " + step}});
                window->close();
                return;
            }
        }
    }

    // What the user sees in the window's named input widgets.
    static QJsonObject values(QWidget* dialog) {
        QJsonObject values;
        const auto named = [](QWidget* widget) {
            return !widget->objectName().isEmpty() && !widget->objectName().startsWith("qt_");
        };
        for (auto* edit : dialog->findChildren<QLineEdit*>())
            if (named(edit))
                values[edit->objectName()] = edit->text();
        for (auto* box : dialog->findChildren<QCheckBox*>())
            if (named(box))
                values[box->objectName()] = QJsonObject{{"checked", box->isChecked()}, {"enabled", box->isEnabled()}};
        for (auto* list : dialog->findChildren<QListWidget*>()) {
            if (!named(list))
                continue;
            QJsonArray items;
            for (int row = 0; row < list->count(); ++row)
                items.append(list->item(row)->text());
            values[list->objectName()] = items;
        }
        // a table as the user sees it, sorted and filtered: one array of texts per row
        for (auto* table : dialog->findChildren<QTableView*>()) {
            if (!named(table) || table->model() == nullptr)
                continue;
            const auto* model = table->model();
            QJsonArray rows;
            for (int row = 0; row < model->rowCount(); ++row) {
                QJsonArray cells;
                for (int column = 0; column < model->columnCount(); ++column)
                    cells.append(model->index(row, column).data().toString());
                rows.append(cells);
            }
            values[table->objectName()] = rows;
        }
        return values;
    }

    bool perform(QWidget* dialog, const QString& step, const QString& shotPrefix) const {
        const auto [verb, rest] = splitAt(step, ':');
        const auto [name, text] = splitAt(rest, '=');
        if (step == "close") {
            dialog->close();
            return true;
        }
        if (verb == "shot") {
            screenshot(dialog, shotPrefix + "-" + rest);
            return true;
        }
        if (verb == "set") {
            auto* edit = dialog->findChild<QLineEdit*>(name);
            if (edit == nullptr)
                return false;
            edit->setFocus();
            edit->selectAll();
            edit->insert(text);
            return true;
        }
        if (verb == "check" || verb == "uncheck") {
            auto* box = dialog->findChild<QCheckBox*>(rest);
            if (box == nullptr || !box->isEnabled())
                return false;
            if (box->isChecked() != (verb == "check"))
                box->click();
            return true;
        }
        if (step == "record") {
            report(describe(dialog));
            return true;
        }
        if (verb == "changed") {
            auto* label = dialog->findChild<QLabel*>(rest);
            if (label == nullptr)
                return false;
            const QString before = label->text();
            if (!waitUntil([&]() { return label->text() != before; })) {
                report({{"waited", "a change"}, {"label", label->text()}});
                return false;
            }
            return true;
        }
        if (verb == "waitgone") {
            auto* label = dialog->findChild<QLabel*>(name);
            if (label == nullptr)
                return false;
            if (!waitUntil([&]() { return !label->text().contains(text); })) {
                report({{"waited", "no " + text}, {"label", label->text()}});
                return false;
            }
            return true;
        }
        if (verb == "wait") {
            auto* label = dialog->findChild<QLabel*>(name);
            auto* table = dialog->findChild<QTableView*>(name);
            if (label == nullptr && table == nullptr)
                return false;
            const auto shown = [&]() {
                if (label != nullptr)
                    return label->text();
                const auto* model = table->model();
                for (int row = 0; row < model->rowCount(); ++row)
                    for (int column = 0; column < model->columnCount(); ++column)
                        if (model->index(row, column).data().toString().startsWith(text))
                            return model->index(row, column).data().toString();
                return QString();
            };
            if (!waitUntil([&]() { return shown().startsWith(text); })) {
                report({{"waited", text}, {"label", label != nullptr ? label->text() : QString()}});
                return false;
            }
            return true;
        }
        if (verb == "select" && dialog->findChild<QTableView*>(name) != nullptr) {
            auto* table = dialog->findChild<QTableView*>(name);
            const auto* model = table->model();
            for (int row = 0; row < model->rowCount(); ++row) {
                for (int column = 0; column < model->columnCount(); ++column) {
                    if (model->index(row, column).data().toString() == text) {
                        table->setFocus();
                        table->selectRow(row);
                        return true;
                    }
                }
            }
            return false;
        }
        if (verb == "select") {
            auto* list = dialog->findChild<QListWidget*>(name);
            const auto items = list == nullptr ? QList<QListWidgetItem*>() : list->findItems(text, Qt::MatchExactly);
            if (items.isEmpty())
                return false;
            list->clearSelection();
            list->setCurrentItem(items.first(), QItemSelectionModel::ClearAndSelect);
            return true;
        }
        for (auto* button : dialog->findChildren<QAbstractButton*>()) {
            if (button->objectName() == step || button->text().remove('&') == step) {
                if (!button->isEnabled())
                    return false;
                button->click();
                return true;
            }
        }
        return false;
    }

    // Polls the condition while the window goes on; false when it did not hold within a
    // minute, a guard against a wait that never ends, so that the test sees what was shown.
    static bool waitUntil(const std::function<bool()>& condition) {
        if (condition())
            return true;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (condition())
                loop.quit();
        });
        QTimer::singleShot(60000, &loop, [&]() { loop.exit(1); });
        poll.start(50);
        return loop.exec() == 0;
    }

    static std::pair<QString, QString> splitAt(const QString& text, QChar separator) {
        const auto at = text.indexOf(separator);
        return at < 0 ? std::make_pair(QString(), text) : std::make_pair(text.left(at), text.mid(at + 1));
    }

    static void screenshot(QWidget* dialog, const QString& name) {
        const auto prefix = qEnvironmentVariable("WINDOW_PROBE_SCREENSHOTS");
        if (prefix.isEmpty())
            return;
        // a text set just now is laid out before it is drawn, as the screen would show it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        dialog->grab().save(prefix + name + ".png");
    }

    static void report(const QJsonObject& record) {
        QFile file(qEnvironmentVariable("WINDOW_PROBE_REPORT"));
        if (file.fileName().isEmpty() || !file.open(QIODevice::Append | QIODevice::WriteOnly))
            return;
        file.write(QJsonDocument(record).toJson(QJsonDocument::Compact) + "\n");
    }

    int _count = 0;
    QHash<const QObject*, qint64> _readBeforePaint;
};

void installProbe() {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr)
        QCoreApplication::instance()->installEventFilter(new WindowProbe(QCoreApplication::instance()));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
