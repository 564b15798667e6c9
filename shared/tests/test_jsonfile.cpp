// The JSON files the programs keep: what the reader makes of files that are missing, too large
// or no object, and a writer that replaces the file whole or says why it could not.

#include "jsonfile.h"

#include <QtTest>

class JsonFileTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsOnlyObjectsWithinTheBound() {
        QTemporaryDir dir;
        const struct {
            const char* what;
            QByteArray text; // nothing written when null
            qint64 maxBytes;
            QJsonObject expected;
        } cases[] = {
            {"missing", QByteArray(), 100, {}},
            {"an object", R"({"a": 1})", 100, {{"a", 1}}},
            {"an array", "[1, 2]", 100, {}},
            {"damaged", R"({"a": )", 100, {}},
            {"larger than the bound", R"({"a": 1})", 4, {}},
            {"exactly the bound", R"({"a":1})", 7, {{"a", 1}}},
        };
        for (const auto& c : cases) {
            const auto path = dir.filePath(c.what);
            if (!c.text.isNull()) {
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.write(c.text) == c.text.size());
            }
            QVERIFY2(readJsonFile(path, c.maxBytes) == c.expected, c.what);
        }
    }

    void writesWholeOrSaysWhy() {
        QTemporaryDir dir;
        const auto path = dir.filePath("state/deeper/file.json");
        QVERIFY(writeJsonFile(path, {{"version", 1}}));
        QVERIFY(writeJsonFile(path, {{"version", 2}}));
        QCOMPARE(readJsonFile(path), (QJsonObject{{"version", 2}}));
        // no temporary file left beside it
        QCOMPARE(QDir(dir.filePath("state/deeper")).entryList(QDir::Files | QDir::Hidden), QStringList{"file.json"});

        // a directory in the file's place cannot be replaced
        QVERIFY(QDir().mkpath(dir.filePath("taken.json")));
        QString reason;
        QVERIFY(!writeJsonFile(dir.filePath("taken.json"), {{"version", 1}}, &reason));
        QVERIFY(!reason.isEmpty());
    }
};

QTEST_GUILESS_MAIN(JsonFileTest)
#include "test_jsonfile.moc"
