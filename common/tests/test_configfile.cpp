// The configuration file's reader and writer: a table of values that must come back byte for
// byte, edits that keep every other line, and a FIFO that must not hold the reader.

#include "common/configfile.h"
#include "scratchdirectory.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace config = skiffmate::config;

namespace {

std::string valueOf(const std::string& text, const char* section, const char* key) {
    return config::Settings(config::parse(text)).value(section, key).value_or("<absent>");
}

// Adds nothing to its base; it only gives the file tests below a fixture name of their own. The
// path dir comes from the base.
class TempDir : public commontest::ScratchDirectoryTest {};

} // namespace

TEST(ConfigFile, ReadsTheFileForm) {
    // One text holds the odd forms together: a key before any section header, blanks and a
    // carriage return around a value, a line without a key, a line without "=", blanks inside the
    // brackets, and a section that is opened twice.
    const std::string text =
        "# comment\n; other = comment\nkey0 = top\n[Skiffmate]\n  destination =  ~/Apps;old  \r\n"
        "ask_to_move=false\n=novalue\nnoequals\n[ skiffmated ]\nadditional_directories_to_watch = "
        "~/a, b:~/c\nquoted = \"  x \\\" \\\\ \\n y  \"\nempty =\n[Skiffmate]\nask_to_move = true\n";
    EXPECT_EQ(valueOf(text, "", "key0"), "top");
    // The ";" inside a value does not start a comment, and the blanks and "\r" at the end are
    // dropped.
    EXPECT_EQ(valueOf(text, "Skiffmate", "destination"), "~/Apps;old");
    // a key given twice: the later line
    EXPECT_EQ(valueOf(text, "Skiffmate", "ask_to_move"), "true");
    EXPECT_EQ(valueOf(text, "skiffmated", "additional_directories_to_watch"), "~/a, b:~/c");
    EXPECT_EQ(valueOf(text, "skiffmated", "quoted"), "  x \" \\ \n y  ");
    EXPECT_EQ(valueOf(text, "skiffmated", "empty"), "");
    // The line starting with ";" is a comment as a whole, so its key must not turn up.
    EXPECT_EQ(valueOf(text, "", "other"), "<absent>");
    // "=novalue" has no key and leaves no entry, not even one under the empty name.
    EXPECT_EQ(valueOf(text, "", ""), "<absent>");
}

TEST(ConfigFile, SwitchesReadAsQtReadsThem) {
    // Only "", "0" and "false" in any letter case are off. Everything else here is on, even "no",
    // "00" and a single blank, so the text is neither trimmed nor read as a number.
    const std::pair<const char*, bool> table[] = {{"", false},    {"0", false},     {"false", false}, {"FaLsE", false},
                                                  {"true", true}, {"yes", true},    {"no", true},     {"1", true},
                                                  {"00", true},   {"falsey", true}, {" ", true}};
    for (const auto& [text, expected] : table)
        EXPECT_EQ(config::switchValue(text), expected) << '"' << text << '"';
}

TEST(ConfigFile, WrittenValuesReadBackByteForByte) {
    // Values that a plain "key = value" line could lose or misread: outer blanks, quotes,
    // backslashes, a line break, comment and section signs, and bytes that are not valid UTF-8.
    const std::string table[] = {
        "~/Apps;old", "~/Apps, tools", "~/Apps\\games", " lead", "trail ", "\ttab", "\"quoted\"", "\"",
        "a\"b",       "end\\",         "line\nbreak",   "\\n",   "#x",     ";x",    "[x]",        "k = v",
        "",           "é ü \xff\xfe",  "\"\\\"",        "  "};
    for (const auto& value : table) {
        const auto text = config::edit("[Skiffmate]\n", {{"Skiffmate", "destination", value}});
        EXPECT_EQ(valueOf(text, "Skiffmate", "destination"), value) << text;
        // written again unchanged: the same text
        EXPECT_EQ(config::edit(text, {{"Skiffmate", "destination", value}}), text);
    }
}

TEST(ConfigFile, EditsKeepEverythingElse) {
    // destination stands here twice. The reader takes the later line, so "~/B" is the value in
    // force and the one that counts as unchanged below.
    const std::string original = "# mine\n[Skiffmate]\n# ask_to_move = true\n# destination = ~/Applications\n"
                                 "destination = ~/A\nextra = kept\ndestination = ~/B\n\n\n[skiffmated]\nx = 1\n";
    // unchanged, and no-op removals: the same bytes
    EXPECT_EQ(config::edit(original, {{"Skiffmate", "destination", "~/B"}, {"Skiffmate", "nothing", std::nullopt}}),
              original);
    // a key set anew goes below its commented-out line; duplicates go, the value stays where the
    // reader found it; a new section is added at the end
    EXPECT_EQ(
        config::edit(original,
                     {{"Skiffmate", "ask_to_move", "false"}, {"Skiffmate", "destination", "~/C"}, {"other", "k", "v"}}),
        "# mine\n[Skiffmate]\n# ask_to_move = true\nask_to_move = false\n# destination = ~/Applications\n"
        "extra = kept\ndestination = ~/C\n\n\n[skiffmated]\nx = 1\n\n[other]\nk = v\n");
    // without a commented-out line: after the section's last line; removal drops every line
    EXPECT_EQ(config::edit(original, {{"skiffmated", "y", "2"}, {"Skiffmate", "destination", std::nullopt}}),
              "# mine\n[Skiffmate]\n# ask_to_move = true\n# destination = ~/Applications\nextra = kept\n\n\n"
              "[skiffmated]\nx = 1\ny = 2\n");
    // With no text before it, the new section gets no blank line in front, unlike [other] above.
    EXPECT_EQ(config::edit("", {{"Skiffmate", "a", "b"}}), "[Skiffmate]\na = b\n");
    // The empty section name means the lines before the first header, so y must land above [S];
    // below it, the key would belong to S.
    EXPECT_EQ(config::edit("x = 1\n[S]\n", {{"", "y", "2"}}), "x = 1\ny = 2\n[S]\n");
}

TEST(ConfigFile, DefaultText) {
    // A negative switch or an empty string means "not set": the line is written commented out,
    // with the default as its value.
    EXPECT_EQ(config::defaultText(-1, "", -1, "", -1),
              "[Skiffmate]\n# ask_to_move = true\n# destination = ~/Applications\n# enable_daemon = true\n\n\n"
              "[skiffmated]\n# additional_directories_to_watch = ~/otherApplications:/even/more/applications\n"
              "# monitor_mounted_filesystems = false\n");
    // A switch of 0 is written as false, and any positive number used here as true: both 1 and 5
    // give "true".
    EXPECT_EQ(config::defaultText(1, "~/Apps", 0, "/a:~/b", 5),
              "[Skiffmate]\nask_to_move = true\ndestination = ~/Apps\nenable_daemon = false\n\n\n[skiffmated]\n"
              "additional_directories_to_watch = /a:~/b\nmonitor_mounted_filesystems = true\n");
}

TEST_F(TempDir, NoRegularFileIsRead) {
    const auto fifo = dir + "/skiffmate.cfg";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // a writer-less FIFO would hold a blocking open() forever
    EXPECT_FALSE(config::readText(fifo.c_str()).has_value());
    // errno tells the caller why nothing was read, so it is checked before another library call
    // can overwrite it.
    EXPECT_EQ(errno, EINVAL);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(config::readFile(fifo.c_str()).all().empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[Skiffmate] Warning: the configuration file " + fifo +
                  " is not a regular file; it is not read, the default settings apply\n");
    ::testing::internal::CaptureStderr();
    // Two reads share one capture, and only the directory may warn. A missing file is the normal
    // case without settings and stays silent.
    EXPECT_TRUE(config::readFile((dir + "/missing").c_str()).all().empty());
    EXPECT_TRUE(config::readFile(dir.c_str()).all().empty());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "[Skiffmate] Warning: the configuration file " + dir +
                  " is not a regular file; it is not read, the default settings apply\n");
}

TEST_F(TempDir, CreatesTheFileOnlyOnce) {
    const auto path = dir + "/skiffmate.cfg";
    EXPECT_TRUE(config::createFileOnce(path, "first\n"));
    // The second call reports false and must leave the first text in place, which the read below
    // confirms.
    EXPECT_FALSE(config::createFileOnce(path, "second\n"));
    EXPECT_EQ(config::readText(path.c_str()).value_or(""), "first\n");
    // no temporary file left
    EXPECT_EQ(commontest::entryCount(dir), 1u);
}

TEST(ConfigFile, FilePath) {
    ::setenv("XDG_CONFIG_HOME", "/x/config", 1);
    // HOME is not involved while XDG_CONFIG_HOME holds a path.
    EXPECT_EQ(config::filePath(), "/x/config/skiffmate.cfg");
    ::setenv("XDG_CONFIG_HOME", "", 1);
    ::setenv("HOME", "/home/u", 1);
    // An XDG_CONFIG_HOME that is set but empty counts as unset, so the path falls back to .config
    // below HOME.
    EXPECT_EQ(config::filePath(), "/home/u/.config/skiffmate.cfg");
}
