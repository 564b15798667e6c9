// The configuration file: its exact text, reading it back with tilde expansion, and the
// integration destination. Every case runs under a throwaway HOME and XDG_CONFIG_HOME.

#include "shared.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/stat.h>

// Exercises the configuration functions on real files inside a fresh temporary home. Qt Test runs
// init before and cleanup after each test function and each data row, so no case sees a file left
// by another. A typical case puts text at getConfigFilePath(), calls a function such as getConfig
// or integratedAppImagesDestination, and then compares the result and often the exact bytes of the
// file. Both environment variables have to be set before any path is asked for, because the path
// is worked out from them at each call.
class ConfigTest : public QObject {
    Q_OBJECT

private:
    // Opens a settings object of its own, so the value comes through a new getConfig call and not
    // from the object that wrote it. Called without a parent, getConfig leaves ownership to the
    // caller, hence the unique_ptr. A key that does not exist gives an empty string.
    static QString settingsValueText(const QString& key) {
        const std::unique_ptr<QSettings> config(getConfig());
        return config->value(key).toString();
    }

    // The directory is declared before the two guards, so even plain destruction, which runs
    // backwards, drops the guards first, as cleanup does.
    std::unique_ptr<QTemporaryDir> _home;
    std::unique_ptr<ScopedEnv> _homeEnv;
    std::unique_ptr<ScopedEnv> _configEnv;

    // Only computes the path; init creates the directory. It lies inside the temporary home, so it
    // is removed together with it. Must not be called while _home is null.
    QString configDir() const { return _home->path() + "/config"; }

    // Data functions run before init, when _home is still null, so their rows cannot contain the
    // real directory and write "HOME" instead. Only the first four characters are looked at:
    // "HOME/Apps" becomes the temporary path plus "/Apps", while "/a/~/b" or "~bob/Apps" come back
    // unchanged.
    QString withHome(QString text) const {
        if (text.startsWith("HOME"))
            text.replace(0, 4, _home->path());
        return text;
    }

private slots:
    void init() {
        _home = std::make_unique<QTemporaryDir>();
        // A failed check returns from init at once and leaves the guards unset; cleanup copes, as
        // resetting an empty pointer does nothing.
        QVERIFY(_home->isValid());
        // The cases write the file directly or change the mode of this directory, so it has to
        // exist beforehand.
        QVERIFY(QDir().mkpath(configDir()));
        _homeEnv = std::make_unique<ScopedEnv>("HOME", _home->path().toUtf8());
        _configEnv = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", configDir().toUtf8());
    }

    // Undoes init backwards: the variables let go of the directory before it is deleted, so they
    // never name a removed path.
    void cleanup() {
        _configEnv.reset();
        _homeEnv.reset();
        _home.reset();
    }

    void configFilePathFollowsEnvironment() {
        QCOMPARE(getConfigFilePath(), configDir() + "/skiffmate.cfg");
        // A second guard on the same variable, nested in the one from init; it ends with this
        // function, before cleanup drops the outer one. The "elsewhere" directory is never
        // created, which shows that the path is computed without looking at the disk and is not
        // remembered from the first call.
        ScopedEnv other("XDG_CONFIG_HOME", QByteArray(_home->path().toUtf8() + "/elsewhere"));
        QCOMPARE(getConfigFilePath(), _home->path() + "/elsewhere/skiffmate.cfg");
    }

    // The integers have three states: -1 leaves the key as a "#" line showing its default, 0
    // writes false, and the other values used here (1, 5, 7) write true. An empty destination or
    // an empty list likewise gives a "#" line.
    void createConfigFile_data() {
        QTest::addColumn<int>("askToMove");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<int>("enableDaemon");
        QTest::addColumn<QStringList>("dirs");
        QTest::addColumn<int>("monitor");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("all defaults")
            << -1 << QString() << -1 << QStringList() << -1
            << QByteArray("[Skiffmate]\n"
                          "# ask_to_move = true\n"
                          "# destination = ~/Applications\n"
                          "# enable_daemon = true\n"
                          "\n"
                          "\n"
                          "[skiffmated]\n"
                          "# additional_directories_to_watch = ~/otherApplications:/even/more/applications\n"
                          "# monitor_mounted_filesystems = false\n");
        // The tilde is written as given, "~/Apps" and not the expanded path; expansion belongs to
        // reading. The value 5 for the last flag comes out as true.
        QTest::newRow("mixed") << 1 << "~/Apps" << 0 << QStringList{"/a", "~/b"} << 5
                               << QByteArray("[Skiffmate]\n"
                                             "ask_to_move = true\n"
                                             "destination = ~/Apps\n"
                                             "enable_daemon = false\n"
                                             "\n"
                                             "\n"
                                             "[skiffmated]\n"
                                             "additional_directories_to_watch = /a:~/b\n"
                                             "monitor_mounted_filesystems = true\n");
        // A list of empty strings is not an empty list: "", "/x", "" joined with ":" gives ":/x:".
        // The literals are split after \xa9 because a hex escape takes in every hex digit that
        // follows, and the "d" of "dia" is one.
        QTest::newRow("zeros, empty list elements kept, UTF-8 values")
            << 0
            << QString::fromUtf8("/m\xc3\xa9"
                                 "dia/Apps dir")
            << 7 << QStringList{"", "/x", ""} << 0
            << QByteArray("[Skiffmate]\n"
                          "ask_to_move = false\n"
                          "destination = /m\xc3\xa9"
                          "dia/Apps dir\n"
                          "enable_daemon = true\n"
                          "\n"
                          "\n"
                          "[skiffmated]\n"
                          "additional_directories_to_watch = :/x:\n"
                          "monitor_mounted_filesystems = false\n");
    }

    // The leading "::" in the call is needed, since inside the class the plain name means this
    // test slot. The 4096 filler bytes are longer than any expected text, so a write without
    // truncation would leave a tail of "x" and fail the comparison.
    void createConfigFile() {
        QFETCH(int, askToMove);
        QFETCH(QString, destination);
        QFETCH(int, enableDaemon);
        QFETCH(QStringList, dirs);
        QFETCH(int, monitor);
        QFETCH(QByteArray, expected);

        // An existing, longer file is replaced as a whole.
        writeFile(getConfigFilePath(), QByteArray(4096, 'x'));

        ::createConfigFile(askToMove, destination, enableDaemon, dirs, monitor);
        QCOMPARE(readFile(getConfigFilePath()), expected);
    }

    void defaultFileHoldsNoKeys() {
        ::createConfigFile(-1, {}, -1, {}, -1);
        const std::unique_ptr<QSettings> config(getConfig());
        // The "#" lines are comments, not keys.
        QCOMPARE(config->allKeys(), QStringList());
        // Both sides pass through QDir::path(), which drops a trailing slash, so the two spellings
        // of the directory compare equal.
        QCOMPARE(integratedAppImagesDestination().path(), QDir(DEFAULT_INTEGRATION_DESTINATION).path());
    }

    void createConfigFileInUnwritableDirectory() {
        // Permission bits do not stop root, so the chmod below would prove nothing there. A path
        // whose parent directories are missing fails for root too.
        if (::geteuid() == 0) {
            // Root writes anywhere; a missing directory cannot be written by anybody.
            ScopedEnv missing("XDG_CONFIG_HOME", QByteArray(_home->path().toUtf8() + "/missing/dir"));
            ::createConfigFile(1, "/d", 1, {}, 1);
            // Has to be checked while the guard is alive, because getConfigFilePath would
            // otherwise name the ordinary directory. Returning from createConfigFile without a
            // file is the expected outcome.
            QVERIFY(!QFile::exists(getConfigFilePath()));
            return;
        }
        // Mode 0500 lets the owner list and enter the directory but not create entries in it.
        // Cleanup can still remove it, since deleting an empty directory needs write permission on
        // its parent.
        QVERIFY(::chmod(configDir().toUtf8().constData(), 0500) == 0);
        ::createConfigFile(1, "/d", 1, {}, 1);
        QVERIFY(!QFile::exists(getConfigFilePath()));
    }

    void expandTilde_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        // "HOME" in the expected value stands for the test's home directory.
        QTest::newRow("tilde alone") << "~"
                                     << "HOME";
        QTest::newRow("tilde slash") << "~/"
                                     << "HOME/";
        QTest::newRow("tilde path") << "~/Apps"
                                    << "HOME/Apps";
        // Only a tilde that stands alone or is followed by a slash is expanded. Another user's
        // home is not looked up, so the text passes through as it is.
        QTest::newRow("user name") << "~bob/Apps"
                                   << "~bob/Apps";
        QTest::newRow("inside") << "/a/~/b"
                                << "/a/~/b";
        QTest::newRow("absolute") << "/opt/apps"
                                  << "/opt/apps";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("relative") << "apps"
                                  << "apps";
    }

    void expandTilde() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        // Only the expected side goes through withHome; the result of the function is compared as
        // returned.
        QCOMPARE(::expandTilde(path), withHome(expected));
    }

    void destination_data() {
        QTest::addColumn<QByteArray>("fileText");
        QTest::addColumn<QString>("expectedPath");

        // The default was fixed from the HOME of the program start, so these rows expect a path
        // outside the temporary home. It does not begin with "HOME", so withHome leaves it alone.
        const auto defaultPath = QDir(DEFAULT_INTEGRATION_DESTINATION).path();
        QTest::newRow("tilde path") << QByteArray("[Skiffmate]\ndestination = ~/Apps\n") << "HOME/Apps";
        QTest::newRow("tilde alone") << QByteArray("[Skiffmate]\ndestination = ~\n") << "HOME";
        QTest::newRow("tilde user name, relative")
            << QByteArray("[Skiffmate]\ndestination = ~bob/Apps\n") << "~bob/Apps";
        QTest::newRow("absolute with slash") << QByteArray("[Skiffmate]\ndestination = /opt/apps/\n") << "/opt/apps";
        QTest::newRow("empty value is the default") << QByteArray("[Skiffmate]\ndestination =\n") << defaultPath;
        QTest::newRow("blank value is the default") << QByteArray("[Skiffmate]\ndestination =   \n") << defaultPath;
        // QSettings' own INI format takes an unquoted comma as a list separator, and a list of
        // several entries turns into an empty string. This row requires the path to arrive in one
        // piece.
        QTest::newRow("comma in path") << QByteArray("[Skiffmate]\ndestination = ~/My,Apps\n") << "HOME/My,Apps";
        QTest::newRow("UTF-8 path") << QByteArray("[Skiffmate]\ndestination = /opt/\xc3\xbf Apps\n")
                                    << QString::fromUtf8("/opt/\xc3\xbf Apps");
        // Blanks around a bare value are dropped, as the blank row above shows; quotes keep them.
        // The path here therefore begins and ends with a blank.
        QTest::newRow("quoted path with outer blanks")
            << QByteArray("[Skiffmate]\ndestination = \" /opt/a \"\n") << " /opt/a ";
        // "#" and ";" start a comment only at the beginning of a line. After a value, "#" is part
        // of it, and the commented-out "/old" line has no effect.
        QTest::newRow("comments and other keys around it")
            << QByteArray("# mine\n[Skiffmate]\n; why\n# destination = /old\ndestination = ~/Apps # not a comment\n")
            << "HOME/Apps # not a comment";
        QTest::newRow("no key") << QByteArray("[Skiffmate]\nask_to_move = true\n") << defaultPath;
    }

    // Reading never changes the file: the expanded "~" stays in the settings object only.
    void destination() {
        QFETCH(QByteArray, fileText);
        QFETCH(QString, expectedPath);

        writeFile(getConfigFilePath(), fileText);
        QCOMPARE(integratedAppImagesDestination().path(), withHome(expectedPath));
        {
            // A second object is synced on purpose: if the read had left a change pending, such as
            // the expanded path, it would be written now and the byte comparison below would catch
            // it.
            const std::unique_ptr<QSettings> config(getConfig());
            config->sync();
        }
        QCOMPARE(readFile(getConfigFilePath()), fileText);
    }

    // A file saved by another writer after a read is neither overwritten by what the read saw
    // nor read with it: the read left nothing pending in Qt's cache of the file.
    void saveBetweenReadsIsKept() {
        writeFile(getConfigFilePath(), "[Skiffmate]\ndestination = ~/Apps\n");
        QCOMPARE(integratedAppImagesDestination().path(), withHome("HOME/Apps"));
        const QByteArray saved = "[Skiffmate]\nask_to_move = false\ndestination = ~/Elsewhere\n";
        writeFile(getConfigFilePath(), saved);
        // Must give the new path: a cached first read would still say "HOME/Apps".
        QCOMPARE(integratedAppImagesDestination().path(), withHome("HOME/Elsewhere"));
        QCOMPARE(readFile(getConfigFilePath()), saved);
    }

    // A value that really changes rewrites its own line; comments, the order and every other
    // line stay as they were, and new keys join their section.
    void writeKeepsTheRest_data() {
        QTest::addColumn<QByteArray>("fileText");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QByteArray>("expectedText");

        const QByteArray commented = "# my settings\n[Skiffmate]\n# ask_to_move = true\ndestination = ~/Apps\n\n"
                                     "[skiffmated]\n; watched\nmonitor_mounted_filesystems = false\n";
        QTest::newRow("changed value")
            << commented << "skiffmated/monitor_mounted_filesystems" << QVariant(true)
            << QByteArray("# my settings\n[Skiffmate]\n# ask_to_move = true\ndestination = ~/Apps\n\n"
                          "[skiffmated]\n; watched\nmonitor_mounted_filesystems = true\n");
        // Setting the value already stored has to leave every byte alone, so the expected text is
        // the input itself.
        QTest::newRow("same value: file untouched")
            << commented << "skiffmated/monitor_mounted_filesystems" << QVariant(false) << commented;
        // The new key goes right after the last key of its section, before the blank line that
        // separates it from the next one, not at the end of the file.
        QTest::newRow("new key in an existing section")
            << commented << "Skiffmate/enable_daemon" << QVariant(false)
            << QByteArray("# my settings\n[Skiffmate]\n# ask_to_move = true\ndestination = ~/Apps\n"
                          "enable_daemon = false\n\n[skiffmated]\n; watched\nmonitor_mounted_filesystems = false\n");
        QTest::newRow("UTF-8 value written as UTF-8")
            << commented << "Skiffmate/destination" << QVariant(QString::fromUtf8("/opt/\xc3\xbf"))
            << QByteArray("# my settings\n[Skiffmate]\n# ask_to_move = true\ndestination = /opt/\xc3\xbf\n\n"
                          "[skiffmated]\n; watched\nmonitor_mounted_filesystems = false\n");
        QTest::newRow("no file yet") << QByteArray() << "Skiffmate/destination" << QVariant("/opt/a")
                                     << QByteArray("[Skiffmate]\ndestination = /opt/a\n");
    }

    void writeKeepsTheRest() {
        QFETCH(QByteArray, fileText);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(QByteArray, expectedText);

        // An empty text means that no file exists at all, not that it is empty.
        if (!fileText.isEmpty())
            writeFile(getConfigFilePath(), fileText);
        {
            // setValue only changes memory; the file is written at the latest when the object is
            // destroyed. The inner block forces that before the file is read.
            const std::unique_ptr<QSettings> config(getConfig());
            config->setValue(key, value);
        }
        QCOMPARE(readFile(getConfigFilePath()), expectedText);
        // Compares as text, so the boolean false is expected to read back as "false".
        QCOMPARE(settingsValueText(key), value.toString());
    }

    void getConfigOwnershipAndMissingFile() {
        QVERIFY(!QFile::exists(getConfigFilePath()));
        QObject parent;
        // No unique_ptr here: the object is a child of parent, which deletes it at the end of the
        // function. A second owner would delete it twice.
        auto* config = getConfig(&parent);
        QCOMPARE(config->parent(), &parent);
        QVERIFY(config->allKeys().isEmpty());
        QCOMPARE(integratedAppImagesDestination().path(), QDir(DEFAULT_INTEGRATION_DESTINATION).path());
        // Neither opening the settings nor asking for the destination may create the file.
        QVERIFY(!QFile::exists(getConfigFilePath()));
    }

    void changesByOthersAreSeen() {
        writeFile(getConfigFilePath(), "[Skiffmate]\ndestination = /one\n");
        QCOMPARE(integratedAppImagesDestination().path(), QString("/one"));
        // QSettings tells a changed file by its size and time stamp (milliseconds); an edit of
        // the same length within the same millisecond is not a case people meet.
        writeFile(getConfigFilePath(), "[Skiffmate]\ndestination = /second\n");
        // "/second" is three characters longer than "/one", so the size alone reveals the change,
        // even when both writes share a time stamp.
        QCOMPARE(integratedAppImagesDestination().path(), QString("/second"));
    }

    // HOME is read once, at program start, from the environment.
    void defaultDestinationFromStartEnvironment_data() {
        QTest::addColumn<bool>("homeSet");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        QTest::newRow("home set") << true << "/home/u"
                                  << "/home/u/Applications/";
        QTest::newRow("home unset") << false << ""
                                    << "/Applications/";
    }

    // The default is already fixed in this process by the time a test runs, so a changed HOME can
    // only be observed in a newly started one.
    void defaultDestinationFromStartEnvironment() {
        QFETCH(bool, homeSet);
        QFETCH(QString, home);
        QFETCH(QString, expected);

        auto environment = QProcessEnvironment::systemEnvironment();
        // Removed first in either case, so the "home unset" row really starts the child without
        // the variable and not with an empty one.
        environment.remove("HOME");
        if (homeSet)
            environment.insert("HOME", home);
        environment.insert("QT_QPA_PLATFORM", "offscreen");

        QProcess probe;
        probe.setProcessEnvironment(environment);
        // SHARED_PROBE has to hold the path of the helper program. If it is unset, the start fails
        // and the wait below returns false.
        probe.start(QString::fromLocal8Bit(qgetenv("SHARED_PROBE")), {"default-destination"});
        QVERIFY(probe.waitForFinished(60000));
        QCOMPARE(probe.exitCode(), 0);
        // The exact text is compared, including the slash at the end of the path; trimmed only
        // takes off the line break.
        QCOMPARE(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
                 "DEFAULT_INTEGRATION_DESTINATION=" + expected);
    }
};

QTEST_GUILESS_MAIN(ConfigTest)
#include "test_config.moc"
