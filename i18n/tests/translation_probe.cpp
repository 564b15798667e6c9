// Started by the translation manager test from different directory layouts: prints where
// the catalogues were looked for and one translated text of the update dialog; given a
// context and a text, also how Qt's own catalogue translates that.

#include <QCoreApplication>
#include <QTextStream>

#include "translationmanager.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    TranslationManager translationManager(app);
    QTextStream out(stdout);
    out << "dir=" << TranslationManager::getTranslationDir() << "\n"
        << "text=" << QCoreApplication::translate("UpdateDialog", "No updates found") << "\n";
    if (argc == 3)
        out << "qt=" << QCoreApplication::translate(argv[1], argv[2]) << "\n";
    return 0;
}
