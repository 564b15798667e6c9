// Prints where the installed integration library finds Skiffmate's private directories when
// asked from wherever this program has been put.

#include <shared.h>
#include <translationmanager.h>

#include <QCoreApplication>

#include <iostream>

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::cout << "privateLibDirPath=" << privateLibDirPath("ui").toStdString() << std::endl;
    std::cout << "pathToPrivateDataDirectory=" << pathToPrivateDataDirectory().toStdString() << std::endl;
    std::cout << "translationDir=" << TranslationManager::getTranslationDir().toStdString() << std::endl;
    return 0;
}
