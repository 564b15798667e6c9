// Cache refresh with recording stand-ins for the cache tools on PATH.

#include "desktoptestsupport.h"
#include "shared.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

using namespace desktoptest;

namespace {

// The order matters: refresh expects the runs in this sequence, and toolOutput takes the first
// five entries as the tools that remain after it removes the last one.
const QStringList ALL_TOOLS{"gtk-update-icon-cache", "gtk-update-icon-cache-3.0", "update-desktop-database",
                            "update-icon-caches",    "update-mime-database",      "xdg-desktop-menu"};

// A stand-in that appends its name and each argument on a line of its own, then "--end--".
QByteArray recordingTool(const QString& log) {
    return QString("#!/bin/sh\n"
                   "printf '%s\\n' \"${0##*/}\" >> '%1'\n"
                   "for argument in \"$@\"; do printf '%s\\n' \"$argument\" >> '%1'; done\n"
                   "printf -- '--end--\\n' >> '%1'\n"
                   "exit 3\n")
        .arg(log)
        .toUtf8();
}

// Sends this process's descriptor fd into a file until it goes, as a caller's terminal or
// pipe would receive what the children write there.
class ScopedRedirect {
public:
    // The duplicate is taken before the body points fd elsewhere; afterwards the original target
    // could not be found again.
    ScopedRedirect(int fd, const QString& file) : _fd(fd), _saved(::dup(fd)) {
        // The close-on-exec flag applies to this descriptor only. The copy made by dup2 does not
        // carry it, so children still inherit fd itself.
        const int target = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        ::dup2(target, fd);
        ::close(target);
    }
    // Puts the original target back first and then closes the duplicate, which would otherwise
    // leak.
    ~ScopedRedirect() {
        ::dup2(_saved, _fd);
        ::close(_saved);
    }

private:
    int _fd;
    int _saved;
};

// Restores PATH when it goes.
class ScopedPath {
public:
    // Saves the old value before replacing it. Child processes started while the object lives
    // inherit the new PATH.
    explicit ScopedPath(const QString& path) : _saved(qgetenv("PATH")) { qputenv("PATH", path.toUtf8()); }
    ~ScopedPath() { qputenv("PATH", _saved); }

private:
    QByteArray _saved;
};

} // namespace

// Checks updateDesktopDatabaseAndIconCaches from two sides: refresh reads from a log which tools
// ran and with which arguments, and toolOutput checks where their output went. Both narrow PATH to
// a temporary directory of scripts, so the system's real cache tools are not found through it.
// Environment variables and the verbose setting belong to the whole process, so each case puts
// them back before it compares.
class DesktopCachesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void refresh_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("withWhich");
        QTest::addColumn<QString>("dataDirName");
        QTest::addColumn<QStringList>("expectedRuns");

        // Each run: the tool and its arguments, "|"-separated; D stands for the data directory.
        const QStringList all{"gtk-update-icon-cache|D/icons/hicolor/|-t",
                              "gtk-update-icon-cache-3.0|D/icons/hicolor/|-t",
                              "update-desktop-database|D/applications",
                              "update-icon-caches|D/icons/",
                              "update-mime-database|D/mime",
                              "xdg-desktop-menu|forceupdate"};

        QTest::newRow("every tool, in table order") << ALL_TOOLS << true << "data" << all;
        QTest::newRow("no tool installed") << QStringList() << true << "data" << QStringList();
        QTest::newRow("only gtk-update-icon-cache-3.0")
            << QStringList{"gtk-update-icon-cache-3.0"} << true << "data" << QStringList{all[1]};
        // Installed in reverse order on purpose: the runs still follow the fixed order of the
        // table.
        QTest::newRow("both icon cache tools") << QStringList{"gtk-update-icon-cache-3.0", "gtk-update-icon-cache"}
                                               << true << "data" << QStringList{all[0], all[1]};
        // Blanks, quotes, "$HOME" and ";" would be split or expanded if the command went through a
        // shell. The path has to arrive as one unchanged argument.
        QTest::newRow("data directory with blanks and quotes")
            << ALL_TOOLS << true << "my data 'dir' \"x\" $HOME;" << all;
        // The tools are present here, yet none runs: they are looked up by way of "which", and
        // without it each counts as missing. The function still returns true.
        QTest::newRow("no which: nothing runs") << ALL_TOOLS << false << "data" << QStringList();
    }

    void refresh() {
        QFETCH(QStringList, installed);
        QFETCH(bool, withWhich);
        QFETCH(QString, dataDirName);
        QFETCH(QStringList, expectedRuns);

        QTemporaryDir dir;
        const auto bin = dir.filePath("bin");
        const auto log = dir.filePath("runs.log");
        QDir().mkpath(bin);
        for (const auto& tool : installed) {
            writeFile(bin + "/" + tool, recordingTool(log));
            QFile::setPermissions(bin + "/" + tool,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        if (withWhich) {
            // Looked up while the normal PATH is in force; once ScopedPath has replaced it, only
            // the temporary directory is searched.
            const auto which = QStandardPaths::findExecutable("which");
            QVERIFY2(!which.isEmpty(), "the system's which is needed");
            QVERIFY(QFile::link(which, bin + "/which"));
        }

        const auto dataDir = dir.filePath(dataDirName);
        QDir().mkpath(dataDir);
        const auto savedDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", dataDir.toUtf8());
        {
            ScopedPath path(bin);
            // True is expected in every row, whether no tool is found or each of them exits with
            // 3. The scripts work under the narrow PATH because they name /bin/sh in full.
            QVERIFY(updateDesktopDatabaseAndIconCaches());
        }
        qputenv("XDG_DATA_HOME", savedDataHome);

        QStringList runs;
        QStringList current;
        // Gathers lines until the end mark and joins them into one run: "update-mime-database",
        // "<data>/mime", "--end--" becomes "update-mime-database|<data>/mime". Skipping empty
        // parts drops the piece after the last line break.
        for (const auto& line : readFile(log).split('\n', Qt::SkipEmptyParts)) {
            if (line == "--end--") {
                runs << current.join('|');
                current.clear();
            } else {
                current << line;
            }
        }
        // Matching "|D/" with its separators replaces only the placeholder at the start of an
        // argument. "xdg-desktop-menu|forceupdate" has none and stays as it is.
        for (auto& run : expectedRuns)
            run.replace("|D/", "|" + dataDir + "/");
        QCOMPARE(runs, expectedRuns);
    }

    void toolOutput_data() {
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<bool>("debugVariable");
        QTest::newRow("quiet") << false << false;
        QTest::newRow("verbose") << true << false;
        // The variable is set to an empty value in this row, so its presence is what counts, not
        // its content.
        QTest::newRow("DEBUG set") << false << true;
    }

    // What the tools and "which" print never reaches our standard output, which belongs to
    // the user's command or the application started next; it shows on standard error only
    // when asked for.
    void toolOutput() {
        QFETCH(bool, verbose);
        QFETCH(bool, debugVariable);

        QTemporaryDir dir;
        const auto bin = dir.filePath("bin");
        QDir().mkpath(bin);
        for (const auto& tool : ALL_TOOLS) {
            // Each tool writes a different line to each stream, so the checks can tell which
            // stream a text came from.
            writeFile(bin + "/" + tool, "#!/bin/sh\necho \"${0##*/} on stdout\"\necho \"${0##*/} on stderr\" >&2\n");
            QFile::setPermissions(bin + "/" + tool,
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        }
        // "which" complains on standard error about a tool it cannot find
        writeFile(bin + "/which", "#!/bin/sh\n[ -x \"${0%/*}/$1\" ] && exit 0\necho \"which: no $1\" >&2\nexit 1\n");
        QFile::setPermissions(bin + "/which", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Leaves one tool missing, so that "which" has something to complain about.
        QFile::remove(bin + "/xdg-desktop-menu");

        const auto savedDebug = qgetenv("DEBUG");
        // qgetenv gives an empty value both for an unset and for an empty variable, so whether it
        // was set is remembered separately.
        const bool hadDebug = qEnvironmentVariableIsSet("DEBUG");
        if (debugVariable)
            qputenv("DEBUG", "");
        else
            qunsetenv("DEBUG");
        setVerboseDiagnostics(verbose);
        {
            ScopedPath path(bin);
            // The redirections last only for this block. They end before the files are read and
            // before Qt Test reports the comparisons.
            const ScopedRedirect out(STDOUT_FILENO, dir.filePath("stdout"));
            const ScopedRedirect err(STDERR_FILENO, dir.filePath("stderr"));
            QVERIFY(updateDesktopDatabaseAndIconCaches());
        }
        setVerboseDiagnostics(false);
        if (hadDebug)
            qputenv("DEBUG", savedDebug);
        else
            qunsetenv("DEBUG");

        // Holds in all three rows: asking for diagnostics must not bring anything to standard
        // output.
        QCOMPARE(readFile(dir.filePath("stdout")), QString());
        const auto err = readFile(dir.filePath("stderr"));
        if (verbose || debugVariable) {
            for (const auto& tool : ALL_TOOLS.mid(0, 5)) {
                // What a tool printed on its standard output is expected on our standard error.
                QVERIFY2(err.contains(tool + " on stdout\n"), qPrintable(err));
                QVERIFY2(err.contains(tool + " on stderr\n"), qPrintable(err));
            }
            QVERIFY2(err.contains("which: no xdg-desktop-menu\n"), qPrintable(err));
        } else {
            QCOMPARE(err, QString());
        }
    }
};

QTEST_GUILESS_MAIN(DesktopCachesTest)

#include "test_desktopcaches.moc"
