// The texts a notification carries: bounded, and the body escaped for servers that read
// markup, whatever a file name, an AppImage or a server put into them.

#include "desktopnotification.h"

#include <QtTest>

class DesktopNotificationTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls escapedMarkup once for each row made here. The limit counts UTF-16 code units
    // of the escaped text, ellipsis included. Double quotes stay as they are; ampersands and angle
    // brackets become entities.
    void escapedMarkup_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        const QString ellipsis(QChar(0x2026));
        const QString face = QString::fromUtf8("\xf0\x9f\x98\x80"); // one character, two code units

        QTest::newRow("plain") << "Tool.AppImage" << 100 << "Tool.AppImage";
        QTest::newRow("markup of a file name") << "Tom & Jerry <b>x <img src=\"x.png\">.AppImage" << 100
                                               << "Tom &amp; Jerry &lt;b&gt;x &lt;img src=\"x.png\"&gt;.AppImage";
        QTest::newRow("entity as text") << "&amp; &#60;" << 100 << "&amp;amp; &amp;#60;";
        // Three characters become 1 + 4 + 1 = 6 code units, so the text fits whole and gets no
        // ellipsis.
        QTest::newRow("exactly at the limit") << "a<b" << 6 << "a&lt;b";
        QTest::newRow("one over the limit") << "abcdefg" << 6 << "abcde" + ellipsis;
        // Escaped, this is 8 units. The ellipsis leaves room for 5, and "abc" plus the entity
        // needs 7, so the cut falls before the entity and the result has just 4 units.
        QTest::newRow("an entity is never cut") << "abc<d" << 6 << "abc" + ellipsis;
        // "ab" and the entity take 6 units and the ellipsis is the seventh.
        QTest::newRow("an entity that fits before the ellipsis") << "ab<dxyz" << 7 << "ab&lt;" + ellipsis;
        // Four letters and half the pair would fill the 5 units before the ellipsis; half a pair
        // is no character, so both halves go.
        QTest::newRow("a pair is never cut") << "abcd" + face + "e" << 6 << "abcd" + ellipsis;
        QTest::newRow("a pair at the end") << "abcd" + face << 6 << "abcd" + face;
        // The escaped tag takes 9 units, 40 digits bring it to 49 and the ellipsis makes 50.
        QTest::newRow("a long version from a server")
            << "<i>" + QString(100000, '9') << 50 << "&lt;i&gt;" + QString(40, '9') + ellipsis;
        QTest::newRow("empty") << "" << 10 << "";
    }

    void escapedMarkup() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        // The leading :: is needed: inside the class the plain name means this test slot, not the
        // function under test.
        const auto escaped = ::escapedMarkup(text, limit);
        QCOMPARE(escaped, expected);
        QVERIFY(escaped.size() <= limit);
    }

    void boundedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QString>("expected");
        const QString ellipsis(QChar(0x2026));
        const QString face = QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("short") << "Update available" << 120 << "Update available";
        QTest::newRow("markup stays as text") << "<b>&" << 120 << "<b>&";
        QTest::newRow("cut") << "abcdefgh" << 5 << "abcd" + ellipsis;
        QTest::newRow("a pair is never cut") << "abc" + face + "z" << 5 << "abc" + ellipsis;
    }

    void boundedText() {
        QFETCH(QString, text);
        QFETCH(int, limit);
        QFETCH(QString, expected);
        QCOMPARE(::boundedText(text, limit), expected);
    }

    // The call itself: the body escaped, summary and labels bounded, keys untouched.
    void notifyCall() {
        const QString name = "Tom & Jerry <b>x.AppImage";
        const auto message = ::notifyCall({7, QString(500, 's'), name, {"update", QString(500, 'l')}});
        QCOMPARE(message.member(), QString("Notify"));
        const auto arguments = message.arguments();
        // A failed QCOMPARE returns from the slot, so the indexing below relies on this size.
        // Positions follow the Notify call of the specification: 1 is the replaced id, 3 the
        // summary, 4 the body, 5 the actions as alternating keys and labels.
        QCOMPARE(arguments.size(), 8);
        QCOMPARE(arguments[1].toUInt(), 7u);
        QCOMPARE(arguments[3].toString().size(), NOTIFICATION_SUMMARY_LIMIT);
        QCOMPARE(arguments[4].toString(), QString("Tom &amp; Jerry &lt;b&gt;x.AppImage"));
        const auto actions = arguments[5].toStringList();
        QCOMPARE(actions[0], QString("update"));
        QCOMPARE(actions[1].size(), NOTIFICATION_ACTION_LIMIT);
    }
};

QTEST_GUILESS_MAIN(DesktopNotificationTest)
#include "test_desktopnotification.moc"
