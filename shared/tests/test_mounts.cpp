// Watched locations: reading mount tables, the disk filters, the configured directories
// and the combined watch list.

#include "shared.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <sys/mount.h>

// Runs every case in a throwaway home: init() points HOME and XDG_CONFIG_HOME into a fresh
// temporary directory, where the cases then write mount tables and config files. Mount cases pass
// a table file through listMounts() and, for the filters, on to mountedApplicationsDirectories().
// Config cases go through configWith(), so they depend on the redirected environment already being
// in place. The watch list case joins both sources, and liveLoopMount() alone mounts something for
// real, which is why it runs only in a private mount namespace.
class MountsTest : public QObject {
    Q_OBJECT

private:
    // Declared ahead of the two guards, so implicit destruction, which runs in reverse, also takes
    // the directory last, just as cleanup() does.
    std::unique_ptr<QTemporaryDir> _home;
    std::unique_ptr<ScopedEnv> _homeEnv;
    std::unique_ptr<ScopedEnv> _configEnv;

    QString home() const { return _home->path(); }

    // The text has to be on disk before getConfig() is called, since the settings are to be read
    // from it. The caller owns the returned settings and keeps them alive while passing get() on.
    std::unique_ptr<QSettings> configWith(const QByteArray& text) {
        writeFile(getConfigFilePath(), text);
        return std::unique_ptr<QSettings>(getConfig());
    }

    // Keeps the iteration order of the set, so a comparison with a list checks the order and the
    // absence of duplicates as well as the content.
    static QStringList paths(const QDirSet& set) {
        QStringList result;
        for (const auto& dir : set)
            result << dir.path();
        return result;
    }

private slots:
    // QtTest calls this before each test function and again for each data row, so no row sees
    // files left by the one before.
    void init() {
        _home = std::make_unique<QTemporaryDir>();
        QVERIFY(_home->isValid());
        // The cases write paths as ~/apps and expect them below home(), which holds only while
        // HOME names the temporary directory.
        _homeEnv = std::make_unique<ScopedEnv>("HOME", home().toUtf8());
        // Without this, an XDG_CONFIG_HOME inherited from the user's session could decide where
        // configWith() writes.
        _configEnv = std::make_unique<ScopedEnv>("XDG_CONFIG_HOME", QByteArray(home().toUtf8() + "/config"));
    }

    void cleanup() {
        // The guards go before the directory, in the reverse order of init(), so the variables are
        // dealt with while the path they name still exists.
        _configEnv.reset();
        _homeEnv.reset();
        _home.reset();
    }

    // An expected entry is device|mount point|type|options; the two numbers that end a kernel line
    // are not part of it.
    void parseMountTable_data() {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("kernel lines") << QByteArray("/dev/sda2 / ext4 rw,relatime 0 0\n"
                                                    "proc /proc proc rw,nosuid 0 0\n")
                                      << QStringList{"/dev/sda2|/|ext4|rw,relatime", "proc|/proc|proc|rw,nosuid"};
        // The escapes are octal: 040 is 32, a blank, and 134 is 92, a backslash. Fields must be
        // split before they are decoded, or the blank in "My Disk" would start a new field.
        QTest::newRow("blank, tab, newline and backslash decoded")
            << QByteArray("/dev/disk/by-label/My\\040Disk /media/u/my\\040stick\\011a\\012b\\134c vfat rw 0 0\n")
            << QStringList{"/dev/disk/by-label/My Disk|/media/u/my stick\ta\nb\\c|vfat|rw"};
        // Runs of blanks are not collapsed. The mount point becomes empty and ext4 stays the type;
        // collapsing would shift ext4 into the mount point.
        QTest::newRow("two blanks give an empty field")
            << QByteArray("/dev/sdc1  ext4 rw 0 0\n") << QStringList{"/dev/sdc1||ext4|rw"};
        // The empty line and the lines with three and two fields are dropped without an error, and
        // reading goes on to the last one.
        QTest::newRow("short lines skipped")
            << QByteArray("\n/dev/x /m ext4\nonly two\n/dev/y /n ext4 ro\n") << QStringList{"/dev/y|/n|ext4|ro"};
        // Four fields are the minimum, and a last line counts even when no newline ends it.
        QTest::newRow("exactly four fields, no newline at end")
            << QByteArray("/dev/z /z btrfs ro") << QStringList{"/dev/z|/z|btrfs|ro"};
        QTest::newRow("UTF-8 mount point") << QByteArray("/dev/sdd1 /media/m\xc3\xbc"
                                                         "ll vfat rw 0 0\n")
                                           << QStringList{QString::fromUtf8("/dev/sdd1|/media/m\xc3\xbc"
                                                                            "ll|vfat|rw")};
        QTest::newRow("empty table") << QByteArray() << QStringList{};
    }

    void parseMountTable() {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, expected);

        writeFile(home() + "/mounts", table);
        QStringList actual;
        // Joining with a bar keeps an empty field visible as two bars in a row.
        for (const auto& mount : listMounts(home() + "/mounts"))
            actual << QStringList{mount.device(), mount.mountPoint(), mount.fsType(), mount.mountOptions()}.join('|');
        QCOMPARE(actual, expected);
    }

    // A backslash is decoded only together with three octal digits whose value fits a byte;
    // anything else passes through unchanged.
    void decodeField_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("expected");

        QTest::newRow("plain") << QByteArray("/media/u/stick") << QByteArray("/media/u/stick");
        QTest::newRow("blank") << QByteArray("a\\040b") << QByteArray("a b");
        QTest::newRow("tab") << QByteArray("a\\011b") << QByteArray("a\tb");
        QTest::newRow("newline") << QByteArray("a\\012b") << QByteArray("a\nb");
        // Decoding is a single pass: 134 gives a backslash, and the 040 after it stays text
        // instead of forming a new escape with it.
        QTest::newRow("backslash") << QByteArray("a\\134040") << QByteArray("a\\040");
        // Octal 303 is 195 or 0xc3, and 274 is 188 or 0xbc, so the result is bytes and not yet
        // characters.
        QTest::newRow("any byte") << QByteArray("\\303\\274") << QByteArray("\xc3\xbc");
        QTest::newRow("escape at the end") << QByteArray("a\\040") << QByteArray("a ");
        QTest::newRow("too few digits stay") << QByteArray("a\\04") << QByteArray("a\\04");
        QTest::newRow("not octal stays") << QByteArray("a\\089b") << QByteArray("a\\089b");
        // Octal 777 is 511, more than the 255 a byte can hold.
        QTest::newRow("above a byte stays") << QByteArray("a\\777") << QByteArray("a\\777");
        QTest::newRow("lone backslash stays") << QByteArray("a\\") << QByteArray("a\\");
    }

    void decodeField() {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, expected);
        QCOMPARE(decodeMountTableField(field), expected);
    }

    // A table that cannot be found counts as no mounts, not as an error.
    void missingMountTable() { QVERIFY(listMounts(home() + "/none").isEmpty()); }

    // Device paths must exist for a mount to count, so the table uses device nodes every
    // machine has (/dev/null, /dev/zero) and a plain file outside /dev.
    void diskFilters_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("expected");

        // Neither the mount point nor its Applications directory exists on most machines; the path
        // is built from the table alone, and only the device is looked up.
        QTest::newRow("vfat stick") << "/dev/null /media/u/stick vfat rw" << QStringList{"/media/u/stick/Applications"};
        QTest::newRow("ext2") << "/dev/null /mnt/a ext2 rw" << QStringList{"/mnt/a/Applications"};
        QTest::newRow("ext3") << "/dev/null /mnt/a ext3 rw" << QStringList{"/mnt/a/Applications"};
        QTest::newRow("ext4") << "/dev/null /mnt/a ext4 rw" << QStringList{"/mnt/a/Applications"};
        QTest::newRow("ntfs") << "/dev/null /mnt/a ntfs rw" << QStringList{"/mnt/a/Applications"};
        QTest::newRow("btrfs") << "/dev/null /mnt/a btrfs rw" << QStringList{"/mnt/a/Applications"};
        QTest::newRow("exfat") << "/dev/null /media/u/stick exfat rw" << QStringList{};
        QTest::newRow("fuseblk") << "/dev/null /media/u/stick fuseblk rw" << QStringList{};
        // The type is compared with its case, so EXT4 is not taken for ext4.
        QTest::newRow("EXT4 in capitals") << "/dev/null /mnt/a EXT4 rw" << QStringList{};
        QTest::newRow("root file system") << "/dev/null / ext4 rw" << QStringList{};
        QTest::newRow("boot") << "/dev/null /boot ext4 rw" << QStringList{};
        QTest::newRow("below boot") << "/dev/null /boot/efi vfat rw" << QStringList{};
        // An excluded location matches whole path components: /boot covers /boot/efi, while a
        // plain prefix test would wrongly drop /bootstrap too.
        QTest::newRow("bootstrap is not boot")
            << "/dev/null /bootstrap vfat rw" << QStringList{"/bootstrap/Applications"};
        QTest::newRow("schroot") << "/dev/null /var/lib/schroot/x ext4 rw" << QStringList{};
        QTest::newRow("docker") << "/dev/null /run/docker/netns ext4 rw" << QStringList{};
        QTest::newRow("sys") << "/dev/null /sys/x ext4 rw" << QStringList{};
        QTest::newRow("proc") << "/dev/null /proc ext4 rw" << QStringList{};
        QTest::newRow("snap") << "/dev/null /snap/core/1 ext4 rw" << QStringList{};
        QTest::newRow("snapshots is not snap")
            << "/dev/null /snapshots ext4 rw" << QStringList{"/snapshots/Applications"};
        // The type is ext4 here, so it is the device that rules the line out.
        QTest::newRow("tmpfs device") << "tmpfs /mnt/t ext4 rw" << QStringList{};
        // The leading blank makes the device field empty while the other fields keep their places.
        QTest::newRow("empty device") << " /mnt/t ext4 rw" << QStringList{};
        QTest::newRow("missing device node") << "/dev/skiffmate-no-such-disk /mnt/a ext4 rw" << QStringList{};
        // diskFilters() puts an existing file in place of PLAINFILE, so only its location outside
        // /dev can exclude the mount.
        QTest::newRow("device outside /dev") << "PLAINFILE /mnt/a ext4 rw" << QStringList{};
        QTest::newRow("escaped blank decoded")
            << "/dev/zero /media/u/my\\040stick vfat rw" << QStringList{"/media/u/my stick/Applications"};
        QTest::newRow("several") << "/dev/null /a ext4 rw\n/dev/zero /b vfat rw\nproc /proc proc rw"
                                 << QStringList{"/a/Applications", "/b/Applications"};
    }

    void diskFilters() {
        QFETCH(QString, line);
        QFETCH(QStringList, expected);

        const auto plainFile = home() + "/disk.img";
        writeFile(plainFile, "x");
        // The numbers are appended to the last line only. In the row with several mounts the
        // earlier lines end after four fields, which is enough for them to count.
        writeFile(home() + "/mounts", line.replace("PLAINFILE", plainFile).toUtf8() + " 0 0\n");

        auto actual = mountedApplicationsDirectories(listMounts(home() + "/mounts")).values();
        // The expected lists are written in ascending order, so the result is sorted to match.
        actual.sort();
        QCOMPARE(actual, expected);
    }

    // The two blanks leave the mount point empty while device and type pass the filters. Such a
    // line is reported by an exception and not skipped.
    void emptyMountPointOfQualifyingDisk() {
        writeFile(home() + "/mounts", "/dev/null  ext4 rw 0 0\n");
        try {
            mountedApplicationsDirectories(listMounts(home() + "/mounts"));
            // Reached only when nothing was thrown; QFAIL records the failure and returns.
            QFAIL("no exception");
        } catch (const std::invalid_argument& error) {
            QCOMPARE(QString(error.what()), QString("empty mount point for mount with device /dev/null"));
        }
    }

    void onlyApplicationsWithoutMounts() {
        QCOMPARE(additionalAppImagesLocations(false), QSet<QString>{"/Applications"});
        // With mounts included, the disks of the machine running the test may add entries, so only
        // the fixed one can be required.
        QVERIFY(additionalAppImagesLocations(true).contains("/Applications"));
    }

    void monitorSwitch_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("missing") << QByteArray("") << false;
        QTest::newRow("true") << QByteArray("monitor_mounted_filesystems = true") << true;
        QTest::newRow("FALSE") << QByteArray("monitor_mounted_filesystems = FALSE") << false;
        QTest::newRow("0") << QByteArray("monitor_mounted_filesystems = 0") << false;
        QTest::newRow("empty") << QByteArray("monitor_mounted_filesystems =") << false;
        // A value need not be the word true: the rows that switch it off by value are FALSE, 0 and
        // an empty one.
        QTest::newRow("yes") << QByteArray("monitor_mounted_filesystems = yes") << true;
        QTest::newRow("commented") << QByteArray("# monitor_mounted_filesystems = true") << false;
    }

    void monitorSwitch() {
        QFETCH(QByteArray, text);
        QFETCH(bool, expected);
        const auto config = configWith("[skiffmated]\n" + text + "\n");
        QCOMPARE(shallMonitorMountedFilesystems(config.get()), expected);
    }

    void configuredDirectories() {
        // Both directories have to exist, because a configured directory that is missing is
        // skipped with a warning.
        QVERIFY(QDir().mkpath(home() + "/apps"));
        QVERIFY(QDir().mkpath(home() + "/more"));
        // Split at the colons this gives two empty entries, which are dropped silently, then
        // ~/apps, a relative path, a missing directory, an absolute path and ~/apps again, which
        // the set holds once.
        const auto config = configWith(
            "[skiffmated]\nadditional_directories_to_watch = ::~/apps:relative:/skiffmate-missing:" + home().toUtf8() +
            "/more:~/apps\n");

        // The capture has to be in place before the call, as the warnings are written while the
        // list is read.
        StderrCapture capture;
        const auto directories = getAdditionalDirectoriesFromConfig(config.get());
        const auto warnings = capture.text();

        QCOMPARE(paths(directories), (QStringList{home() + "/apps", home() + "/more"}));
        QCOMPARE(warnings, QByteArray("Warning: path relative can not be resolved, skipping\n"
                                      "Warning: could not find directory /skiffmate-missing, skipping\n"));
    }

    // The INI reader splits unquoted values at commas; a directory with a comma still counts.
    void configuredDirectoryWithComma() {
        QVERIFY(QDir().mkpath(home() + "/my,apps"));
        QVERIFY(QDir().mkpath(home() + "/apps"));
        // The reader hands this over as "~/my" and "apps:~/apps". The parts have to be joined with
        // a comma again before the value is split at colons.
        const auto config = configWith("[skiffmated]\nadditional_directories_to_watch = ~/my,apps:~/apps\n");

        QCOMPARE(paths(getAdditionalDirectoriesFromConfig(config.get())),
                 (QStringList{home() + "/apps", home() + "/my,apps"}));
    }

    void watchList() {
        const auto destination = home() + "/Applications";
        QVERIFY(QDir().mkpath(home() + "/apps"));
        const auto config = configWith("[Skiffmate]\ndestination = ~/Applications\n[skiffmated]\n"
                                       "additional_directories_to_watch = ~/apps:~/Applications:/Applications\n");

        // Makes sure the later check proves that the call created the directory.
        QVERIFY(!QDir(destination).exists());
        StderrCapture capture;
        const auto directories = daemonDirectoriesToWatch(config.get());
        // The text is dropped: whether /Applications exists, and so whether a warning about it
        // appears, depends on the machine.
        capture.text();

        // Created on the way, and present once although configured as well.
        QVERIFY(QDir(destination).exists());
        QStringList expected{"/Applications", destination, home() + "/apps"};
        // The place of the temporary home relative to /Applications is not known in advance, so
        // the expected list is sorted like the set.
        std::sort(expected.begin(), expected.end());
        QCOMPARE(paths(directories), expected);
    }

    void directorySetOrderAndUniqueness() {
        QDirSet set;
        set.insert(QDir("/media/u/stick/Applications"));
        set.insert(QDir("/home/u/Applications/"));
        set.insert(QDir("/Applications"));
        // Counts as equal to the entry with the trailing slash, so four inserts leave three
        // entries. No path here needs to exist.
        set.insert(QDir("/home/u/x/../Applications"));
        QCOMPARE(paths(set), (QStringList{"/Applications", "/home/u/Applications", "/media/u/stick/Applications"}));
    }

    // A real disk: an ext4 image loop-mounted in a private mount namespace, read back from
    // the live mount table.
    void liveLoopMount() {
        if (qgetenv("SKIFFMATE_PRIVATE_MOUNT_NAMESPACE") != "1")
            QSKIP("needs the private mount namespace of the test registration");

        const auto image = home() + "/disk.img";
        const auto mountPoint = home() + "/stick";
        QVERIFY(QDir().mkpath(mountPoint));

        QProcess mkfs;
        // The size argument lets mkfs.ext4 create the image file itself, and -F makes it accept a
        // file that is no block device.
        mkfs.start("mkfs.ext4", {"-q", "-F", image, "4M"});
        // A program that cannot be started also ends up here, since waitForFinished() then returns
        // false. The limit is 60 seconds.
        if (!mkfs.waitForFinished(60000) || mkfs.exitCode() != 0)
            QSKIP("mkfs.ext4 is not available");

        QProcess mount;
        // The output of mount goes to the test log, which shows why a machine refused when the
        // case is skipped.
        mount.setProcessChannelMode(QProcess::ForwardedChannels);
        mount.start("mount", {"-o", "loop", image, mountPoint});
        if (!mount.waitForFinished(60000) || mount.exitCode() != 0)
            QSKIP("this machine refuses loop mounts");

        // Taken while the disk is mounted and checked only after the unmount, because a failing
        // check returns at once and would leave the mount in place.
        const auto locations = additionalAppImagesLocations(true);
        ::umount2(mountPoint.toUtf8().constData(), MNT_DETACH);

        QVERIFY2(locations.contains(mountPoint + "/Applications"),
                 qPrintable(QStringList(locations.values()).join(", ")));
        QVERIFY(locations.contains("/Applications"));

        bool found = false;
        // Called without a path, listMounts() reads the live table. MNT_DETACH takes the mount out
        // of it immediately, even if something still uses the disk.
        for (const auto& m : listMounts()) {
            if (m.mountPoint() == mountPoint)
                found = true;
        }
        QVERIFY(!found);
    }
};

QTEST_GUILESS_MAIN(MountsTest)
#include "test_mounts.moc"
