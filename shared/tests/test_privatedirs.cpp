// Private directories and fallback icons, with copies of the probe program placed in
// installed and build-tree layouts.

#include "shared.h"
#include "testsupport.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using StringMap = QMap<QString, QString>;

namespace {

const QString probe = qEnvironmentVariable("SHARED_PROBE");
const QString sourceIcons = qEnvironmentVariable("SKIFFMATE_SOURCE_ICONS");

struct ProbeOutput {
    int exitCode = -1;
    StringMap values;
    QString err;
};

ProbeOutput runProbe(const QString& program, const QStringList& arguments) {
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProbeOutput output;
    if (!process.waitForFinished(60000))
        return output;
    output.exitCode = process.exitCode();
    for (const auto& line : QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts)) {
        const auto split = line.indexOf('=');
        output.values.insert(line.left(split), line.mid(split + 1));
    }
    output.err = QString::fromUtf8(process.readAllStandardError());
    // Qt's own complaints about the missing runtime directory are not ours.
    QStringList lines = output.err.split('\n', Qt::SkipEmptyParts);
    lines.erase(
        std::remove_if(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("QStandardPaths:"); }),
        lines.end());
    output.err = lines.isEmpty() ? QString() : lines.join('\n') + '\n';
    return output;
}

// Copies the probe to dir/name (a copy, not a link: the program's directory is that of
// its resolved path).
QString placeProbe(const QString& dir) {
    QDir().mkpath(dir);
    const auto target = dir + "/shared-probe";
    QFile::copy(probe, target);
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::WriteOwner);
    return target;
}

void copyIcons(const QString& target) {
    QDir().mkpath(target);
    for (const auto& info : QDir(sourceIcons).entryInfoList({"*.svg"}, QDir::Files))
        QFile::copy(info.absoluteFilePath(), target + "/" + info.fileName());
}

const QByteArray noDataDirWarning = "[Skiffmate] Warning: Path to private data directory could not be found\n";

} // namespace

class PrivateDirsTest : public QObject {
    Q_OBJECT

private slots:
    void layouts_data() {
        QTest::addColumn<QString>("probeDir");        // relative to the layout root
        QTest::addColumn<QStringList>("directories"); // made in the layout
        QTest::addColumn<QString>("expectedLibDir");  // ROOT stands for the layout root
        QTest::addColumn<QString>("expectedDataDir");
        QTest::addColumn<QString>("expectedStderr");

        const QString lib = "prefix/lib/x86_64-linux-gnu/skiffmate";
        QTest::newRow("in the private library directory")
            << lib << QStringList{"prefix/share/skiffmate"} << "ROOT/" + lib
            << "ROOT/" + lib + "/../../../share/skiffmate/"
            << "";
        QTest::newRow("in prefix/bin") << "prefix/bin" << QStringList{lib, "prefix/share/skiffmate"} << "ROOT/" + lib
                                       << "ROOT/prefix/bin/../share/skiffmate/"
                                       << "";
        QTest::newRow("in prefix/lib/skiffmate")
            << "prefix/lib/skiffmate" << QStringList{"prefix/share/skiffmate"} << "ROOT/prefix/lib/skiffmate/../ui"
            << "ROOT/prefix/lib/skiffmate/../../share/skiffmate/"
            << "";
        QTest::newRow("build tree") << "build/bin/tests"
                                    << QStringList{"build/bin/ui", "build/resources/fallback-icons"}
                                    << "ROOT/build/bin/tests/../ui"
                                    << "" << QString(noDataDirWarning);
        QTest::newRow("nothing there") << "somewhere/bin" << QStringList{} << "ROOT/somewhere/bin/../ui"
                                       << "" << QString(noDataDirWarning);
    }

    void layouts() {
        QFETCH(QString, probeDir);
        QFETCH(QStringList, directories);
        QFETCH(QString, expectedLibDir);
        QFETCH(QString, expectedDataDir);
        QFETCH(QString, expectedStderr);

        QTemporaryDir root;
        const auto rootPath = QFileInfo(root.path()).canonicalFilePath();
        for (const auto& directory : directories)
            QVERIFY(QDir().mkpath(rootPath + "/" + directory));
        const auto program = placeProbe(rootPath + "/" + probeDir);

        // Started through a symbolic link: the resolved path counts.
        const auto link = rootPath + "/link-to-probe";
        QVERIFY(QFile::link(program, link));

        const auto output = runProbe(link, {"private-dirs"});
        QCOMPARE(output.exitCode, 0);
        QCOMPARE(output.values.value("ownBinaryPath"), program);
        QCOMPARE(output.values.value("privateLibDirPath"), expectedLibDir.replace("ROOT", rootPath));
        QCOMPARE(output.values.value("pathToPrivateDataDirectory"), expectedDataDir.replace("ROOT", rootPath));
        QCOMPARE(output.err, expectedStderr);

        // The same answers once the program's file is gone while it runs.
        const auto removed = runProbe(program, {"private-dirs-after-removal"});
        QCOMPARE(removed.exitCode, 0);
        QVERIFY(!QFile::exists(program));
        QCOMPARE(removed.values, output.values);
    }

    void fallbackIcons_data() {
        QTest::addColumn<QString>("layout"); // "build", "installed" or "none"
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expectedNull");
        QTest::addColumn<QString>("expectedStderr");

        QTest::newRow("build tree") << "build"
                                    << "dialog-ok" << false << "";
        QTest::newRow("installed") << "installed"
                                   << "dialog-cancel" << false << "";
        QTest::newRow("installed, alias file") << "installed"
                                               << "window-close" << false << "";
        QTest::newRow("no such icon")
            << "build"
            << "skiffmate-no-such-icon" << true
            << "[Skiffmate] Warning: can't find fallback icon for nameskiffmate-no-such-icon\n";
        QTest::newRow("no directory at all")
            << "none"
            << "dialog-ok" << true
            << QString(noDataDirWarning) +
                   "[Skiffmate] Warning:fallback icons could not be loaded: directory could not be found\n";
    }

    void fallbackIcons() {
        QFETCH(QString, layout);
        QFETCH(QString, name);
        QFETCH(bool, expectedNull);
        QFETCH(QString, expectedStderr);

        QTemporaryDir root;
        QString program;
        if (layout == "build") {
            program = placeProbe(root.path() + "/bin/tests");
            copyIcons(root.path() + "/resources/fallback-icons");
        } else if (layout == "installed") {
            program = placeProbe(root.path() + "/prefix/bin");
            copyIcons(root.path() + "/prefix/share/skiffmate/fallback-icons");
        } else {
            program = placeProbe(root.path() + "/prefix/bin");
        }

        const auto output = runProbe(program, {"icon", name});
        QCOMPARE(output.exitCode, 0);
        QCOMPARE(output.values.value("null"), QString(expectedNull ? "true" : "false"));
        QCOMPARE(output.values.value("pixmap16"), QString(expectedNull ? "null" : "drawn"));
        QCOMPARE(output.err, expectedStderr);
    }

    void buttons_data() {
        QTest::addColumn<QString>("themeAtCreation");
        QTest::addColumn<QString>("themeAtSetup");
        QTest::addColumn<StringMap>("expected");
        QTest::addColumn<QString>("expectedStderr");

        const QString noFallback = "[Skiffmate] Warning: can't find fallback icon for nameskiffmate-no-such-icon\n";
        QTest::newRow("theme cannot draw some icons") << "full"
                                                      << "partial"
                                                      << StringMap{{"dialog-ok", "theme"},
                                                                   {"dialog-cancel", "fallback"},
                                                                   {"skiffmate-no-such-icon", "null"},
                                                                   {"plain", "unchanged"}}
                                                      << noFallback;
        QTest::newRow("theme draws all") << "full"
                                         << "full"
                                         << StringMap{{"dialog-ok", "theme"},
                                                      {"dialog-cancel", "theme"},
                                                      {"skiffmate-no-such-icon", "theme"},
                                                      {"plain", "unchanged"}}
                                         << noFallback;
        // Qt drops the theme name of an icon the current theme does not know; such buttons
        // are not themed any more and stay as they are.
        QTest::newRow("theme without those icons") << "full"
                                                   << "skiffmate-missing-theme"
                                                   << StringMap{{"dialog-ok", "null"},
                                                                {"dialog-cancel", "null"},
                                                                {"skiffmate-no-such-icon", "null"},
                                                                {"plain", "unchanged"}}
                                                   << "";
    }

    void buttons() {
        QFETCH(QString, themeAtCreation);
        QFETCH(QString, themeAtSetup);
        QFETCH(StringMap, expected);
        QFETCH(QString, expectedStderr);

        QTemporaryDir root;
        const auto program = placeProbe(root.path() + "/bin/tests");
        copyIcons(root.path() + "/resources/fallback-icons");

        // Two small icon themes: "full" draws every name the probe uses; "partial" draws
        // dialog-ok and lists the others with files that do not decode.
        const auto themes = root.path() + "/themes";
        const QStringList names{"dialog-ok", "dialog-cancel", "skiffmate-no-such-icon"};
        const QMap<QString, QStringList> themeIcons{{"full", names}, {"partial", {"dialog-ok"}}};
        for (auto it = themeIcons.begin(); it != themeIcons.end(); ++it) {
            writeFile(themes + "/" + it.key() + "/index.theme", "[Icon Theme]\nName=" + it.key().toUtf8() +
                                                                    "\nDirectories=16x16/actions\n\n"
                                                                    "[16x16/actions]\nSize=16\nType=Fixed\n");
            QVERIFY(QDir().mkpath(themes + "/" + it.key() + "/16x16/actions"));
            QImage image(16, 16, QImage::Format_ARGB32);
            image.fill(Qt::darkGreen);
            for (const auto& name : names) {
                const auto file = themes + "/" + it.key() + "/16x16/actions/" + name + ".png";
                if (it.value().contains(name))
                    QVERIFY(image.save(file));
                else
                    writeFile(file, "not a PNG");
            }
        }

        const auto output = runProbe(program, {"buttons", themes, themeAtCreation, themeAtSetup});
        QCOMPARE(output.exitCode, 0);
        for (auto it = expected.begin(); it != expected.end(); ++it)
            QCOMPARE(it.key() + "=" + output.values.value(it.key()), it.key() + "=" + it.value());
        QCOMPARE(output.err, expectedStderr);
    }

    // Every shipped icon draws, and the names Qt's dialogs ask the theme for are covered.
    void shippedIcons() {
        const QStringList needed{"dialog-ok",     "dialog-ok-apply", "dialog-cancel",      "dialog-close",
                                 "dialog-yes",    "dialog-no",       "dialog-apply",       "window-close",
                                 "dialog-error",  "dialog-warning",  "dialog-information", "dialog-question",
                                 "document-save", "edit-clear",      "edit-delete",        "help-contents"};
        for (const auto& name : needed)
            QVERIFY2(QFileInfo(sourceIcons + "/" + name + ".svg").isFile(), qPrintable(name));

        const auto files = QDir(sourceIcons).entryInfoList({"*.svg"}, QDir::Files);
        QVERIFY(files.size() >= needed.size());
        for (const auto& info : files) {
            const QIcon icon(info.absoluteFilePath());
            const auto image = icon.pixmap(16, 16).toImage();
            QVERIFY2(!image.isNull(), qPrintable(info.fileName()));
            // Something is drawn: not every pixel transparent.
            bool drawn = false;
            for (int y = 0; y < image.height() && !drawn; ++y)
                for (int x = 0; x < image.width() && !drawn; ++x)
                    drawn = qAlpha(image.pixel(x, y)) != 0;
            QVERIFY2(drawn, qPrintable(info.fileName()));
        }
    }
};

QTEST_MAIN(PrivateDirsTest)
#include "test_privatedirs.moc"
