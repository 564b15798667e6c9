// Reading the translated action names from a directory of "desktopfiles.<locale>.json" files.

#include "desktoptestsupport.h"
#include "sharedwidgets.h"

#include <QApplication>
#include <QtTest>

using namespace desktoptest;

using Translations = QMap<QString, QString>;
using Files = QMap<QString, QByteArray>;

// Feeds small translation files to loadDesktopActionNameTranslations and checks the two maps it
// returns, from locale to the name of the remove action and of the update action. Each case that
// needs files writes them into a temporary directory, starts a MessageRecorder, loads, and calls
// finish to get the warnings shown meanwhile. The recorder therefore has to exist before the load.
// main sets up the message boxes once before the cases run.
class DesktopActionTranslationsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row gives the files by name and content, the names to create as directories, the two
    // expected maps and the beginnings of the expected warnings.
    void load_data() {
        QTest::addColumn<Files>("files");
        QTest::addColumn<QStringList>("directories");
        QTest::addColumn<Translations>("expectedRemove");
        QTest::addColumn<Translations>("expectedUpdate");
        QTest::addColumn<QStringList>("expectedWarnings");

        const QByteArray both = R"({"Desktop Action remove": "Löschen", "Desktop Action update": "Aktualisieren"})";

        QTest::newRow("no files") << Files() << QStringList() << Translations() << Translations() << QStringList();
        QTest::newRow("both actions") << Files{{"desktopfiles.de.json", both}} << QStringList()
                                      << Translations{{"de", "Löschen"}} << Translations{{"de", "Aktualisieren"}}
                                      << QStringList();
        // The two maps are filled independently: pt_BR names only the remove action, so it is
        // absent from the update map and gets no empty entry there.
        QTest::newRow("several locales") << Files{{"desktopfiles.de.json", both},
                                                  {"desktopfiles.pt_BR.json",
                                                   R"({"Desktop Action remove": "Excluir"})"}}
                                         << QStringList() << Translations{{"de", "Löschen"}, {"pt_BR", "Excluir"}}
                                         << Translations{{"de", "Aktualisieren"}} << QStringList();
        // Near misses are skipped silently: a further dot in the locale, different upper and lower
        // case, no locale, another prefix. A directory is skipped too, even with a well-formed
        // name.
        QTest::newRow("names that are not translation files")
            << Files{{"desktopfiles.de.old.json", both},
                     {"desktopfiles.de.JSON", both},
                     {"Desktopfiles.de.json", both},
                     {"desktopfiles.json", both},
                     {"other.de.json", both}}
            << QStringList{"desktopfiles.fr.json"} << Translations() << Translations() << QStringList();
        QTest::newRow("only the update member")
            << Files{{"desktopfiles.fr.json", R"({"Desktop Action update": "MàJ"})"}} << QStringList() << Translations()
            << Translations{{"fr", "MàJ"}} << QStringList();
        // Members are taken in sorted order and not as written, so "remove-a" comes first and
        // "remove-b" overwrites it with "B". "updater" counts because it begins with the update
        // key, while "Name" matches neither.
        QTest::newRow("member names are prefixes; the last in order wins")
            << Files{{"desktopfiles.it.json",
                      R"({"Desktop Action remove-b": "B", "Desktop Action remove-a": "A", "Name": "x", "Desktop Action updater": "U"})"}}
            << QStringList() << Translations{{"it", "B"}} << Translations{{"it", "U"}} << QStringList();
        // The number 42 gives an entry with an empty text rather than no entry.
        QTest::newRow("value that is not a string")
            << Files{{"desktopfiles.nl.json", R"({"Desktop Action remove": 42})"}} << QStringList()
            << Translations{{"nl", ""}} << Translations() << QStringList();
        // An array is valid JSON, so the parser has no error to report and the warning ends in "no
        // error occurred". The bad file costs one warning and does not stop the German one from
        // loading.
        QTest::newRow("array instead of object")
            << Files{{"desktopfiles.es.json", R"(["Desktop Action remove"])"}, {"desktopfiles.de.json", both}}
            << QStringList() << Translations{{"de", "Löschen"}} << Translations{{"de", "Aktualisieren"}}
            << QStringList{"Warning: Could not parse desktop file translations:\nInvalid syntax:\n\nno error occurred"};
        // The expected text stops where the parser's own message begins, so the test does not
        // depend on its wording.
        QTest::newRow("invalid JSON")
            << Files{{"desktopfiles.es.json", R"({"Desktop Action remove": )"}} << QStringList() << Translations()
            << Translations()
            << QStringList{"Warning: Could not parse desktop file translations:\nInvalid syntax:\n\n"};
    }

    void load() {
        QFETCH(Files, files);
        QFETCH(QStringList, directories);
        QFETCH(Translations, expectedRemove);
        QFETCH(Translations, expectedUpdate);
        QFETCH(QStringList, expectedWarnings);

        QTemporaryDir dir;
        for (auto it = files.constBegin(); it != files.constEnd(); ++it)
            writeFile(dir.filePath(it.key()), it.value());
        for (const auto& name : directories)
            QDir(dir.path()).mkdir(name);

        MessageRecorder messages;
        const auto translations = loadDesktopActionNameTranslations(dir.path());
        const auto shown = messages.finish();

        QCOMPARE(translations.removeActionNameTranslations, expectedRemove);
        QCOMPARE(translations.updateActionNameTranslations, expectedUpdate);
        // The sizes are compared first, and a mismatch ends the test, so the index below stays
        // within both lists.
        QCOMPARE(shown.size(), expectedWarnings.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i].startsWith(expectedWarnings[i]), qPrintable(shown[i]));
    }

    // One warning for a file that cannot be opened, and the other files still count.
    void unreadableFile() {
        QTemporaryDir dir;
        writeFile(dir.filePath("desktopfiles.de.json"), R"({"Desktop Action remove": "Löschen"})");
        writeFile(dir.filePath("desktopfiles.xx.json"), R"({"Desktop Action remove": "X"})");
        // An empty permission set takes reading away from everybody, including the owner.
        QVERIFY(QFile::setPermissions(dir.filePath("desktopfiles.xx.json"), QFileDevice::Permissions()));

        MessageRecorder messages;
        // Declared outside the block so that the result outlives the guard, which covers nothing
        // but the load.
        DesktopActionNameTranslations translations;
        {
            FilePermissionsEnforced enforced;
            translations = loadDesktopActionNameTranslations(dir.path());
        }
        const auto shown = messages.finish();

        // The extra parentheses keep the comma inside the braces from being taken as a separator
        // of macro arguments.
        QCOMPARE(translations.removeActionNameTranslations, (Translations{{"de", "Löschen"}}));
        // Compared in full, unlike in load: one warning, naming the file without its directory.
        QCOMPARE(shown, QStringList{"Warning: Could not parse desktop file translations:\nCould not open file for "
                                    "reading:\n\ndesktopfiles.xx.json"});
    }

    // A directory that does not exist counts as one without translations: both maps are empty and
    // nothing is shown.
    void missingDirectory() {
        MessageRecorder messages;
        const auto translations = loadDesktopActionNameTranslations("/nonexistent/skiffmate/l10n");
        QVERIFY(translations.removeActionNameTranslations.isEmpty());
        QVERIFY(translations.updateActionNameTranslations.isEmpty());
        QCOMPARE(messages.finish(), QStringList());
    }

    // The files the build installs next to the catalogues name both actions for each locale.
    void shippedTranslationFiles() {
        const auto dir = QCoreApplication::applicationDirPath() + "/../../i18n/generated/l10n";
        // Without generated files there is nothing to check, so the case is skipped instead of
        // failing on empty maps.
        if (QDir(dir).entryList({"desktopfiles.*.json"}).isEmpty())
            QSKIP("the build has not generated desktop action translations");
        MessageRecorder messages;
        // Called without an argument, so this case also covers the function's default directory.
        const auto translations = loadDesktopActionNameTranslations();
        QCOMPARE(messages.finish(), QStringList());
        QVERIFY(!translations.removeActionNameTranslations.isEmpty());
        // QMap returns its keys sorted, so equal lists mean that both maps cover the same locales.
        // A locale that translates only one action fails here.
        QCOMPARE(translations.removeActionNameTranslations.keys(), translations.updateActionNameTranslations.keys());
        for (const auto& text :
             translations.removeActionNameTranslations.values() + translations.updateActionNameTranslations.values())
            QVERIFY(!text.trimmed().isEmpty());
    }
};

// Written out instead of using a Qt Test macro, because installMessageBoxes has to run between
// creating the application and starting the tests. Message boxes are widgets, which need a
// QApplication.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installMessageBoxes();
    DesktopActionTranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktopactiontranslations.moc"
