// The integration workflow on real fixture AppImages: moving, the overwrite and copy
// questions answered by the test, mounts that make moves and copies fail, and the queries.

#include "desktoptestsupport.h"
#include "sharedwidgets.h"

#include <QApplication>
#include <QtTest>

#include <appimage/appimage.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace desktoptest;

namespace {

// These texts are compared in full with what the program shows, so a change of wording there has
// to be repeated here.
const QString OVERWRITE_QUESTION =
    "Warning: AppImage with same filename has already been integrated.\n\nDo you wish to overwrite the existing "
    "AppImage?\nChoosing No will run the AppImage once, and leave the system in its current state.";
const QString COPY_QUESTION = "Error: Failed to move AppImage to target location.\nTry to copy AppImage instead?";
const QString COPY_FAILED = "Error: Failed to copy AppImage to target location";
// Differs from any AppImage and is not empty, so a look at the target's bytes tells whether the
// earlier file survived.
const QByteArray OLD_TARGET = "the AppImage integrated before\n";

using Answers = std::vector<QMessageBox::StandardButton>;

// An unreadable or missing file gives the same empty array as an empty one; a caller that needs
// the difference has to check for existence itself.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What call writes to standard error.
template <typename Call>
QByteArray standardErrorOf(Call call) {
    // The redirection works on the file descriptor, not on a C++ stream, so it also catches what a
    // C library prints.
    QTemporaryFile capture;
    if (!capture.open())
        return "(no capture)";
    // Text still buffered from before would otherwise be written into the capture. The flush after
    // the call serves the opposite end: without it, the call's own output could miss the capture
    // and reach the restored stream.
    std::fflush(stderr);
    // Keeps the real standard error reachable under another number until it is put back below.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(capture.handle(), STDERR_FILENO);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The duplicated descriptor shares its file offset with the capture, which therefore stands
    // behind the last byte written. Without the rewind, readAll() would return nothing.
    capture.seek(0);
    return capture.readAll();
}

} // namespace

// addColumn() and QFETCH need these types known to Qt's meta-type system. The macro has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Answers)
Q_DECLARE_METATYPE(IntegrationState)

class DesktopWorkflowTest : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class. The tests copy from here and work on the copy, since
    // integration moves its source away.
    QTemporaryDir _fixtures;
    // Bytes of the "app" fixture, the reference for every "app" in the expectedSource and
    // expectedTarget columns of integrate_data().
    QByteArray _fixtureContent;

    // Only forms the path; the file exists once initTestCase() has built it.
    QString fixture(const QString& name) const { return _fixtures.filePath(name + ".AppImage"); }

private Q_SLOTS:
    // Runs once before all tests; if it fails, QtTest runs none of them, so the tests need not
    // check for the shared fixtures again.
    void initTestCase() {
        QVERIFY(_fixtures.isValid());
        QVERIFY(buildFixture(fixture("app"), {"--name", "Workflow"}));
        QVERIFY(buildFixture(fixture("type1"), {"--type", "1", "--name", "Classic"}, {}, "FIXTURE_RUNTIME_DYN64"));
        // the other runtimes, for the type check
        for (const auto runtime : {"DYN64", "DYN32", "STATIC32"})
            QVERIFY(buildFixture(fixture(runtime), {"--name", runtime}, {}, QString("FIXTURE_RUNTIME_") + runtime));
        _fixtureContent = contentOf(fixture("app"));
    }

    // The situation is not an opaque label: integrate() searches it for words such as "occupied"
    // and "read-only source" and prepares the files accordingly. Words can be combined, as in
    // "read-only source, occupied".
    void integrate_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<IntegrationState>("expectedResult");
        QTest::addColumn<QStringList>("expectedQuestions");
        // What lies where afterwards: "app" (the AppImage), "old" (the earlier file), "" (nothing).
        QTest::addColumn<QString>("expectedSource");
        QTest::addColumn<QString>("expectedTarget");

        QTest::newRow("new target") << "fresh" << Answers() << INTEGRATION_SUCCESSFUL << QStringList() << ""
                                    << "app";
        // Source and target are one path here. Nothing is asked, and the file must not be taken
        // for an earlier integration and deleted.
        QTest::newRow("already at its target")
            << "in place" << Answers() << INTEGRATION_SUCCESSFUL << QStringList() << "app"
            << "app";
        // The two paths differ as text but lead to the same file. Comparing strings would find the
        // target occupied, and overwriting it would destroy the source.
        QTest::newRow("same file reached through a linked directory")
            << "linked destination" << Answers() << INTEGRATION_SUCCESSFUL << QStringList() << "app"
            << "app";
        QTest::newRow("target occupied, Yes") << "occupied" << Answers{QMessageBox::Yes} << INTEGRATION_SUCCESSFUL
                                              << QStringList{OVERWRITE_QUESTION} << ""
                                              << "app";
        // Declining gives INTEGRATION_ABORTED, not INTEGRATION_FAILED, and leaves both files as
        // they were.
        QTest::newRow("target occupied, No")
            << "occupied" << Answers{QMessageBox::No} << INTEGRATION_ABORTED << QStringList{OVERWRITE_QUESTION} << "app"
            << "old";
        // With no answer listed the box's default button is taken. For the overwrite question that
        // must be the harmless choice, No.
        QTest::newRow("target occupied, default button")
            << "occupied" << Answers() << INTEGRATION_ABORTED << QStringList{OVERWRITE_QUESTION} << "app"
            << "old";
        // NoButton stands for closing the box without a choice, which counts as No.
        QTest::newRow("target occupied, box closed") << "occupied" << Answers{QMessageBox::NoButton}
                                                     << INTEGRATION_ABORTED << QStringList{OVERWRITE_QUESTION} << "app"
                                                     << "old";
        // A plain rename cannot cross file systems, so the bytes have to be copied and the source
        // removed. This is still a move: no question is asked and the source is gone afterwards.
        QTest::newRow("move across file systems")
            << "tmpfs destination" << Answers() << INTEGRATION_SUCCESSFUL << QStringList() << ""
            << "app";
        // A file cannot be removed from a read-only mount, so the move fails and the copy is
        // offered. Here the default button accepts it, and the source stays, hence "app" on both
        // sides.
        QTest::newRow("read-only source, copy accepted")
            << "read-only source" << Answers() << INTEGRATION_SUCCESSFUL << QStringList{COPY_QUESTION} << "app"
            << "app";
        // Cancelling the copy gives INTEGRATION_FAILED, unlike No to the overwrite question,
        // because the move had already failed.
        QTest::newRow("read-only source, copy cancelled") << "read-only source" << Answers{QMessageBox::Cancel}
                                                          << INTEGRATION_FAILED << QStringList{COPY_QUESTION} << "app"
                                                          << "";
        QTest::newRow("read-only source, copy box closed") << "read-only source" << Answers{QMessageBox::NoButton}
                                                           << INTEGRATION_FAILED << QStringList{COPY_QUESTION} << "app"
                                                           << "";
        // The answers are used in the order of the questions: first whether to overwrite, then,
        // once the move has failed, whether to copy.
        QTest::newRow("read-only source, target occupied, Yes then OK")
            << "read-only source, occupied" << Answers{QMessageBox::Yes, QMessageBox::Ok} << INTEGRATION_SUCCESSFUL
            << QStringList{OVERWRITE_QUESTION, COPY_QUESTION} << "app"
            << "app";
        // The copy fails for the same reason as the move, so a third outcome follows the accepted
        // question: a plain error message, with the source untouched.
        QTest::newRow("copy fails on a read-only destination")
            << "read-only destination" << Answers{QMessageBox::Ok} << INTEGRATION_FAILED
            << QStringList{COPY_QUESTION, COPY_FAILED} << "app"
            << "";
        // Consent to overwriting does not help if the old file cannot be deleted. It must then
        // still be there with its old content.
        QTest::newRow("occupied target that cannot be deleted")
            << "read-only destination, occupied" << Answers{QMessageBox::Yes, QMessageBox::Ok} << INTEGRATION_FAILED
            << QStringList{OVERWRITE_QUESTION, COPY_QUESTION, COPY_FAILED} << "app"
            << "old";
        // Both "missing" and the directory below it are absent. The integration must fail without
        // creating them, which integrate() checks separately at its end.
        QTest::newRow("missing parent of the destination")
            << "missing parent" << Answers{QMessageBox::Ok} << INTEGRATION_FAILED
            << QStringList{COPY_QUESTION, COPY_FAILED} << "app"
            << "";
    }

    // Prepares the files and mounts for the situation, integrates with the listed answers, then
    // checks in this order: the questions asked, the result, the content at both ends and the
    // desktop entry.
    void integrate() {
        QFETCH(QString, situation);
        QFETCH(Answers, answers);
        QFETCH(IntegrationState, expectedResult);
        QFETCH(QStringList, expectedQuestions);
        QFETCH(QString, expectedSource);
        QFETCH(QString, expectedTarget);

        if (qEnvironmentVariableIsSet("_FORCE_HEADLESS") && !expectedQuestions.isEmpty())
            QSKIP("questions are always message boxes; the graphical run answers them");

        const auto needsMounts = situation.contains("tmpfs") || situation.contains("read-only");
        if (needsMounts) {
            // Mounting needs rights that not every machine grants, so these rows are skipped with
            // the reason instead of failing.
            if (const auto reason = mountsUnavailableReason())
                QSKIP(qPrintable("needs a private mount namespace: " + *reason));
        }

        QTemporaryDir root;
        const auto sourceDir = root.filePath("Downloads");
        auto destinationDir = root.filePath("Applications");
        QDir().mkpath(sourceDir);
        QDir().mkpath(destinationDir);

        auto source = sourceDir + "/Workflow.AppImage";
        QVERIFY(QFile::copy(fixture("app"), source));
        auto target = destinationDir + "/Workflow_0123.AppImage";

        // Declared after root and so destroyed before it: the mounts have to be gone when the
        // temporary directory deletes the tree beneath them.
        std::vector<std::unique_ptr<ScopedMount>> mounts;
        if (situation == "in place") {
            // From here on target may differ from the default set above, so all later steps use
            // the variable and not destinationDir.
            target = source;
        } else if (situation == "linked destination") {
            QVERIFY(QFile::link(sourceDir, root.filePath("Linked")));
            target = root.filePath("Linked/Workflow.AppImage");
        } else if (situation == "missing parent") {
            target = root.filePath("missing/Applications/Workflow_0123.AppImage");
        } else if (situation == "tmpfs destination") {
            // Mounted over the empty directory before any target is written, since a file created
            // earlier would be hidden beneath the mount.
            mounts.push_back(std::make_unique<ScopedMount>("skiffmate-test", destinationDir, "tmpfs", 0));
            QVERIFY(mounts.back()->ok());
        }
        if (situation.contains("occupied"))
            writeFile(target, OLD_TARGET);
        // Both read-only mounts come last: the source has been copied in and the old target
        // written by now, and neither would be possible afterwards.
        if (situation.contains("read-only source")) {
            mounts.push_back(bindReadOnly(sourceDir));
            QVERIFY(mounts.back() != nullptr);
        }
        if (situation.contains("read-only destination")) {
            mounts.push_back(bindReadOnly(destinationDir));
            QVERIFY(mounts.back() != nullptr);
        }

        // Has to exist before the integration starts, so that the entry goes to this home and not
        // to that of the user running the tests.
        ThrowawayHome home;
        MessageRecorder messages(answers);
        const auto result = integrateAppImage(source, target);
        QCOMPARE(messages.finish(), expectedQuestions);
        QCOMPARE(result, expectedResult);

        // An empty expectation means that the path must not exist; an empty file there would fail.
        // "app" and "old" are compared byte for byte, so a partial copy is noticed as well.
        const auto expectContent = [this](const QString& path, const QString& expected) {
            if (expected.isEmpty())
                return !QFile::exists(path);
            return contentOf(path) == (expected == "app" ? _fixtureContent : OLD_TARGET);
        };
        QVERIFY2(expectContent(source, expectedSource), "source");
        QVERIFY2(expectContent(target, expectedTarget), "target");
        QVERIFY(!QDir(root.filePath("missing")).exists());

        // A successful integration leaves an entry that starts the AppImage at its target.
        const auto entry = onlyDesktopEntry(home.applicationsDir());
        // Holds in both directions: a success without an entry fails, and so does an entry left
        // behind by an aborted or failed integration.
        QCOMPARE(!entry.isEmpty(), result == INTEGRATION_SUCCESSFUL);
        if (!entry.isEmpty()) {
            // The entry holds the target as it was passed in. For the linked destination this is
            // the path through "Linked", not the resolved one.
            QCOMPARE(readKeyFile(entry)["Desktop Entry"]["TryExec"], target);
            QVERIFY(readKeyFile(entry)["Desktop Entry"]["Actions"].endsWith("Skiffmate-Remove-AppImage;"));
            // Not even hints are accepted here, since this fixture's own desktop entry is well
            // formed.
            QCOMPARE(validateDesktopFile(entry), QStringList());
        }
    }

    // AppImages whose desktop entry could not be written are refused with a message before
    // anything is moved or written, by the integration and by a refresh of the entry alike.
    void refusedBeforeMoving_data() {
        QTest::addColumn<QStringList>("desktopEdits");
        // Bytes rather than a QString, because one row needs a name that is not valid UTF-8.
        QTest::addColumn<QByteArray>("fileName");
        QTest::addColumn<QString>("expectedMessage");

        const QString noCommand =
            "Error: The AppImage's desktop entry has no command to run (\"Exec\") and cannot be integrated.";
        const auto actionWithout = [](const QString& action) {
            return "Error: The action \"" + action +
                   "\" of the AppImage's desktop entry has no command to run (\"Exec\") and cannot be integrated.";
        };
        // Filled in two steps: arg() sets the shown path here, while "{dir}" waits for the test,
        // as the temporary directory does not exist yet.
        const QString badName = "Error: The file name contains a control character (such as a line break), which a "
                                "desktop entry cannot hold:\n%1\nPlease rename the file.";

        // An empty, a blank and an absent Exec are the same to the user, so the three rows share
        // one message.
        QTest::newRow("empty Exec") << QStringList{"--set", "Exec="} << QByteArray("App.AppImage") << noCommand;
        QTest::newRow("Exec of blanks") << QStringList{"--set", "Exec=   "} << QByteArray("App.AppImage") << noCommand;
        QTest::newRow("no Exec") << QStringList{"--unset", "Exec"} << QByteArray("App.AppImage") << noCommand;
        // The main command is fine here. A single listed action without a command is enough to
        // refuse the AppImage, and the message names it.
        QTest::newRow("listed action without Exec")
            << QStringList{"--set", "Actions=New;", "--append", "[Desktop Action New]", "--append", "Name=New"}
            << QByteArray("App.AppImage") << actionWithout("New");
        QTest::newRow("listed action with an empty Exec")
            << QStringList{"--set",    "Actions=New;", "--append", "[Desktop Action New]",
                           "--append", "Name=New",     "--append", "Exec="}
            << QByteArray("App.AppImage") << actionWithout("New");
        // Listing an action without describing it counts as an action without a command, so the
        // message is the same as for a group that lacks Exec.
        QTest::newRow("listed action without a group")
            << QStringList{"--set", "Actions=Gone;"} << QByteArray("App.AppImage") << actionWithout("Gone");
        // 1024 * 1024 + 1 is 1048577, one more than the 1048576 bytes that make 1024 KiB.
        QTest::newRow("entry above the size limit")
            << QStringList{"--pad", QString::number(1024 * 1024 + 1)} << QByteArray("App.AppImage")
            << "Error: The AppImage's desktop entry is larger than 1024 KiB and cannot be integrated.";
        // The file name holds a real line break, but the message shows a backslash and an "n", so
        // the name stays on one line and the culprit is visible.
        QTest::newRow("line break in the name")
            << QStringList() << QByteArray("New\nline.AppImage") << badName.arg("{dir}/New\\nline.AppImage");
        // Characters with a common short form are shown by it, as \t; others by their number, as
        // \x1b.
        QTest::newRow("tab and escape in the name")
            << QStringList() << QByteArray("Tab\tEsc\x1b.AppImage") << badName.arg("{dir}/Tab\\tEsc\\x1b.AppImage");
        // The byte e9 does not form a character before a dot in UTF-8. The message can only show
        // the replacement character, and it differs from the one for control characters.
        QTest::newRow("name that is not UTF-8")
            << QStringList() << QByteArray("Caf\xe9.AppImage")
            << QString("Error: The file name is not valid UTF-8:\n{dir}/Caf\uFFFD.AppImage\nPlease rename the file.");
    }

    void refusedBeforeMoving() {
        QFETCH(QStringList, desktopEdits);
        QFETCH(QByteArray, fileName);
        QFETCH(QString, expectedMessage);

        QTemporaryDir root;
        const auto sourceDir = root.filePath("Downloads");
        // Not created on purpose: its absence after the call proves that the refusal came before
        // any preparation of the target.
        const auto destinationDir = root.filePath("Applications");
        QDir().mkpath(sourceDir);
        // The directory is encoded and the raw name appended, so a byte that no QString can carry
        // reaches the file system unchanged.
        const auto sourceBytes = QFile::encodeName(sourceDir) + "/" + fileName;
        // As a program holds a name it read as UTF-8: bytes that are not UTF-8 become U+FFFD.
        const auto source = QString::fromUtf8(sourceBytes);
        const auto fixturePath = root.filePath("fixture.AppImage");
        QVERIFY(buildFixture(fixturePath, {"--name", "Refused"}, desktopEdits));
        // The fixture is built under a plain name and renamed with the system call, since Qt's
        // file functions take a QString and could not produce the invalid name.
        QVERIFY(::rename(QFile::encodeName(fixturePath).constData(), sourceBytes.constData()) == 0);
        const auto target = destinationDir + "/Refused_0123.AppImage";
        expectedMessage.replace("{dir}", sourceDir);

        ThrowawayHome home;
        {
            MessageRecorder messages;
            QCOMPARE(integrateAppImage(source, target), INTEGRATION_FAILED);
            QCOMPARE(messages.finish(), QStringList{expectedMessage});
        }
        // Checked through the raw bytes. In the non-UTF-8 row, source holds U+FFFD and names no
        // file at all.
        QVERIFY(::access(sourceBytes.constData(), F_OK) == 0);
        QVERIFY(!QFile::exists(target));
        QVERIFY(!QDir(destinationDir).exists());

        // A refresh of the entry of an AppImage that is already in place refuses alike.
        if (fileName != "Caf\xe9.AppImage") {
            // The non-UTF-8 row is left out because its decoded path leads to no file. The
            // recorder of the first call is gone by now, so only the refresh's message is counted.
            MessageRecorder messages;
            QVERIFY(!updateDesktopFileAndIcons(source));
            QCOMPARE(messages.finish(), QStringList{expectedMessage});
        }
        // Neither call may leave a file among the entries, not even a partly written one.
        QVERIFY(QDir(home.applicationsDir()).entryList(QDir::Files).isEmpty());
    }

    // A cut-off AppImage is refused before it is moved; one whose entry fails after the move
    // goes back where it was, and nothing of its registration stays.
    void incompleteOrFailingAfterMove_data() {
        // An empty name means that the test builds an AppImage of its own with the desktopEdits
        // column; with a name, the shared fixture is copied and the edits are not used.
        QTest::addColumn<QString>("fixtureName");
        QTest::addColumn<QStringList>("desktopEdits");
        QTest::addColumn<int>("cutBytes");
        QTest::addColumn<bool>("dataDirUnwritable");
        QTest::addColumn<QStringList>("expectedMessages");

        // "{source}" and "{applications}" are replaced in the test. Only the start of each message
        // is compared, so an expected text may stop before a part that varies.
        const QString incomplete = "Error: The AppImage {source} is incomplete: its file system image does not lie "
                                   "within the file, perhaps because the download was cut off.";
        const QString movedBack = "Warning: The AppImage was not integrated and has been moved back to {source}.";
        // Removing the last 8192 bytes leaves the header and its magic intact, so the file still
        // looks like an AppImage and only the extent of its image gives it away. A single message
        // is expected, since nothing was moved.
        QTest::newRow("type 2 cut off in its image")
            << "app" << QStringList() << 8192 << false << QStringList{incomplete};
        QTest::newRow("type 1 cut off in its image")
            << "type1" << QStringList() << 8192 << false << QStringList{incomplete};
        // The command is present, so the check before the move passes; that it cannot be read
        // comes out only while the entry is written. Two messages follow: the reason, then that
        // the file was moved back.
        QTest::newRow("entry refused after the move")
            << "" << QStringList{"--set", "Exec=AppRun 100%"} << 0 << false
            << QStringList{"Error: The AppImage's desktop entry has a command (\"Exec\") that desktops cannot read, "
                           "and cannot be integrated.",
                           movedBack};
        // The expected text ends after the directory, because the entry's file name is not known
        // in advance.
        QTest::newRow("entry cannot be written after the move")
            << "app" << QStringList() << 0 << true
            << QStringList{"Error: Failed to load desktop file:\n{applications}/", movedBack};
    }

    void incompleteOrFailingAfterMove() {
        QFETCH(QString, fixtureName);
        QFETCH(QStringList, desktopEdits);
        QFETCH(int, cutBytes);
        QFETCH(bool, dataDirUnwritable);
        QFETCH(QStringList, expectedMessages);

        QTemporaryDir root;
        const auto source = root.filePath("Downloads/Tool.AppImage");
        QDir().mkpath(root.filePath("Downloads"));
        if (fixtureName.isEmpty())
            QVERIFY(buildFixture(source, {"--name", "Tool"}, desktopEdits));
        else
            QVERIFY(QFile::copy(fixture(fixtureName), source));
        // Shortens the copy from its end; the shared fixture stays whole for the other rows.
        if (cutBytes > 0)
            QVERIFY(QFile::resize(source, QFileInfo(source).size() - cutBytes));
        // Read after the cut, so a truncated AppImage is compared with its truncated self and not
        // with the full fixture.
        const auto content = contentOf(source);
        const auto target = root.filePath("Applications/Tool_0123.AppImage");

        ThrowawayHome home;
        if (dataDirUnwritable) {
            // A plain file in place of the directory stops the entry from being written even for
            // root, whom missing permissions would not hold back.
            QVERIFY(QDir(home.applicationsDir()).removeRecursively());
            writeFile(home.applicationsDir(), "a file where the directory belongs\n");
        }
        MessageRecorder messages;
        QCOMPARE(integrateAppImage(source, target), INTEGRATION_FAILED);
        const auto shown = messages.finish();
        // Compared before the loop, which uses the same index for both lists.
        QCOMPARE(shown.size(), expectedMessages.size());
        for (int i = 0; i < shown.size(); ++i) {
            auto expected = expectedMessages[i];
            expected.replace("{source}", source).replace("{applications}", home.applicationsDir());
            QVERIFY2(shown[i].startsWith(expected), qPrintable(shown[i]));
        }
        // Moved back means the same bytes at the old path, not merely that some file is there.
        QCOMPARE(contentOf(source), content);
        QVERIFY(!QFile::exists(target));
        // Hidden files are included, so a temporary file left beside the target is noticed.
        QCOMPARE(QDir(root.filePath("Applications")).entryList(QDir::Files | QDir::Hidden), QStringList());
        // Searches the whole data directory, not just the applications, because registering an
        // AppImage also installs icons that carry the same prefix.
        QDirIterator left(home.dataDir(), QDir::Files, QDirIterator::Subdirectories);
        while (left.hasNext())
            QVERIFY2(!left.next().contains("appimagekit_"), qPrintable(left.filePath()));
    }

    // Follows one AppImage through a full cycle: unknown, registered, known, unregistered, unknown
    // again. Unregistering takes away the entry but must leave the AppImage itself.
    void registration() {
        QTemporaryDir dir;
        const auto appImage = dir.filePath("Registered.AppImage");
        QVERIFY(QFile::copy(fixture("app"), appImage));
        ThrowawayHome home;

        QVERIFY(!hasAlreadyBeenIntegrated(appImage));
        QVERIFY(installDesktopFileAndIcons(appImage, true));
        QVERIFY(hasAlreadyBeenIntegrated(appImage));
        QVERIFY(unregisterAppImage(appImage));
        QVERIFY(!hasAlreadyBeenIntegrated(appImage));
        QVERIFY(onlyDesktopEntry(home.applicationsDir()).isEmpty());
        QVERIFY(QFile::exists(appImage));
    }

    // Type detection is our own; libappimage's appimage_get_type is the reference, result and
    // standard error alike.
    void isAppImage_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("expected");
        const auto type2 = contentOf(fixture("app"));
        const auto type1 = contentOf(fixture("type1"));
        // Works on its own copy of the data and replaces as many bytes as it inserts, so
        // everything behind the patch keeps its offset.
        const auto patched = [](QByteArray data, int offset, const QByteArray& bytes) {
            return data.replace(offset, bytes.size(), bytes);
        };
        // The length is given because a text constructor would stop at the first zero byte. The
        // array would then be empty and patched() would change nothing.
        const QByteArray noMagic("\0\0\0", 3);
        // An AppImage carries the letters "AI" and its type number at offsets 8 to 10. Zeroing
        // them leaves an ordinary ELF program.
        const auto type2WithoutMagic = patched(type2, 8, noMagic);

        QTest::newRow("type 2") << "file" << type2 << true;
        for (const auto runtime : {"DYN64", "DYN32", "STATIC32"})
            QTest::addRow("type 2, runtime %s", runtime) << "file" << contentOf(fixture(runtime)) << true;
        QTest::newRow("type 1") << "file" << type1 << true;
        // Still recognized, since a type 1 AppImage is also an ISO 9660 image and its descriptor
        // is enough together with the ELF header.
        QTest::newRow("type 1 without magic") << "file" << patched(type1, 8, noMagic) << true;
        // ISO 9660 descriptors start at sector 16 of 2048 bytes, with the identifier one byte in:
        // 16 * 2048 + 1 = 32769, and sectors 17 and 18 give 34817 and 36865. The next row, at
        // 32770, shows that the offset has to be exact.
        for (const int offset : {32769, 34817, 36865}) {
            QTest::addRow("ISO 9660 descriptor at %d, no magic", offset)
                << "file" << patched(type2WithoutMagic, offset, "CD001") << true;
        }
        QTest::newRow("ISO 9660 identifier one byte off")
            << "file" << patched(type2WithoutMagic, 32770, "CD001") << false;
        // Zeroing the first three bytes breaks the ELF magic. The ISO descriptor alone does not
        // make an AppImage; the following row shows the same for the type 2 magic.
        QTest::newRow("ISO 9660 image without ELF header") << "file" << patched(type1, 0, noMagic) << false;
        QTest::newRow("type 2 magic without ELF header") << "file" << patched(type2, 1, "X") << false;
        QTest::newRow("type 2 without magic") << "file" << type2WithoutMagic << false;
        // Offset 10 holds the type number, and 3 is not a known type although "AI" still precedes
        // it.
        QTest::newRow("type byte 3") << "file" << patched(type2, 10, "\x03") << false;
        // Byte 4 of an ELF header tells 32-bit from 64-bit. It must play no part in the detection.
        QTest::newRow("32-bit ELF header, type 2 magic") << "file" << patched(type2, 4, "\x01") << true;
        // Eleven bytes cover offsets 0 to 10, just enough for the magic. With ten, as in the next
        // row, the type number is missing and the short read must count as no AppImage.
        QTest::newRow("ends right after the magic") << "file" << type2.left(11) << true;
        QTest::newRow("ends inside the magic") << "file" << type2.left(10) << false;
        QTest::newRow("empty") << "file" << QByteArray() << false;
        QTest::newRow("plain file") << "file" << QByteArray("#!/bin/sh\n") << false;
        QTest::newRow("link to a type 2") << "link" << type2 << true;
        QTest::newRow("missing") << "missing" << QByteArray() << false;
        QTest::newRow("directory") << "directory" << QByteArray() << false;
        QTest::newRow("FIFO") << "fifo" << QByteArray() << false;
    }

    void isAppImage() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, expected);
        QTemporaryDir dir;
        QString path = dir.filePath("candidate");
        // A link needs its target too, so "candidate" is written for both kinds; the "missing"
        // kind matches no branch and leaves the path empty.
        if (kind == "file" || kind == "link")
            writeFile(dir.filePath("candidate"), content);
        if (kind == "link") {
            path = dir.filePath("link");
            QVERIFY(QFile::link(dir.filePath("candidate"), path));
        } else if (kind == "directory") {
            QDir().mkpath(path);
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        }
        // Opening a FIFO to look at it would wait for a writer forever.
        ::alarm(60);
        bool result = false;
        // The leading :: selects the program's function; without it the name would mean this test
        // method. The same holds for isInDirectory() further down.
        const auto ours = standardErrorOf([&] { result = ::isAppImage(path); });
        ::alarm(0);
        QCOMPARE(result, expected);
        // The alarm is off by now, and the reference might open the FIFO and wait, so it is not
        // asked.
        if (kind == "fifo")
            return;
        int type = -1;
        const auto theirs = standardErrorOf([&] { type = appimage_get_type(path.toUtf8().constData(), false); });
        // The reference returns a number; types 1 and 2 are the ones that count as AppImages.
        QCOMPARE(result, type == 1 || type == 2);
        QCOMPARE(ours, theirs);
    }

    // Whether an AppImage is registered: libappimage answers whenever an entry may exist;
    // seeing none, we answer without it. Both must agree.
    void registrationAgreesWithLibAppImage_data() {
        // The entries are a small notation read by the test: "a->b" makes a link, a trailing slash
        // a directory, "elsewhere:name" a file outside the applications directory, and anything
        // else a plain file.
        QTest::addColumn<QStringList>("entries"); // below the applications directory; "<id>": the AppImage's
        QTest::addColumn<QString>("path");        // "<dir>": a directory of the test's own, also the working one
        QTest::addColumn<QString>("dataHome");    // XDG_DATA_HOME: "set", "empty" or "relative"
        QTest::addColumn<bool>("expected");
        const QString own = "appimagekit_<id>-Tool.desktop";
        const QString path = "<dir>/Tool.AppImage";

        QTest::newRow("no entries") << QStringList() << path << "set" << false;
        QTest::newRow("another AppImage's entry")
            << QStringList{"appimagekit_0123456789abcdef0123456789abcdef-Other.desktop"} << path << "set" << false;
        QTest::newRow("own entry") << QStringList{own} << path << "set" << true;
        // Entries count at any depth below the applications directory, so a look at its top level
        // alone would miss them.
        QTest::newRow("own entry in a subdirectory") << QStringList{"wine/Programs/" + own} << path << "set" << true;
        // libappimage does not follow it; we look anyway.
        QTest::newRow("own entry through a linked directory")
            << QStringList{"elsewhere:" + own, "linked->elsewhere"} << path << "set" << false;
        // The suffix does not matter, only the prefix with the id. Capitals do, as the next row
        // shows: names are compared exactly.
        QTest::newRow("own prefix, another suffix") << QStringList{"appimagekit_<id>.txt"} << path << "set" << true;
        QTest::newRow("own prefix in capitals")
            << QStringList{"APPIMAGEKIT_<ID>-Tool.desktop"} << path << "set" << false;
        QTest::newRow("a directory under the entry's name") << QStringList{own + "/"} << path << "set" << false;
        // Any file whose name holds "appimagekit_<id>" counts, wherever the id stands.
        QTest::newRow("renamed entry") << QStringList{"x-" + own} << path << "set" << true;
        QTest::newRow("hidden copy") << QStringList{"." + own} << path << "set" << true;
        QTest::newRow("editor's swap file") << QStringList{"." + own + ".swp"} << path << "set" << true;
        QTest::newRow("backup file") << QStringList{own + "~"} << path << "set" << true;
        // The link leads nowhere, yet it counts: the name decides, and the target need not exist.
        QTest::newRow("lock link to nowhere") << QStringList{".#" + own + "->nowhere"} << path << "set" << true;
        QTest::newRow("id without the prefix") << QStringList{"<id>-Tool.desktop"} << path << "set" << false;
        QTest::newRow("prefix split") << QStringList{"appimagekit-<id>.desktop"} << path << "set" << false;
        // The file's own name holds no id; its directory's does. An empty directory of such a
        // name, in the row above, does not count, so a file has to be found beneath it.
        QTest::newRow("file in a directory named after the id")
            << QStringList{"appimagekit_<id>/Tool.desktop"} << path << "set" << true;
        QTest::newRow("renamed, in a subdirectory") << QStringList{"wine/old-" + own} << path << "set" << true;
        QTest::newRow("another AppImage's renamed entry")
            << QStringList{"x-appimagekit_0123456789abcdef0123456789abcdef-Other.desktop"} << path << "set" << false;
        // This and the next rows spell the path in ways that need resolving. Our id has to agree
        // with the one libappimage computes for the same spelling, otherwise the entry would not
        // be found.
        QTest::newRow("relative path") << QStringList{own} << "Tool.AppImage"
                                       << "set" << true;
        QTest::newRow("relative path with dot segments") << QStringList{own} << "./sub/../Tool.AppImage"
                                                         << "set" << true;
        QTest::newRow("doubled slash") << QStringList{own} << "<dir>//Tool.AppImage"
                                       << "set" << true;
        // The name holds both a real blank and a literal "%20", so encoding or decoding it once
        // too often gives a different id.
        QTest::newRow("blank, percent and non-ASCII") << QStringList{own} << "<dir>/T o%20l\u00e9.AppImage"
                                                      << "set" << true;
        // An empty value falls back to .local/share in the home, while a relative one, in the next
        // row, is taken from the working directory.
        QTest::newRow("XDG_DATA_HOME empty") << QStringList{own} << path << "empty" << true;
        QTest::newRow("XDG_DATA_HOME relative") << QStringList{own} << path << "relative" << true;
    }

    // Asks three times for the same entries: within a batch begun earlier, without a batch, and
    // libappimage itself. The AppImage is never created, since the answer depends on its path and
    // the entries alone.
    void registrationAgreesWithLibAppImage() {
        QFETCH(QStringList, entries);
        QFETCH(QString, path);
        QFETCH(QString, dataHome);
        QFETCH(bool, expected);
        ThrowawayHome home;
        QTemporaryDir dir;
        QDir().mkpath(dir.filePath("sub"));
        path.replace("<dir>", dir.path());
        const auto savedWorkingDir = QDir::currentPath();
        // Comes before the first use of path, because relative paths and a relative XDG_DATA_HOME
        // depend on it.
        QVERIFY(QDir::setCurrent(dir.path()));

        auto applications = home.applicationsDir();
        if (dataHome == "empty") {
            qputenv("XDG_DATA_HOME", "");
            applications = home.path() + "/.local/share/applications";
        } else if (dataHome == "relative") {
            qputenv("XDG_DATA_HOME", "relative-data");
            applications = dir.filePath("relative-data/applications");
        }
        QVERIFY(QDir().mkpath(applications));
        // The library returns a C string that the caller has to release with free(), hence the
        // deleter.
        const std::unique_ptr<char, decltype(&std::free)> id(appimage_get_md5(path.toUtf8().constData()), &std::free);
        QVERIFY(id != nullptr);
        // A batch that began before the entries were made knows them only through the changes it followed.
        auto batch = std::make_unique<IntegrationBatch>();
        // Asked within the batch while there are no entries. An answer remembered from here and
        // not refreshed would show up as a wrong oursInBatch below.
        QVERIFY(!hasAlreadyBeenIntegrated(path));
        for (auto entry : entries) {
            // The loop variable is a copy, so the placeholders can be replaced in place. The id is
            // known only now, which is why the rows cannot contain it.
            entry.replace("<id>", id.get()).replace("<ID>", QString(id.get()).toUpper());
            if (entry.contains("->")) {
                const auto link = entry.split("->");
                // The link's target is taken from the home. "elsewhere" exists there because its
                // file was made by the entry before it; "nowhere" does not exist.
                QVERIFY(QFile::link(home.path() + "/" + link[1], applications + "/" + link[0]));
            } else if (entry.endsWith('/')) {
                QVERIFY(QDir().mkpath(applications + "/" + entry));
            } else {
                // "elsewhere:<name>": outside the applications directory, in the home
                const auto outside = entry.split(':');
                const auto file = outside.size() == 2 ? home.path() + "/" + outside[0] + "/" + outside[1]
                                                      : applications + "/" + entry;
                QVERIFY(QDir().mkpath(QFileInfo(file).path()));
                writeFile(file, "[Desktop Entry]\n");
            }
        }

        const auto oursInBatch = hasAlreadyBeenIntegrated(path);
        // Ends the batch, so the next query cannot draw on what the batch knew.
        batch.reset();
        const auto ours = hasAlreadyBeenIntegrated(path);
        const auto theirs = appimage_is_registered_in_system(path.toUtf8().constData());
        // Restored before the comparisons, since a failed one leaves the method at once and the
        // following tests would start in a directory that has been deleted.
        QDir::setCurrent(savedWorkingDir);
        // The reference comes first: if this line fails, the expectation no longer matches
        // libappimage, and our own answer is not the place to look.
        QCOMPARE(theirs, expected);
        QCOMPARE(ours, expected);
        QCOMPARE(oursInBatch, expected);
    }

    // The removal itself takes nothing but an AppImage file, whatever its caller checked.
    void removalRefusesAnythingButAnAppImage_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("folder") << "folder";
        QTest::newRow("folder named like an AppImage") << "folder.AppImage";
        QTest::newRow("text file") << "text";
        QTest::newRow("FIFO") << "fifo";
        QTest::newRow("link to nowhere") << "dangling";
    }

    void removalRefusesAnythingButAnAppImage() {
        QFETCH(QString, kind);
        ThrowawayHome home;
        QTemporaryDir dir;
        // Whatever lies there bears an AppImage's name, so the refusal has to come from the object
        // itself and not from its suffix.
        const auto path = dir.filePath("Tool.AppImage");
        if (kind.startsWith("folder")) {
            QVERIFY(QDir().mkpath(path));
            // The folder is not empty, so a removal would take a user's document with it.
            writeFile(path + "/letter.txt", "Dear ...\n");
        } else if (kind == "text") {
            writeFile(path, "notes\n");
        } else if (kind == "fifo") {
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        } else {
            QVERIFY(QFile::link(dir.filePath("nowhere"), path));
        }
        ::alarm(60);
        // The callback agrees to everything, so nothing but removeAppImage() itself can be the one
        // to refuse. The alarm around it ends the run should a FIFO be opened and waited on.
        const auto outcome = removeAppImage(path, [](const QString&) { return true; });
        ::alarm(0);
        QCOMPARE(int(outcome.result), int(RemovalResult::NOT_APPIMAGE));
        // exists() follows links and is false for the one to nowhere, so the link itself is asked
        // for as well.
        QVERIFY(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        // The trash may be absent or empty; both mean that nothing was moved there.
        QVERIFY(!QDir(home.dataDir() + "/Trash/files").exists() || QDir(home.dataDir() + "/Trash/files").isEmpty());
    }

    // "In" means directly in: a file one level deeper does not count. Links are resolved before
    // the comparison, and the file itself need not exist.
    void isInDirectory_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("directory");
        QTest::addColumn<bool>("expected");
        QTest::newRow("file in the directory") << "real/App.AppImage"
                                               << "real" << true;
        QTest::newRow("file reached through a link to the directory") << "link/App.AppImage"
                                                                      << "real" << true;
        QTest::newRow("file in a subdirectory") << "real/sub/App.AppImage"
                                                << "real" << false;
        QTest::newRow("other directory") << "other/App.AppImage"
                                         << "real" << false;
        QTest::newRow("missing file in the directory") << "real/Missing.AppImage"
                                                       << "real" << true;
    }

    void isInDirectory() {
        QFETCH(QString, file);
        QFETCH(QString, directory);
        QFETCH(bool, expected);
        QTemporaryDir root;
        QDir(root.path()).mkpath("real/sub");
        QDir(root.path()).mkpath("other");
        QVERIFY(QFile::link(root.filePath("real"), root.filePath("link")));
        // "Missing.AppImage" is left out of this list, as its row needs a path whose file does not
        // exist.
        for (const auto& path : {"real/App.AppImage", "real/sub/App.AppImage", "other/App.AppImage"})
            writeFile(root.filePath(path), "x");
        QCOMPARE(::isInDirectory(root.filePath(file), QDir(root.filePath(directory))), expected);
    }
};

int main(int argc, char** argv) {
    // A change of namespace applies to the calling thread and those it starts later, so it comes
    // before QApplication, which may start threads of its own.
    enterPrivateMountNamespace();
    QApplication app(argc, argv);
    installMessageBoxes();
    DesktopWorkflowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktopworkflow.moc"
