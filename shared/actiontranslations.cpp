// Translated names of Skiffmate's desktop actions, read from "desktopfiles.<locale>.json".

#include "actiontranslations.h"

#include "notifications.h"
#include "privatedirs.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// Both are compared as prefixes, so whatever follows them in a member's name is ignored.
const QString UPDATE_MEMBER_PREFIX = QStringLiteral("Desktop Action update");
const QString REMOVE_MEMBER_PREFIX = QStringLiteral("Desktop Action remove");

// Adds one file's names to translations under locale. On failure it warns and leaves translations
// as it was, so the caller can go on with the next file.
void readTranslationFile(const QFileInfo& fileInfo, const QString& locale,
                         DesktopActionNameTranslations& translations) {
    QFile file(fileInfo.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        // The file has nothing to give; a second, syntax warning for it would only confuse.
        displayWarning(QCoreApplication::translate("QMessageBox", "Could not parse desktop file translations:\n"
                                                                  "Could not open file for reading:\n\n%1")
                           .arg(fileInfo.fileName()));
        return;
    }

    QJsonParseError parseError{};
    const auto document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // A top-level array parses without an error, hence the separate test for an object.
    if (parseError.error != QJsonParseError::NoError || document.isNull() || !document.isObject()) {
        displayWarning(QCoreApplication::translate("QMessageBox",
                                                   "Could not parse desktop file translations:\nInvalid syntax:\n\n%1")
                           .arg(parseError.errorString()));
        return;
    }

    const auto object = document.object();
    // If several members share a prefix, the last one in key order wins. A value that is not a
    // string is stored as an empty name.
    for (const auto& member : object.keys()) {
        if (member.startsWith(UPDATE_MEMBER_PREFIX))
            translations.updateActionNameTranslations[locale] = object.value(member).toString();
        else if (member.startsWith(REMOVE_MEMBER_PREFIX))
            translations.removeActionNameTranslations[locale] = object.value(member).toString();
    }
}

} // namespace

DesktopActionNameTranslations loadDesktopActionNameTranslations(const QString& translationDir) {
    DesktopActionNameTranslations translations;

    // Without iterator flags, subdirectories are not entered; a missing directory gives empty
    // maps.
    QDirIterator entries(translationDir);
    while (entries.hasNext()) {
        entries.next();
        const auto fileInfo = entries.fileInfo();
        const auto fileName = fileInfo.fileName();

        if (!fileInfo.isFile() || !fileName.startsWith("desktopfiles.") || !fileName.endsWith(".json"))
            continue;

        // "desktopfiles.de.json" splits into three parts with "de" as the locale.
        // "desktopfiles.json" passes both name tests above, because they may share the dot, but
        // has only two parts and is skipped.
        const auto parts = fileName.split('.');
        if (parts.size() != 3)
            continue;

        readTranslationFile(fileInfo, parts[1], translations);
    }

    return translations;
}

DesktopActionNameTranslations loadDesktopActionNameTranslations() {
    return loadDesktopActionNameTranslations(translationDirectory());
}
