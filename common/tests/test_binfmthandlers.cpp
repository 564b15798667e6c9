// Which binfmt_misc entries take AppImages, read from entry files as the kernel prints them;
// the kernel's own choice among them is tried in a private instance by the packaging and CLI
// tests.

#include "common/binfmthandlers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Feeds entry texts to parseEntry and checks the parsed fields, the AppImage types each entry
// claims, and the entry handlerFor picks from a list. Each row pairs one text with the answers
// expected from claimsAppImage(1) and claimsAppImage(2), so a new matching rule needs only a new
// row.
struct Case {
    const char* name;
    std::string entryFile;
    bool type1;
    bool type2;
};

// Magic and mask are 11 bytes each. The zero mask bytes 4 to 7 leave the ELF class and byte order
// open, while bytes 8 to 10 must be 41 49 02, which rules out type 1. CASES copies this string
// during initialization, so it has to be defined first.
const std::string OURS_TYPE2 = "enabled\ninterpreter /usr/lib/x86_64-linux-gnu/skiffmate/binfmt-bypass-interpreter\n"
                               "flags: \noffset 0\nmagic 7f454c4600000000414902\nmask ffffffff00000000ffffff\n";

// The expectations assume a 64-bit x86-64 header: magic 3e00 at offset 18 matches, but 0300 there
// or a fifth byte of 01 does not. At offset 100 a masked-out byte matches anything, while a
// compared one fails even against 00, so bytes past the header count as unknown, not as zero.
const Case CASES[] = {
    {"Skiffmate's type 2 line", OURS_TYPE2, false, true},
    {"AI and the type at offset 8", "enabled\ninterpreter /x\nflags: \noffset 8\nmagic 414901\n", true, false},
    {"AI at offset 8 without the type", "enabled\ninterpreter /x\nflags: \noffset 8\nmagic 4149\n", true, true},
    {"the extension", "enabled\ninterpreter /x\nflags: \nextension .AppImage\n", true, true},
    {"the extension in small letters", "enabled\ninterpreter /x\nflags: \nextension .appimage\n", true, true},
    {"another extension", "enabled\ninterpreter /x\nflags: \nextension .exe\n", false, false},
    {"Windows programs", "enabled\ninterpreter /x\nflags: \noffset 0\nmagic 4d5a\n", false, false},
    {"every ELF file", "enabled\ninterpreter /x\nflags: \noffset 0\nmagic 7f454c46\n", true, true},
    {"32-bit ELF files only", "enabled\ninterpreter /x\nflags: \noffset 0\nmagic 7f454c4601\n", false, false},
    {"x86-64 machines", "enabled\ninterpreter /x\nflags: \noffset 18\nmagic 3e00\n", true, true},
    {"i386 machines", "enabled\ninterpreter /x\nflags: \noffset 18\nmagic 0300\n", false, false},
    {"beyond the header, masked out", "enabled\ninterpreter /x\nflags: \noffset 100\nmagic 41\nmask 00\n", true, true},
    {"beyond the header, looked at", "enabled\ninterpreter /x\nflags: \noffset 100\nmagic 00\n", false, false},
    {"nothing to match", "enabled\ninterpreter /x\nflags: \n", false, false},
};

TEST(BinfmtHandlers, ClaimsAppImages) {
    for (const auto& c : CASES) {
        // Adds the row's name to a failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.name);
        const auto entry = skiffmate::binfmtdetail::parseEntry("entry", c.entryFile);
        EXPECT_EQ(entry.claimsAppImage(1), c.type1);
        EXPECT_EQ(entry.claimsAppImage(2), c.type2);
    }
}

TEST(BinfmtHandlers, ParsesTheEntryFile) {
    const auto entry = skiffmate::binfmtdetail::parseEntry("skiffmate-appimage-type2", OURS_TYPE2);
    EXPECT_TRUE(entry.enabled);
    EXPECT_TRUE(entry.isSkiffmate());
    EXPECT_EQ(entry.interpreter, "/usr/lib/x86_64-linux-gnu/skiffmate/binfmt-bypass-interpreter");
    // 22 hexadecimal digits decode to 11 bytes.
    EXPECT_EQ(entry.magic.size(), 11u);
    EXPECT_EQ(entry.mask.size(), 11u);
    const auto disabled = skiffmate::binfmtdetail::parseEntry("x", "disabled\ninterpreter /usr/bin/appimage-run\n");
    EXPECT_FALSE(disabled.enabled);
    EXPECT_FALSE(disabled.isSkiffmate());
}

// The first enabled entry that matches, in the order read; none while all are disabled.
TEST(BinfmtHandlers, HandlerFor) {
    skiffmate::BinfmtInstance instance;
    instance.available = instance.enabled = true;
    // "off" would match type 2 but is disabled, and "elf32" is enabled but wants a 32-bit file.
    // "later" accepts either type, so only its place after "ours" keeps it from taking type 2.
    instance.entries = {skiffmate::binfmtdetail::parseEntry("off", "disabled\noffset 8\nmagic 414902\n"),
                        skiffmate::binfmtdetail::parseEntry("elf32", "enabled\noffset 0\nmagic 7f454c4601\n"),
                        skiffmate::binfmtdetail::parseEntry("ours", OURS_TYPE2),
                        skiffmate::binfmtdetail::parseEntry("later", "enabled\noffset 8\nmagic 4149\n")};
    // Stops the test here on null, because the next line dereferences the result.
    ASSERT_NE(instance.handlerFor(2), nullptr);
    EXPECT_EQ(instance.handlerFor(2)->name, "ours");
    // "ours" requires type byte 02, so type 1 falls through to "later".
    EXPECT_EQ(instance.handlerFor(1)->name, "later");
    // The instance's own switch overrides its entries, three of which are still enabled.
    instance.enabled = false;
    EXPECT_EQ(instance.handlerFor(2), nullptr);
}

} // namespace
