// A small program the tests start as a child: it runs one library operation that depends
// on where the program lies, which user runs it, or that ends or replaces the process,
// and prints what happened as key=value lines.

#include "messagepresenter_p.h"
#include "sharedwidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include <grp.h>
#include <unistd.h>

namespace {

void print(const QString& key, const QString& value) {
    std::cout << key.toStdString() << "=" << value.toStdString() << std::endl;
}

// Answers every message box that appears: prints its title, text and icon, then presses
// the button named by answer ("ok", "abort") or closes the window ("close").
void answerMessageBoxes(const QString& answer) {
    auto* timer = new QTimer(qApp);
    auto handled = std::make_shared<QSet<QMessageBox*>>();
    QObject::connect(timer, &QTimer::timeout, [answer, handled]() {
        for (auto* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box == nullptr || !box->isVisible() || handled->contains(box))
                continue;
            handled->insert(box);
            std::cout << "box.title=" << box->windowTitle().toStdString() << std::endl;
            std::cout << "box.text=" << QString(box->text()).replace('\n', "%0A").toStdString() << std::endl;
            std::cout << "box.icon=" << box->icon() << std::endl;
            // A critical box after the question has only OK.
            if (box->icon() == QMessageBox::Critical || answer == "ok")
                box->button(QMessageBox::Ok)->click();
            else if (answer == "abort")
                box->button(QMessageBox::Abort)->click();
            else
                box->close();
        }
    });
    timer->start(10);
}

int authorizationGate(const QStringList& args) {
    // args: path question answer [in-loop]
    const auto path = args.value(0);
    const auto question = args.value(1);
    answerMessageBoxes(args.value(2));

    if (args.value(3) == "in-loop") {
        QTimer::singleShot(0, [path, question]() {
            checkAuthorizationAndShowDialogIfNecessary(path, question);
            print("gate", "returned");
            QApplication::exit(0);
        });
        return QApplication::exec();
    }

    checkAuthorizationAndShowDialogIfNecessary(path, question);
    print("gate", "returned");
    return 0;
}

int privateDirectories() {
    print("ownBinaryPath", QString::fromUtf8(getOwnBinaryPath().get()));
    print("privateLibDirPath", privateLibDirPath("ui"));
    print("pathToPrivateDataDirectory", pathToPrivateDataDirectory());
    return 0;
}

int fallbackIcon(const QString& name) {
    const auto icon = loadIconWithFallback(name);
    print("null", icon.isNull() ? "true" : "false");
    print("pixmap16", icon.pixmap(16, 16).isNull() ? "null" : "drawn");
    return 0;
}

// Buttons whose icons come from the theme active at creation (args: search path, that
// theme, the theme active when the fallbacks are set up), and one with an icon from a file.
int fallbackButtons(const QStringList& args) {
    QIcon::setThemeSearchPaths({args.value(0)});
    QIcon::setThemeName(args.value(1));

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    const QStringList themed{"dialog-ok", "dialog-cancel", "skiffmate-no-such-icon"};
    for (const auto& name : themed) {
        auto* button = new QPushButton(QIcon::fromTheme(name), name);
        button->setObjectName(name);
        layout->addWidget(button);
    }
    auto* plain = new QPushButton(QIcon(QApplication::applicationDirPath() + "/no-such-file.png"), "plain");
    plain->setObjectName("plain");
    layout->addWidget(plain);
    const auto plainCacheKey = plain->icon().cacheKey();

    QIcon::setThemeName(args.value(2));
    setUpFallbackIconPaths(&window);

    for (auto* button : window.findChildren<QAbstractButton*>()) {
        const auto icon = button->icon();
        QString state;
        if (button->objectName() == "plain")
            state = icon.cacheKey() == plainCacheKey ? "unchanged" : "changed";
        else if (icon.isNull())
            state = "null";
        else
            state = icon.name().isEmpty() ? "fallback" : "theme";
        print(button->objectName(), state);
    }
    return 0;
}

int makeExecutableAs(const QStringList& args) {
    const bool ok = args.value(0) == "+x" ? makeExecutable(args.value(1)) : makeNonExecutable(args.value(1));
    print("result", ok ? "true" : "false");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // "--as-uid N" first: drop to that user before anything else, so the operation runs as
    // somebody who does not own the test's files.
    if (argc > 2 && std::strcmp(argv[1], "--as-uid") == 0) {
        const auto id = static_cast<uid_t>(std::stoul(argv[2]));
        if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) {
            std::perror("setuid");
            return 99;
        }
    }

    // An error told by a program that made no widget application, as one does that found no
    // display when it started.
    if (argc == 3 && std::strcmp(argv[1], "error-without-widgets") == 0) {
        QCoreApplication app(argc, argv);
        installMessageBoxes();
        displayError(QString::fromLocal8Bit(argv[2]));
        return 0;
    }

    // An error or a question where no box can be shown: "route core|widgets boxes|none
    // error|question", a core or a widget application, with or without the boxes installed.
    if (argc == 5 && std::strcmp(argv[1], "route") == 0) {
        std::unique_ptr<QCoreApplication> app;
        if (std::strcmp(argv[2], "widgets") == 0)
            app = std::make_unique<QApplication>(argc, argv);
        else
            app = std::make_unique<QCoreApplication>(argc, argv);
        if (std::strcmp(argv[3], "boxes") == 0)
            installMessageBoxes();
        if (std::strcmp(argv[4], "error") == 0) {
            displayError("the message");
            return 0;
        }
        const auto answer = askQuestion(MessageIcon::Warning, "Question", "Overwrite?",
                                        MessageButton::Yes | MessageButton::No, MessageButton::No);
        print("answer", QString::number(unsigned(answer)));
        return 0;
    }

    QApplication app(argc, argv);
    installMessageBoxes();
    auto args = app.arguments().mid(1);
    if (args.value(0) == "--as-uid")
        args = args.mid(2);
    const auto command = args.value(0);
    args = args.mid(1);

    return runProgramMain([&]() -> int {
        if (command == "default-destination") {
            print("DEFAULT_INTEGRATION_DESTINATION", DEFAULT_INTEGRATION_DESTINATION);
            return 0;
        }
        if (command == "gate")
            return authorizationGate(args);
        if (command == "private-dirs")
            return privateDirectories();
        if (command == "private-dirs-after-removal") {
            // As after an upgrade or removal of the package while the program runs.
            char* self = ::realpath("/proc/self/exe", nullptr);
            const bool removed = self && ::unlink(self) == 0;
            ::free(self);
            return removed ? privateDirectories() : 3;
        }
        if (command == "icon")
            return fallbackIcon(args.value(0));
        if (command == "buttons")
            return fallbackButtons(args);
        if (command == "mode")
            return makeExecutableAs(args);
        // The road of the launcher's "Integrate and run" and of the daemon.
        if (command == "integrate") {
            print("result", QString::number(integrateAppImage(args.value(0), args.value(1))));
            return 0;
        }
        // What a window shows of an AppImage, the icon written as a PNG, and whether reading
        // it loaded libappimage.
        if (command == "appimage-info") {
            const auto info = readAppImageInfo(args.value(0));
            print("name", info.name);
            print("version", info.version);
            print("icon", info.icon.isNull() ? "none" : info.icon.save(args.value(1), "PNG") ? "saved" : "unsaved");
            QFile maps("/proc/self/maps");
            maps.open(QIODevice::ReadOnly);
            print("libappimage", maps.readAll().contains("/libappimage.so") ? "loaded" : "not loaded");
            return 0;
        }
        if (command == "headless") {
            print("headless", isHeadless() ? "true" : "false");
            return 0;
        }
        std::cerr << "unknown command " << command.toStdString() << std::endl;
        return 98;
    });
}
