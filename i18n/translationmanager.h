#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QTranslator>

// Installs Qt's catalogue for the system locale and Skiffmate's own interface catalogue
// for as long as it lives.
class TranslationManager {
public:
    explicit TranslationManager(QCoreApplication& app);
    ~TranslationManager();

    TranslationManager(const TranslationManager&) = delete;
    TranslationManager& operator=(const TranslationManager&) = delete;

    // Directory holding Skiffmate's catalogues: the build tree's generated catalogues, or
    // the private data directory's "l10n". Needs a constructed application object.
    static QString getTranslationDir();

private:
    const QCoreApplication& app;
    QList<QTranslator*> installedTranslators;
};
