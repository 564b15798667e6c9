// The "Update this AppImage" desktop action: checks the file given on the command line and
// shows the update dialog for it.

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QObject>

#include <memory>

#include <appimage/update/qt-ui.h>

#include "sharedwidgets.h"
#include "translationmanager.h"
#include "update_version.h"
#include "updateallwindow.h"
#include "updatedialog.h"

namespace {

// The program's exit status for the code the dialog closed with: 0 when the AppImage was
// updated or is already current, 1 when the check or the update failed or no update is
// possible, 2 when the user cancelled.
int exitStatusOf(int dialogResult) {
    using appimage::update::qt::QtUpdater;
    switch (dialogResult) {
        case QtUpdater::Updated:
        case QtUpdater::AlreadyUpToDate:
            return 0;
        case QtUpdater::UpdateFailed:
            return 1;
        default:
            return 2;
    }
}

void criticalUpdaterError(const QString& message) {
    QMessageBox::critical(nullptr, QObject::tr("Error"), message);
}

} // namespace

int main(int argc, char** argv) {
    return runProgramMain([&]() {
        QCommandLineParser parser;
        parser.setApplicationDescription(
            QObject::tr("Updates AppImages after desktop integration, for use by Linux distributions"));

        QApplication app(argc, argv);
        installMessageBoxes();
        QApplication::setApplicationDisplayName(QObject::tr("Skiffmate update", "update helper app name"));
        QApplication::setWindowIcon(QIcon(":/Skiffmate.svg"));

        const auto version = QString("version ") + SKIFFMATE_PRODUCT_VERSION + " " + "(git commit " +
                             SKIFFMATE_GIT_COMMIT + "), built on " + SKIFFMATE_BUILD_DATE;
        QApplication::setApplicationVersion(version);

        TranslationManager translationManager(app);

        parser.addHelpOption();
        parser.addVersionOption();
        parser.process(app);

        parser.addPositionalArgument("path", QObject::tr("Path to AppImage"), "<path>");

        const auto paths = parser.positionalArguments();
        if (paths.isEmpty())
            parser.showHelp(1);

        for (const auto& pathToAppImage : paths) {
            if (!QFile::exists(pathToAppImage)) {
                criticalUpdaterError(QObject::tr("Error: no such file or directory: %1").arg(pathToAppImage));
                return 1;
            }

            // opened without blocking: a FIFO or device in the AppImage's place is no AppImage
            if (!isAppImage(pathToAppImage)) {
                criticalUpdaterError(QObject::tr("Not an AppImage: %1").arg(pathToAppImage));
                return 1;
            }
        }

        // The window's result is the program's exit code, so the loop ends through the
        // window alone rather than through Qt's last-window rule, which always reports 0.
        QApplication::setQuitOnLastWindowClosed(false);
        if (paths.size() > 1) {
            // "Update all": one window with a row per AppImage.
            auto window = std::make_unique<UpdateAllWindow>(paths);
            QObject::connect(window.get(), &QDialog::finished, &app,
                             [&window](int) { QCoreApplication::exit(window->exitStatus()); });
            window->show();
            return QApplication::exec();
        }
        const auto& pathToAppImage = paths.first();
        auto dialog = std::make_unique<UpdateDialog>(pathToAppImage);
        QObject::connect(dialog.get(), &QDialog::finished, &app,
                         [](int result) { QCoreApplication::exit(exitStatusOf(result)); });
        dialog->show();

        // Destroying the dialog before the application cancels a check that still runs
        // (the window was closed on the spinner page) and joins its worker.
        return QApplication::exec();
    });
}
