// Name collisions with installed desktop entries. Runs in a private mount namespace with a
// tmpfs over /usr/share/applications, so the machine's own entries stay out of the results;
// the user's entries come from a throwaway XDG_DATA_HOME. Every test runs twice: on its own,
// and inside an integration batch that began before the test made its entries, so that the
// batch knows of them only through the changes it followed.

#include "shared.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exercises findCollisions() and resolveNameCollision() on desktop entries written into the system
// directory and a temporary user directory. init() clears the former, makes the latter anew and,
// for the batch object, begins an IntegrationBatch and does a first lookup; a test then writes
// entries and checks the answers; cleanup() ends the batch before it takes the directory away.
// main() runs the class once per mode, so an expectation here has to hold for a plain lookup and
// for one answered from followed changes.
const QString systemDir = "/usr/share/applications";

using Entries = QList<QPair<QString, QByteArray>>; // file name relative to its directory, file text

// Descriptors of inotify instances the process holds.
int inotifyDescriptors() {
    // Each descriptor is a link in /proc/self/fd whose text tells its kind. QDir::System is needed
    // because an inotify link leads to neither a regular file nor a directory, and QDir would
    // leave it out.
    int count = 0;
    for (const auto& name : QDir("/proc/self/fd").entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // readlink() writes no terminator, so the zeroed array is offered less its last byte. A
        // longer target is cut off, which cannot make it equal to the short inotify text.
        char target[64] = {};
        const auto path = QFile::encodeName("/proc/self/fd/" + name);
        if (::readlink(path.constData(), target, sizeof target - 1) > 0 &&
            std::strcmp(target, "anon_inode:inotify") == 0)
            ++count;
    }
    return count;
}

// The name goes in unescaped, so callers write key-file escapes such as "\\s" themselves. The
// closing newline lets them append further lines to the same group.
QByteArray entryNamed(const QByteArray& name) {
    return "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=true\n";
}

} // namespace

class CollisionsTest : public QObject {
    Q_OBJECT

public:
    explicit CollisionsTest(bool inBatch) : _inBatch(inBatch) {}

private:
    const bool _inBatch;
    // Members are destroyed in reverse order: the batch first, then the environment setting, then
    // the directory it points to. cleanup() follows the same order.
    std::unique_ptr<QTemporaryDir> _dataHome;
    std::unique_ptr<ScopedEnv> _dataEnv;
    std::unique_ptr<IntegrationBatch> _batch;

    // Valid only between init() and cleanup(), while _dataHome exists.
    QString userDir() const { return _dataHome->path() + "/applications"; }

    void clearSystemDir() {
        for (const auto& info : QDir(systemDir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
            // A link to a directory is removed as a link; going into it would delete the contents
            // of its target. QDir::System in the listing brings in FIFOs and dangling links, which
            // tests leave here.
            if (info.isDir() && !info.isSymLink())
                QDir(info.absoluteFilePath()).removeRecursively();
            else
                QFile::remove(info.absoluteFilePath());
        }
    }

    // Overwrites an entry that exists. Callers count on missing directories being made on the way:
    // one entry goes to "sub/", and missingUserDirectory() installs into a directory it has just
    // removed.
    void install(const QString& directory, const Entries& entries) {
        for (const auto& entry : entries)
            writeFile(directory + "/" + entry.first, entry.second);
    }

private slots:
    void initTestCase() {
        // A skip in initTestCase() keeps the test functions and init() from running, so
        // clearSystemDir() is not let loose on the machine's real directory when the namespace or
        // the mount is not there.
        if (qgetenv("SKIFFMATE_PRIVATE_MOUNT_NAMESPACE") != "1")
            QSKIP("needs the private mount namespace of the test registration");
        if (!QDir().mkpath(systemDir))
            QSKIP("cannot create /usr/share/applications to mount over");
        // Runs once for each of the two objects, so the later run mounts a new tmpfs on top of the
        // earlier one and starts without its leftovers.
        if (::mount("tmpfs", systemDir.toUtf8().constData(), "tmpfs", 0, "mode=0755") != 0)
            QSKIP("mounting a tmpfs over /usr/share/applications was refused");
    }

    void init() {
        clearSystemDir();
        _dataHome = std::make_unique<QTemporaryDir>();
        QVERIFY(_dataHome->isValid());
        // Has to be set before the batch begins, so that the batch's first lookup already goes to
        // the temporary directory.
        _dataEnv = std::make_unique<ScopedEnv>("XDG_DATA_HOME", _dataHome->path().toUtf8());
        QVERIFY(QDir().mkpath(userDir()));
        if (_inBatch) {
            _batch = std::make_unique<IntegrationBatch>();
            // An empty name matches every readable entry, so this shows that the test starts from
            // nothing. It also makes the batch take in the directories before the test writes to
            // them.
            QVERIFY(findCollisions("").empty());
        }
    }

    void cleanup() {
        // What a batch kept goes with it.
        if (_batch)
            QVERIFY(inotifyDescriptors() > 0);
        _batch.reset();
        // Holds in both modes: after the batch is gone, and after plain lookups, which must not
        // leave a watch behind either.
        QCOMPARE(inotifyDescriptors(), 0);
        _dataEnv.reset();
        _dataHome.reset();
    }

    // The expected number is one above the highest "(n)" that ends a colliding name, where a name
    // without one counts as 0. A name collides when it starts with ours.
    void newName_data() {
        QTest::addColumn<QByteArray>("nameEntry");
        QTest::addColumn<QByteArrayList>("systemNames");
        QTest::addColumn<QByteArrayList>("userNames");
        QTest::addColumn<QString>("expected"); // empty: no collision

        QTest::newRow("same name") << QByteArray("Tool") << QByteArrayList{"Tool"} << QByteArrayList{} << "Tool (1)";
        QTest::newRow("next after 1") << QByteArray("Tool") << QByteArrayList{"Tool", "Tool (1)"} << QByteArrayList{}
                                      << "Tool (2)";
        QTest::newRow("above 3") << QByteArray("Tool") << QByteArrayList{"Tool (3)"} << QByteArrayList{} << "Tool (4)";
        QTest::newRow("prefix of another name")
            << QByteArray("Tool") << QByteArrayList{"Toolbox"} << QByteArrayList{} << "Tool (1)";
        // "Tool Kit (7)" is another program but starts with "Tool", so its 7 beats the 2 and gives
        // 8.
        QTest::newRow("highest number anywhere")
            << QByteArray("Tool") << QByteArrayList{"Tool Kit (7)", "Tool (2)"} << QByteArrayList{} << "Tool (8)";
        // The highest number stands neither first nor last in the rows' order, so taking the last
        // one seen, 5, would give 6 instead of 8.
        QTest::newRow("order does not matter") << QByteArray("Tool") << QByteArrayList{"Tool (2)", "Tool Kit (7)"}
                                               << QByteArrayList{"Tool (5)"} << "Tool (8)";
        QTest::newRow("no blank before parenthesis")
            << QByteArray("Tool") << QByteArrayList{"Tool(5)"} << QByteArrayList{} << "Tool (6)";
        QTest::newRow("no other entry") << QByteArray("Tool") << QByteArrayList{} << QByteArrayList{} << "";
        // "tool" differs in case and "My Tool" has the name in the middle, so neither collides.
        QTest::newRow("unrelated names") << QByteArray("Tool") << QByteArrayList{"Other", "tool", "My Tool"}
                                         << QByteArrayList{} << "";
        QTest::newRow("parentheses without digits")
            << QByteArray("Tool") << QByteArrayList{"Tool (beta)"} << QByteArrayList{} << "Tool (1)";
        QTest::newRow("text after the parenthesis")
            << QByteArray("Tool") << QByteArrayList{"Tool (3) beta"} << QByteArrayList{} << "Tool (1)";
        QTest::newRow("number too large reads as 0")
            << QByteArray("Tool") << QByteArrayList{"Tool (99999999999)"} << QByteArrayList{} << "Tool (1)";
        // 2147483647 + 1 no longer fits an int, so the sum has to be made in a wider type.
        QTest::newRow("largest int") << QByteArray("Tool") << QByteArrayList{"Tool (2147483647)"} << QByteArrayList{}
                                     << "Tool (2147483648)";
        QTest::newRow("zero") << QByteArray("Tool") << QByteArrayList{"Tool (0)"} << QByteArrayList{} << "Tool (1)";
        // The leading blanks do not stop the match, or there would be no result. The trailing ones
        // do keep "(4)" from ending the name, so it counts as 0 and the answer is 1, not 5.
        QTest::newRow("blanks around the other name")
            << QByteArray("Tool") << QByteArrayList{"\\s\\sTool (4)  "} << QByteArrayList{} << "Tool (1)";
        // Blanks are ignored for matching but the answer is built on the name as given: " Tool "
        // plus " (1)" has two blanks before the parenthesis.
        QTest::newRow("blanks around our name, kept")
            << QByteArray(" Tool ") << QByteArrayList{"Tool"} << QByteArrayList{} << " Tool  (1)";
        QTest::newRow("earlier integration in the user's directory")
            << QByteArray("Tool") << QByteArrayList{} << QByteArrayList{"Tool"} << "Tool (1)";
        QTest::newRow("UTF-8 names") << QByteArray("Outil \xc3\xa9t\xc3\xa9")
                                     << QByteArrayList{"Outil \xc3\xa9t\xc3\xa9 (2)"} << QByteArrayList{}
                                     << QString::fromUtf8("Outil \xc3\xa9t\xc3\xa9 (3)");
    }

    void newName() {
        QFETCH(QByteArray, nameEntry);
        QFETCH(QByteArrayList, systemNames);
        QFETCH(QByteArrayList, userNames);
        QFETCH(QString, expected);

        // Every name gets a file of its own; the index only keeps the file names apart.
        for (int i = 0; i < systemNames.size(); ++i)
            install(systemDir, {{QString("system-%1.desktop").arg(i), entryNamed(systemNames[i])}});
        for (int i = 0; i < userNames.size(); ++i)
            install(userDir(), {{QString("user-%1.desktop").arg(i), entryNamed(userNames[i])}});

        // The AppImage's own, freshly written entry never counts.
        const auto own = userDir() + "/appimagekit_0123-tool.desktop";
        // In the row "no other entry" this file is the only one named "Tool". Were it counted, the
        // result would be "Tool (1)" instead of nothing.
        writeFile(own, entryNamed(nameEntry));

        const auto result = resolveNameCollision(nameEntry.constData(), own.toUtf8().constData());
        if (expected.isEmpty())
            QVERIFY2(!result.has_value(), qPrintable(result.value_or(QString())));
        else
            QCOMPARE(result.value_or("<none>"), expected);
    }

    // The AppImage's own entry as libappimage names it may be spelt differently from the
    // directory listing (a HOME ending in "/" gives "//"), yet it is still the same entry.
    void ownEntrySpeltOtherwise_data() {
        QTest::addColumn<QString>("spelling");
        QTest::newRow("doubled slash") << "%1//appimagekit_0123-tool.desktop";
        QTest::newRow("dot directory") << "%1/./appimagekit_0123-tool.desktop";
        // Expands to a link beside the user directory, not inside it, so the link adds no entry of
        // its own.
        QTest::newRow("through a linked directory") << "%1-link/appimagekit_0123-tool.desktop";
    }

    void ownEntrySpeltOtherwise() {
        QFETCH(QString, spelling);
        const auto own = userDir() + "/appimagekit_0123-tool.desktop";
        writeFile(own, entryNamed("Tool"));
        QVERIFY(QFile::link(userDir(), userDir() + "-link"));

        // No other entry exists, so a result here can only mean that the own entry was not
        // recognised under this spelling.
        const auto result = resolveNameCollision("Tool", spelling.arg(userDir()).toUtf8().constData());
        QVERIFY2(!result.has_value(), qPrintable(result.value_or(QString())));
    }

    void whichEntriesCount() {
        // An entry counts when it lies directly in the directory, its name ends in lower-case
        // ".desktop" and is not hidden, and the file parses with a Name in [Desktop Entry]. One
        // malformed line rules out the whole file, as in bad-line.desktop, even after a good Name.
        // huge.desktop is well formed but over 1048576 bytes long, and is expected to be left out
        // too.
        install(systemDir,
                {{"a.desktop", entryNamed("Tool")},
                 // Key files keep leading blanks only as "\s".
                 {"blanks.desktop", entryNamed("\\s\\sTool Blank  ")},
                 {"upper.DESKTOP", entryNamed("Tool Upper")},
                 {"backup.desktop.bak", entryNamed("Tool Backup")},
                 {"sub/nested.desktop", entryNamed("Tool Nested")},
                 {"broken.desktop", "this is [not a key file\n=\n"},
                 {"noname.desktop", "[Desktop Entry]\nType=Application\nExec=true\n"},
                 {"localised.desktop", "[Desktop Entry]\nName[de]=Tool Lokal\n"},
                 {"other-group.desktop", "[Desktop Action x]\nName=Tool Action\n"},
                 {"same.desktop", entryNamed("Tool System")},
                 {".hidden.desktop", entryNamed("Tool Hidden")},
                 {"action-first.desktop", "[Desktop Action x]\nName=Tool Action\n[Desktop Entry]\nName=Tool Main\n"},
                 {"crlf.desktop", "# c\r\n[Desktop Entry]\r\nName = Tool\\tTab\r\n"},
                 {"bad-line.desktop", entryNamed("Tool Bad") + "no equals sign\n"},
                 {"huge.desktop", entryNamed("Tool Huge") + "Comment=" + QByteArray(1 << 20, 'x') + "\n"}});
        // same.desktop exists in both directories and both are expected, since results are keyed
        // by full path. "Tool[x] Mine" shows that no blank is needed after the matching part.
        install(userDir(), {{"same.desktop", entryNamed("Tool User")}, {"mine.desktop", entryNamed("Tool[x] Mine")}});
        // A FIFO in an entry's place is passed over, not waited on.
        QCOMPARE(::mkfifo((systemDir + "/fifo.desktop").toUtf8().constData(), 0644), 0);
        QVERIFY(QDir().mkpath(systemDir + "/folder.desktop"));
        // The link's own name decides whether it is an entry; the target needs no .desktop suffix
        // and may lie elsewhere.
        const auto target = _dataHome->path() + "/target.txt";
        writeFile(target, entryNamed("Tool Linked"));
        QVERIFY(QFile::link(target, systemDir + "/linked.desktop"));
        QVERIFY(QFile::link(_dataHome->path() + "/nowhere", systemDir + "/dangling.desktop"));

        // The blanks around the searched name are ignored, as are leading ones in an entry's name,
        // yet the map returns entry names with their blanks intact.
        const auto collisions = findCollisions("  Tool ");
        const CollisionMap expected{
            {"/usr/share/applications/a.desktop", "Tool"},
            {"/usr/share/applications/action-first.desktop", "Tool Main"},
            {"/usr/share/applications/blanks.desktop", "  Tool Blank  "},
            {"/usr/share/applications/crlf.desktop", "Tool\tTab"},
            {"/usr/share/applications/linked.desktop", "Tool Linked"},
            {"/usr/share/applications/same.desktop", "Tool System"},
            {(userDir() + "/mine.desktop").toStdString(), "Tool[x] Mine"},
            {(userDir() + "/same.desktop").toStdString(), "Tool User"},
        };
        // As string lists, a failed comparison reports the first element that differs, with its
        // text.
        QStringList actualText, expectedText;
        for (const auto& entry : collisions)
            actualText << QString::fromStdString(entry.first + " = " + entry.second);
        for (const auto& entry : expected)
            expectedText << QString::fromStdString(entry.first + " = " + entry.second);
        QCOMPARE(actualText, expectedText);

        // An empty name matches every readable entry.
        QCOMPARE(findCollisions("").size(), expected.size());
    }

    // Names are remembered between calls only for unchanged files: a changed, added or removed
    // entry counts at once, also one rewritten in place with the same size.
    void changesSeenAtOnce() {
        install(userDir(), {{"a.desktop", entryNamed("Tool")}});
        QCOMPARE(findCollisions("Tool").size(), size_t(1));
        // One entry stops matching while another starts to, so a remembered answer would be wrong
        // in both directions.
        install(userDir(), {{"a.desktop", entryNamed("Other")}, {"b.desktop", entryNamed("Tool (2)")}});
        QCOMPARE(findCollisions("Tool"), (CollisionMap{{(userDir() + "/b.desktop").toStdString(), "Tool (2)"}}));
        QVERIFY(QFile::remove(userDir() + "/b.desktop"));
        QVERIFY(findCollisions("Tool").empty());

        install(userDir(), {{"c.desktop", entryNamed("Tool")}});
        // Makes the name known before the rewrite below; without this lookup there would be
        // nothing outdated to catch.
        QCOMPARE(findCollisions("Tool").size(), size_t(1));
        QFile same(userDir() + "/c.desktop");
        // ReadWrite does not truncate, so the file keeps its inode and is overwritten from the
        // start. "Tolo" is as long as "Tool", which leaves the size unchanged as well.
        QVERIFY(same.open(QIODevice::ReadWrite));
        QVERIFY(same.write(entryNamed("Tolo")) > 0);
        // Closing flushes Qt's buffer; before that the lookup could still read the old text.
        same.close();
        QVERIFY(findCollisions("Tool").empty());
        QCOMPARE(findCollisions("Tolo").size(), size_t(1));
    }

    // Entries whose file changes without a word in their directory: a link's target, and a
    // file that has another name elsewhere, both rewritten.
    void changesBehindLinks() {
        const auto target = _dataHome->path() + "/target.txt";
        writeFile(target, entryNamed("Tool"));
        QVERIFY(QFile::link(target, userDir() + "/linked.desktop"));
        const auto other = _dataHome->path() + "/other-name.txt";
        writeFile(other, entryNamed("Tool Two"));
        // A hard link gives one inode two names. Writing through other-name.txt later changes
        // hard.desktop, while the user directory itself sees no change of its entries.
        QCOMPARE(
            ::link(QFile::encodeName(other).constData(), QFile::encodeName(userDir() + "/hard.desktop").constData()),
            0);
        QCOMPARE(findCollisions("Tool").size(), size_t(2));

        writeFile(target, entryNamed("Else"));
        QFile same(other);
        // Written in place on purpose: a new file put under this name would leave hard.desktop
        // with the old content.
        QVERIFY(same.open(QIODevice::ReadWrite));
        QVERIFY(same.write(entryNamed("Tolo Two")) > 0);
        same.close();
        QVERIFY(findCollisions("Tool").empty());
        QCOMPARE(findCollisions("Else").size(), size_t(1));
        // Found through the start of "Tolo Two", the text now behind hard.desktop.
        QCOMPARE(findCollisions("Tolo").size(), size_t(1));
    }

    // The user's directory removed and made anew, moved away and back, or another one named.
    void directoryReplaced() {
        install(userDir(), {{"a.desktop", entryNamed("Tool")}});
        QCOMPARE(findCollisions("Tool").size(), size_t(1));

        // Removes the directory itself along with its entry, so a watch on it ends and the
        // directory made next is a different inode under the same path.
        QVERIFY(QDir(userDir()).removeRecursively());
        QVERIFY(findCollisions("Tool").empty());
        install(userDir(), {{"b.desktop", entryNamed("Tool (4)")}});
        QCOMPARE(findCollisions("Tool"), (CollisionMap{{(userDir() + "/b.desktop").toStdString(), "Tool (4)"}}));

        const auto away = _dataHome->path() + "/away";
        // An inotify watch stays with the inode, not the path, so it moves along to "away". The
        // entry c.desktop written there must not count while d.desktop in the new directory must.
        QVERIFY(QDir().rename(userDir(), away));
        install(away, {{"c.desktop", entryNamed("Tool")}});
        QVERIFY(QDir().mkpath(userDir()));
        install(userDir(), {{"d.desktop", entryNamed("Tool (9)")}});
        QCOMPARE(findCollisions("Tool"), (CollisionMap{{(userDir() + "/d.desktop").toStdString(), "Tool (9)"}}));
        QVERIFY(QDir(userDir()).removeRecursively());
        QVERIFY(QDir().rename(away, userDir()));
        // The directory that came back holds b.desktop, "Tool (4)", and c.desktop, "Tool", the
        // latter added while it was away.
        QCOMPARE(findCollisions("Tool").size(), size_t(2));
        const auto own = userDir() + "/own.desktop";
        writeFile(own, entryNamed("Tool"));
        // The own entry is left out and the highest number is the 4 of b.desktop, giving 5. If the
        // removed d.desktop with its 9 were still remembered, the answer would be "Tool (10)".
        QCOMPARE(resolveNameCollision("Tool", own.toUtf8().constData()), std::optional<QString>("Tool (5)"));

        QTemporaryDir otherHome;
        // Declared after the directory, so it goes out of scope first, while the directory still
        // exists.
        const ScopedEnv otherEnv("XDG_DATA_HOME", otherHome.path().toUtf8());
        // The new home has no applications directory yet, so anything found would come from the
        // previous one.
        QVERIFY(findCollisions("Tool").empty());
        install(otherHome.path() + "/applications", {{"e.desktop", entryNamed("Tool")}});
        QCOMPARE(findCollisions("Tool").size(), size_t(1));
    }

    void missingUserDirectory() {
        QVERIFY(QDir(userDir()).removeRecursively());
        install(systemDir, {{"a.desktop", entryNamed("Tool")}});
        QCOMPARE(findCollisions("Tool").size(), size_t(1));
        // The directory appears only now, after a lookup that found it missing, and its entry must
        // be added to the system one.
        install(userDir(), {{"b.desktop", entryNamed("Tool")}});
        QCOMPARE(findCollisions("Tool").size(), size_t(2));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    CollisionsTest alone(false);
    CollisionsTest inBatch(true);
    // Unlike ||, the | operator evaluates both sides, so a failure in one run does not suppress
    // the other, and the result is non-zero if either failed. The order of the two is unspecified,
    // so neither run may depend on the other.
    return QTest::qExec(&alone, argc, argv) | QTest::qExec(&inBatch, argc, argv);
}
#include "test_collisions.moc"
