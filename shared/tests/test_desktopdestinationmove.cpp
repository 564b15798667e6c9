// Moving the integrated AppImages to a new destination on real fixture AppImages: entries
// follow the files, and a move that fails leaves its AppImage and entry as they were.

#include "desktoptestsupport.h"
#include "sharedwidgets.h"

#include <QApplication>
#include <QtTest>

#include <sys/stat.h>

using namespace desktoptest;

namespace {

// Raw bytes, since an AppImage is binary. A file that cannot be opened gives an empty array.
QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// AppImage path -> its entry, from the listing the programs use.
QMap<QString, QString> entriesByAppImage() {
    QMap<QString, QString> entries;
    for (const auto& appImage : integratedAppImages(false))
        entries.insert(appImage.path, appImage.desktopEntry);
    return entries;
}

} // namespace

class DesktopDestinationMoveTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void movesFilesAndEntriesAndKeepsFailedOnes() {
        ThrowawayHome home;
        // The blanks in both folder names mean the paths in Exec have to be quoted, before the
        // move and after it.
        const QString oldDir = home.path() + "/Old Apps";
        const QString newDir = home.path() + "/New Apps";
        QVERIFY(QDir().mkpath(oldDir));
        QVERIFY(QDir().mkpath(newDir));

        const QStringList names{"Alpha", "Beta", "Gamma"};
        // Keyed by the path before the move, which each result later repeats in its "from".
        QMap<QString, QByteArray> contents;
        for (const auto& name : names) {
            const QString path = oldDir + "/" + name + ".AppImage";
            QVERIFY(buildFixture(path, {"--name", name}));
            QVERIFY(installDesktopFileAndIcons(path, true));
            contents.insert(path, contentOf(path));
        }
        // an AppImage integrated elsewhere stays out of it
        const QString elsewhere = home.path() + "/Elsewhere.AppImage";
        QVERIFY(buildFixture(elsewhere, {"--name", "Elsewhere"}));
        QVERIFY(installDesktopFileAndIcons(elsewhere, true));

        QCOMPARE(integratedAppImagesIn(oldDir).size(), 3);

        // Gamma's name in the new folder is taken by a read-only file of someone else's.
        const QString gamma = oldDir + "/Gamma.AppImage";
        // Only the file name is taken from the built path and placed in the new folder, so the
        // obstacle has exactly the name Gamma would get there.
        const QString occupied = newDir + "/" + QFileInfo(buildPathToIntegratedAppImage(gamma)).fileName();
        writeFile(occupied, "not an AppImage\n");
        QVERIFY(QFile::setPermissions(occupied, QFileDevice::ReadOwner));
        // Entry and text are noted before the move, to show later that the failed move changed
        // neither.
        const QString gammaEntry = entriesByAppImage().value(gamma);
        QVERIFY(!gammaEntry.isEmpty());
        const QString gammaEntryText = readFile(gammaEntry);

        const auto results = moveIntegratedAppImages(oldDir, newDir);
        QCOMPARE(results.size(), 3);

        // Listed afresh, because the paths have changed with the move.
        const auto entries = entriesByAppImage();
        for (const auto& result : results) {
            const QString name = QFileInfo(result.from).completeBaseName();
            if (name == "Gamma") {
                QVERIFY(!result.failure.isEmpty());
                // A failed move reports the old place as the current one, along with a reason.
                QCOMPARE(result.to, result.from);
                QCOMPARE(contentOf(gamma), contents.value(gamma));
                QCOMPARE(entries.value(gamma), gammaEntry);
                QCOMPARE(readFile(gammaEntry), gammaEntryText);
                continue;
            }
            QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure));
            QCOMPARE(QFileInfo(result.to).absolutePath(), newDir);
            // The integrated name adds something behind the base name: "Alpha.AppImage" turns into
            // a name that begins with "Alpha_".
            QVERIFY(QFileInfo(result.to).fileName().startsWith(name + "_"));
            QVERIFY(!QFileInfo::exists(result.from));
            QCOMPARE(contentOf(result.to), contents.value(result.from));
            QVERIFY(!entries.contains(result.from));
            const QString entry = entries.value(result.to);
            QVERIFY(QFileInfo::exists(entry));
            const auto exec = execArguments(entry, "Desktop Entry");
            QVERIFY(exec.has_value());
            // The arguments are already split and unquoted, so the path with its blank must appear
            // as one single argument.
            QVERIFY2(exec->contains(result.to), qPrintable(exec->join(' ')));
        }
        QCOMPARE(readFile(occupied), QString("not an AppImage\n"));
        QVERIFY(entries.contains(elsewhere));
        // Alpha and Beta at their new paths, Gamma at its old one, and Elsewhere. A fifth would be
        // an entry left behind by a move.
        QCOMPARE(entries.size(), 4);
        QCOMPARE(integratedAppImagesIn(oldDir), QList<QString>{gamma});
    }

    void sameFolderMovesNothing() {
        ThrowawayHome home;
        const QString dir = home.path() + "/Apps";
        const QString path = dir + "/Alpha.AppImage";
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(buildFixture(path, {"--name", "Alpha"}));
        QVERIFY(installDesktopFileAndIcons(path, true));
        // "/." names the same folder in another spelling; comparing the two strings alone would
        // take this for a real move.
        QVERIFY(moveIntegratedAppImages(dir, dir + "/.").isEmpty());
        QVERIFY(QFileInfo::exists(path));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    installMessageBoxes();
    DesktopDestinationMoveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_desktopdestinationmove.moc"
