// The one-pass reader of a desktop entry's main "Name" (and of several keys at once), against
// GKeyFile itself: tricky entries from a table, then seeded random files mixed from tricky lines.

#include "desktopentryname_p.h"

#include <QRandomGenerator>
#include <QtTest>

#include <glib.h>

#include <string>
#include <vector>

namespace {

// What GKeyFile (as the scan used it: load everything, then get the string) makes of data.
QByteArray keyFileName(const QByteArray& data) {
    GKeyFile* keyFile = g_key_file_new();
    QByteArray result = "<none>";
    if (g_key_file_load_from_data(keyFile, data.constData(), gsize(data.size()), G_KEY_FILE_KEEP_TRANSLATIONS,
                                  nullptr)) {
        GError* error = nullptr;
        gchar* name = g_key_file_get_string(keyFile, G_KEY_FILE_DESKTOP_GROUP, G_KEY_FILE_DESKTOP_KEY_NAME, &error);
        if (name != nullptr)
            result = QByteArray(name);
        g_free(name);
        if (error != nullptr)
            g_error_free(error);
    }
    g_key_file_free(keyFile);
    return result;
}

QByteArray ownName(const QByteArray& data) {
    const auto name = desktopEntryName(std::string_view(data.constData(), std::size_t(data.size())));
    return name ? QByteArray(name->data(), int(name->size())) : QByteArray("<none>");
}

const std::vector<std::string_view> KEYS{"Name", "Exec", "GenericName", "Icon"};

// GKeyFile's string for each of KEYS, "<none>" for those it has none of; or "<not loaded>".
QByteArrayList keyFileValues(const QByteArray& data) {
    GKeyFile* keyFile = g_key_file_new();
    QByteArrayList result{"<not loaded>"};
    if (g_key_file_load_from_data(keyFile, data.constData(), gsize(data.size()), G_KEY_FILE_KEEP_TRANSLATIONS,
                                  nullptr)) {
        result.clear();
        for (const auto key : KEYS) {
            gchar* value = g_key_file_get_string(keyFile, G_KEY_FILE_DESKTOP_GROUP, std::string(key).c_str(), nullptr);
            result << (value != nullptr ? QByteArray(value) : QByteArray("<none>"));
            g_free(value);
        }
    }
    g_key_file_free(keyFile);
    return result;
}

QByteArrayList ownValues(const QByteArray& data) {
    const auto values = desktopEntryValues(std::string_view(data.constData(), std::size_t(data.size())), KEYS);
    if (!values)
        return {"<not loaded>"};
    QByteArrayList result;
    for (const auto& value : *values)
        result << (value ? QByteArray(value->data(), int(value->size())) : QByteArray("<none>"));
    return result;
}

// Lines the random files are mixed from.
const QByteArrayList mixLines{
    "[Desktop Entry]",
    "[Desktop Action new]",
    "[Other]",
    "  [Desktop Entry]  ",
    "[Desktop Entry]\t",
    "[Desktop Entry",
    "[Desktop Entry]x",
    "[]",
    "[Desk[top]",
    "Name=Tool",
    "Exec=tool %U",
    "Exec = \"/opt/My App\" --x",
    "Icon=tool",
    "Icon[de]=werkzeug",
    "Name = Spaced ",
    "Name=Second",
    "Name[de]=Werkzeug",
    "Name[de_DE@euro]=W",
    "Name[d e]=x",
    "Name [de]=x",
    "Name[de]x=1",
    "Na me=inner blank",
    "GenericName=Tool",
    "Name=\\sLead\\tTab\\\\",
    "Name=bad\\xescape",
    "Name=end\\",
    "Name=\xc3\xa9t\xc3\xa9",
    "Name=\xff\xfe",
    "Encoding=UTF-8",
    "Encoding=ISO-8859-1",
    "encoding=latin1",
    "# comment",
    "   ",
    "",
    "=value",
    "just text",
    "Exec=tool %U",
    "Name=a=b",
    "Name\t=\ttabs",
    "Type=Application\r",
    "Name=cr\r",
    "Key]=x",
    " Name=lead",
    "\v[Desktop Entry]",
    "[Desktop Entry]\x80",
    "[Desktop Entry] \xbf\t",
    "[Desktop Entry]\xc3",
    "Name\v=vt",
    "Name=\vvt",
};

} // namespace

class DesktopEntryNameTest : public QObject {
    Q_OBJECT

private slots:
    void againstKeyFile_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("decided"); // the one-pass reader answers without GKeyFile

        const auto row = [](const char* name, const QByteArray& data, bool decided = true) {
            QTest::newRow(name) << data << decided;
        };
        row("plain", "[Desktop Entry]\nType=Application\nName=Tool\nExec=tool\n");
        row("no final line feed", "[Desktop Entry]\nName=Tool");
        row("carriage returns", "[Desktop Entry]\r\nName=Tool\r\nExec=x\r\n");
        row("carriage return on the last line", "[Desktop Entry]\nName=Tool\r");
        row("two carriage returns", "[Desktop Entry]\nName=Tool\r\r\n");
        row("escapes", "[Desktop Entry]\nName=\\s\\sA\\tB\\nC\\rD\\\\E  \n");
        row("unknown escape kept", "[Desktop Entry]\nName=A\\xB\\;C\n");
        row("backslash at the end", "[Desktop Entry]\nName=Tool\\\n");
        row("blanks around the equals sign", "[Desktop Entry]\nName \t=  \t Tool \n");
        row("leading blanks on lines", "  [Desktop Entry]\n\t Name=Tool\n");
        row("blanks after the group", "[Desktop Entry] \t\nName=Tool\n");
        row("comments and blank lines", "# c\n\n[Desktop Entry]\n# Name=No\n   \nName=Tool\n#x\n");
        row("translations only", "[Desktop Entry]\nName[de]=Werkzeug\nName[fr_FR.UTF-8@euro]=Outil\n");
        row("translation before the name", "[Desktop Entry]\nName[de]=Werkzeug\nName=Tool\n");
        row("name in an action only", "[Desktop Entry]\nType=Application\n[Desktop Action new]\nName=New\n");
        row("action name after the main one", "[Desktop Entry]\nName=Tool\n[Desktop Action new]\nName=New\n");
        row("main group second", "[Other]\nName=Other\n[Desktop Entry]\nName=Tool\n");
        row("main group twice", "[Desktop Entry]\nName=First\n[Other]\nName=O\n[Desktop Entry]\nName=Second\n");
        row("name twice", "[Desktop Entry]\nName=First\nName=Second\n");
        row("empty name", "[Desktop Entry]\nName=\n");
        row("blank name", "[Desktop Entry]\nName=   \n");
        row("equals sign in the value", "[Desktop Entry]\nName=a=b\n");
        row("key before any group", "Name=Tool\n[Desktop Entry]\nName=Tool\n");
        row("text line", "[Desktop Entry]\nName=Tool\njust text\n");
        row("line starting with an equals sign", "[Desktop Entry]\nName=Tool\n=x\n");
        row("unclosed group", "[Desktop Entry\nName=Tool\n");
        row("text after the group", "[Desktop Entry]x\nName=Tool\n");
        row("empty group", "[]\n[Desktop Entry]\nName=Tool\n");
        row("bracket in the group", "[Desk[top]\n[Desktop Entry]\nName=Tool\n");
        row("tab in the group", "[Desktop\tEntry]\nName=Tool\n");
        row("blank inside a key", "[Desktop Entry]\nNa me=x\nName=Tool\n");
        row("blank before a locale", "[Desktop Entry]\nName [de]=x\nName=Tool\n");
        row("blank in a locale", "[Desktop Entry]\nName[d e]=x\nName=Tool\n");
        row("text after a locale", "[Desktop Entry]\nName[de]x=1\nName=Tool\n");
        row("empty locale", "[Desktop Entry]\nName[]=x\nName=Tool\n");
        row("unclosed locale", "[Desktop Entry]\nName[de=x\nName=Tool\n");
        row("closing bracket in a key", "[Desktop Entry]\nKey]=x\nName=Tool\n");
        row("wrong encoding", "[Desktop Entry]\nEncoding=ISO-8859-1\nName=Tool\n");
        row("right encoding", "[Desktop Entry]\nEncoding=utf-8\nName=Tool\n");
        row("encoding with a trailing blank", "[Desktop Entry]\nEncoding=UTF-8 \nName=Tool\n");
        row("encoding in a later group", "[Desktop Entry]\nName=Tool\n[Other]\nEncoding=latin1\n");
        row("encoding in the first group met twice", "[A]\n[Desktop Entry]\nName=Tool\n[A]\nEncoding=x\n");
        row("UTF-8 name", "[Desktop Entry]\nName=Outil \xc3\xa9t\xc3\xa9\n");
        row("invalid UTF-8 name", "[Desktop Entry]\nName=Tool \xff\n");
        row("invalid UTF-8 elsewhere", "[Desktop Entry]\nName=Tool\nComment=\xff\n");
        row("UTF-8 group of another name", "[Gr\xc3\xbc\xc3\x9f"
                                           "e]\nA=b\n[Desktop Entry]\nName=Tool\n");
        // GKeyFile's blanks are g_ascii_isspace's, which leave out the vertical tab.
        row("vertical tab before a group", "\v[Desktop Entry]\nName=Tool\n");
        row("vertical tab before a key", "[Desktop Entry]\n\vName=Tool\n");
        row("vertical tab before the equals sign", "[Desktop Entry]\nName=Tool\nName\v=x\n");
        row("vertical tabs around the value", "[Desktop Entry]\nName=\vTool\v\n");
        row("vertical tab after the group", "[Desktop Entry]\v\nName=Tool\n");
        // continuation bytes after "]" or a blank are stepped over as part of that character
        row("continuation bytes after the group", "[Desktop Entry]\x80\xbf\nName=Tool\n");
        row("continuation bytes among blanks after the group", "[Desktop Entry] \x80\t\xbf \nName=Tool\n");
        row("lead byte after the group", "[Desktop Entry]\xc3\nName=Tool\n");
        row("whole character after the group", "[Desktop Entry]\xc3\xa9\nName=Tool\n");
        row("continuation bytes after a later group", "[Desktop Entry]\nName=Tool\n[Other]\xa0\nName=x\n");
        row("byte order mark", "\xef\xbb\xbf[Desktop Entry]\nName=Tool\n");
        row("empty file", "");
        row("no main group", "[Other]\nName=Tool\n");
        row("non-ASCII locale", "[Desktop Entry]\nName[\xc3\xa9]=x\nName=Tool\n", false);
        row("NUL byte", QByteArray("[Desktop Entry]\nName=To\0ol\n", 27), false);
    }

    void againstKeyFile() {
        QFETCH(QByteArray, data);
        QFETCH(bool, decided);

        const auto quick = quickDesktopEntryName(std::string_view(data.constData(), std::size_t(data.size())));
        QCOMPARE(quick.outcome != NameOutcome::Undecided, decided);
        QCOMPARE(ownName(data), keyFileName(data));
        QCOMPARE(ownValues(data), keyFileValues(data));
    }

    // Files mixed from tricky lines, with random line ends.
    void randomMixes() {
        QRandomGenerator random(1234);
        int decided = 0;
        const int files = 5000;
        for (int i = 0; i < files; ++i) {
            QByteArray data;
            const int lines = int(random.bounded(8));
            for (int l = 0; l < lines; ++l) {
                data += mixLines[int(random.bounded(mixLines.size()))];
                const auto end = random.bounded(10);
                data += end == 0 ? "\r\n" : end == 1 && l == lines - 1 ? "" : "\n";
            }
            const auto quick = quickDesktopEntryName(std::string_view(data.constData(), std::size_t(data.size())));
            if (quick.outcome != NameOutcome::Undecided)
                ++decided;
            QVERIFY2(ownName(data) == keyFileName(data), data.toPercentEncoding(" []=#\\").constData());
            QVERIFY2(ownValues(data) == keyFileValues(data), data.toPercentEncoding(" []=#\\").constData());
        }
        QVERIFY2(decided == files, qPrintable(QString::number(decided)));
    }
};

QTEST_GUILESS_MAIN(DesktopEntryNameTest)
#include "test_desktopentryname.moc"
