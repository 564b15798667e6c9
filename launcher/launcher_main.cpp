// The launcher's windowed part, which "Skiffmate" (start/start_main.cpp) hands over to with its
// own arguments whenever a window may be needed: the question before an AppImage that is not
// integrated yet runs, the main window (no arguments), help, and errors.

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "appimagefile.h"
#include "apprun.h"
#include "displaycheck.h"
#include "launchdecision.h"
#include "launcherdialog.h"
#include "mainwindow.h"
#include "noopengl.h"
#include "sharedwidgets.h"
#include "translationmanager.h"

namespace {

struct Invocation {
    QString pathToAppImage;
    std::vector<std::string> arguments; // the AppImage's own, byte for byte
};

// Runs the AppImage, or says why it could not be run.
int run(const QString& pathToAppImage, const Invocation& invocation) {
    const auto error = execAppImage(pathToAppImage, invocation.arguments);
    displayError(QObject::tr("Could not run %1: %2").arg(pathToAppImage, error));
    return 1;
}

// After a failed integration, whose reasons the integration has shown: run it once anyway?
bool runOnceAfterFailedIntegration() {
    QMessageBox box(QMessageBox::Warning, QObject::tr("Warning"),
                    QObject::tr("The AppImage could not be integrated. Do you want to run it once anyway?"));
    auto* runOnce = box.addButton(QObject::tr("Run once"), QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(runOnce);
    box.exec();
    return box.clickedButton() == runOnce;
}

int integrateAndRun(const Invocation& invocation, const QString& integratedPath) {
    switch (integrateAppImage(invocation.pathToAppImage, integratedPath)) {
        case INTEGRATION_SUCCESSFUL:
            // Chosen by the user: an earlier "unintegrate" of this file no longer holds.
            forgetUnintegrated(integratedPath);
            makeExecutable(integratedPath);
            return run(integratedPath, invocation);
        case INTEGRATION_ABORTED:
            // the overwrite question promised a run that changes nothing
            return run(invocation.pathToAppImage, invocation);
        case INTEGRATION_FAILED:
            break;
    }
    if (!runOnceAfterFailedIntegration())
        return 1;
    // a move that succeeded before the desktop entry failed leaves only the integrated file
    const auto path = QFileInfo::exists(invocation.pathToAppImage) ? invocation.pathToAppImage : integratedPath;
    return run(path, invocation);
}

int launch(const Invocation& invocation, bool headless) {
    const auto check = checkAppImageFile(invocation.pathToAppImage);
    if (!check.usable) {
        displayError(check.message);
        return 1;
    }

    createConfigFileOnFirstStart();
    if (runsWithoutQuestion(invocation.pathToAppImage, headless))
        return run(invocation.pathToAppImage, invocation);

    // A download cut off would be moved and then fail to register: it is not offered.
    if (const auto problem = incompleteAppImageProblem(invocation.pathToAppImage)) {
        displayError(*problem);
        return 1;
    }

    LauncherDialog dialog(invocation.pathToAppImage, readAppImageInfo(invocation.pathToAppImage));
    switch (dialog.ask()) {
        case LauncherDialog::INTEGRATE_AND_RUN:
            return integrateAndRun(invocation, dialog.integratedPath());
        case LauncherDialog::RUN_ONCE:
            return run(invocation.pathToAppImage, invocation);
        case LauncherDialog::CANCEL:
            break;
    }
    return 0;
}

int showMainWindow(bool headless) {
    if (headless) {
        displayError(QObject::tr("The settings window needs a graphical display."));
        return 1;
    }
    createConfigFileOnFirstStart();
    MainWindow window;
    window.show();
    return QApplication::exec();
}

void printUsage() {
    std::printf("%s\n", qUtf8Printable(QObject::tr("Usage: Skiffmate [<AppImage> [arguments...]]\n\n"
                                                   "Runs the AppImage, offering first to integrate it into the "
                                                   "system.\nWithout arguments, opens the window with the integrated AppImages and the "
                                                   "settings.")));
}

} // namespace

int main(int argc, char** argv) {
    return runProgramMain([&]() {
        // Everything after the AppImage's path belongs to the AppImage: Qt sees none of it, only
        // the program name, so that no "-style", "-display" or "-platform" reaches Qt.
        Invocation invocation;
        if (argc > 1)
            invocation.pathToAppImage = QFile::decodeName(argv[1]);
        invocation.arguments.assign(argv + std::min(argc, 2), argv + argc);
        const bool settingsOnly = argc < 2;
        const QString only = argc == 2 ? invocation.pathToAppImage : QString();

        static int qtArgc = 1;
        static char* qtArgv[] = {argv[0], nullptr};
        const bool headless = noUsableDisplay();
        std::unique_ptr<QCoreApplication> app;
        if (headless) {
            app = std::make_unique<QCoreApplication>(qtArgc, qtArgv);
        } else {
            keepOpenGLOut();
            app = std::make_unique<QApplication>(qtArgc, qtArgv);
            settleWithoutOpenGL();
        }
        installMessageBoxes();
        QCoreApplication::setApplicationName("Skiffmate");
        QCoreApplication::setApplicationVersion(QStringLiteral("version " SKIFFMATE_VERSION));
        if (!headless) {
            QApplication::setApplicationDisplayName(QObject::tr("Skiffmate"));
            QApplication::setWindowIcon(QIcon(":/Skiffmate.svg"));
        }
        TranslationManager translationManager(*app);

        if (only == "--help" || only == "-h") {
            printUsage();
            return 0;
        }
        if (only == "--version") {
            std::printf("Skiffmate %s\n", SKIFFMATE_VERSION);
            return 0;
        }
        if (settingsOnly)
            return showMainWindow(headless);
        return launch(invocation, headless);
    });
}
