// Removal of stale "appimagekit_*.desktop" entries and their icons, and the time stamps that
// tell whether an entry is newer than the running program. Every test runs twice: on its own,
// and inside an integration batch that began before the test made its entries and icons, so
// that the batch knows of them only through the changes it followed.

#include "desktoptestsupport.h"
#include "integrationfiles_p.h"
#include "sharedwidgets.h"

#include <QApplication>
#include <QtTest>

#include <appimage/appimage.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cstdio>
#include <iostream>

using namespace desktoptest;

namespace {

// Replaces standard output by a file while it lives.
class StdoutCapture {
public:
    StdoutCapture() {
        // Both buffers are emptied before the switch, so text printed earlier still goes to the
        // real output and not into the file.
        std::cout.flush();
        std::fflush(stdout);
        // The copy is kept to put the real output back later. Close-on-exec keeps it out of any
        // program started meanwhile.
        _saved = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
        // The descriptor itself is closed on exec, but dup2() does not pass that flag on, so
        // standard output stays open for child processes and what they print lands in the file
        // too.
        const int fd = ::open(QFile::encodeName(_dir.filePath("stdout")).constData(),
                              O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(fd, STDOUT_FILENO);
        ::close(fd);
    }
    // Covers a test that returns early from a failed check: the real output comes back even if
    // finish() was not reached.
    ~StdoutCapture() { finish(); }

    // Puts the real output back and returns what was written meanwhile. It may be called again:
    // the second call finds _saved at -1 and only reads the file once more.
    QString finish() {
        if (_saved >= 0) {
            // Flushed while descriptor 1 is still the file; text left in the buffers would
            // otherwise appear on the real output and be missing from the result.
            std::cout.flush();
            std::fflush(stdout);
            ::dup2(_saved, STDOUT_FILENO);
            ::close(_saved);
            _saved = -1;
        }
        return readFile(_dir.filePath("stdout"));
    }

private:
    // Members are destroyed after the destructor's body, so the directory still exists when
    // finish() reads the file from there.
    QTemporaryDir _dir;
    // -1 means there is no descriptor to put back.
    int _saved = -1;
};

// Lists files relative to dir, sorted, so that the result can be compared with a list. dir must
// not end in a slash: for "/h/icons", 8 characters, mid(9) cuts off the path and the slash behind
// it.
QStringList filesBelow(const QString& dir) {
    QStringList files;
    // System also brings in broken links and FIFOs, so leftovers of that kind would show. Without
    // FollowSymlinks, linked directories are not entered.
    QDirIterator it(dir, QDir::Files | QDir::System | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(dir.size() + 1);
    files.sort();
    return files;
}

// Sets access and modification time alike, in whole seconds, and returns whether that worked.
bool setMTime(const QString& path, time_t mtime) {
    const struct utimbuf times { mtime, mtime };
    return ::utime(QFile::encodeName(path).constData(), &times) == 0;
}

// Three of the eight carry the identifier 0123. "appimagekit_01234_app.png" is there because its
// name begins with the same characters: a match that did not look at what follows the identifier
// would remove it as well.
const QStringList SAMPLE_ICONS{
    "hicolor/48x48/apps/appimagekit_0123_app.png",
    "hicolor/256x256/apps/appimagekit_0123_app.png",
    "hicolor/scalable/apps/appimagekit_0123_app.svg",
    "hicolor/48x48/apps/other.png",
    "hicolor/48x48/apps/appimagekit_4567_tool.png",
    "hicolor/48x48/apps/appimagekit_01234_app.png",
    "hicolor/index.theme",
    "hicolor/icon-theme.cache",
};

} // namespace

using Entries = QMap<QString, QString>;

class DesktopCleanupTest : public QObject {
    Q_OBJECT

public:
    explicit DesktopCleanupTest(bool inBatch) : _inBatch(inBatch) {}

private:
    // Fixed for the object's life; main() makes one object for each value.
    const bool _inBatch;

    // In the batch run: a batch that has read the home's (empty) directories, one of the icon
    // folders already there, so that files arrive both in watched folders and in new ones.
    std::unique_ptr<IntegrationBatch> openBatch(const ThrowawayHome& home) const {
        // A null pointer serves the plain run: the tests only hold the result and never call it,
        // so the same body works for both runs.
        if (!_inBatch)
            return nullptr;
        auto batch = std::make_unique<IntegrationBatch>();
        QDir().mkpath(home.applicationsDir());
        QDir().mkpath(home.dataDir() + "/icons/hicolor/48x48/apps");
        // No file made by these tests carries this identifier, and the folders are still empty, so
        // nothing is removed. The call is made only so that the batch reads the directories now,
        // before the test fills them.
        removeIntegrationFiles("ffff");
        return batch;
    }

private Q_SLOTS:
    // Paths are written with placeholders because the real directories exist only once cleanUp()
    // runs. The icon lists must be given sorted, since cleanUp() compares them as they are; it
    // sorts the entry lists itself.
    void cleanUp_data() {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QStringList>("existingAppImages");
        QTest::addColumn<QStringList>("expectedEntries");
        QTest::addColumn<QStringList>("expectedIcons");

        // $PLAIN is a directory without blanks, $SPACED one with a blank in its name.
        const auto stale = [](const QString& icon) {
            // No row creates gone.AppImage, so this entry is always stale. The field code behind
            // the path must not be taken for a part of the file name.
            return "[Desktop Entry]\nType=Application\nName=A\nExec=$PLAIN/gone.AppImage %U\nIcon=" + icon + "\n";
        };
        const auto allIcons = SAMPLE_ICONS;
        // What is left once everything of 0123 is gone: five of the eight files, among them the
        // icon of 01234 and the two files of the theme.
        auto withoutApp = SAMPLE_ICONS;
        withoutApp.removeAll("hicolor/48x48/apps/appimagekit_0123_app.png");
        withoutApp.removeAll("hicolor/256x256/apps/appimagekit_0123_app.png");
        withoutApp.removeAll("hicolor/scalable/apps/appimagekit_0123_app.svg");
        withoutApp.sort();
        // The sample list is not in sorted order (48x48 stands before 256x256), so it needs
        // sorting before it can match filesBelow().
        auto sortedAll = allIcons;
        sortedAll.sort();

        QTest::newRow("gone AppImage: entry and its icons in every size removed")
            << Entries{{"appimagekit_0123-App.desktop", stale("appimagekit_0123_app")}} << QStringList()
            << QStringList() << withoutApp;
        // Only what the integration wrote for that entry goes: the icons carrying its
        // identifier, never other applications' icons or a theme's own files, whatever "Icon" says.
        QTest::newRow("generic Icon value") << Entries{{"appimagekit_0123-App.desktop", stale("appimagekit")}}
                                            << QStringList() << QStringList() << withoutApp;
        // "index.theme" and "icon-theme.cache" both begin with "i". Removing by the value of Icon
        // as a prefix would take them, yet both are in the expected list.
        QTest::newRow("Icon value that begins the theme's own files")
            << Entries{{"appimagekit_0123-App.desktop", stale("i")}} << QStringList() << QStringList() << withoutApp;
        // Nothing stands between "appimagekit_" and "-", so there is no identifier to find icons
        // by. The entry goes, but the icon it names stays.
        QTest::newRow("entry name without an identifier")
            << Entries{{"appimagekit_-App.desktop", stale("appimagekit_0123_app")}} << QStringList() << QStringList()
            << sortedAll;
        // here.AppImage exists and gone.AppImage does not; the entry is removed all the same, so
        // TryExec decides when both keys are present.
        QTest::newRow("TryExec wins over an existing Exec")
            << Entries{{"appimagekit_0123-App.desktop",
                        "[Desktop Entry]\nExec=$PLAIN/here.AppImage\nTryExec=$PLAIN/gone.AppImage\n"
                        "Icon=appimagekit_0123_app\n"}}
            << QStringList{"$PLAIN/here.AppImage"} << QStringList() << withoutApp;
        QTest::newRow("existing AppImage with a field code behind it")
            << Entries{{"appimagekit_0123-App.desktop",
                        "[Desktop Entry]\nExec=$PLAIN/here.AppImage %U\nIcon=appimagekit_0123_app\n"}}
            << QStringList{"$PLAIN/here.AppImage"} << QStringList{"appimagekit_0123-App.desktop"} << sortedAll;
        // Both the folder and the file name contain a blank. Splitting at blanks without regard to
        // the quotes would look for a path ending in "/with", find nothing and remove a valid
        // entry.
        QTest::newRow("quoted Exec of an existing AppImage with blanks")
            << Entries{{"appimagekit_0123-App.desktop",
                        "[Desktop Entry]\nExec=\"$SPACED/My App.AppImage\" %U\nIcon=appimagekit_0123_app\n"}}
            << QStringList{"$SPACED/My App.AppImage"} << QStringList{"appimagekit_0123-App.desktop"} << sortedAll;
        QTest::newRow("quoted Exec with escaped characters of an existing AppImage")
            << Entries{{"appimagekit_0123-App.desktop",
                        "[Desktop Entry]\nExec=\"$SPACED/we\\\\\"ird \\\\$x \\\\`y\\\\` \\\\\\\\z 100%%.AppImage\"\n"
                        "Icon=appimagekit_0123_app\n"}}
            << QStringList{"$SPACED/we\"ird $x `y` \\z 100%.AppImage"} << QStringList{"appimagekit_0123-App.desktop"}
            << sortedAll;
        QTest::newRow("quoted Exec of a gone AppImage")
            << Entries{{"appimagekit_0123-App.desktop",
                        "[Desktop Entry]\nExec=\"$SPACED/My App.AppImage\" %U\nIcon=appimagekit_0123_app\n"}}
            << QStringList() << QStringList() << withoutApp;
        // The AppImage is missing here too, but no path can be read from the broken value. An
        // entry whose target is unknown is kept, not treated as stale.
        QTest::newRow("quote never closed")
            << Entries{{"appimagekit_0123-App.desktop",
                        "[Desktop Entry]\nExec=\"$SPACED/My App.AppImage\nIcon=appimagekit_0123_app\n"}}
            << QStringList() << QStringList{"appimagekit_0123-App.desktop"} << sortedAll;
        // A missing TryExec target is not enough by itself: without Exec the entry is left alone.
        QTest::newRow("no Exec, gone TryExec")
            << Entries{{"appimagekit_0123-App.desktop",
                        "[Desktop Entry]\nTryExec=$PLAIN/gone.AppImage\nIcon=appimagekit_0123_app\n"}}
            << QStringList() << QStringList{"appimagekit_0123-App.desktop"} << sortedAll;
        // The first name lacks the prefix and the second the ".desktop" ending. Both name an
        // AppImage that is gone, so only the file name can be what protects them.
        QTest::newRow("other names are never examined")
            << Entries{{"app.desktop", stale("appimagekit_0123_app")}, {"appimagekit_0123.txt", stale("other")}}
            << QStringList() << QStringList{"app.desktop", "appimagekit_0123.txt"} << sortedAll;
        // Without a group header the text does not parse, so its Exec line does not count and
        // nothing is removed.
        QTest::newRow("not a key file") << Entries{{"appimagekit_0123-App.desktop", "Exec=$PLAIN/gone.AppImage\n"}}
                                        << QStringList() << QStringList{"appimagekit_0123-App.desktop"} << sortedAll;
        // Whatever "Icon" says, nothing carrying the identifier of an AppImage that is gone stays.
        QTest::newRow("empty Icon, the identifier's icons removed")
            << Entries{{"appimagekit_0123-App.desktop", stale("")}} << QStringList() << QStringList() << withoutApp;
        QTest::newRow("no Icon key, the identifier's icons removed")
            << Entries{{"appimagekit_0123-App.desktop", "[Desktop Entry]\nExec=$PLAIN/gone.AppImage\n"}}
            << QStringList() << QStringList() << withoutApp;
        // The icon of 4567 is part of withoutApp, so this also checks that removing one entry
        // leaves the icons of its neighbour.
        QTest::newRow("only the stale one of two")
            << Entries{{"appimagekit_0123-App.desktop", stale("appimagekit_0123_app")},
                       {"appimagekit_4567-Tool.desktop",
                        "[Desktop Entry]\nExec=$PLAIN/here.AppImage\nIcon=appimagekit_4567_tool\n"}}
            << QStringList{"$PLAIN/here.AppImage"} << QStringList{"appimagekit_4567-Tool.desktop"} << withoutApp;
    }

    void cleanUp() {
        QFETCH(Entries, entries);
        QFETCH(QStringList, existingAppImages);
        QFETCH(QStringList, expectedEntries);
        QFETCH(QStringList, expectedIcons);

        QTemporaryDir appImages;
        const auto plain = appImages.filePath("plain");
        const auto spaced = appImages.filePath("with blank");
        QDir().mkpath(plain);
        QDir().mkpath(spaced);
        // Takes the text by value because replace() changes it in place and the callers pass
        // constant strings. "$SPACED/My App.AppImage" becomes a path ending in "/with blank/My
        // App.AppImage".
        const auto expand = [&](QString text) { return text.replace("$PLAIN", plain).replace("$SPACED", spaced); };

        ThrowawayHome home;
        // Held in a variable so that the batch lasts to the end of the test, and declared after
        // home so that it ends before the home is destroyed.
        const auto batch = openBatch(home);
        const auto icons = home.dataDir() + "/icons";
        // Written after the batch was opened. In the batch run the 48x48 folder is already there
        // and the others are created now, which covers both ways for a file to arrive.
        for (const auto& icon : SAMPLE_ICONS) {
            QDir().mkpath(QFileInfo(icons + "/" + icon).absolutePath());
            writeFile(icons + "/" + icon, "icon");
        }
        for (auto it = entries.constBegin(); it != entries.constEnd(); ++it)
            writeFile(home.applicationsDir() + "/" + it.key(), expand(it.value()).toUtf8());
        for (const auto& appImage : existingAppImages)
            writeFile(expand(appImage), "AppImage");

        QVERIFY(cleanUpOldDesktopIntegrationResources(false));

        auto remaining = QDir(home.applicationsDir()).entryList(QDir::Files);
        remaining.sort();
        // Both sides are sorted, so neither the order in a row nor that of the directory listing
        // matters.
        expectedEntries.sort();
        QCOMPARE(remaining, expectedEntries);
        QCOMPARE(filesBelow(icons), expectedIcons);
        // Cleaning up concerns entries and icons only; an AppImage that exists must survive even
        // if its entry was removed, as in the TryExec row.
        for (const auto& appImage : existingAppImages)
            QVERIFY(QFile::exists(expand(appImage)));
    }

    // Icon removal stays inside the icon directory: linked directories are not entered and a
    // matching link is removed itself, not what it points to.
    void iconRemovalStaysInside() {
        QTemporaryDir elsewhere;
        // Carries a matching name on purpose: a removal that went through one of the links below
        // would delete it.
        writeFile(elsewhere.filePath("appimagekit_0123_app.png"), "foreign");

        ThrowawayHome home;
        const auto batch = openBatch(home);
        const auto icons = home.dataDir() + "/icons";
        QDir().mkpath(icons + "/hicolor/48x48/apps");
        writeFile(icons + "/hicolor/48x48/apps/appimagekit_0123_app.png", "icon");
        QVERIFY(QFile::link(elsewhere.path(), icons + "/linked"));
        QVERIFY(QFile::link(elsewhere.filePath("appimagekit_0123_app.png"), icons + "/appimagekit_0123_app-link.png"));
        // A link to a directory is no file to remove, whatever its name.
        QVERIFY(QFile::link(elsewhere.path(), icons + "/appimagekit_0123_app-folder"));
        // This stale entry sets off the removal of everything with the identifier 0123; without it
        // the links would never be put to the test.
        writeFile(home.applicationsDir() + "/appimagekit_0123-App.desktop",
                  "[Desktop Entry]\nExec=/nonexistent/App.AppImage\nIcon=appimagekit_0123_app\n");

        QVERIFY(cleanUpOldDesktopIntegrationResources(false));

        QVERIFY(!QFile::exists(icons + "/hicolor/48x48/apps/appimagekit_0123_app.png"));
        // Asks about the link itself. QFile::exists() follows links and would also be false for a
        // link left behind after its target was deleted.
        QVERIFY(!QFileInfo(icons + "/appimagekit_0123_app-link.png").isSymLink());
        QCOMPARE(readFile(elsewhere.filePath("appimagekit_0123_app.png")), QString("foreign"));
        QVERIFY(QFileInfo(icons + "/linked").isSymLink());
        QVERIFY(QFileInfo(icons + "/appimagekit_0123_app-folder").isSymLink());
    }

    // Within a batch, files of an id that appear, go and come back between two removals are
    // seen each time, as a walk would see them; files of the longer id and the kept ones stay.
    void removalFollowsChanges() {
        ThrowawayHome home;
        const auto batch = openBatch(home);
        const auto icons = home.dataDir() + "/icons";
        const auto apps = icons + "/hicolor/48x48/apps";
        QDir().mkpath(apps);
        QDir().mkpath(home.applicationsDir());
        // Used by index below: 0 is the icon of 0123, 1 the icon of the longer identifier, 2 the
        // entry.
        const QStringList files{apps + "/appimagekit_0123_app.png", apps + "/appimagekit_01234_app.png",
                                home.applicationsDir() + "/appimagekit_0123-App.desktop"};
        for (const auto& file : files)
            writeFile(file, "x");
        // The second argument names files to keep. Of the two files with the identifier 0123 only
        // the icon is removed, hence 1.
        QCOMPARE(removeIntegrationFiles("0123", {files[2]}), 1);
        QCOMPARE(filesBelow(icons), QStringList{"hicolor/48x48/apps/appimagekit_01234_app.png"});
        QVERIFY(QFile::exists(files[2]));

        writeFile(files[0], "again");
        // The icon was written under the old folder name and must be found under the new one; a
        // batch that remembered only the old path would miss it.
        QVERIFY(QDir().rename(apps, icons + "/hicolor/48x48/renamed"));
        QDir().mkpath(icons + "/hicolor/scalable/apps");
        writeFile(icons + "/hicolor/scalable/apps/appimagekit_0123_app.svg", "x");
        // Three files: the icon in the renamed folder, the new scalable one, and the entry, which
        // is no longer on the list of files to keep.
        QCOMPARE(removeIntegrationFiles("0123"), 3);
        QCOMPARE(filesBelow(icons), QStringList{"hicolor/48x48/renamed/appimagekit_01234_app.png"});
        QVERIFY(!QFile::exists(files[2]));

        // The whole tree disappears, and the entry went in the step before, so the next removal
        // has nothing to find and must return 0 instead of stumbling over the missing folder.
        QVERIFY(QDir(icons).removeRecursively());
        QCOMPARE(removeIntegrationFiles("0123"), 0);
        QDir().mkpath(icons);
        // The folder is new again and has to be noticed. A dot directly behind the identifier ends
        // it just as an underscore does.
        writeFile(icons + "/appimagekit_0123.png", "x");
        QCOMPARE(removeIntegrationFiles("0123"), 1);
    }

    // Entries that are no regular files, or far too large for a desktop entry, are left alone
    // without blocking on them or reading them whole; the stale entry beside them still goes.
    void unusualEntryFiles() {
        QTemporaryDir elsewhere;
        ThrowawayHome home;
        const auto apps = home.applicationsDir();
        // A FIFO without a writer blocks anyone who opens it for reading in the ordinary way.
        QVERIFY(::mkfifo(QFile::encodeName(apps + "/appimagekit_aa-Fifo.desktop").constData(), 0600) == 0);
        QVERIFY(::mkfifo(QFile::encodeName(elsewhere.filePath("fifo")).constData(), 0600) == 0);
        // Reached through a link, so looking only at the directory entry itself would not reveal
        // the FIFO.
        QVERIFY(QFile::link(elsewhere.filePath("fifo"), apps + "/appimagekit_bb-Link.desktop"));
        // The text parses and its AppImage does not exist, so the size of about 2 MiB is all that
        // keeps this entry from being removed.
        writeFile(apps + "/appimagekit_cc-Big.desktop",
                  "[Desktop Entry]\nExec=/nonexistent/Big.AppImage\n" + QByteArray(2 * 1024 * 1024, '#') + "\n");
        writeFile(apps + "/appimagekit_0123-App.desktop", "[Desktop Entry]\nExec=/nonexistent/App.AppImage\n");

        // Without the non-blocking open the FIFO would hold the call forever.
        ::alarm(60);
        // Should the call hang, the alarm ends the whole program after 60 seconds, since SIGALRM
        // does so by default. The alarm is called off once the call has returned.
        QVERIFY(cleanUpOldDesktopIntegrationResources(false));
        ::alarm(0);

        // Without QDir::System the FIFO and the link to it would not be listed.
        auto remaining = QDir(apps).entryList(QDir::Files | QDir::System);
        remaining.sort();
        QCOMPARE(remaining, QStringList({"appimagekit_aa-Fifo.desktop", "appimagekit_bb-Link.desktop",
                                         "appimagekit_cc-Big.desktop"}));
    }

    // An entry libappimage wrote for a name with a line break does not parse; it still goes
    // with its icons once its AppImage is gone, provided its name carries that path's digest.
    void brokenEntriesOfOurs_data() {
        QTest::addColumn<bool>("appImageExists");
        QTest::addColumn<bool>("digestMatches");
        QTest::addColumn<bool>("expectRemoved");
        QTest::newRow("AppImage gone") << false << true << true;
        QTest::newRow("AppImage still there") << true << true << false;
        QTest::newRow("name without that path's digest") << false << false << false;
    }

    void brokenEntriesOfOurs() {
        QFETCH(bool, appImageExists);
        QFETCH(bool, digestMatches);
        QFETCH(bool, expectRemoved);

        QTemporaryDir appImages;
        const auto appImage = appImages.filePath("New\nline.AppImage");
        if (appImageExists)
            writeFile(appImage, "AppImage");
        // The returned string was allocated with malloc() and belongs to the caller, hence
        // std::free as deleter.
        const std::unique_ptr<char, decltype(&std::free)> md5(appimage_get_md5(appImage.toUtf8().constData()),
                                                              &std::free);
        const auto id = digestMatches ? QString(md5.get()) : QString("0123");

        ThrowawayHome home;
        const auto entry = home.applicationsDir() + "/appimagekit_" + id + "-App.desktop";
        // The line break in the path splits Exec and TryExec, so a line such as 'line.AppImage"'
        // stands alone without a key and makes the file invalid.
        writeFile(entry, ("[Desktop Entry]\nType=Application\nName=App\nExec=\"" + appImage + "\"\nIcon=appimagekit_" +
                          id + "_app\nTryExec=" + appImage + "\nX-AppImage-Identifier=" + id + "\n")
                             .toUtf8());
        const auto icon = home.dataDir() + "/icons/hicolor/48x48/apps/appimagekit_" + id + "_app.png";
        QDir().mkpath(QFileInfo(icon).absolutePath());
        writeFile(icon, "icon");
        // Checks the premise. Name stands intact before the broken line, so it can be missing only
        // if the whole file is refused; otherwise the test would go the ordinary way.
        QVERIFY(!keyFileStringValue(entry, "Desktop Entry", "Name").has_value());

        QVERIFY(cleanUpOldDesktopIntegrationResources(false));
        QCOMPARE(QFile::exists(entry), !expectRemoved);
        QCOMPARE(QFile::exists(icon), !expectRemoved);
    }

    void missingDirectories() {
        ThrowawayHome home;
        QDir(home.applicationsDir()).removeRecursively();
        StdoutCapture output;
        // Called with messages switched on, so that the empty output means something. A missing
        // directory counts as success.
        QVERIFY(cleanUpOldDesktopIntegrationResources(true));
        // finish() is evaluated before the comparison, so a failure is reported on the real
        // output.
        QCOMPARE(output.finish(), QString());
    }

    void verboseOutput_data() {
        QTest::addColumn<bool>("verbose");
        QTest::newRow("verbose") << true;
        QTest::newRow("quiet") << false;
    }

    void verboseOutput() {
        QFETCH(bool, verbose);
        ThrowawayHome home;
        // Listed in the order the messages are expected in, since the output is compared as one
        // text.
        const auto entries = QStringList{"appimagekit_1-A.desktop", "appimagekit_2-B.desktop"};
        for (const auto& entry : entries)
            writeFile(home.applicationsDir() + "/" + entry,
                      ("[Desktop Entry]\nExec=/nonexistent/" + entry + ".AppImage\n").toUtf8());

        StdoutCapture output;
        QVERIFY(cleanUpOldDesktopIntegrationResources(verbose));
        // Restored before the comparison, so that its report does not end up in the captured file.
        const auto printed = output.finish();

        QString expected;
        if (verbose) {
            for (const auto& entry : entries) {
                // The path is the one from Exec: "appimagekit_1-A.desktop" gives
                // "/nonexistent/appimagekit_1-A.desktop.AppImage". The next line names the entry,
                // so each stale entry gives two lines, and a quiet run none.
                expected += "AppImage no longer exists, cleaning up resources: /nonexistent/" + entry + ".AppImage\n";
                expected += "Removing desktop file: " + home.applicationsDir() + "/" + entry + "\n";
            }
        }
        QCOMPARE(printed, expected);
        QVERIFY(QDir(home.applicationsDir()).isEmpty());
    }

    void mTime() {
        QTemporaryDir dir;
        const auto file = dir.filePath("file");
        writeFile(file, "x");
        QVERIFY(setMTime(file, 1234567890));

        MessageRecorder messages;
        QCOMPARE(getMTime(file), time_t(1234567890));
        // -1 is the answer for a file that cannot be examined. The single message below belongs to
        // this call, so the successful one before it was silent.
        QCOMPARE(getMTime(dir.filePath("missing")), time_t(-1));
        QCOMPARE(messages.finish(), QStringList{"Error: Failed to call stat() on path:\n\n" + dir.filePath("missing")});
    }

    // The offset is in seconds from the time stamp of the running program. An equal time does not
    // count as newer, so only +1 gives true.
    void updatedSinceLastUpdate_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("expected");
        QTest::newRow("entry older than the program") << -1 << false;
        QTest::newRow("same second") << 0 << false;
        QTest::newRow("entry newer than the program") << 1 << true;
    }

    void updatedSinceLastUpdate() {
        QFETCH(int, offset);
        QFETCH(bool, expected);

        QTemporaryDir dir;
        const auto appImage = dir.filePath("Timed.AppImage");
        QVERIFY(buildFixture(appImage, {"--name", "Timed"}));
        ThrowawayHome home;
        QVERIFY(appimage_register_in_system(appImage.toUtf8().constData(), false) == 0);
        // The name of the entry is chosen by libappimage, so it is looked up and not put together
        // here.
        const auto entry = onlyDesktopEntry(home.applicationsDir());

        struct stat program {};
        // The link leads to the test program itself, whose time stamp is the one entries are
        // measured against. With a program time of 1000, the offsets give entries of 999, 1000 and
        // 1001.
        QVERIFY(::stat("/proc/self/exe", &program) == 0);
        QVERIFY(setMTime(entry, program.st_mtime + offset));

        MessageRecorder messages;
        QCOMPARE(desktopFileHasBeenUpdatedSinceLastUpdate(appImage), expected);
        QCOMPARE(messages.finish(), QStringList());
    }

    void updatedSinceLastUpdateWithoutEntry() {
        ThrowawayHome home;
        MessageRecorder messages;
        // Without an entry there is no time to compare, and the answer is false. The message ends
        // at the colon, with no path behind it, unlike the one in mTime().
        QCOMPARE(desktopFileHasBeenUpdatedSinceLastUpdate("/nonexistent/App.AppImage"), false);
        QCOMPARE(messages.finish(), QStringList{"Error: Failed to call stat() on path:"});
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installMessageBoxes();
    DesktopCleanupTest alone(false);
    DesktopCleanupTest inBatch(true);
    // The single | runs both objects even if the first fails, where || would skip the second. The
    // result is 0 only if both returned 0.
    return QTest::qExec(&alone, argc, argv) | QTest::qExec(&inBatch, argc, argv);
}

#include "test_desktopcleanup.moc"
