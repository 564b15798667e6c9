#include "translationmanager.h"

#include <QLibraryInfo>
#include <QLocale>

#include "privatedirs.h"

TranslationManager::TranslationManager(QCoreApplication& app) : app(app) {
    auto* qtTranslator = new QTranslator;
    qtTranslator->load("qt_" + QLocale::system().name(), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    app.installTranslator(qtTranslator);

    const auto systemLocale = QLocale::system().name();
    const auto shortSystemLocale = systemLocale.split('_').first();

    const auto translationDir = getTranslationDir();

    // Only one translator carries our own catalogue. The full-locale catalogue
    // ("ui.de_AT.qm") is the more specific one, so it wins when it exists; the language
    // catalogue ("ui.de.qm") serves every territory otherwise.
    auto* myappTranslator = new QTranslator;
    if (!myappTranslator->load(translationDir + "/ui." + systemLocale + ".qm"))
        myappTranslator->load(translationDir + "/ui." + shortSystemLocale + ".qm");
    app.installTranslator(myappTranslator);

    installedTranslators.append(qtTranslator);
    installedTranslators.append(myappTranslator);
}

TranslationManager::~TranslationManager() {
    for (auto& translator : installedTranslators) {
        delete translator;
        translator = nullptr;
    }
}

QString TranslationManager::getTranslationDir() {
    return translationDirectory();
}
