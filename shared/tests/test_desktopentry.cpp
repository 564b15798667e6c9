// Desktop entries written for real fixture AppImages through libappimage, then read back
// key by key, launched the way a desktop launches them, and checked by desktop-file-validate.

#include "desktoptestsupport.h"
#include "sharedwidgets.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QtTest>

#include <appimage/appimage.h>
#include <sys/stat.h>

using namespace desktoptest;

namespace {

const QString REMOVE_KEY = "Skiffmate-Remove-AppImage";
const QString UPDATE_KEY = "Skiffmate-Update-AppImage";
const QString REMOVE_GROUP = "Desktop Action " + REMOVE_KEY;
const QString UPDATE_GROUP = "Desktop Action " + UPDATE_KEY;
const QString APPLICATION_VERSION = "version 2.4.1 (version 7)";
const QString WRITTEN_VERSION = "2.4.1 (7)";

using Translations = QMap<QString, QString>;

// libappimage's own entry for an AppImage, registered under a separate home.
struct ReferenceEntry {
    KeyFileContent content;
    QStringList groups;
};

ReferenceEntry registerWithLibappimageOnly(const QString& appImage) {
    ThrowawayHome home;
    if (appimage_register_in_system(appImage.toUtf8().constData(), false) != 0)
        return {};
    const auto entry = onlyDesktopEntry(home.applicationsDir());
    return {readKeyFile(entry), keyFileGroups(entry)};
}

QByteArray translationFile(const QString& remove, const QString& update) {
    QStringList members;
    if (!remove.isNull())
        members << QString("\"Desktop Action remove\": \"%1\"").arg(remove);
    if (!update.isNull())
        members << QString("\"Desktop Action update\": \"%1\"").arg(update);
    return ("{" + members.join(", ") + "}").toUtf8();
}

void clearStagedTranslations() {
    QDir dir(stagedTranslationDir());
    for (const auto& name : dir.entryList(QDir::Files | QDir::Hidden))
        dir.remove(name);
}

QString privateLibDir() {
    return stagingRoot() + "/bin/tests/../ui";
}

class IconChangeListener : public QObject {
    Q_OBJECT
public:
    QList<QVariantList> signals_;

public Q_SLOTS:
    void iconChanged(const QDBusMessage& message) { signals_ << message.arguments(); }
};

} // namespace

class DesktopEntryTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _fixtures;

    QString fixture(const QString& name) const { return _fixtures.filePath(name + ".AppImage"); }

    // A private copy of a fixture at relativePath inside dir.
    static QString placeCopy(const QString& source, const QTemporaryDir& dir, const QString& relativePath) {
        const auto target = dir.filePath(relativePath);
        QDir().mkpath(QFileInfo(target).absolutePath());
        return QFile::copy(source, target) ? target : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        QCoreApplication::setApplicationVersion(APPLICATION_VERSION);
        QVERIFY(_fixtures.isValid());

        const QStringList firstSecond{"--append", "[Desktop Action First]",  "--append", "Name=First",
                                      "--append", "Exec=AppRun --first",     "--append", "",
                                      "--append", "[Desktop Action Second]", "--append", "Name=Second",
                                      "--append", "Exec=AppRun --second"};
        QVERIFY(buildFixture(fixture("updatable"),
                             {"--name", "Updatable", "--update-info", "zsync|http://127.0.0.1/updatable.zsync"}));
        QVERIFY(buildFixture(fixture("plain"), {"--name", "Plain"}));
        QVERIFY(buildFixture(fixture("sectionless"), {"--name", "Sectionless", "--without-section", ".upd_info"}));
        QVERIFY(buildFixture(fixture("type1"),
                             {"--type", "1", "--name", "Classic", "--update-info", "zsync|http://127.0.0.1/c.zsync"},
                             {}, "FIXTURE_RUNTIME_DYN64"));
        QVERIFY(buildFixture(fixture("actions"), {"--name", "Acts"},
                             QStringList{"--set", "Actions=First;Second"} + firstSecond));
        QVERIFY(buildFixture(fixture("ownaction"), {"--name", "Own"},
                             QStringList{"--set", "Actions=" + REMOVE_KEY + ";First", "--append",
                                         "[Desktop Action " + REMOVE_KEY + "]", "--append", "Name=Old remove",
                                         "--append", "Exec=AppRun --remove", "--append", ""} +
                                 firstSecond.mid(0, 6)));
        // The publisher's own groups under Skiffmate's update key, with and without update
        // information of its own.
        const QStringList ownUpdate{"--set",    "Actions=" + UPDATE_KEY + ";First",
                                    "--append", "[Desktop Action " + UPDATE_KEY + "]",
                                    "--append", "Name=Not an update",
                                    "--append", "Exec=AppRun --publisher-command",
                                    "--append", ""};
        QVERIFY(buildFixture(fixture("ownupdate"), {"--name", "OwnUpdate"}, ownUpdate + firstSecond.mid(0, 6)));
        QVERIFY(buildFixture(fixture("ownupdate-updatable"),
                             {"--name", "OwnUpdate", "--update-info", "zsync|http://127.0.0.1/own.zsync"},
                             ownUpdate + firstSecond.mid(0, 6)));
        QVERIFY(buildFixture(fixture("clash"), {"--name", "Clash"}, {"--set", "Name[de]=Kollision"}));
    }

    void init() { clearStagedTranslations(); }

    void install_data() {
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<Translations>("removeTranslations");
        QTest::addColumn<Translations>("updateTranslations");
        QTest::addColumn<QStringList>("expectedActions");
        QTest::addColumn<bool>("reservedCharacters");

        const Translations none;
        QTest::newRow("update information, no translations")
            << "updatable"
            << "Updatable.AppImage" << none << none << QStringList{REMOVE_KEY, UPDATE_KEY} << false;
        QTest::newRow("empty update information")
            << "plain"
            << "Plain.AppImage" << none << none << QStringList{REMOVE_KEY} << false;
        QTest::newRow("no update information section")
            << "sectionless"
            << "Sectionless.AppImage" << none << none << QStringList{REMOVE_KEY} << false;
        QTest::newRow("type 1 with update information")
            << "type1"
            << "Classic.AppImage" << none << none << QStringList{REMOVE_KEY, UPDATE_KEY} << false;
        QTest::newRow("actions of the AppImage come first")
            << "actions"
            << "Acts.AppImage" << none << none << QStringList{"First", "Second", REMOVE_KEY} << false;
        QTest::newRow("own remove group of the AppImage is replaced")
            << "ownaction"
            << "Own.AppImage" << none << none << QStringList{"First", REMOVE_KEY} << false;
        QTest::newRow("own update group of an AppImage without update information is dropped")
            << "ownupdate"
            << "OwnUpdate.AppImage" << none << none << QStringList{"First", REMOVE_KEY} << false;
        QTest::newRow("own update group of an updatable AppImage is replaced")
            << "ownupdate-updatable"
            << "OwnUpdate.AppImage" << none << none << QStringList{"First", REMOVE_KEY, UPDATE_KEY} << false;
        QTest::newRow("translations present")
            << "updatable"
            << "Updatable.AppImage"
            << Translations{{"de", "Dieses AppImage löschen"}, {"pt_BR", "Excluir este AppImage"}}
            << Translations{{"de", "Dieses AppImage aktualisieren"},
                            {"fr", "Mettre à jour cet AppImage"},
                            {"pt_BR", "Atualizar este AppImage"}}
            << QStringList{REMOVE_KEY, UPDATE_KEY} << false;
        QTest::newRow("path with blanks")
            << "updatable"
            << "My Apps/Updatable Tool.AppImage" << none << none << QStringList{REMOVE_KEY, UPDATE_KEY} << false;
        QTest::newRow("path with quotes, backquotes, dollar, backslash")
            << "updatable"
            << "we$ird/it's \"quoted\" `cmd` $HOME back\\slash.AppImage" << none << none
            << QStringList{REMOVE_KEY, UPDATE_KEY} << true;
        // GIO looks for the program of the main "Exec" before it expands "%%", so such an
        // entry is checked by parsing alone.
        QTest::newRow("path with percent signs and a field code")
            << "updatable"
            << "100% sure/50%% %U %f.AppImage" << none << none << QStringList{REMOVE_KEY, UPDATE_KEY} << true;
    }

    void install() {
        QFETCH(QString, fixtureName);
        QFETCH(QString, relativePath);
        QFETCH(Translations, removeTranslations);
        QFETCH(Translations, updateTranslations);
        QFETCH(QStringList, expectedActions);
        QFETCH(bool, reservedCharacters);

        QSet<QString> locales;
        for (const auto& locale : removeTranslations.keys() + updateTranslations.keys())
            locales << locale;
        for (const auto& locale : locales) {
            writeFile(stagedTranslationDir() + "/desktopfiles." + locale + ".json",
                      translationFile(removeTranslations.value(locale), updateTranslations.value(locale)));
        }

        QTemporaryDir place;
        const auto appImage = placeCopy(fixture(fixtureName), place, relativePath);
        QVERIFY(!appImage.isEmpty());

        const auto reference = registerWithLibappimageOnly(appImage);
        QVERIFY(!reference.groups.isEmpty());

        ThrowawayHome home;
        MessageRecorder messages;
        QVERIFY(installDesktopFileAndIcons(appImage, true));
        QCOMPARE(messages.finish(), QStringList());

        const auto entryPath = onlyDesktopEntry(home.applicationsDir());
        QVERIFY(!entryPath.isEmpty());
        const auto entry = readKeyFile(entryPath);
        const auto expectUpdate = expectedActions.contains(UPDATE_KEY);

        // Everything libappimage wrote stays, apart from the keys this installation owns. A
        // path with characters that need escaping gets libappimage's "Exec" values repaired,
        // so those are compared by what a desktop makes of them.
        for (auto group = reference.content.constBegin(); group != reference.content.constEnd(); ++group) {
            if (group.key() == REMOVE_GROUP || group.key() == UPDATE_GROUP)
                continue;
            for (auto key = group.value().constBegin(); key != group.value().constEnd(); ++key) {
                if (group.key() == "Desktop Entry" && key.key() == "Actions")
                    continue;
                if (reservedCharacters && (key.key() == "Exec" || key.key() == "TryExec"))
                    continue;
                QCOMPARE(group.key() + "/" + key.key() + "=" + entry[group.key()].value(key.key()),
                         group.key() + "/" + key.key() + "=" + key.value());
            }
        }
        const auto mainArguments = execArguments(entryPath, "Desktop Entry").value_or(QStringList());
        QCOMPARE(mainArguments.value(0), appImage);
        const auto tryExec = keyFileStringValue(entryPath, "Desktop Entry", "TryExec");
        QCOMPARE(tryExec.value_or(QString()), appImage);

        // Skiffmate's groups come last, whatever the AppImage had under their names.
        auto expectedGroups = reference.groups;
        expectedGroups.removeAll(REMOVE_GROUP);
        expectedGroups.removeAll(UPDATE_GROUP);
        expectedGroups << REMOVE_GROUP;
        if (expectUpdate)
            expectedGroups << UPDATE_GROUP;
        QCOMPARE(keyFileGroups(entryPath), expectedGroups);

        const auto desktopEntry = entry["Desktop Entry"];
        QCOMPARE(desktopEntry["Actions"], expectedActions.join(';') + ';');
        QCOMPARE(desktopEntry["X-Skiffmate-Version"], WRITTEN_VERSION);
        auto expectedKeys = reference.content["Desktop Entry"].keys() << "Actions"
                                                                      << "X-Skiffmate-Version";
        expectedKeys.removeDuplicates();
        expectedKeys.sort();
        QCOMPARE(desktopEntry.keys(), expectedKeys);

        const auto checkAction = [&](const QString& group, const QString& name, const QString& program,
                                     const Translations& translations) {
            QMap<QString, QString> expected{{"Name", name}, {"Icon", "Skiffmate"}};
            for (auto it = translations.constBegin(); it != translations.constEnd(); ++it)
                expected["Name[" + it.key() + "]"] = it.value();
            auto written = entry[group];
            const auto exec = written.take("Exec");
            QCOMPARE(written, expected);
            // The program is written as it is, unless its path needs quoting itself.
            auto programPath = privateLibDir() + "/" + program;
            if (programPath.contains(' '))
                programPath = "\"" + programPath + "\"";
            if (!reservedCharacters)
                QCOMPARE(exec, programPath + " \"" + appImage + "\"");
        };
        checkAction(REMOVE_GROUP, "Delete this AppImage", "remove", removeTranslations);
        if (expectUpdate)
            checkAction(UPDATE_GROUP, "Update this AppImage", "update", updateTranslations);

        QVERIFY(QFileInfo(entryPath).permissions() & QFileDevice::ExeUser);

        QCOMPARE(validateDesktopFile(entryPath).join('\n'), QString());

        // The helper programs get the path as one unchanged argument when a desktop starts them.
        for (const auto& action : expectedActions) {
            if (action == REMOVE_KEY || action == UPDATE_KEY)
                continue;
            QCOMPARE(execArguments(entryPath, "Desktop Action " + action).value_or(QStringList()).value(0), appImage);
        }
        QCOMPARE(execArguments(entryPath, REMOVE_GROUP).value_or(QStringList()),
                 QStringList({privateLibDir() + "/remove", appImage}));
        if (expectUpdate) {
            QCOMPARE(execArguments(entryPath, UPDATE_GROUP).value_or(QStringList()),
                     QStringList({privateLibDir() + "/update", appImage}));
        }
        if (appImage.contains('%'))
            return;
        const QStringList notLaunched{"(not launched)"};
        QCOMPARE(launchDesktopAction(entryPath, REMOVE_KEY).value_or(notLaunched),
                 QStringList({privateLibDir() + "/remove", appImage}));
        if (expectUpdate) {
            QCOMPARE(launchDesktopAction(entryPath, UPDATE_KEY).value_or(notLaunched),
                     QStringList({privateLibDir() + "/update", appImage}));
        }
    }

    // Refreshing an integrated AppImage's entry gives the same entry again: libappimage
    // writes it afresh, so neither actions nor the collision number pile up.
    void refreshKeepsEntry() {
        QTemporaryDir place;
        const auto appImage = placeCopy(fixture("updatable"), place, "Updatable.AppImage");
        ThrowawayHome home;
        writeFile(home.applicationsDir() + "/other.desktop",
                  "[Desktop Entry]\nType=Application\nName=Updatable (1.0)\nExec=true\n");

        QVERIFY(installDesktopFileAndIcons(appImage, true));
        const auto entries = QDir(home.applicationsDir()).entryList({"appimagekit_*.desktop"});
        QCOMPARE(entries.size(), 1);
        const auto first = readFile(home.applicationsDir() + "/" + entries.first());

        QVERIFY(updateDesktopFileAndIcons(appImage));
        QCOMPARE(QDir(home.applicationsDir()).entryList({"appimagekit_*.desktop"}), entries);
        const auto second = readKeyFile(home.applicationsDir() + "/" + entries.first());
        QCOMPARE(second["Desktop Entry"]["Name"], QString("Updatable (1.0) (1)"));
        QCOMPARE(second["Desktop Entry"]["Actions"], REMOVE_KEY + ";" + UPDATE_KEY + ";");
        QCOMPARE(readFile(home.applicationsDir() + "/" + entries.first()), first);
        QCOMPARE(validateDesktopFile(home.applicationsDir() + "/" + entries.first()), QStringList());
    }

    // The cleanup of stale entries reads what the installation wrote: an entry stays while
    // its AppImage exists, whatever the path holds, and goes with its icons afterwards.
    void cleanupReadsWrittenEntries_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("plain") << "Updatable.AppImage";
        QTest::newRow("blanks") << "My Apps/Updatable Tool.AppImage";
        QTest::newRow("quotes, backquotes, dollar, backslash, percent")
            << "we$ird/it's \"quoted\" `cmd` $HOME back\\slash 100%.AppImage";
    }

    void cleanupReadsWrittenEntries() {
        QFETCH(QString, relativePath);
        QTemporaryDir place;
        const auto appImage = placeCopy(fixture("updatable"), place, relativePath);
        ThrowawayHome home;
        QVERIFY(installDesktopFileAndIcons(appImage, true));
        const auto entryPath = onlyDesktopEntry(home.applicationsDir());
        QVERIFY(!entryPath.isEmpty());
        const auto icon = readKeyFile(entryPath)["Desktop Entry"]["Icon"];
        const auto iconFiles = [&] {
            QStringList found;
            QDirIterator it(home.dataDir() + "/icons", QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
            return found.filter(icon);
        };
        QVERIFY(!iconFiles().isEmpty());

        QVERIFY(cleanUpOldDesktopIntegrationResources(false));
        QVERIFY(QFile::exists(entryPath));
        QVERIFY(!iconFiles().isEmpty());

        QVERIFY(QFile::remove(appImage));
        QVERIFY(cleanUpOldDesktopIntegrationResources(false));
        QVERIFY(!QFile::exists(entryPath));
        QCOMPARE(iconFiles(), QStringList());
    }

    void iconChangedSignal() {
        auto listenerBus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "icon-change-listener");
        if (!listenerBus.isConnected())
            QSKIP("no session bus (run under dbus-run-session)");
        IconChangeListener listener;
        QVERIFY(listenerBus.connect(QString(), "/KIconLoader", "org.kde.KIconLoader", "iconChanged", &listener,
                                    SLOT(iconChanged(QDBusMessage))));

        QTemporaryDir place;
        const auto appImage = placeCopy(fixture("plain"), place, "Plain.AppImage");
        ThrowawayHome home;
        QVERIFY(installDesktopFileAndIcons(appImage, true));

        QTRY_COMPARE(listener.signals_.size(), 1);
        QCOMPARE(listener.signals_.first(), QVariantList{QVariant(int(0))});
        QDBusConnection::disconnectFromBus("icon-change-listener");
    }

    void collisions_data() {
        QTest::addColumn<QStringList>("userNames");
        QTest::addColumn<QStringList>("systemNames");
        QTest::addColumn<bool>("resolveCollisions");
        QTest::addColumn<QString>("expectedName");

        QTest::newRow("nothing else installed") << QStringList() << QStringList() << true << "Clash (1.0)";
        QTest::newRow("same name in the user's entries")
            << QStringList{"Clash (1.0)"} << QStringList() << true << "Clash (1.0) (1)";
        QTest::newRow("numbered names in the user's entries")
            << QStringList{"Clash (1.0) (4)", "Clash (1.0)", "Other"} << QStringList() << true << "Clash (1.0) (5)";
        QTest::newRow("collision step switched off")
            << QStringList{"Clash (1.0)"} << QStringList() << false << "Clash (1.0)";
        QTest::newRow("system entries count too")
            << QStringList{"Clash (1.0)"} << QStringList{"Clash (1.0) (7)"} << true << "Clash (1.0) (8)";
    }

    void collisions() {
        QFETCH(QStringList, userNames);
        QFETCH(QStringList, systemNames);
        QFETCH(bool, resolveCollisions);
        QFETCH(QString, expectedName);

        // The system's applications directory is replaced by an empty tmpfs, so that only
        // the entries of this case are installed there.
        std::unique_ptr<ScopedMount> systemApplications;
        if (!systemNames.isEmpty() || QDir("/usr/share/applications").exists()) {
            if (const auto reason = mountsUnavailableReason())
                QSKIP(qPrintable("needs a private mount namespace: " + *reason));
            if (!QDir("/usr/share/applications").exists())
                QSKIP("/usr/share/applications does not exist on this machine");
            systemApplications = std::make_unique<ScopedMount>("skiffmate-test", "/usr/share/applications", "tmpfs", 0);
            QVERIFY(systemApplications->ok());
        }

        QTemporaryDir place;
        const auto appImage = placeCopy(fixture("clash"), place, "Clash.AppImage");
        ThrowawayHome home;

        const auto writeEntries = [](const QString& dir, const QStringList& names) {
            for (int i = 0; i < names.size(); ++i) {
                writeFile(QString("%1/other-%2.desktop").arg(dir).arg(i),
                          ("[Desktop Entry]\nType=Application\nName=" + names[i] + "\nExec=true\n").toUtf8());
            }
        };
        writeEntries(home.applicationsDir(), userNames);
        writeEntries("/usr/share/applications", systemNames);

        QVERIFY(installDesktopFileAndIcons(appImage, resolveCollisions));

        const auto entries = QDir(home.applicationsDir()).entryList({"appimagekit_*.desktop"});
        QCOMPARE(entries.size(), 1);
        const auto entryPath = home.applicationsDir() + "/" + entries.first();
        const auto desktopEntry = readKeyFile(entryPath)["Desktop Entry"];
        QCOMPARE(desktopEntry["Name"], expectedName);
        QCOMPARE(desktopEntry["Name[de]"], QString("Kollision (1.0)"));
        QCOMPARE(validateDesktopFile(entryPath), QStringList());
    }

    void failures_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("expectedResult");
        QTest::addColumn<QStringList>("expectedMessages");

        QTest::newRow("not an AppImage") << "plain file" << false
                                         << QStringList{"Error: Failed to register AppImage in system via libappimage"};
        QTest::newRow("missing file") << "missing" << false
                                      << QStringList{"Error: Failed to register AppImage in system via libappimage"};
        QTest::newRow("entry cannot be saved")
            << "read-only entry directory" << false << QStringList{"Error: Failed to load desktop file:\n"};
        QTest::newRow("invalid translation file")
            << "invalid translations" << true
            << QStringList{"Warning: Could not parse desktop file translations:\nInvalid syntax:\n\n"};
        QTest::newRow("unreadable translation file")
            << "unreadable translations" << true
            << QStringList{"Warning: Could not parse desktop file translations:\nCould not open file for "
                           "reading:\n\ndesktopfiles.xx.json"};
    }

    void failures() {
        QFETCH(QString, kind);
        QFETCH(bool, expectedResult);
        QFETCH(QStringList, expectedMessages);

        QTemporaryDir place;
        auto appImage = placeCopy(fixture("plain"), place, "Plain.AppImage");
        ThrowawayHome home;
        std::unique_ptr<FilePermissionsEnforced> enforced;

        if (kind == "plain file") {
            appImage = place.filePath("notes.txt");
            writeFile(appImage, "not an AppImage\n");
        } else if (kind == "missing") {
            appImage = place.filePath("gone.AppImage");
        } else if (kind == "read-only entry directory") {
            // libappimage can still rewrite its existing entry in place, but the rewritten
            // entry is saved through a new file next to it.
            QVERIFY(appimage_register_in_system(appImage.toUtf8().constData(), false) == 0);
            QVERIFY(QFile::setPermissions(home.applicationsDir(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            enforced = std::make_unique<FilePermissionsEnforced>();
        } else if (kind == "invalid translations") {
            writeFile(stagedTranslationDir() + "/desktopfiles.xx.json", "{ \"Desktop Action remove\": ");
        } else if (kind == "unreadable translations") {
            const auto file = stagedTranslationDir() + "/desktopfiles.xx.json";
            writeFile(file, translationFile("x", "y"));
            QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
            enforced = std::make_unique<FilePermissionsEnforced>();
        }

        MessageRecorder messages;
        const auto result = installDesktopFileAndIcons(appImage, true);
        const auto shown = messages.finish();
        enforced.reset();
        QFile::setPermissions(home.applicationsDir(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

        QCOMPARE(result, expectedResult);
        QCOMPARE(shown.size(), expectedMessages.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i].startsWith(expectedMessages[i]), qPrintable(shown[i]));
    }
};

int main(int argc, char** argv) {
    if (const auto status = runStagedCopy(argc, argv))
        return *status;
    enterPrivateMountNamespace();
    QApplication app(argc, argv);
    installMessageBoxes();
    DesktopEntryTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktopentry.moc"
