// Where TranslationManager finds Skiffmate's catalogues and which one it loads: a probe
// program is copied into build-tree and installed layouts and run under several locales.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

// Both warnings are compared with the probe's whole standard error, so wording, spaces and the
// final newline must match what the program prints byte for byte.
const QString WARNING = "[Skiffmate] Warning: Translation directory could not be found, translations are likely "
                        "not available\n";
const QString DATA_DIR_WARNING = "[Skiffmate] Warning: Path to private data directory could not be found\n";

// QFile::copy creates no directories and refuses to overwrite, hence the mkpath first; its result
// can go unchecked because the copy fails without the directory. The copy takes over the
// permissions, which keeps the probe executable.
bool copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to);
}

// Runs the probe with LANG set to locale and no other locale variable.
QProcess* startProbe(QProcess& process, const QString& probePath, const QString& locale,
                     const QStringList& arguments = {}) {
    auto environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL, LC_MESSAGES and LANGUAGE would take precedence over LANG and let the tester's own
    // settings pick the catalogue. keys() returns a list of its own, so removing entries inside
    // the loop does not disturb it.
    for (const auto& name : environment.keys()) {
        if (name.startsWith("LC_") || name == "LANGUAGE")
            environment.remove(name);
    }
    environment.insert("LANG", locale);
    process.setProcessEnvironment(environment);
    process.start(probePath, arguments);
    // Handing the process back lets callers chain waitForFinished onto the start.
    return &process;
}

// Texts of Qt's dialogs and buttons; not every catalogue translates each of them.
const QList<QPair<QByteArray, QByteArray>> QT_TEXTS = {
    {"QPlatformTheme", "Cancel"}, {"QDialogButtonBox", "Cancel"}, {"QProgressDialog", "Cancel"}};

} // namespace

// Both tests run the probe as a separate process, since the locale and the program's own location
// are what decide the result. lookup copies it into a fresh temporary tree for each row;
// everyListedLanguage runs the built one where it lies.
class TranslationManagerTest : public QObject {
    Q_OBJECT

private slots:
    // layout: where the probe lies below the root, and where catalogues are put;
    // dir: the directory reported, relative to the probe's directory.
    void lookup_data() {
        QTest::addColumn<QString>("probe");
        QTest::addColumn<QStringList>("catalogues");
        QTest::addColumn<QStringList>("directories");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("dir");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("warnings");

        const QStringList none;
        // Two levels up from bin/ui lies the root, so a probe there reports
        // root/bin/ui/../../i18n/generated/l10n. The path is compared as text, not in its
        // normalised form.
        const QString buildTree = "/../../i18n/generated/l10n";
        const QString german = "Keine Aktualisierungen gefunden";
        // The suffix sets this text apart from the plain German one, so the printed text tells
        // which of the two catalogues was loaded.
        const QString austrian = "Keine Aktualisierungen gefunden (Österreich)";

        QTest::newRow("build tree") << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"} << none
                                    << "de_DE.UTF-8" << buildTree << german << none;
        QTest::newRow("build tree, full locale falls back to the language")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"} << none << "de_AT.UTF-8" << buildTree
            << german << none;
        QTest::newRow("full-locale catalogue takes precedence")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm", "i18n/generated/l10n/ui.de_AT.qm"} << none
            << "de_AT.UTF-8" << buildTree << austrian << none;
        // For de_CH there is no ui.de_CH.qm, so the lookup goes on to ui.de.qm; the Austrian
        // catalogue beside it must not be taken.
        QTest::newRow("language catalogue for another territory")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm", "i18n/generated/l10n/ui.de_AT.qm"} << none
            << "de_CH.UTF-8" << buildTree << german << none;
        // The directory is found, so no warning is due, but the German catalogue in it must not
        // serve this locale.
        QTest::newRow("C locale: source texts") << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"} << none
                                                << "C" << buildTree << "No updates found" << none;
        // The data directory here exists but is empty, so German text can come only from the build
        // tree.
        QTest::newRow("build tree wins over the data directory")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"} << QStringList{"share/skiffmate/l10n"}
            << "de_DE.UTF-8" << buildTree << german << none;
        // Three levels lead from lib/x86_64-linux-gnu/skiffmate to the root. The double slash
        // belongs to the expected text, because the reported path is not cleaned before the
        // comparison.
        QTest::newRow("installed in the private library directory")
            << "lib/x86_64-linux-gnu/skiffmate/probe" << QStringList{"share/skiffmate/l10n/ui.de.qm"} << none
            << "de_DE.UTF-8"
            << "/../../../share/skiffmate//l10n" << german << none;
        QTest::newRow("installed in bin")
            << "bin/probe" << QStringList{"share/skiffmate/l10n/ui.de.qm"} << none << "de_DE.UTF-8"
            << "/../share/skiffmate//l10n" << german << none;
        // The path is reported although l10n is missing from it; only the translation warning is
        // due, since the data directory itself was found.
        QTest::newRow("data directory without l10n")
            << "bin/probe" << none << QStringList{"share/skiffmate"} << "de_DE.UTF-8"
            << "/../share/skiffmate//l10n"
            << "No updates found" << QStringList{WARNING};
        QTest::newRow("nothing found: the build-tree path, two warnings")
            << "x/y/probe" << none << none << "de_DE.UTF-8" << buildTree << "No updates found"
            << QStringList{DATA_DIR_WARNING, WARNING};
    }

    void lookup() {
        QFETCH(QString, probe);
        QFETCH(QStringList, catalogues);
        QFETCH(QStringList, directories);
        QFETCH(QString, locale);
        QFETCH(QString, dir);
        QFETCH(QString, text);
        QFETCH(QStringList, warnings);

        QTemporaryDir root;
        QVERIFY(root.isValid());
        const auto probePath = root.filePath(probe);
        QVERIFY(copyInto(TRANSLATION_PROBE, probePath));
        for (const auto& catalogue : catalogues) {
            const auto name = QFileInfo(catalogue).fileName();
            // The Austrian catalogue comes from the test's own directory, the others from the
            // build, so a row naming a language that is not built fails at the copy.
            const auto source = name == "ui.de_AT.qm" ? QString(TEST_CATALOGUE_DIR "/" + name)
                                                      : QString(BUILT_CATALOGUE_DIR "/" + name);
            QVERIFY2(copyInto(source, root.filePath(catalogue)), qPrintable(source));
        }
        // These directories stay empty; those that hold catalogues were already made by copyInto.
        for (const auto& directory : directories)
            QVERIFY(QDir(root.path()).mkpath(directory));

        QProcess process;
        // With -1 there is no time limit. The call also returns false when the program could not
        // be started.
        QVERIFY(startProbe(process, probePath, locale)->waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);

        const auto out = QString::fromUtf8(process.readAllStandardOutput());
        const auto probeDir = QFileInfo(probePath).path();
        // The two-argument arg() fills both places in one pass, so a percent sign in the temporary
        // path is not taken for a placeholder.
        QCOMPARE(out, QString("dir=%1\ntext=%2\n").arg(probeDir + dir, text));
        // Each construction warns at most once; the probe asks once more.
        const auto err = QString::fromUtf8(process.readAllStandardError());
        QString expected;
        // The whole set is repeated, not each warning in turn: with two warnings, A and B, the
        // probe must print A, B, A, B. Any other output on standard error fails the row too.
        for (int i = 0; i < 2; ++i)
            expected += warnings.join(QString());
        QCOMPARE(err, expected);
    }

    // Every language of languages.txt, as the built programs see it: our catalogue, and Qt's
    // own for its buttons and dialogs where the system has one for the language.
    void everyListedLanguage_data() {
        QTest::addColumn<QString>("language");
        QFile list(LANGUAGES_FILE);
        QVERIFY(list.open(QIODevice::ReadOnly | QIODevice::Text));
        while (!list.atEnd()) {
            const auto code = QString::fromUtf8(list.readLine()).trimmed();
            // Blank lines and those starting with # are skipped. The code doubles as the row's
            // name, so a single language can be run by itself.
            if (!code.isEmpty() && !code.startsWith('#'))
                QTest::newRow(qPrintable(code)) << code;
        }
    }

    // The expected texts are read straight from the catalogues in this process and then compared
    // with what the probe prints. The locale is made from the code: "cs" becomes cs_CS.UTF-8,
    // while "pt_BR" already has a territory and becomes pt_BR.UTF-8.
    void everyListedLanguage() {
        QFETCH(QString, language);
        QTranslator ours;
        QVERIFY(ours.load(BUILT_CATALOGUE_DIR "/ui." + language + ".qm"));
        const auto text = ours.translate("UpdateDialog", "No updates found");
        // QTranslator returns an empty string for a text it lacks, so a catalogue without this one
        // fails here, before the probe is run.
        QVERIFY(!text.isEmpty());

        QTranslator qtbase;
        QString qtText;
        QByteArray context, source;
        // A system without Qt's catalogue for the language is no failure: context stays empty and
        // the Qt part is left out of both the call and the expected output.
        if (qtbase.load("qtbase_" + language, QLibraryInfo::location(QLibraryInfo::TranslationsPath))) {
            for (const auto& candidate : QT_TEXTS) {
                qtText = qtbase.translate(candidate.first, candidate.second);
                if (!qtText.isEmpty()) {
                    context = candidate.first;
                    source = candidate.second;
                    break;
                }
            }
            QVERIFY2(!qtText.isEmpty(), "none of the Qt texts is in the Qt catalogue");
        }

        // A language without its territory gets one Qt does not know, so the language's own
        // catalogue serves it, as it does for every territory but one with a catalogue of its own.
        const auto locale = (language.contains('_') ? language : language + "_" + language.toUpper()) + ".UTF-8";
        QProcess process;
        // The probe prints its "qt=" line only when given exactly two arguments, so this condition
        // must agree with the one that extends expected below.
        const QStringList arguments = context.isEmpty() ? QStringList{} : QStringList{context, source};
        QVERIFY(startProbe(process, TRANSLATION_PROBE, locale, arguments)->waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);
        auto expected =
            QString("dir=%1/../../i18n/generated/l10n\ntext=%2\n").arg(QFileInfo(TRANSLATION_PROBE).path(), text);
        if (!context.isEmpty())
            expected += "qt=" + qtText + "\n";
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), expected);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc file is
// included because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TranslationManagerTest)
#include "test_translationmanager.moc"
