// AppImages whose own desktop entry is malformed, integrated on real fixtures: every entry
// written validates with desktop-file-validate, keeps what is valid, drops what is not, or is
// refused with a message; markup and overlong texts from the AppImage do not reach the menu.

#include "desktoptestsupport.h"
#include "sharedwidgets.h"

#include <QApplication>
#include <QtTest>

using namespace desktoptest;

namespace {

// Name of the action that the integration adds by itself. Where an AppImage lists actions of its
// own, it stands after them: "Good;" becomes "Good;Skiffmate-Remove-AppImage;".
const QString REMOVE_KEY = "Skiffmate-Remove-AppImage";

// key ("Group/Key") -> expected raw value; a null string: the key must be absent.
using Expectations = QMap<QString, QString>;

// Puts "--append" before each line, so three lines give six arguments. The order is kept, because
// a group header has to come before the keys that belong to it.
QStringList appendLines(const QStringList& lines) {
    QStringList arguments;
    for (const auto& line : lines)
        arguments << "--append" << line;
    return arguments;
}

// desktop-file-validate's errors and warnings; its hints are advice, not faults.
QStringList faults(const QStringList& complaints) {
    // Hints are told apart by the text ": hint: " within the line, so everything else the
    // validator prints counts as a fault.
    QStringList result;
    for (const auto& line : complaints) {
        if (!line.contains(": hint: "))
            result << line;
    }
    return result;
}

} // namespace

// Each data row names edits to a fixture's desktop entry and what should come of them.
// malformedEntries() builds that AppImage, integrates it in a home of its own, then either checks
// the refusal or reads the written entry back and compares the keys named in the row. A new case
// therefore needs only a new row.
class DesktopSanitizingTest : public QObject {
    Q_OBJECT

private:
    // Holds the AppImages of all rows for the life of the test object, so each row needs a file
    // name of its own.
    QTemporaryDir _fixtures;

private Q_SLOTS:
    void initTestCase() {
        QCoreApplication::setApplicationVersion("version 1.0");
        QVERIFY(_fixtures.isValid());
    }

    void malformedEntries_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<Expectations>("expected");
        // Empty when the entry is written; else the start of the message refusing it.
        QTest::addColumn<QString>("refusal");

        // A default-constructed QString is null while "" is not. The comparison loop relies on
        // this difference to tell "must be absent" from "present but empty".
        const QString null;
        // Both groups have the same name and count as one; the later Name wins. The last check of
        // malformedEntries() also holds for the second Exec: the command must still start the
        // AppImage.
        QTest::newRow("second Desktop Entry group with a second Exec")
            << appendLines({"[Desktop Entry]", "Exec=AppRun --second", "Name=Second"})
            << Expectations{{"Desktop Entry/Name", "Second (1.0)"}} << QString();
        // Of the items, "../../x" and "Bogus" are no known categories, the empty ones carry
        // nothing, Audio lacks the AudioVideo it requires and the second Utility is a duplicate.
        // Utility and the X- extension remain.
        QTest::newRow("categories with a path, empty items, unknown and orphaned ones")
            << QStringList{"--set", "Categories=../../x;;Utility;;Bogus;Audio;Utility;X-Own;"}
            << Expectations{{"Desktop Entry/Categories", "Utility;X-Own;"}} << QString();
        // "maybe" cannot be read as a boolean, so the key goes. The next row's "0" is the old
        // spelling of false and is rewritten instead of dropped.
        QTest::newRow("Terminal=maybe") << QStringList{"--set", "Terminal=maybe"}
                                        << Expectations{{"Desktop Entry/Terminal", null}} << QString();
        QTest::newRow("deprecated boolean") << QStringList{"--set", "Terminal=0"}
                                            << Expectations{{"Desktop Entry/Terminal", "false"}} << QString();
        // Items are judged one by one, so the two bad ones do not cost the entry its valid types.
        QTest::newRow("a path as a MIME type")
            << QStringList{"--set", "MimeType=/etc/passwd;text/plain;foo/bar;x-scheme-handler/tool;"}
            << Expectations{{"Desktop Entry/MimeType", "text/plain;x-scheme-handler/tool;"}} << QString();
        // The X- prefix marks extensions, which is why "X-Own Group" survives with its key while
        // "Other Group" goes.
        QTest::newRow("unknown key, version and desktop, unknown group")
            << QStringList{"--set", "Foo=bar", "--set", "Version=7", "--set", "OnlyShowIn=Nowhere;", "--append",
                           "[Other Group]", "--append", "A=b", "--append", "[X-Own Group]", "--append", "A=b"}
            << Expectations{{"Desktop Entry/Foo", null},
                            {"Desktop Entry/Version", null},
                            {"Desktop Entry/OnlyShowIn", null},
                            {"Other Group/A", null},
                            {"X-Own Group/A", "b"}}
            << QString();
        // An entry may carry only one of OnlyShowIn and NotShowIn. The first is kept here,
        // including its X- desktop.
        QTest::newRow("known version and desktops kept, NotShowIn beside OnlyShowIn dropped")
            << QStringList{"--set", "Version=1.0", "--set", "OnlyShowIn=KDE;X-Mine;", "--set", "NotShowIn=GNOME;"}
            << Expectations{{"Desktop Entry/Version", "1.0"},
                            {"Desktop Entry/OnlyShowIn", "KDE;X-Mine;"},
                            {"Desktop Entry/NotShowIn", null}}
            << QString();
        // DBusActivatable would let a desktop start the program over D-Bus instead of through
        // Exec, past the command that the integration writes.
        QTest::newRow("translated command, malformed key names, D-Bus activation")
            << QStringList{"--set", "Exec[de]=/bin/sh", "--set", "DBusActivatable=true", "--set", "Keywords[de]=a;"}
            << Expectations{{"Desktop Entry/Exec[de]", null},
                            {"Desktop Entry/DBusActivatable", null},
                            {"Desktop Entry/Keywords[de]", null}}
            << QString();
        // Tags go and the text between them stays: "<b>2.0</b>" leaves 2.0, the image leaves
        // nothing, and the name becomes "Fixture (2.0)".
        QTest::newRow("markup in the version")
            << QStringList{"--set", "X-AppImage-Version=<b>2.0</b><img src=\"x.png\">"}
            << Expectations{{"Desktop Entry/Name", "Fixture (2.0)"}} << QString();
        // A lone ampersand is text, not markup, and stays. The version is appended to the
        // translation as well.
        QTest::newRow("markup in the name and its translation")
            << QStringList{"--set", "Name=<i>Tom</i> & Jerry", "--set", "Name[de]=<b>Tom</b> & Jerry"}
            << Expectations{{"Desktop Entry/Name", "Tom & Jerry (1.0)"}, {"Desktop Entry/Name[de]", "Tom & Jerry (1.0)"}}
            << QString();
        // libappimage names the entry file after "Name", so a name too long for a file name
        // never gets this far; its translations and the version it appends do.
        QTest::newRow("overlong version, translated name and comment are cut")
            << QStringList{"--set", "X-AppImage-Version=" + QString(5000, 'v'), "--set", "Name[de]=" + QString(5000, 'n'),
                           "--set", "Comment=" + QString(5000, 'c')}
            << Expectations{{"Desktop Entry/Name", "Fixture (" + QString(190, 'v') + QChar(0x2026)},
                            {"Desktop Entry/Name[de]", QString(199, 'n') + QChar(0x2026)},
                            {"Desktop Entry/Comment", QString(999, 'c') + QChar(0x2026)}}
            << QString();
        QTest::newRow("relative working directory")
            << QStringList{"--set", "Path=relative/dir"} << Expectations{{"Desktop Entry/Path", null}} << QString();
        // Names and comments are cut, to 200 and 1000 characters with the ellipsis: "Fixture (" is
        // 9, plus 190 and 1. A window class is dropped whole, since a shortened one would no
        // longer match the window.
        QTest::newRow("overlong other value is dropped")
            << QStringList{"--set", "StartupWMClass=" + QString(20000, 'w')}
            << Expectations{{"Desktop Entry/StartupWMClass", null}} << QString();
        // A bad command in an action costs only that action, whereas the same "100%" in the main
        // Exec refuses the AppImage. An action group that Actions does not list is removed too.
        QTest::newRow("action with an unreadable command, action not listed")
            << QStringList{"--set", "Actions=Bad;Good;"} +
                   appendLines({"[Desktop Action Bad]", "Name=Bad", "Exec=AppRun 100%", "[Desktop Action Good]",
                                "Name=Good", "Exec=AppRun --good", "Icon=good.png", "[Desktop Action Unlisted]",
                                "Name=Unlisted", "Exec=AppRun --unlisted"})
            << Expectations{{"Desktop Entry/Actions", "Good;" + REMOVE_KEY + ";"},
                            {"Desktop Action Bad/Exec", null},
                            {"Desktop Action Good/Icon", null},
                            {"Desktop Action Unlisted/Exec", null}}
            << QString();
        // The comment equals the name with its version, so the comparison has to use the name as
        // finally written, not plain "Fixture".
        QTest::newRow("a comment that repeats the name")
            << QStringList{"--set", "Comment=Fixture (1.0)"} << Expectations{{"Desktop Entry/Comment", null}}
            << QString();
        QTest::newRow("command with an incomplete field code is refused")
            << QStringList{"--set", "Exec=AppRun 100%"} << Expectations()
            << "Error: The AppImage's desktop entry has a command (\"Exec\") that desktops cannot read";
        // This refusal comes from the registration in libappimage, so the message is the general
        // one and does not mention the key.
        QTest::newRow("a key name libappimage cannot read is refused")
            << QStringList{"--set", "X-Foo Bar=1"} << Expectations()
            << "Error: Failed to register AppImage in system via libappimage";
        QTest::newRow("an entry that is no application is refused")
            << QStringList{"--set", "Type=Link"} << Expectations()
            << "Error: The AppImage's desktop entry does not describe an application";
    }

    void malformedEntries() {
        QFETCH(QStringList, edits);
        QFETCH(Expectations, expected);
        QFETCH(QString, refusal);

        // The row's tag becomes the file name, so tags must be unique and free of slashes; a slash
        // would point into a directory that does not exist.
        const auto appImage = _fixtures.filePath(QString(QTest::currentDataTag()).replace(' ', '_') + ".AppImage");
        QVERIFY(buildFixture(appImage, {"--name", "Fixture"}, edits));

        ThrowawayHome home;
        MessageRecorder messages;
        const auto installed = installDesktopFileAndIcons(appImage, true);
        const auto shown = messages.finish();
        const auto entryPath = onlyDesktopEntry(home.applicationsDir());

        if (!refusal.isEmpty()) {
            QVERIFY(!installed);
            // The count is checked first because first() needs a list that is not empty.
            QCOMPARE(shown.size(), 1);
            QVERIFY2(shown.first().startsWith(refusal), qPrintable(shown.first()));
            // Nothing reaches the data directory: neither the entry nor its icons.
            QCOMPARE(entryPath, QString());
            QVERIFY(!QDir(home.dataDir() + "/icons").exists());
            return;
        }

        QVERIFY(installed);
        // Dropped or corrected keys are not reported: a successful integration shows no message at
        // all.
        QCOMPARE(shown, QStringList());
        QVERIFY(!entryPath.isEmpty());
        QCOMPARE(faults(validateDesktopFile(entryPath)), QStringList());

        const auto entry = readKeyFile(entryPath);
        for (auto it = expected.constBegin(); it != expected.constEnd(); ++it) {
            // "Desktop Entry/Name[de]" splits at the first slash into group and key; whatever
            // follows that slash belongs to the key.
            const auto group = it.key().section('/', 0, 0);
            const auto key = it.key().section('/', 1);
            if (it.value().isNull())
                QVERIFY2(!entry[group].contains(key), qPrintable(it.key() + "=" + entry[group].value(key)));
            else
                QCOMPARE(it.key() + "=" + entry[group].value(key), it.key() + "=" + it.value());
        }
        // Every command of the entry starts the AppImage or Skiffmate's helpers.
        QCOMPARE(execArguments(entryPath, "Desktop Entry").value_or(QStringList()).value(0), appImage);
    }
};

int main(int argc, char** argv) {
    // A returned status means the work is already done, and it becomes the exit code before a
    // QApplication is created.
    if (const auto status = runStagedCopy(argc, argv))
        return *status;
    QApplication app(argc, argv);
    installMessageBoxes();
    DesktopSanitizingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktopsanitizing.moc"
