// Renaming into place never replaces a file that is there, and leaves both files as they were.

#include "common/rename.h"
#include "scratchdirectory.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Each case writes "new" to the source and, where given, a file to the target, tries the rename
// and compares both through contents, which turns a file that cannot be opened into "<absent>". A
// refused rename must leave both texts unchanged.
std::string contents(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // For an empty file the fail bit is set on text, not on file, so it gives "" and stays
    // distinct from a missing one.
    return file ? text.str() : "<absent>";
}

class RenameWithoutReplacing : public commontest::ScratchDirectoryTest {};

TEST_F(RenameWithoutReplacing, TakesAFreeNameOnly) {
    const struct {
        const char* what;
        const char* existing; // at the target before, or nullptr
        bool renamed;
        const char* targetAfter;
        const char* sourceAfter;
    } cases[] = {
        {"free name", nullptr, true, "new", "<absent>"},
        {"taken name", "old", false, "old", "new"},
        {"taken by an empty file", "", false, "", "new"},
    };
    for (const auto& c : cases) {
        const auto from = path("from");
        const auto to = path("to");
        // The cases share both paths, and a target left by the previous one would make a free name
        // taken.
        commontest::removeTree(to);
        std::ofstream(from) << "new";
        if (c.existing != nullptr)
            std::ofstream(to) << c.existing;
        errno = 0;
        EXPECT_EQ(skiffmate::renameWithoutReplacing(from.c_str(), to.c_str()), c.renamed) << c.what;
        if (!c.renamed) {
            EXPECT_EQ(errno, EEXIST) << c.what;
        }
        EXPECT_EQ(contents(to), c.targetAfter) << c.what;
        EXPECT_EQ(contents(from), c.sourceAfter) << c.what;
    }
}

} // namespace
