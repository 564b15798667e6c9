// The "Delete this AppImage" desktop action: asks, then moves the AppImage to the trash and
// removes its menu entry and icons. Exit status 0 done, 1 failed or refused (anything that is
// not an AppImage file), 2 cancelled.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <unistd.h>

#include "removal.h"
#include "sharedwidgets.h"
#include "translationmanager.h"

namespace {

// Deletes one AppImage after a confirmation and reports the result as exit status. main() chooses
// a console or a graphical application object by isHeadless(), takes exactly one path and hands it
// to removeWithConfirmation(). That function first settles paths that are gone, are no AppImage or
// cannot be asked about, then puts a Question through Asker, which picks message box or terminal.
// removeAppImage() receives a callback that asks a second question through the same Asker, and its
// result is mapped to one of the three codes below.
constexpr int EXIT_DONE = 0;
constexpr int EXIT_FAILED = 1;
constexpr int EXIT_CANCELLED = 2;

// What a question looks like wherever it is asked.
struct Question {
    // Shown by the message box only; the terminal prints just text and confirmLabel, so text must
    // make sense without the title.
    QString title;
    QString text;
    QString confirmLabel;
};

bool askInWindow(const Question& question, QMessageBox::Icon icon, const QPixmap& picture) {
    QMessageBox box(icon, question.title, question.text);
    // the AppImage's name and path: text, never markup
    box.setTextFormat(Qt::PlainText);
    // With a null picture the standard icon given to the constructor stays.
    if (!picture.isNull())
        box.setIconPixmap(picture);
    auto* confirm = box.addButton(question.confirmLabel, QMessageBox::DestructiveRole);
    auto* cancel = box.addButton(QMessageBox::Cancel);
    // nothing is deleted by pressing Enter
    box.setDefaultButton(cancel);
    // Escape and closing the window count as a click on Cancel, so the comparison below gives
    // false for them.
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == confirm;
}

bool askOnTerminal(const Question& question) {
    std::cerr << qUtf8Printable(question.text) << "\n"
              << qUtf8Printable(QObject::tr("Type \"yes\" to confirm (%1): ").arg(question.confirmLabel)) << std::flush;
    std::string answer;
    // End of input counts as a no.
    if (!std::getline(std::cin, answer))
        return false;
    const auto reply = QString::fromLocal8Bit(answer.c_str()).trimmed().toLower();
    // English "yes" and "y" work in every language, next to their translations; " YES " has become
    // "yes" by now.
    return reply == "yes" || reply == "y" || reply == QObject::tr("yes").toLower() ||
           reply == QObject::tr("y").toLower();
}

class Asker {
public:
    explicit Asker(bool headless) : _headless(headless) {}

    // False also when nobody can be asked: no display and no terminal.
    bool ask(const Question& question, QMessageBox::Icon icon, const QPixmap& picture = {}) const {
        if (!_headless)
            return askInWindow(question, icon, picture);
        if (::isatty(STDIN_FILENO))
            return askOnTerminal(question);
        return false;
    }

    // Mirrors the conditions in ask(), whose false does not tell a refusal from having nobody to
    // ask. The caller needs the difference: exit status 2 for the one, 1 for the other. Keep the
    // two methods in step.
    bool canAsk() const { return !_headless || ::isatty(STDIN_FILENO); }

private:
    bool _headless;
};

// Fits the icon into 64 x 64 keeping its proportions: 256 x 128 becomes 64 x 32. A missing icon
// gives a null pixmap, which askInWindow() leaves out.
QPixmap appIcon(const AppImageInfo& info) {
    if (info.icon.isNull())
        return {};
    return QPixmap::fromImage(info.icon.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QString notAnAppImage(const QString& path) {
    return QObject::tr("%1 is not an AppImage file; nothing was deleted.").arg(path);
}

int removeWithConfirmation(const QString& path, bool headless) {
    const Asker asker(headless);
    const QFileInfo file(path);

    // exists() follows links and is false for a dangling one; the second test keeps such a link
    // from being taken for an AppImage that is already gone.
    if (!file.exists() && !file.isSymLink()) {
        removeAppImage(path, [](const QString&) { return false; });
        displayMessageBox(QObject::tr("AppImage not found"),
                          QObject::tr("The AppImage %1 no longer exists. Its menu entry has been removed.").arg(path),
                          MessageIcon::Information);
        return EXIT_DONE;
    }

    // Nothing but an AppImage file goes, whatever the action was given; not asked about either.
    if (!isAppImage(path)) {
        displayError(notAnAppImage(path));
        return EXIT_FAILED;
    }

    if (!asker.canAsk()) {
        displayError(QObject::tr("Cannot ask whether to delete %1 without a display or a terminal; nothing was "
                                 "deleted.")
                         .arg(path));
        return EXIT_FAILED;
    }

    if (!headless) {
        checkAuthorizationAndShowDialogIfNecessary(path, QObject::tr("Do you want to delete it as its owner?"));
    }

    // Without a display the file name stands in for the application's name and the AppImage is not
    // read for it.
    const auto info = headless ? AppImageInfo{file.fileName(), {}, {}} : readAppImageInfo(path);
    const Question confirmation{QObject::tr("Delete this AppImage?"),
                                QObject::tr("Delete this AppImage?") + "\n\n" + info.name + "\n" +
                                    file.absoluteFilePath(),
                                QObject::tr("Delete")};
    // QPixmap needs a graphical application object, so appIcon() must not run when headless.
    if (!asker.ask(confirmation, QMessageBox::Question, headless ? QPixmap() : appIcon(info)))
        return EXIT_CANCELLED;

    const auto outcome = removeAppImage(path, [&](const QString& reason) {
        // Both values go into one arg() call: a path that itself contains "%2" is then not filled
        // in by the second value.
        const Question permanently{
            QObject::tr("Delete permanently?"),
            QObject::tr("The trash cannot take %1:\n%2\n\nDelete it permanently instead? This cannot be undone.")
                .arg(file.absoluteFilePath(), reason),
            QObject::tr("Delete permanently")};
        return asker.ask(permanently, QMessageBox::Warning);
    });

    switch (outcome.result) {
        case RemovalResult::REMOVED:
        case RemovalResult::STALE_REMOVED:
            return EXIT_DONE;
        case RemovalResult::CANCELLED:
            return EXIT_CANCELLED;
        // Leaves the switch for the error message below it, which carries the outcome's own text.
        case RemovalResult::FAILED:
            break;
        case RemovalResult::NOT_APPIMAGE:
            // replaced by something else while the question was open
            displayError(notAnAppImage(path));
            return EXIT_FAILED;
    }
    displayError(QObject::tr("Could not delete %1: %2").arg(file.absoluteFilePath(), outcome.message));
    return EXIT_FAILED;
}

} // namespace

int main(int argc, char** argv) {
    return runProgramMain([&]() {
        const bool headless = isHeadless();
        std::unique_ptr<QCoreApplication> app;
        // QApplication cannot start without a display, so the kind of object is settled before
        // either is constructed.
        if (headless)
            app = std::make_unique<QCoreApplication>(argc, argv);
        else
            app = std::make_unique<QApplication>(argc, argv);
        installMessageBoxes();
        QCoreApplication::setApplicationName("remove");
        if (!headless) {
            QApplication::setApplicationDisplayName(QObject::tr("Skiffmate remove", "remove helper app name"));
            QApplication::setWindowIcon(QIcon(":/Skiffmate.svg"));
        }
        TranslationManager translationManager(*app);

        QCommandLineParser parser;
        parser.setApplicationDescription(QObject::tr("Moves an integrated AppImage to the trash and removes its "
                                                     "menu entry"));
        parser.addHelpOption();
        parser.addPositionalArgument("path", QObject::tr("Path to AppImage"), "<path>");
        parser.process(*app);
        // showHelp() ends the program, so first() below has exactly one argument to return.
        if (parser.positionalArguments().size() != 1)
            parser.showHelp(EXIT_FAILED);

        return removeWithConfirmation(parser.positionalArguments().first(), headless);
    });
}
