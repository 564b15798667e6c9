// Splitting at a separator keeps empty parts, so that "a::b" and a trailing separator are seen.

#include "common/split.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Split, KeepsEmptyParts) {
    const struct {
        const char* text;
        char separator;
        std::vector<std::string> parts;
    } cases[] = {
        {"", ':', {""}},
        {"a", ':', {"a"}},
        {"a:b", ':', {"a", "b"}},
        {"a::b", ':', {"a", "", "b"}},
        {":a:", ':', {"", "a", ""}},
        {"zsync|https://x/y.zsync", '|', {"zsync", "https://x/y.zsync"}},
        {"/dev/sda1 /media/u/Disk ext4 rw 0 0", ' ', {"/dev/sda1", "/media/u/Disk", "ext4", "rw", "0", "0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(skiffmate::split(c.text, c.separator), c.parts) << c.text;
}
