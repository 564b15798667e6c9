// The registration lookup without libappimage against libappimage itself, on a table of
// names, kinds of files and places below the applications directory, and the entry it names;
// and the MD5 it uses.

#include "common/desktopregistration.h"
#include "scratchdirectory.h"

#include <appimage/appimage.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Points XDG_DATA_HOME at the scratch directory, so that the lookup and libappimage both search
// its applications directory and not the user's own.
class Registration : public commontest::ScratchDirectoryTest {
protected:
    void SetUp() override {
        // The base goes first, because every path below is built from dir.
        ScratchDirectoryTest::SetUp();
        // A fatal failure in the base only leaves the base's own function; without this check the
        // setup would go on without a usable directory.
        if (HasFatalFailure())
            return;
        ::setenv("XDG_DATA_HOME", dir.c_str(), 1);
        appImage = dir + "/A.AppImage";
        std::ofstream(appImage) << "x";
        // The id is "appimagekit_" and the MD5 of the file URI, made from the absolute path
        // exactly as it stands. Another spelling of the path would give another id.
        id = "appimagekit_" + skiffmate::md5Hex("file://" + appImage);
    }
    // SetUp does not create the applications directory, so a test calls this before it places
    // anything, and again before each case so that no entry of the last one is left.
    void reset() {
        commontest::removeTree(dir + "/applications");
        commontest::makeDirectories(dir + "/applications");
    }
    // Ends in a slash, so that a relative name can be appended directly.
    std::string applications() const { return dir + "/applications/"; }

    std::string appImage;
    std::string id;
};

} // namespace

TEST(Md5, KnownDigests) {
    EXPECT_EQ(skiffmate::md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(skiffmate::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // 80 bytes, more than one 64-byte MD5 block.
    EXPECT_EQ(skiffmate::md5Hex("12345678901234567890123456789012345678901234567890123456789012345678901234567890"),
              "57edf4a22be3c955ac49da2e2107b67a");
    // Padding takes one byte and the length eight: 55 + 1 + 8 = 64 just fills a block, while 56
    // bytes need a second one.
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
        commontest::makeDirectories(path.substr(0, path.rfind('/')));
        std::ofstream(path) << "[Desktop Entry]\n";
    };
    // The makers only run in the loop below, after reset(), so each finds an empty applications
    // directory.
    const Case cases[] = {
        {"none", [] {}},
        {"entry", [&] { file(id + "-A.desktop"); }},
        {"prefix inside a name", [&] { file("x-" + id + ".desktop"); }},
        {"hidden", [&] { file("." + id + ".swp"); }},
        {"in a subdirectory", [&] { file("sub/deeper/" + id + ".desktop"); }},
        {"upper case",
         [&] {
             // Turns the prefix and the hex letters to upper case. The cast matters because
             // toupper() is undefined for a negative char.
             auto upper = id;
             for (auto& c : upper)
                 c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
             file(upper + ".desktop");
         }},
        {"another AppImage", [&] { file("appimagekit_" + skiffmate::md5Hex("file:///other") + ".desktop"); }},
        {"a directory of that name", [&] { ::mkdir((applications() + id).c_str(), 0755); }},
        {"a file in a directory of that name", [&] { file(id + "/Tool.desktop"); }},
        {"a file deeper below a directory of that name", [&] { file("x-" + id + "/sub/Tool.desktop"); }},
        {"only a directory below one of that name",
         [&] {
             ::mkdir((applications() + id).c_str(), 0755);
             ::mkdir((applications() + id + "/empty").c_str(), 0755);
         }},
        {"a dangling link", [&] { ::symlink("/nonexistent", (applications() + id + ".desktop").c_str()); }},
        {"a link to a directory", [&] { ::symlink(dir.c_str(), (applications() + id).c_str()); }},
        {"a FIFO", [&] { ::mkfifo((applications() + id + ".desktop").c_str(), 0600); }},
        {"in a linked directory",
         [&] {
             // Lies beside the applications directory, so the entry can be reached only through
             // the link. reset() does not remove it.
             const auto elsewhere = dir + "/elsewhere";
             ::mkdir(elsewhere.c_str(), 0755);
             std::ofstream(elsewhere + "/" + id + ".desktop") << "";
             ::symlink(elsewhere.c_str(), (applications() + "linked").c_str());
         }},
    };
    for (const auto& c : cases) {
        reset();
        c.make();
        // The same file by its absolute path and by its bare name; the name resolves only from
        // inside dir, hence the chdir().
        for (const auto& path : {appImage, std::string("A.AppImage")}) {
            if (path.front() != '/') {
                ASSERT_EQ(::chdir(dir.c_str()), 0);
            }
            // The table holds no expected answers: libappimage's own answer is the expectation.
            EXPECT_EQ(skiffmate::isRegisteredInSystem(path), appimage_is_registered_in_system(path.c_str()))
                << c.what << ", " << path;
        }
    }
    // the reference itself sees the plain entry
    reset();
    // If libappimage found nothing at all here, two lookups that both say no would agree in every
    // case; this shows that it can say yes.
    file(id + "-A.desktop");
    EXPECT_TRUE(appimage_is_registered_in_system(appImage.c_str()));
}

// The entry's path, against libappimage's own answer (which it leaves for the caller to free).
TEST_F(Registration, SameEntryAsLibAppImage) {
    const auto file = [this](const std::string& relative) {
        const auto path = applications() + relative;
        std::system(("mkdir -p \"$(dirname '" + path + "')\"").c_str());
        std::ofstream(path) << "[Desktop Entry]\n";
    };
    // The names also tell what to create: "link->target" is a symbolic link, a name ending in "/"
    // a directory, anything else a file. The entries of the "several" case are listed out of
    // order, so that creation order cannot give the right answer by chance.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"none", {}},
        {"entry", {id + "-A.desktop"}},
        {"empty name", {id + "-.desktop"}},
        {"several: the first in order", {id + "-M.desktop", id + "-C.desktop", id + "-x.desktop", id + "-B.desktop"}},
        {"without the dash", {id + ".desktop"}},
        {"longer id", {id + "0-A.desktop"}},
        {"another suffix", {id + "-A.desktop~", id + "-A.DESKTOP", id + "-A.desktop.swp"}},
        {"prefix inside a name", {"x-" + id + "-A.desktop"}},
        {"hidden", {"." + id + "-A.desktop"}},
        {"in a subdirectory", {"sub/" + id + "-A.desktop"}},
        {"a directory of that name", {id + "-A.desktop/"}},
        {"a dangling link", {id + "-A.desktop->/nonexistent"}},
        {"one of ours beside others", {id + ".txt", id + "-Z.desktop", "appimagekit_0-A.desktop"}},
    };
    for (const auto& [what, names] : cases) {
        reset();
        for (const auto& name : names) {
            // For "X.desktop->/nonexistent" the part before the arrow is the link's name, and the
            // part two characters further on its target.
            const auto arrow = name.find("->");
            if (arrow != std::string::npos)
                ::symlink(name.substr(arrow + 2).c_str(), (applications() + name.substr(0, arrow)).c_str());
            else if (name.back() == '/')
                ::mkdir((applications() + name).c_str(), 0755);
            else
                file(name);
        }
        for (const auto& path : {appImage, std::string("A.AppImage")}) {
            if (path.front() != '/') {
                ASSERT_EQ(::chdir(dir.c_str()), 0);
            }
            // The third argument has to match the free() that the caller owes for the returned
            // string.
            const std::unique_ptr<char, decltype(&std::free)> theirs(
                appimage_registered_desktop_file_path(path.c_str(), nullptr, false), &std::free);
            // libappimage gives null when there is no entry, and the lookup an empty string. Null
            // is mapped first, since a std::string must not be built from it.
            EXPECT_EQ(skiffmate::registeredDesktopFilePath(path), theirs ? std::string(theirs.get()) : std::string())
                << what << ", " << path;
        }
    }
}
