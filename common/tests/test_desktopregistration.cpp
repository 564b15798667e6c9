// The registration lookup without libappimage against libappimage itself, on a table of
// names, kinds of files and places below the applications directory; and the MD5 it uses.

#include "common/desktopregistration.h"

#include <appimage/appimage.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class Registration : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/registration-test-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
        appImage = dir + "/A.AppImage";
        std::ofstream(appImage) << "x";
        id = "appimagekit_" + skiffmate::md5Hex("file://" + appImage);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }

    void reset() { std::system(("rm -rf '" + dir + "/applications' && mkdir '" + dir + "/applications'").c_str()); }
    std::string applications() const { return dir + "/applications/"; }

    std::string dir;
    std::string appImage;
    std::string id;
};

} // namespace

TEST(Md5, KnownDigests) {
    EXPECT_EQ(skiffmate::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(skiffmate::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(skiffmate::md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    EXPECT_EQ(skiffmate::md5Hex(std::string(55, 'a')), "ef1772b6dff9a122358552954ad0df65");
    EXPECT_EQ(skiffmate::md5Hex(std::string(56, 'a')), "3b0c8ac703f828b04c6c197006d17218");
}

TEST_F(Registration, SameAnswerAsLibAppImage) {
    struct Case {
        const char* what;
        std::function<void()> make;
    };
    const auto file = [this](const std::string& relative) {
        const auto path = applications() + relative;
        std::system(("mkdir -p \"$(dirname '" + path + "')\"").c_str());
        std::ofstream(path) << "[Desktop Entry]\n";
    };
    const Case cases[] = {
        {"none", [] {}},
        {"entry", [&] { file(id + "-A.desktop"); }},
        {"prefix inside a name", [&] { file("x-" + id + ".desktop"); }},
        {"hidden", [&] { file("." + id + ".swp"); }},
        {"in a subdirectory", [&] { file("sub/deeper/" + id + ".desktop"); }},
        {"upper case",
         [&] {
             auto upper = id;
             for (auto& c : upper)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             file(upper + ".desktop");
         }},
        {"another AppImage", [&] { file("appimagekit_" + skiffmate::md5Hex("file:///other") + ".desktop"); }},
        {"a directory of that name", [&] { ::mkdir((applications() + id).c_str(), 0755); }},
        {"a dangling link", [&] { ::symlink("/nonexistent", (applications() + id + ".desktop").c_str()); }},
        {"a link to a directory", [&] { ::symlink(dir.c_str(), (applications() + id).c_str()); }},
        {"a FIFO", [&] { ::mkfifo((applications() + id + ".desktop").c_str(), 0600); }},
        {"in a linked directory",
         [&] {
             const auto elsewhere = dir + "/elsewhere";
             ::mkdir(elsewhere.c_str(), 0755);
             std::ofstream(elsewhere + "/" + id + ".desktop") << "";
             ::symlink(elsewhere.c_str(), (applications() + "linked").c_str());
         }},
    };
    for (const auto& c : cases) {
        reset();
        c.make();
        for (const auto& path : {appImage, std::string("A.AppImage")}) {
            if (path.front() != '/') {
                ASSERT_EQ(::chdir(dir.c_str()), 0);
            }
            EXPECT_EQ(skiffmate::isRegisteredInSystem(path), appimage_is_registered_in_system(path.c_str()))
                << c.what << ", " << path;
        }
    }
    // the reference itself sees the plain entry
    reset();
    file(id + "-A.desktop");
    EXPECT_TRUE(appimage_is_registered_in_system(appImage.c_str()));
}
