// The ELF reader on small images of both classes and byte orders, built here with the field
// places of the system's <elf.h>, on broken variants of them, and on real programs.

#include "common/elffile.h"
#include "common/filedescriptor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <elf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

using skiffmate::ElfFile;
using skiffmate::FileDescriptor;

namespace {

// One combination of word size and byte order. The name only labels failures.
struct Variant {
    bool is64;
    bool bigEndian;
    const char* name;
};

const Variant variants[] = {
    {true, false, "64-bit little-endian"},
    {true, true, "64-bit big-endian"},
    {false, false, "32-bit little-endian"},
    {false, true, "32-bit big-endian"},
};

// 44 bytes, written as the contents of .upd_info and compared with what the reader returns.
const std::string updateInformation = "zsync|https://example.org/App.AppImage.zsync";

// Places of the fields in a built image, for the broken variants.
struct Image {
    // Decides field places, field widths and byte order in all the helpers below.
    Variant variant;
    std::vector<unsigned char> bytes;
    std::size_t sectionTable = 0;
    std::size_t sectionNames = 0; // contents of .shstrtab
    std::size_t sectionNamesSize = 0;
    std::size_t updateSection = 0; // contents of .upd_info
    std::size_t updateHeader = 0;  // its section header

    // Writes the low width bytes of value in the image's byte order and drops any higher ones; the
    // image grows with zeros when the field lies past its end. 0x0102 in two bytes becomes 01 02
    // big-endian (shifts 8, 0) and 02 01 little-endian (shifts 0, 8).
    void put(std::size_t at, std::uint64_t value, int width) {
        if (bytes.size() < at + static_cast<std::size_t>(width))
            bytes.resize(at + static_cast<std::size_t>(width));
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (variant.bigEndian ? width - 1 - i : i);
            bytes[at + static_cast<std::size_t>(i)] = static_cast<unsigned char>(value >> shift);
        }
    }
    // Callers pass the field's place in both layouts, and the class of the image picks one. The
    // ELF header starts at 0, so the result is already a place in the file.
    std::size_t headerField(std::size_t offset64, std::size_t offset32) const {
        return variant.is64 ? offset64 : offset32;
    }
    std::size_t sectionHeaderSize() const { return variant.is64 ? sizeof(Elf64_Shdr) : sizeof(Elf32_Shdr); }
    // As headerField(), but relative to the section header that starts at header.
    std::size_t sectionField(std::size_t header, std::size_t offset64, std::size_t offset32) const {
        return header + (variant.is64 ? offset64 : offset32);
    }
    // Width of the fields that hold file offsets and sizes, which differ between the classes.
    int addressWidth() const { return variant.is64 ? 8 : 4; }
};

// ELF header, program headers (PT_INTERP when interpreted), .text, .upd_info, .bss
// (NOBITS), .shstrtab, then the section header table.
Image buildImage(const Variant& variant, bool interpreted = true) {
    Image image{variant, {}};
    const bool is64 = variant.is64;
    const std::size_t headerSize = is64 ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr);
    const std::size_t programSize = is64 ? sizeof(Elf64_Phdr) : sizeof(Elf32_Phdr);
    const int width = image.addressWidth();

    // Zeros first, so a header field that is not set below reads as 0.
    image.bytes.assign(headerSize, 0);
    image.bytes[EI_MAG0] = ELFMAG0;
    image.bytes[EI_MAG1] = ELFMAG1;
    image.bytes[EI_MAG2] = ELFMAG2;
    image.bytes[EI_MAG3] = ELFMAG3;
    image.bytes[EI_CLASS] = is64 ? ELFCLASS64 : ELFCLASS32;
    image.bytes[EI_DATA] = variant.bigEndian ? ELFDATA2MSB : ELFDATA2LSB;
    image.bytes[EI_VERSION] = EV_CURRENT;
    // The 64-bit places serve both classes here: e_type and e_machine follow the 16 identification
    // bytes directly, before the first field whose width differs.
    image.put(offsetof(Elf64_Ehdr, e_type), ET_EXEC, 2);
    image.put(offsetof(Elf64_Ehdr, e_machine), is64 ? EM_X86_64 : EM_386, 2);

    // program headers: one PT_LOAD, and PT_INTERP when interpreted
    const std::size_t programs = headerSize;
    const std::vector<std::uint32_t> programTypes =
        interpreted ? std::vector<std::uint32_t>{PT_LOAD, PT_INTERP} : std::vector<std::uint32_t>{PT_LOAD};
    for (std::size_t i = 0; i < programTypes.size(); ++i) {
        const std::size_t at = programs + i * programSize;
        image.put(at + (is64 ? offsetof(Elf64_Phdr, p_type) : offsetof(Elf32_Phdr, p_type)), programTypes[i], 4);
        image.put(at + (is64 ? offsetof(Elf64_Phdr, p_offset) : offsetof(Elf32_Phdr, p_offset)), 0, width);
        // Sizes 16 and 17 make the records distinguishable, so a reader that returns the wrong
        // entry is noticed.
        image.put(at + (is64 ? offsetof(Elf64_Phdr, p_filesz) : offsetof(Elf32_Phdr, p_filesz)), 16 + i, width);
    }

    struct Section {
        std::string name;
        std::uint32_t type;
        std::string contents;
    };
    // The explicit length is needed because the text starts with a zero byte, at which a plain
    // conversion would stop. It counts the literal's own final zero: 32 + 1 = 33. ".upd_info"
    // starts at 7 and its terminator is at 16.
    const std::string names = std::string("\0.text\0.upd_info\0.bss\0.shstrtab\0", 33);
    // The order is fixed: index 2 (.upd_info) and index 4 (.shstrtab) are used as numbers below
    // and in the broken variants. A section inserted before them has to be followed up in all
    // those places.
    const std::vector<Section> sections = {
        {"", SHT_NULL, ""},
        {".text", SHT_PROGBITS, "\x90\x90\xc3"},
        {".upd_info", SHT_PROGBITS, updateInformation},
        {".bss", SHT_NOBITS, ""},
        {".shstrtab", SHT_STRTAB, names},
    };
    std::vector<std::pair<std::size_t, std::size_t>> placed; // offset, size
    std::size_t at = programs + programTypes.size() * programSize;
    // put() has grown the image only up to the last field written; this fills the last program
    // header to its full size, so that the sections start where at says.
    image.bytes.resize(at);
    for (const auto& section : sections) {
        // .bss claims 4096 bytes but adds none to the file, so .shstrtab is placed at the same
        // offset as .bss.
        placed.emplace_back(at, section.type == SHT_NOBITS ? 4096 : section.contents.size());
        image.bytes.insert(image.bytes.end(), section.contents.begin(), section.contents.end());
        at += section.contents.size();
    }
    image.updateSection = placed[2].first;
    image.sectionNames = placed[4].first;
    image.sectionNamesSize = names.size();

    // Rounds up to a multiple of 8. With both program headers, the 32-bit contents end at 52 + 64
    // + 3 + 44 + 33 = 196 and the table starts at 200; the 64-bit contents end at 256, which
    // stays.
    image.sectionTable = (at + 7) & ~std::size_t{7};
    image.bytes.resize(image.sectionTable);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        const std::size_t header = image.sectionTable + i * image.sectionHeaderSize();
        // The added zero makes the whole name match up to its end. The unnamed first section takes
        // offset 0, where the table holds an empty name.
        const auto nameOffset = sections[i].name.empty() ? 0 : names.find(sections[i].name + '\0');
        image.put(image.sectionField(header, offsetof(Elf64_Shdr, sh_name), offsetof(Elf32_Shdr, sh_name)), nameOffset,
                  4);
        image.put(image.sectionField(header, offsetof(Elf64_Shdr, sh_type), offsetof(Elf32_Shdr, sh_type)),
                  sections[i].type, 4);
        image.put(image.sectionField(header, offsetof(Elf64_Shdr, sh_offset), offsetof(Elf32_Shdr, sh_offset)),
                  placed[i].first, width);
        image.put(image.sectionField(header, offsetof(Elf64_Shdr, sh_size), offsetof(Elf32_Shdr, sh_size)),
                  placed[i].second, width);
        // Completes the entry with zeros behind the last field written. After the last entry the
        // image ends exactly with the table, which the tests rely on.
        image.bytes.resize(header + image.sectionHeaderSize());
    }
    image.updateHeader = image.sectionTable + 2 * image.sectionHeaderSize();

    // The table places and counts go in last, since the layout above has only now settled them.
    image.put(image.headerField(offsetof(Elf64_Ehdr, e_phoff), offsetof(Elf32_Ehdr, e_phoff)), programs, width);
    image.put(image.headerField(offsetof(Elf64_Ehdr, e_shoff), offsetof(Elf32_Ehdr, e_shoff)), image.sectionTable,
              width);
    image.put(image.headerField(offsetof(Elf64_Ehdr, e_phentsize), offsetof(Elf32_Ehdr, e_phentsize)), programSize, 2);
    image.put(image.headerField(offsetof(Elf64_Ehdr, e_phnum), offsetof(Elf32_Ehdr, e_phnum)), programTypes.size(), 2);
    image.put(image.headerField(offsetof(Elf64_Ehdr, e_shentsize), offsetof(Elf32_Ehdr, e_shentsize)),
              image.sectionHeaderSize(), 2);
    image.put(image.headerField(offsetof(Elf64_Ehdr, e_shnum), offsetof(Elf32_Ehdr, e_shnum)), sections.size(), 2);
    // Index of .shstrtab in the list of sections.
    image.put(image.headerField(offsetof(Elf64_Ehdr, e_shstrndx), offsetof(Elf32_Ehdr, e_shstrndx)), 4, 2);
    return image;
}

// Puts the bytes into an anonymous file in memory, so nothing has to be removed afterwards. The
// write leaves the file position at the end, so a reader that started from the current position
// would find nothing.
FileDescriptor fileWith(const std::vector<unsigned char>& bytes) {
    FileDescriptor fd(::memfd_create("elf-test", MFD_CLOEXEC));
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_TRUE(fd.valid());
    EXPECT_EQ(::write(fd.get(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    return fd;
}

TEST(ElfFile, SoundImagesOfEveryClassAndByteOrder) {
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.name);
        for (const bool interpreted : {true, false}) {
            const auto image = buildImage(variant, interpreted);
            const auto fd = fileWith(image.bytes);
            const auto file = ElfFile::read(fd.get());
            // Fatal, since everything below dereferences the result.
            ASSERT_TRUE(file);
            const auto& header = file->header();
            EXPECT_EQ(header.is64, variant.is64);
            EXPECT_EQ(header.bigEndian, variant.bigEndian);
            EXPECT_EQ(header.type, ET_EXEC);
            EXPECT_EQ(header.machine, variant.is64 ? EM_X86_64 : EM_386);
            EXPECT_EQ(header.sectionHeaderCount, 5);
            EXPECT_TRUE(file->sectionTableFits());
            EXPECT_TRUE(file->programTableFits());
            // Holds because buildImage() puts the section header table last.
            EXPECT_EQ(file->sectionTableEnd(), image.bytes.size());

            const auto section = file->findSection(".upd_info");
            ASSERT_TRUE(section);
            EXPECT_EQ(section->offset, image.updateSection);
            EXPECT_EQ(section->size, updateInformation.size());
            const auto contents = file->contents(*section, 1024);
            ASSERT_TRUE(contents);
            EXPECT_EQ(std::string(contents->begin(), contents->end()), updateInformation);
            // One byte too few in the limit gives no contents at all, not a shortened piece.
            EXPECT_FALSE(file->contents(*section, updateInformation.size() - 1)); // over the limit

            const auto bss = file->findSection(".bss");
            ASSERT_TRUE(bss);
            EXPECT_EQ(bss->type, SHT_NOBITS);
            // A NOBITS section has a size but no bytes in the file, so there is nothing that could
            // fit.
            EXPECT_FALSE(file->contentsFit(*bss));
            EXPECT_FALSE(file->findSection(".upd"));  // a prefix is no match
            EXPECT_FALSE(file->findSection(".data")); // absent

            bool hasInterpreter = false;
            for (std::uint64_t i = 0; i < header.programHeaderCount; ++i) {
                const auto program = file->programHeader(i);
                ASSERT_TRUE(program);
                // The sizes that buildImage() gave out by index, which proves that entry i was
                // read and not its neighbour.
                EXPECT_EQ(program->fileSize, 16 + i);
                hasInterpreter = hasInterpreter || program->type == PT_INTERP;
            }
            EXPECT_EQ(hasInterpreter, interpreted);
            // Valid indices end at count - 1; the count itself is the first one to be refused.
            EXPECT_FALSE(file->programHeader(header.programHeaderCount));
            // The whole table in one read gives the same records.
            const auto all = file->programHeaders();
            ASSERT_TRUE(all);
            ASSERT_EQ(all->size(), header.programHeaderCount);
            for (std::uint64_t i = 0; i < header.programHeaderCount; ++i) {
                EXPECT_EQ((*all)[i].type, file->programHeader(i)->type);
                EXPECT_EQ((*all)[i].offset, file->programHeader(i)->offset);
                EXPECT_EQ((*all)[i].fileSize, file->programHeader(i)->fileSize);
            }
            EXPECT_FALSE(file->section(header.sectionHeaderCount));
        }
    }
}

// What the reader should still manage on a broken image. The constants and the table below fill it
// by position, so the order of the members matters; the defaults describe a sound image.
struct Expectation {
    bool readable = true;       // ElfFile::read gives a file
    bool sectionTable = true;   // sectionTableFits
    bool updateSection = true;  // findSection(".upd_info") finds it
    bool updateContents = true; // and its contents lie inside the file
    bool programTable = true;   // programTableFits
};

// One change to a freshly built sound image, and what is left readable after it.
struct Breakage {
    const char* name;
    std::function<void(Image&)> apply;
    Expectation expected;
};

// Each entry spoils one thing and leaves the rest sound, so a failing check points to its cause.
// The functions run after this one has returned, which is why they capture the helpers by value
// and not by reference.
std::vector<Breakage> breakages() {
    // 2^64 - 16: adding 16 or more wraps around to a small number that would pass a plain
    // comparison with the file size.
    const std::uint64_t huge = ~std::uint64_t{0} - 15;
    auto shoff = [](Image& i) { return i.headerField(offsetof(Elf64_Ehdr, e_shoff), offsetof(Elf32_Ehdr, e_shoff)); };
    auto headerSize = [](Image& i) { return i.variant.is64 ? sizeof(Elf64_Ehdr) : sizeof(Elf32_Ehdr); };
    auto phoff = [](Image& i) { return i.headerField(offsetof(Elf64_Ehdr, e_phoff), offsetof(Elf32_Ehdr, e_phoff)); };
    // Makes a setter for a two-byte header field. It has to copy the two offsets, which are gone
    // once field16 has returned.
    auto field16 = [](std::size_t offset64, std::size_t offset32) {
        return [=](Image& i, std::uint64_t value) { i.put(i.headerField(offset64, offset32), value, 2); };
    };
    auto shnum = field16(offsetof(Elf64_Ehdr, e_shnum), offsetof(Elf32_Ehdr, e_shnum));
    auto shentsize = field16(offsetof(Elf64_Ehdr, e_shentsize), offsetof(Elf32_Ehdr, e_shentsize));
    auto shstrndx = field16(offsetof(Elf64_Ehdr, e_shstrndx), offsetof(Elf32_Ehdr, e_shstrndx));
    // Changes one field in the section header of .upd_info and leaves the section's bytes alone.
    auto updateField = [](Image& i, std::size_t offset64, std::size_t offset32, std::uint64_t value, int width) {
        i.put(i.sectionField(i.updateHeader, offset64, offset32), value, width);
    };
    const Expectation unreadable{false, false, false, false, false};
    // Losing the section table also loses every lookup through it, while the program headers stay
    // readable.
    const Expectation noSections{true, false, false, false, true};
    // The table itself still fits; only the way from a name to its section is broken.
    const Expectation noUpdateSection{true, true, false, false, true};

    // 10 bytes do not even hold the 16 of the identification, and 40 are fewer than either header
    // (52 and 64). The header alone can be read, but both tables then lie outside. The wrapping
    // table offset shows why a plain sum will not do: in the 64-bit image 2^64 - 16 + 320 comes to
    // 304, well inside its 576 bytes.
    return {
        {"shorter than the identification", [](Image& i) { i.bytes.resize(10); }, unreadable},
        {"shorter than the header", [](Image& i) { i.bytes.resize(40); }, unreadable},
        {"header short of its last byte", [=](Image& i) { i.bytes.resize(headerSize(i) - 1); }, unreadable},
        {"header alone", [=](Image& i) { i.bytes.resize(headerSize(i)); }, {true, false, false, false, false}},
        {"wrong magic", [](Image& i) { i.bytes[EI_MAG1] = 'e'; }, unreadable},
        {"unknown class", [](Image& i) { i.bytes[EI_CLASS] = 3; }, unreadable},
        {"unknown byte order", [](Image& i) { i.bytes[EI_DATA] = 0; }, unreadable},
        {"section table beyond the end", [=](Image& i) { i.put(shoff(i), i.bytes.size() + 1, i.addressWidth()); },
         noSections},
        {"section table across the end", [=](Image& i) { i.put(shoff(i), i.sectionTable + 8, i.addressWidth()); },
         noSections},
        {"section table offset that wraps",
         [=](Image& i) { i.put(shoff(i), i.variant.is64 ? huge : 0xfffffff0u, i.addressWidth()); }, noSections},
        {"no sections", [=](Image& i) { shnum(i, 0); }, noSections},
        {"too many sections", [=](Image& i) { shnum(i, 0xffff); }, noSections},
        {"section entries smaller than a section header", [=](Image& i) { shentsize(i, 16); }, noSections},
        {"name table index past the table", [=](Image& i) { shstrndx(i, 5); }, noUpdateSection},
        {"name table is NOBITS",
         [=](Image& i) {
             // Only the type changes: offset and size still point at good names, but a NOBITS
             // section has no bytes in the file to take them from.
             i.put(i.sectionField(i.sectionTable + 4 * i.sectionHeaderSize(), offsetof(Elf64_Shdr, sh_type),
                                  offsetof(Elf32_Shdr, sh_type)),
                   SHT_NOBITS, 4);
         },
         noUpdateSection},
        {"name table beyond the end",
         [=](Image& i) {
             // Starts the 33-byte name table 4 bytes before the end, so that 29 of them would lie
             // outside.
             i.put(i.sectionField(i.sectionTable + 4 * i.sectionHeaderSize(), offsetof(Elf64_Shdr, sh_offset),
                                  offsetof(Elf32_Shdr, sh_offset)),
                   i.bytes.size() - 4, i.addressWidth());
         },
         noUpdateSection},
        {"name outside the name table",
         [=](Image& i) { updateField(i, offsetof(Elf64_Shdr, sh_name), offsetof(Elf32_Shdr, sh_name), 1000, 4); },
         noUpdateSection},
        {"name without its terminator",
         [=](Image& i) {
             // the table ends just before the terminator of ".upd_info"
             i.put(i.sectionField(i.sectionTable + 4 * i.sectionHeaderSize(), offsetof(Elf64_Shdr, sh_size),
                                  offsetof(Elf32_Shdr, sh_size)),
                   16, i.addressWidth());
         },
         noUpdateSection},
        {"contents beyond the end",
         [=](Image& i) {
             // The header is still found by name, but only 2 of the 44 bytes remain inside the
             // file.
             updateField(i, offsetof(Elf64_Shdr, sh_offset), offsetof(Elf32_Shdr, sh_offset), i.bytes.size() - 2,
                         i.addressWidth());
         },
         {true, true, true, false, true}},
        {"contents size that wraps",
         [=](Image& i) {
             // In the 64-bit image the contents start at 179, and 179 + 2^64 - 16 wraps to 163,
             // which looks as if it were inside the file. The 32-bit value does the same if the
             // sum is made in 32 bits: 119 becomes 103.
             updateField(i, offsetof(Elf64_Shdr, sh_size), offsetof(Elf32_Shdr, sh_size),
                         i.variant.is64 ? huge : 0xfffffff0u, i.addressWidth());
         },
         {true, true, true, false, true}},
        {"program table beyond the end",
         [=](Image& i) { i.put(phoff(i), i.bytes.size(), i.addressWidth()); },
         {true, true, true, true, false}},
        {"program entries smaller than a program header",
         [=](Image& i) {
             // 8 bytes cannot hold a program header of either class (32 and 56), though a table of
             // such entries would lie inside the file.
             i.put(i.headerField(offsetof(Elf64_Ehdr, e_phentsize), offsetof(Elf32_Ehdr, e_phentsize)), 8, 2);
         },
         {true, true, true, true, false}},
    };
}

TEST(ElfFile, BrokenImagesAreRefusedWithoutReadingOutside) {
    for (const auto& variant : variants) {
        for (const auto& breakage : breakages()) {
            SCOPED_TRACE(std::string(variant.name) + ": " + breakage.name);
            // Built anew for each entry, since apply changes the image in place.
            auto image = buildImage(variant);
            breakage.apply(image);
            const auto fd = fileWith(image.bytes);
            const auto file = ElfFile::read(fd.get());
            const auto& expected = breakage.expected;
            ASSERT_EQ(file.has_value(), expected.readable);
            // An unreadable image has nothing more to check, and the dereferences below need a
            // file.
            if (!file)
                continue;
            EXPECT_EQ(file->sectionTableFits(), expected.sectionTable);
            EXPECT_EQ(file->programTableFits(), expected.programTable);
            const auto section = file->findSection(".upd_info");
            ASSERT_EQ(section.has_value(), expected.updateSection);
            if (section) {
                EXPECT_EQ(file->contentsFit(*section), expected.updateContents);
                // With the largest possible limit, only the bounds of the file can be the reason
                // for a refusal.
                EXPECT_EQ(file->contents(*section, ~std::uint64_t{0}).has_value(), expected.updateContents);
            }
            if (!expected.programTable) {
                // Both ways to the program headers have to refuse: the single entry and the whole
                // table in one read.
                EXPECT_FALSE(file->programHeader(0));
                EXPECT_FALSE(file->programHeaders());
            }
        }
    }
}

// Where appended data begins: behind the section table or the last section, whichever ends
// later; nothing when that end cannot be told.
TEST(ElfFile, AppendedDataOffset) {
    // 2^64 - 16, so that adding the offset of the last section wraps around.
    const std::uint64_t huge = ~std::uint64_t{0} - 15;
    // Changes an address-wide field in the header of .shstrtab, the entry with index 4 and the
    // last in the table.
    auto lastSection = [](Image& i, std::size_t offset64, std::size_t offset32, std::uint64_t value) {
        i.put(i.sectionField(i.sectionTable + 4 * i.sectionHeaderSize(), offset64, offset32), value, i.addressWidth());
    };
    const struct {
        const char* name;
        std::function<void(Image&)> apply;
        bool known;
        // Worked out from the image after the change, because the places differ between the
        // classes. It is null where no offset is expected, and is then not called.
        std::function<std::uint64_t(const Image&)> expected;
        // Set for the cases whose values need 64-bit fields; the 32-bit variants skip them.
        bool only64 = false;
    } cases[] = {
        {"table ends last", [](Image&) {}, true, [](const Image& i) { return i.bytes.size(); }},
        {"last section ends past the table, inside the file",
         [=](Image& i) {
             // In the 64-bit image 576 bytes grow to 676 and the section moves to 636. Its 33
             // bytes end at 669, behind the table (576) and before the end of the file, so the
             // section's end is the answer.
             i.bytes.resize(i.bytes.size() + 100);
             lastSection(i, offsetof(Elf64_Shdr, sh_offset), offsetof(Elf32_Shdr, sh_offset), i.bytes.size() - 40);
         },
         true, [](const Image& i) { return i.bytes.size() - 40 + i.sectionNamesSize; }},
        {"last section ends past the end of the file",
         [=](Image& i) { lastSection(i, offsetof(Elf64_Shdr, sh_size), offsetof(Elf32_Shdr, sh_size), 1u << 20); },
         true, [](const Image& i) { return i.sectionNames + (1u << 20); }},
        // 32-bit fields cannot reach either limit
        {"last section end that wraps",
         [=](Image& i) { lastSection(i, offsetof(Elf64_Shdr, sh_size), offsetof(Elf32_Shdr, sh_size), huge); }, false,
         nullptr, true},
        {"last section end beyond off_t",
         [=](Image& i) {
             // The size alone is the largest 64-bit off_t, 2^63 - 1. With the section's offset
             // added, the end does not wrap as an unsigned number but no longer fits a file
             // offset.
             lastSection(i, offsetof(Elf64_Shdr, sh_size), offsetof(Elf32_Shdr, sh_size), ~std::uint64_t{0} >> 1);
         },
         false, nullptr, true},
        {"no sections",
         [](Image& i) { i.put(i.headerField(offsetof(Elf64_Ehdr, e_shnum), offsetof(Elf32_Ehdr, e_shnum)), 0, 2); },
         false, nullptr},
    };
    for (const auto& variant : variants) {
        for (const auto& c : cases) {
            if (c.only64 && !variant.is64)
                continue;
            SCOPED_TRACE(std::string(variant.name) + ": " + c.name);
            auto image = buildImage(variant);
            c.apply(image);
            const auto fd = fileWith(image.bytes);
            const auto file = ElfFile::read(fd.get());
            ASSERT_TRUE(file);
            const auto offset = file->appendedDataOffset();
            // Fatal, so that expected, which may be null, is reached only when an offset was
            // promised. In the sound image .bss claims 4096 bytes and would end far behind the
            // table, yet the table's end is the answer.
            ASSERT_EQ(offset.has_value(), c.known);
            if (offset) {
                EXPECT_EQ(*offset, c.expected(image));
            }
        }
    }
}

TEST(ElfFile, NotAnElfFile) {
    // A script of 10 bytes: it has the wrong magic and is shorter than the identification.
    const auto fd = fileWith({'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
    EXPECT_FALSE(ElfFile::read(fd.get()));
    // A descriptor that cannot be read gives no file, just as bad contents do.
    EXPECT_FALSE(ElfFile::read(-1));
}

// Real programs: this test itself and the fixture runtimes in both word sizes.
TEST(ElfFile, RealPrograms) {
    // The first entry ties the test to its own build: it must be a 64-bit, little-endian program
    // with an interpreter. The other two paths come from the environment and are null when it does
    // not name them.
    const struct {
        const char* path;
        bool is64;
        bool interpreted;
    } programs[] = {
        {"/proc/self/exe", true, true},
        {std::getenv("FIXTURE_RUNTIME_DYN64"), true, true},
        {std::getenv("FIXTURE_RUNTIME_STATIC32"), false, false},
    };
    for (const auto& program : programs) {
        // Comes before the path is used for the trace and open(), neither of which should be given
        // null.
        ASSERT_NE(program.path, nullptr) << "run through CTest, which names the fixture runtimes";
        SCOPED_TRACE(program.path);
        const FileDescriptor fd(::open(program.path, O_RDONLY | O_CLOEXEC));
        ASSERT_TRUE(fd.valid());
        const auto file = ElfFile::read(fd.get());
        ASSERT_TRUE(file);
        EXPECT_EQ(file->header().is64, program.is64);
        EXPECT_FALSE(file->header().bigEndian);
        EXPECT_TRUE(file->sectionTableFits());
        // At most and not equal: unlike in the built images, other data may follow the table in a
        // real program.
        EXPECT_LE(file->sectionTableEnd(), file->fileSize());
        const auto text = file->findSection(".text");
        ASSERT_TRUE(text);
        EXPECT_TRUE(file->contentsFit(*text));
        EXPECT_GT(text->size, 0u);
        bool interpreted = false;
        for (std::uint64_t i = 0; i < file->header().programHeaderCount; ++i)
            interpreted = interpreted || file->programHeader(i)->type == PT_INTERP;
        // PT_INTERP names the dynamic loader, so a statically linked runtime must show none.
        EXPECT_EQ(interpreted, program.interpreted);
    }
}

} // namespace
