// File modes, the which lookup and the permission gate. The gate ends or replaces its
// process, so it runs in the probe program, with recording stand-ins for gksudo and gksu.

#include "shared.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Exercises mode changes, program lookup and the ownership check with real files that belong to
// different users. runProbe() starts the program named by SHARED_PROBE with a prepared
// environment, if wanted under another user id, and hands back its exit code and output. binWith()
// fills a PATH directory with helper scripts that write their argument vector to the file named in
// RECORD; gate() reads that file to see what was launched, and init() deletes it before each row.
// Lookups and simple mode changes are also called directly in this process.
constexpr uid_t otherUser = 1000;
// Owner of files that are foreign to a probe running as otherUser, so that neither the owner bits
// nor, by default, the group bits apply to it.
constexpr uid_t thirdUser = 2000;

mode_t modeOf(const QString& path) {
    struct stat status {};
    ::stat(path.toUtf8().constData(), &status);
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky:
    // 0104644 becomes 04644. If stat() fails, the zeroed structure gives 0.
    return status.st_mode & 07777;
}

// The name QFileInfo::owner() reports: the password database's, or empty.
QString userName(uid_t uid) {
    // getpwuid() returns null for an id without an account, so the expected texts hold whether or
    // not the machine has a user 1000.
    const auto* entry = ::getpwuid(uid);
    return entry != nullptr ? QString::fromLocal8Bit(entry->pw_name) : QString();
}

} // namespace

// Most of these tests compare state on disk, such as modes, the record and the marker, with what
// the call reported, so a correct answer with a wrong side effect still fails.
class PermissionsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir _dir;

    // Runs the probe (as uid when given) and returns its exit code, standard output and
    // standard error.
    struct ProbeResult {
        // Stays at -1 when the probe times out or does not start, which matches no exit code that
        // the tests expect.
        int exitCode = -1;
        QString out;
        QString err;
    };

    ProbeResult runProbe(const QStringList& arguments, const QString& path, int uid = -1) {
        auto environment = QProcessEnvironment::systemEnvironment();
        // PATH is replaced as a whole, so the gate can find only the helpers that the caller put
        // there and not one installed on the machine.
        environment.insert("PATH", path);
        environment.insert("QT_QPA_PLATFORM", "offscreen");
        // Passed through the environment because the helper scripts are started by the probe, not
        // by this test, and inherit the variable from it.
        environment.insert("RECORD", _dir.path() + "/record");

        QStringList fullArguments;
        if (uid >= 0) {
            // The option goes in front of the command. It is part of the probe's own arguments, so
            // it turns up again in the command line that the gate gives to a helper.
            fullArguments << "--as-uid" << QString::number(uid);
            environment.insert("XDG_RUNTIME_DIR", _dir.path() + "/runtime-" + QString::number(uid));
        }
        fullArguments << arguments;

        QProcess probe;
        probe.setProcessEnvironment(environment);
        probe.start(qEnvironmentVariable("SHARED_PROBE"), fullArguments);
        ProbeResult result;
        // On a timeout the result goes back with its defaults, and the QProcess destructor then
        // kills a probe that is still running.
        if (!probe.waitForFinished(120000))
            return result;
        // The exit code means nothing after a crash, so a probe ended by a signal is reported as
        // -1.
        result.exitCode = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
        result.out = QString::fromUtf8(probe.readAllStandardOutput());
        result.err = QString::fromUtf8(probe.readAllStandardError());
        return result;
    }

    QString makeFile(const QString& name, mode_t mode, int owner = -1, int group = -1) {
        const auto path = _dir.path() + "/" + name;
        writeFile(path, "content");
        // The owner is changed before the mode is set because chown() can clear the setuid bit,
        // which the 04755 row needs. A group that is not given defaults to the owner's number, and
        // a refused chown() yields an empty path.
        if (owner >= 0 && ::chown(path.toUtf8().constData(), owner, group >= 0 ? group : owner) != 0)
            return {};
        ::chmod(path.toUtf8().constData(), mode);
        return path;
    }

    // A bin directory holding "which" and the named recording helpers.
    QString binWith(const QString& name, const QStringList& helpers, const QByteArray& helperBody = {}) {
        const auto bin = _dir.path() + "/" + name;
        QDir().mkpath(bin);
        // The lookup program has to be present because this directory may be the whole PATH. On a
        // repeated call with the same name the link already exists, QFile::link() fails and the
        // old link stays in use.
        QFile::link("/usr/bin/which", bin + "/which");
        for (const auto& helper : helpers) {
            // The default script writes its own path and then each argument on a line of its own,
            // so the record reads as the helper's argument vector. It needs only shell built-ins.
            // A given helperBody replaces it.
            writeScript(bin + "/" + helper,
                        helperBody.isEmpty()
                            ? QByteArray("for a in \"$0\" \"$@\"; do printf '%s\\n' \"$a\"; done > \"$RECORD\"\n")
                            : helperBody);
        }
        return bin;
    }

private slots:
    void initTestCase() {
        QVERIFY(_dir.isValid());
        // Other users' probes must reach the directory; files in it keep their own modes.
        QVERIFY(::chmod(_dir.path().toUtf8().constData(), 0777) == 0);
        // Qt wants a private runtime directory of the user it runs as.
        const auto runtime = _dir.path() + "/runtime-" + QString::number(otherUser);
        // The name has to match the one that runProbe() builds from the uid, here runtime-1000.
        QDir().mkpath(runtime);
        QVERIFY(::chown(runtime.toUtf8().constData(), otherUser, otherUser) == 0);
        QVERIFY(::chmod(runtime.toUtf8().constData(), 0700) == 0);
    }

    // Without this a record from an earlier row would look like a helper start in a row that
    // expects none.
    void init() { QFile::remove(_dir.path() + "/record"); }

    void modes_data() {
        QTest::addColumn<QString>("operation"); // "+x" or "-x"
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("owner"); // -1: the user running the operation
        QTest::addColumn<int>("group");
        QTest::addColumn<bool>("expectedResult");
        QTest::addColumn<int>("expectedMode");

        // Adding sets the execute bit for owner, group and others together, whatever the read bits
        // are: 0644 becomes 0755, and 0600 in the next row becomes 0711.
        QTest::newRow("+x own 0644") << "+x" << 0644 << -1 << -1 << true << 0755;
        QTest::newRow("+x own 0600") << "+x" << 0600 << -1 << -1 << true << 0711;
        // The owner can already execute the file, so the call succeeds without a chmod; otherwise
        // the mode would end as 0755.
        QTest::newRow("+x own 0744 already") << "+x" << 0744 << -1 << -1 << true << 0744;
        // For a foreign file the result depends on whether the calling user can execute it. The
        // last digit of 0601 grants that, so no chmod is needed.
        QTest::newRow("+x other's 0601, x for others")
            << "+x" << 0601 << int(thirdUser) << int(thirdUser) << true << 0601;
        // The execute bit belongs to the owner alone and chmod is refused to a stranger, so the
        // result is false and the mode stays.
        QTest::newRow("+x other's 0744, x for owner only")
            << "+x" << 0744 << int(thirdUser) << int(thirdUser) << false << 0744;
        // The group is the probe's own, and the middle digit 5 includes execute, so this succeeds
        // although others have no such bit.
        QTest::newRow("+x other's 0654, x for our group")
            << "+x" << 0654 << int(thirdUser) << int(otherUser) << true << 0654;
        QTest::newRow("+x other's 0644") << "+x" << 0644 << int(thirdUser) << int(thirdUser) << false << 0644;
        QTest::newRow("-x own 0755") << "-x" << 0755 << -1 << -1 << true << 0644;
        QTest::newRow("-x own 0644") << "-x" << 0644 << -1 << -1 << true << 0644;
        // Only the three execute bits go away: 04755 without 0111 is 04644.
        QTest::newRow("-x own 04755 keeps setuid") << "-x" << 04755 << -1 << -1 << true << 04644;
        QTest::newRow("-x other's 0755") << "-x" << 0755 << int(thirdUser) << int(thirdUser) << false << 0755;
    }

    // Run as an unprivileged user, where ownership decides what chmod may do.
    void modes() {
        QFETCH(QString, operation);
        QFETCH(int, mode);
        QFETCH(int, owner);
        QFETCH(int, group);
        QFETCH(bool, expectedResult);
        QFETCH(int, expectedMode);

        if (::geteuid() != 0)
            QSKIP("needs root to create files of other users");

        // The test creates the file as root but the probe acts as otherUser, so -1 has to be
        // turned into otherUser to make it the probe's own file. Blanks in the row's tag become
        // underscores in the file name.
        const auto path = makeFile(QString("mode-%1").arg(QTest::currentDataTag()).replace(' ', '_'), mode,
                                   owner >= 0 ? owner : int(otherUser), group >= 0 ? group : int(otherUser));
        QVERIFY(!path.isEmpty());

        const auto result = runProbe({"mode", operation, path}, "/usr/bin:/bin", int(otherUser));
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(result.out.trimmed(), QString("result=") + (expectedResult ? "true" : "false"));
        // A refused chmod is not reported on the terminal.
        QCOMPARE(result.err, QString());
        // The mode is read back from disk, so a result of true without the change, or false with a
        // partial change, is caught.
        QCOMPARE(int(modeOf(path)), expectedMode);
    }

    void modesInProcess() {
        const auto path = makeFile("inprocess", 0644);
        QVERIFY(makeExecutable(path));
        QCOMPARE(int(modeOf(path)), 0755);
        QVERIFY(makeNonExecutable(path));
        QCOMPARE(int(modeOf(path)), 0644);
    }

    void missingFile() {
        const auto path = _dir.path() + "/missing file";
        // Both functions have the same signature, so one loop over their addresses checks that
        // each fails with the same message. The capture is created anew in each round.
        for (auto* operation : {&makeExecutable, &makeNonExecutable}) {
            StderrCapture capture;
            QVERIFY(!(*operation)(path));
            QCOMPARE(capture.text(), "Failed to call stat() on " + path.toUtf8() + "\n");
        }
    }

    void whichLookup_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        // BIN stands for the directory that whichLookup() creates, since its path is known only at
        // run time.
        QTest::newRow("found") << "tool"
                               << "BIN/tool";
        QTest::newRow("not found") << "skiffmate-not-installed"
                                   << "";
        QTest::newRow("empty name") << ""
                                    << "";
    }

    void whichLookup() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const auto bin = binWith("which-bin", {"tool"});
        ScopedEnv path("PATH", bin.toUtf8());
        StderrCapture capture;
        QCOMPARE(which(name.toStdString()), expected.replace("BIN", bin));
    }

    // Names with shell syntax reach the lookup as one argument and run nothing.
    void whichNeverUsesAShell_data() {
        QTest::addColumn<QString>("name");
        // MARKER in these names becomes the path of a file that would appear if a shell
        // interpreted the name.
        QTest::newRow("blank") << "two words";
        QTest::newRow("quotes") << "it's \"quoted\"";
        QTest::newRow("semicolon") << "x; touch MARKER";
        QTest::newRow("command substitution") << "$(touch MARKER)";
        QTest::newRow("backticks") << "`touch MARKER`";
        QTest::newRow("newline") << "x\ntouch MARKER";
        // A name that looks like an option must also arrive unchanged as the single argument.
        QTest::newRow("leading dash") << "--version";
    }

    void whichNeverUsesAShell() {
        QFETCH(QString, name);
        const auto marker = _dir.path() + "/marker";
        name.replace("MARKER", marker);

        const auto bin = _dir.path() + "/recording-which";
        QDir().mkpath(bin);
        const auto record = _dir.path() + "/which-record";
        writeScript(bin + "/which", "printf '%s\\n' \"$#\" > '" + record.toUtf8() + "'\nprintf '%s' \"$1\" >> '" +
                                        record.toUtf8() + "'\nprintf '/found/it\\n\\n'\n");

        ScopedEnv path("PATH", bin.toUtf8());
        QCOMPARE(which(name.toStdString()), QString("/found/it"));
        QCOMPARE(QString::fromUtf8(readFile(record)), "1\n" + name);
        QVERIFY(!QFile::exists(marker));
    }

    void whichOutputIsCappedAndNewlinesRemoved() {
        const auto bin = _dir.path() + "/long-which";
        QDir().mkpath(bin);
        // 10,000 characters with newlines between: only the first 4095 bytes count.
        writeScript(bin + "/which", "i=0; while [ $i -lt 1000 ]; do printf 'abcdefghi\\n'; i=$((i+1)); done\n");
        ScopedEnv path("PATH", bin.toUtf8());
        const auto result = which("anything");
        // Each output line is 9 letters and a newline. The first 4095 bytes hold 409 whole lines
        // and 5 more letters, so removing 409 newlines leaves 3686 characters.
        QCOMPARE(result.size(), 4095 - 409);
        QVERIFY(!result.contains('\n'));
    }

    void whichCannotStart() {
        // The directory does not exist, so the lookup program itself cannot be started. That must
        // throw, unlike a name that is not found, which gives an empty string.
        ScopedEnv path("PATH", QByteArray(_dir.path().toUtf8() + "/no-bin"));
        try {
            which("sh");
            QFAIL("no exception");
        } catch (const std::runtime_error& error) {
            QCOMPARE(QString(error.what()), QString("Failed to start process for which"));
        }
    }

    void gate_data() {
        QTest::addColumn<int>("fileOwner"); // -2: no file
        QTest::addColumn<int>("runAs");     // -1: as this test (root)
        QTest::addColumn<QStringList>("helpers");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("inLoop");
        QTest::addColumn<int>("expectedExit");
        QTest::addColumn<QStringList>("expectedArgv");  // recorded by the helper; HELPER, PROBE and FILE are replaced
        QTest::addColumn<QStringList>("expectedBoxes"); // "title|text"

        const QString question = "Continue with raised rights?";
        // The probe's output shows line breaks in box texts as %0A, which keeps each text on one
        // line for the parser in gate().
        const QString ownedBy = "File FILE is owned by another user: OWNER%0A%0A" + question;
        // replace() changes the string in place, so a copy is made to leave the OWNER placeholder
        // in ownedBy for the other rows.
        const QString owned1000 = QString(ownedBy).replace("OWNER", userName(otherUser));

        // The file belongs to root and so does the probe, so the gate returns to its caller. This
        // is the only row in which it does.
        QTest::newRow("own file, no dialog")
            << 0 << -1 << QStringList{"gksudo"} << "ok" << false << 0 << QStringList{} << QStringList{};
        // With both helpers present gksudo is taken, and for root as the owner no --user is
        // passed. The rest of the vector is the probe's own command line, --as-uid included.
        QTest::newRow("root's file, gksudo, no --user")
            << 0 << int(otherUser) << QStringList{"gksudo", "gksu"} << "ok" << false << 0
            << QStringList{"HELPER/gksudo", "PROBE", "--as-uid", "1000", "gate", "FILE", question, "ok"}
            << QStringList{"Permissions problem|" + QString(ownedBy).replace("OWNER", "root")};
        // The user is passed as a number, which also works for an id that has no account name.
        QTest::newRow("uid 1000's file, only gksu, numeric --user")
            << int(otherUser) << -1 << QStringList{"gksu"} << "ok" << false << 0
            << QStringList{"HELPER/gksu", "--user", "1000", "PROBE", "gate", "FILE", question, "ok"}
            << QStringList{"Permissions problem|" + owned1000};
        QTest::newRow("abort") << int(otherUser) << -1 << QStringList{"gksudo"} << "abort" << false << 1
                               << QStringList{} << QStringList{"Permissions problem|" + owned1000};
        QTest::newRow("box closed") << int(otherUser) << -1 << QStringList{"gksudo"} << "close" << false << 1
                                    << QStringList{} << QStringList{"Permissions problem|" + owned1000};
        QTest::newRow("no helper") << int(otherUser) << -1 << QStringList{} << "ok" << false << 1 << QStringList{}
                                   << QStringList{"Permissions problem|" + owned1000,
                                                  "Error|Could not find suitable permissions helper, aborting"};
        // The lookup finds this helper but running it fails, so the error differs from the row
        // without a helper. The prefix "broken:" is evaluated in gate().
        QTest::newRow("helper cannot run")
            << int(otherUser) << -1 << QStringList{"broken:gksudo"} << "ok" << false << 1 << QStringList{}
            << QStringList{"Permissions problem|" + owned1000,
                           "Error|Failed to run permissions helper, exited with return code -1"};
        // No owner can be read for a file that does not exist. The gate still asks, with an empty
        // name in the text.
        QTest::newRow("missing file, empty owner name")
            << -2 << -1 << QStringList{} << "abort" << false << 1 << QStringList{}
            << QStringList{"Permissions problem|" + QString(ownedBy).replace("OWNER", "")};
        // Inside a running event loop the gate ends with 1 at once, showing no box and starting no
        // helper.
        QTest::newRow("event loop already running")
            << int(otherUser) << -1 << QStringList{"gksudo"} << "ok" << true << 1 << QStringList{} << QStringList{};
    }

    void gate() {
        QFETCH(int, fileOwner);
        QFETCH(int, runAs);
        QFETCH(QStringList, helpers);
        QFETCH(QString, answer);
        QFETCH(bool, inLoop);
        QFETCH(int, expectedExit);
        QFETCH(QStringList, expectedArgv);
        QFETCH(QStringList, expectedBoxes);

        if (::geteuid() != 0)
            QSKIP("needs root to create files of other users");

        const QString question = "Continue with raised rights?";
        // Makes the tag usable in file names and gives each row its own file and bin directory:
        // "box closed" becomes "box_closed".
        const auto tag = QString(QTest::currentDataTag()).replace(QRegularExpression("[^a-z0-9]"), "_");
        const auto file = fileOwner == -2 ? _dir.path() + "/missing-" + tag : makeFile("gate-" + tag, 0644, fileOwner);

        const auto bin = _dir.path() + "/bin-" + tag;
        QStringList working;
        for (const auto& helper : helpers) {
            // The prefix has 7 characters, so mid(7) is the helper's name. The file is executable
            // but names an interpreter that does not exist, so starting it fails.
            if (helper.startsWith("broken:")) {
                QDir().mkpath(bin);
                writeFile(bin + "/" + helper.mid(7), "#!/skiffmate/no/such/interpreter\n");
                QFile::setPermissions(bin + "/" + helper.mid(7), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            } else {
                working << helper;
            }
        }
        // Called even when no helper is to work, because it also links the lookup program into the
        // directory, which is the probe's whole PATH.
        binWith("bin-" + tag, working);

        QStringList arguments{"gate", file, question, answer};
        if (inLoop)
            arguments << "in-loop";
        const auto result = runProbe(arguments, bin, runAs);
        // In the rows where a helper runs, the gate has been replaced by the recording script, so
        // the 0 is the script's own exit code.
        QCOMPARE(result.exitCode, expectedExit);

        QStringList boxes;
        QString title;
        // A title line comes before the text of its box, so the last title seen is joined to the
        // next text. The offsets 10 and 9 are the lengths of the two prefixes.
        for (const auto& line : result.out.split('\n')) {
            if (line.startsWith("box.title="))
                title = line.mid(10);
            else if (line.startsWith("box.text="))
                boxes << title + "|" + line.mid(9);
        }
        for (auto& box : expectedBoxes)
            box.replace("FILE", file);
        QCOMPARE(boxes, expectedBoxes);

        const auto record = QString::fromUtf8(readFile(_dir.path() + "/record"));
        // An empty expectation means that no helper may have been started, so a record with
        // content fails and is shown in the message.
        if (expectedArgv.isEmpty()) {
            QVERIFY2(record.isEmpty(), qPrintable(record));
        } else {
            for (auto& argument : expectedArgv) {
                // The placeholders stand for paths known only at run time. HELPER and FILE are
                // replaced inside an argument, while PROBE has to be the whole argument.
                argument.replace("HELPER", bin).replace("FILE", file);
                if (argument == "PROBE")
                    argument = qEnvironmentVariable("SHARED_PROBE");
            }
            // Dropping empty parts removes the piece after the record's final newline.
            QCOMPARE(record.split('\n', Qt::SkipEmptyParts), expectedArgv);
        }

        const bool returned = result.out.contains("gate=returned");
        // Exit code 0 alone is ambiguous, since a started helper also ends with 0. Control may
        // come back to the probe only if in addition no helper was expected.
        QCOMPARE(returned, expectedExit == 0 && expectedArgv.isEmpty());
    }
};

// This process needs no GUI application, since the boxes appear in the probe, which runs on the
// offscreen platform.
QTEST_GUILESS_MAIN(PermissionsTest)
#include "test_permissions.moc"
