// The baseline of main_window_paint.py: the settings window shown on its own, as "Skiffmate"
// without arguments showed it before the main window took its place.

#include <QApplication>

#include "launchdecision.h"
#include "settingswindow.h"
#include "shared.h"
#include "sharedwidgets.h"
#include "translationmanager.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installMessageBoxes();
    QCoreApplication::setApplicationName("Skiffmate");
    TranslationManager translationManager(app);
    createConfigFileOnFirstStart();
    SettingsWindow window;
    window.exec();
    return 0;
}
