// Where TranslationManager finds Skiffmate's catalogues and which one it loads: a probe
// program is copied into build-tree and installed layouts and run under several locales.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString WARNING = "[Skiffmate] Warning: Translation directory could not be found, translations are likely "
                        "not available\n";
const QString DATA_DIR_WARNING = "[Skiffmate] Warning: Path to private data directory could not be found\n";

bool copyInto(const QString& from, const QString& to) {
    QDir().mkpath(QFileInfo(to).path());
    return QFile::copy(from, to);
}

} // namespace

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
        const QString buildTree = "/../../i18n/generated/l10n";
        const QString german = "Keine Aktualisierungen gefunden";
        const QString austrian = "Keine Aktualisierungen gefunden (Österreich)";

        QTest::newRow("build tree") << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"} << none
                                    << "de_DE.UTF-8" << buildTree << german << none;
        QTest::newRow("build tree, full locale falls back to the language")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"} << none << "de_AT.UTF-8" << buildTree
            << german << none;
        QTest::newRow("full-locale catalogue takes precedence")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm", "i18n/generated/l10n/ui.de_AT.qm"}
            << none << "de_AT.UTF-8" << buildTree << austrian << none;
        QTest::newRow("language catalogue for another territory")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm", "i18n/generated/l10n/ui.de_AT.qm"}
            << none << "de_CH.UTF-8" << buildTree << german << none;
        QTest::newRow("C locale: source texts") << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"}
                                                << none << "C" << buildTree << "No updates found" << none;
        QTest::newRow("build tree wins over the data directory")
            << "bin/ui/probe" << QStringList{"i18n/generated/l10n/ui.de.qm"} << QStringList{"share/skiffmate/l10n"}
            << "de_DE.UTF-8" << buildTree << german << none;
        QTest::newRow("installed in the private library directory")
            << "lib/x86_64-linux-gnu/skiffmate/probe" << QStringList{"share/skiffmate/l10n/ui.de.qm"} << none
            << "de_DE.UTF-8" << "/../../../share/skiffmate//l10n" << german << none;
        QTest::newRow("installed in bin") << "bin/probe" << QStringList{"share/skiffmate/l10n/ui.de.qm"} << none
                                          << "de_DE.UTF-8" << "/../share/skiffmate//l10n" << german << none;
        QTest::newRow("data directory without l10n")
            << "bin/probe" << none << QStringList{"share/skiffmate"} << "de_DE.UTF-8"
            << "/../share/skiffmate//l10n" << "No updates found" << QStringList{WARNING};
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
            const auto source = name == "ui.de_AT.qm" ? QString(TEST_CATALOGUE_DIR "/" + name)
                                                       : QString(BUILT_CATALOGUE_DIR "/" + name);
            QVERIFY2(copyInto(source, root.filePath(catalogue)), qPrintable(source));
        }
        for (const auto& directory : directories)
            QVERIFY(QDir(root.path()).mkpath(directory));

        auto environment = QProcessEnvironment::systemEnvironment();
        for (const auto& name : environment.keys()) {
            if (name.startsWith("LC_") || name == "LANGUAGE")
                environment.remove(name);
        }
        environment.insert("LANG", locale);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(probePath, QStringList{});
        QVERIFY(process.waitForFinished(-1));
        QCOMPARE(process.exitCode(), 0);

        const auto out = QString::fromUtf8(process.readAllStandardOutput());
        const auto probeDir = QFileInfo(probePath).path();
        QCOMPARE(out, QString("dir=%1\ntext=%2\n").arg(probeDir + dir, text));
        // Each construction warns at most once; the probe asks once more.
        const auto err = QString::fromUtf8(process.readAllStandardError());
        QString expected;
        for (int i = 0; i < 2; ++i)
            expected += warnings.join(QString());
        QCOMPARE(err, expected);
    }
};

QTEST_GUILESS_MAIN(TranslationManagerTest)
#include "test_translationmanager.moc"
