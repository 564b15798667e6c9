#include "translationmanager.h"

#include <QLibraryInfo>
#include <QLocale>

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>

#include "privatedirs.h"

namespace {

// A catalogue read on the first text asked of it, from whatever thread asks first. The
// system locale, Qt's library paths and the catalogues cost a program 1.3 MB and a
// millisecond at start; one that shows no translated text (`skiffmate-cli --version`,
// `list --json`) never pays them.
class DeferredTranslator : public QTranslator {
public:
    explicit DeferredTranslator(std::function<void(QTranslator&)> load) : _load(std::move(load)) {}

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        std::call_once(_once, [this] {
            _load(_catalogue);
            _loaded = true;
        });
        return _catalogue.translate(context, sourceText, disambiguation, n);
    }

    // Counted as a catalogue until it is read, so that installing it announces a change of
    // language as installing a read one does.
    bool isEmpty() const override { return _loaded && _catalogue.isEmpty(); }

private:
    std::function<void(QTranslator&)> _load;
    mutable std::once_flag _once;
    mutable std::atomic<bool> _loaded{false};
    mutable QTranslator _catalogue;
};

} // namespace

TranslationManager::TranslationManager(QCoreApplication& app) : app(app) {
    auto* qtTranslator = new DeferredTranslator([](QTranslator& catalogue) {
        catalogue.load("qt_" + QLocale::system().name(), QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    });
    app.installTranslator(qtTranslator);

    // Only one translator carries our own catalogue. The full-locale catalogue
    // ("ui.de_AT.qm") is the more specific one, so it wins when it exists; the language
    // catalogue ("ui.de.qm") serves every territory otherwise.
    auto* myappTranslator = new DeferredTranslator([](QTranslator& catalogue) {
        const auto systemLocale = QLocale::system().name();
        const auto shortSystemLocale = systemLocale.split('_').first();
        const auto translationDir = getTranslationDir();
        if (!catalogue.load(translationDir + "/ui." + systemLocale + ".qm"))
            catalogue.load(translationDir + "/ui." + shortSystemLocale + ".qm");
    });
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
