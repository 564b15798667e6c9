// The delta download step against a real HTTP server on 127.0.0.1: status and progress
// reports, cancellation, write errors and the plain-download paths.

#include "testsupport.h"

#include "download/deltadownloader.h"
#include "zsync/controlfile.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace appimage::update;
using namespace appimage::update::zsync;
using namespace zsynctest;

namespace {

class DeltaDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        oldData = randomData(600000, 21);
        newData = oldData.substr(0, 1000) + "inserted" + oldData.substr(1000);
        newData.replace(300000, 5, "CHNGD");
        ASSERT_EQ(::mkdir(dir.file("www").c_str(), 0700), 0);
        writeFile(dir.file("www/new.bin"), newData);
        writeFile(dir.file("www/other.bin"), randomData(600000, 22));
        writeFile(dir.file("old"), oldData);
        controlText = zsyncmake(dir.file("www/new.bin"));
        otherControl = parseControlFile(zsyncmake(dir.file("www/other.bin")));
    }

    // Runs the downloader's download into a fresh output; options may adjust the request.
    DownloadResult download(DeltaDownloader& downloader, const UpdateServer& server, const std::string& name,
                            const std::function<void(DownloadRequest&)>& adjust = nullptr, int flags = O_RDWR) {
        const std::string output = dir.file("out");
        ::close(::open(output.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600));
        const int fd = ::open(output.c_str(), flags | O_CLOEXEC);
        EXPECT_GE(fd, 0);
        DownloadRequest request;
        request.controlFileUrl = server.url(name + ".zsync");
        request.oldFilePath = dir.file("old");
        request.outputPath = output;
        request.outputFd = fd;
        request.onStatus = [this](const std::string& m) { statuses.push_back(m); };
        request.onProgress = [this](uint64_t done, uint64_t total) {
            if (!progress.empty() && done < progress.back())
                progressShrank = true;
            EXPECT_EQ(total, newData.size());
            progress.push_back(done);
        };
        if (adjust)
            adjust(request);
        const DownloadResult result = downloader.download(request);
        ::close(fd);
        return result;
    }

    bool statusContains(const std::string& words) const {
        for (const std::string& s : statuses)
            if (s.find(words) != std::string::npos)
                return true;
        return false;
    }

    TemporaryDirectory dir;
    std::string oldData, newData, controlText;
    ControlFile otherControl;
    std::vector<std::string> statuses;
    std::vector<uint64_t> progress;
    bool progressShrank = false;
};

} // namespace

TEST(DeltaDownloaderSizes, FormatSize) {
    const struct {
        uint64_t bytes;
        const char* text;
    } cases[] = {{0, "0 bytes"},     {999, "999 bytes"},  {1000, "1 KB"},
                 {204800, "205 KB"}, {7000000, "7.0 MB"}, {100000000, "100 MB"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatSize(c.bytes), c.text) << c.bytes;
}

TEST_F(DeltaDownloaderTest, ReportsReuseAndProgress) {
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir.file("www"));
    DeltaDownloader downloader(parseControlFile(controlText));
    const DownloadResult result = download(downloader, server, "new.bin");
    ASSERT_EQ(result.status, DownloadResult::Status::Succeeded) << result.message;
    EXPECT_TRUE(readFile(dir.file("out")) == newData);
    const auto& stats = downloader.statistics();
    EXPECT_EQ(stats.bytesReused, newData.size() - 2 * 2048);
    // The first byte tells that the server sends parts; then one request for the ranges.
    EXPECT_EQ(stats.requests, 2u);
    EXPECT_TRUE(stats.searched);
    EXPECT_FALSE(stats.wholeDownload);
    EXPECT_TRUE(statusContains("Looking for unchanged parts in the old version"));
    EXPECT_TRUE(statusContains("Reused 99% of the old file, downloaded 4 KB of 600 KB")) << statuses.back();
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), newData.size());
    EXPECT_FALSE(progressShrank);
}

TEST_F(DeltaDownloaderTest, CancelBeforeAndDuringTheDownload) {
    // Slow pieces keep the transfer going while the flag is raised.
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir.file("www"), {"--delay", "0.02"});
    std::atomic<bool> cancel{true};
    DeltaDownloader before(parseControlFile(controlText));
    EXPECT_EQ(download(before, server, "new.bin", [&](DownloadRequest& r) { r.cancel = &cancel; }).status,
              DownloadResult::Status::Cancelled);
    EXPECT_EQ(before.statistics().requests, 0u);

    cancel = false;
    DeltaDownloader during(otherControl);
    const DownloadResult result = download(during, server, "other.bin", [&](DownloadRequest& r) {
        r.cancel = &cancel;
        r.onProgress = [&](uint64_t done, uint64_t) {
            if (done > 0)
                cancel = true;
        };
    });
    EXPECT_EQ(result.status, DownloadResult::Status::Cancelled) << result.message;
    EXPECT_LT(during.statistics().bytesDownloaded, otherControl.length);
}

TEST_F(DeltaDownloaderTest, WriteErrorIsReported) {
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir.file("www"));
    DeltaDownloader downloader(parseControlFile(controlText));
    const DownloadResult result = download(downloader, server, "new.bin", nullptr, O_RDONLY);
    EXPECT_EQ(result.status, DownloadResult::Status::Failed);
    EXPECT_NE(result.message.find("Could not write " + dir.file("out")), std::string::npos) << result.message;
}

TEST_F(DeltaDownloaderTest, PlainDownloadWhenNothingToSeedWith) {
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir.file("www"));
    const struct {
        const char* name;
        bool oldMissing;
        bool headerOnly;
        bool whole;
    } cases[] = {
        {"old file missing", true, false, false},
        {"control file without block checksums", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        statuses.clear();
        progress.clear();
        const ControlFile control = parseControlFile(
            c.headerOnly ? controlText.substr(0, controlText.find("\n\n") + 2) : controlText, c.headerOnly);
        DeltaDownloader downloader(control);
        const DownloadResult result = download(downloader, server, "new.bin", [&](DownloadRequest& r) {
            if (c.oldMissing)
                r.oldFilePath = dir.file("no-such-file");
        });
        ASSERT_EQ(result.status, DownloadResult::Status::Succeeded) << result.message;
        EXPECT_TRUE(readFile(dir.file("out")) == newData);
        EXPECT_EQ(downloader.statistics().bytesReused, 0u);
        EXPECT_EQ(downloader.statistics().wholeDownload, c.whole);
        EXPECT_EQ(statusContains("Could not read the old version (No such file or directory)"), c.oldMissing);
    }
}

TEST_F(DeltaDownloaderTest, UnusableAddressIsReportedWithoutCredentials) {
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir.file("www"));
    ControlFile control = parseControlFile(controlText);
    control.url = "http://user:secret@bad host/new.bin";
    DeltaDownloader downloader(control);
    const DownloadResult result = download(downloader, server, "new.bin");
    EXPECT_EQ(result.status, DownloadResult::Status::Failed);
    EXPECT_NE(result.message.find("is not a valid URL"), std::string::npos) << result.message;
    EXPECT_EQ(result.message.find("secret"), std::string::npos) << result.message;
    EXPECT_EQ(downloader.statistics().requests, 0u);
}

// Answers that never end by themselves: the download stops on its own, with a reason.
TEST_F(DeltaDownloaderTest, EndlessMultipartAnswersAreCutOff) {
    const struct {
        const char* fault;
        const char* message;
    } cases[] = {
        {"endless-headers", "endless headers"},
        {"endless-parts", "more data than requested"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        UpdateServer server(UPDATE_SERVER_SCRIPT, dir.file("www"), {"--multipart-fault", c.fault});
        DeltaDownloader downloader(parseControlFile(controlText));
        const DownloadResult result = download(downloader, server, "new.bin");
        EXPECT_EQ(result.status, DownloadResult::Status::Failed);
        EXPECT_NE(result.message.find(c.message), std::string::npos) << result.message;
        EXPECT_LT(downloader.statistics().bytesDownloaded, 1024u * 1024u);
    }
}
