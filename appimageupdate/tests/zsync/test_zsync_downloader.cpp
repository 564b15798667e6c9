// The delta download step against a real HTTP server on 127.0.0.1: status and progress
// reports, cancellation, write errors and the plain-download paths.

#include "testsupport.h"

#include "download/deltadownloader.h"
#include "zsync/controlfile.h"

#include <atomic>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace appimage::update;
using namespace appimage::update::zsync;
using namespace zsynctest;

class DeltaDownloaderTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void formatSize_data();
    void formatSize();
    void reportsReuseAndProgress();
    void cancelBeforeAndDuringTheDownload();
    void writeErrorIsReported();
    void plainDownloadWhenNothingToSeedWith_data();
    void plainDownloadWhenNothingToSeedWith();
    void unusableAddressIsReportedWithoutCredentials();
    void endlessMultipartAnswersAreCutOff_data();
    void endlessMultipartAnswersAreCutOff();

private:
    // Runs the downloader's download into a fresh output; options may adjust the request.
    DownloadResult download(DeltaDownloader& downloader, const UpdateServer& server, const std::string& name,
                            const std::function<void(DownloadRequest&)>& adjust = nullptr, int flags = O_RDWR) {
        const std::string output = dir->file("out");
        ::close(::open(output.c_str(), O_CREAT | O_TRUNC | O_WRONLY | O_CLOEXEC, 0600));
        const int fd = ::open(output.c_str(), flags | O_CLOEXEC);
        if (fd < 0)
            QTest::qFail("cannot open the output", __FILE__, __LINE__);
        DownloadRequest request;
        request.controlFileUrl = server.url(name + ".zsync");
        request.oldFilePath = dir->file("old");
        request.outputPath = output;
        request.outputFd = fd;
        request.onStatus = [this](const std::string& m) { statuses.push_back(m); };
        request.onProgress = [this](uint64_t done, uint64_t total) {
            if (!progress.empty() && done < progress.back())
                progressShrank = true;
            if (total != newData.size())
                progressTotalWrong = true;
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

    std::unique_ptr<TemporaryDirectory> dir;
    std::string oldData, newData, controlText;
    ControlFile otherControl;
    std::vector<std::string> statuses;
    std::vector<uint64_t> progress;
    bool progressShrank = false;
    bool progressTotalWrong = false;
};

void DeltaDownloaderTest::init() {
    dir = std::make_unique<TemporaryDirectory>();
    statuses.clear();
    progress.clear();
    progressShrank = progressTotalWrong = false;
    oldData = randomData(600000, 21);
    newData = oldData.substr(0, 1000) + "inserted" + oldData.substr(1000);
    newData.replace(300000, 5, "CHNGD");
    QCOMPARE(::mkdir(dir->file("www").c_str(), 0700), 0);
    writeFile(dir->file("www/new.bin"), newData);
    writeFile(dir->file("www/other.bin"), randomData(600000, 22));
    writeFile(dir->file("old"), oldData);
    controlText = zsyncmake(dir->file("www/new.bin"));
    otherControl = parseControlFile(zsyncmake(dir->file("www/other.bin")));
}

void DeltaDownloaderTest::cleanup() {
    // Every progress report of every test names the new file's size as the total.
    QVERIFY(!progressTotalWrong);
    dir.reset();
}

void DeltaDownloaderTest::formatSize_data() {
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << quint64(0) << "0 bytes";
    QTest::newRow("999") << quint64(999) << "999 bytes";
    QTest::newRow("1000") << quint64(1000) << "1 KB";
    QTest::newRow("204800") << quint64(204800) << "205 KB";
    QTest::newRow("7000000") << quint64(7000000) << "7.0 MB";
    QTest::newRow("100000000") << quint64(100000000) << "100 MB";
}

void DeltaDownloaderTest::formatSize() {
    QFETCH(quint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(appimage::update::formatSize(bytes)), text);
}

void DeltaDownloaderTest::reportsReuseAndProgress() {
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir->file("www"));
    DeltaDownloader downloader(parseControlFile(controlText));
    const DownloadResult result = download(downloader, server, "new.bin");
    QVERIFY2(result.status == DownloadResult::Status::Succeeded, result.message.c_str());
    QVERIFY(readFile(dir->file("out")) == newData);
    const auto& stats = downloader.statistics();
    QCOMPARE(stats.bytesReused, uint64_t(newData.size() - 2 * 2048));
    // The first byte tells that the server sends parts; then one request for the ranges.
    QCOMPARE(stats.requests, decltype(stats.requests)(2));
    QVERIFY(stats.searched);
    QVERIFY(!stats.wholeDownload);
    QVERIFY(statusContains("Looking for unchanged parts in the old version"));
    QVERIFY2(statusContains("Reused 99% of the old file, downloaded 4 KB of 600 KB"), statuses.back().c_str());
    QVERIFY(!progress.empty());
    QCOMPARE(progress.back(), uint64_t(newData.size()));
    QVERIFY(!progressShrank);
}

void DeltaDownloaderTest::cancelBeforeAndDuringTheDownload() {
    // Slow pieces keep the transfer going while the flag is raised.
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir->file("www"), {"--delay", "0.02"});
    std::atomic<bool> cancel{true};
    DeltaDownloader before(parseControlFile(controlText));
    QVERIFY(download(before, server, "new.bin", [&](DownloadRequest& r) { r.cancel = &cancel; }).status ==
            DownloadResult::Status::Cancelled);
    QCOMPARE(before.statistics().requests, decltype(before.statistics().requests)(0));

    cancel = false;
    DeltaDownloader during(otherControl);
    const DownloadResult result = download(during, server, "other.bin", [&](DownloadRequest& r) {
        r.cancel = &cancel;
        r.onProgress = [&](uint64_t done, uint64_t) {
            if (done > 0)
                cancel = true;
        };
    });
    QVERIFY2(result.status == DownloadResult::Status::Cancelled, result.message.c_str());
    QVERIFY(during.statistics().bytesDownloaded < otherControl.length);
}

void DeltaDownloaderTest::writeErrorIsReported() {
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir->file("www"));
    DeltaDownloader downloader(parseControlFile(controlText));
    const DownloadResult result = download(downloader, server, "new.bin", nullptr, O_RDONLY);
    QVERIFY(result.status == DownloadResult::Status::Failed);
    QVERIFY2(result.message.find("Could not write " + dir->file("out")) != std::string::npos, result.message.c_str());
}

void DeltaDownloaderTest::plainDownloadWhenNothingToSeedWith_data() {
    QTest::addColumn<bool>("oldMissing");
    QTest::addColumn<bool>("headerOnly");
    QTest::addColumn<bool>("whole");
    QTest::newRow("old file missing") << true << false << false;
    QTest::newRow("control file without block checksums") << false << true << true;
}

void DeltaDownloaderTest::plainDownloadWhenNothingToSeedWith() {
    QFETCH(bool, oldMissing);
    QFETCH(bool, headerOnly);
    QFETCH(bool, whole);
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir->file("www"));
    const ControlFile control =
        parseControlFile(headerOnly ? controlText.substr(0, controlText.find("\n\n") + 2) : controlText, headerOnly);
    DeltaDownloader downloader(control);
    const DownloadResult result = download(downloader, server, "new.bin", [&](DownloadRequest& r) {
        if (oldMissing)
            r.oldFilePath = dir->file("no-such-file");
    });
    QVERIFY2(result.status == DownloadResult::Status::Succeeded, result.message.c_str());
    QVERIFY(readFile(dir->file("out")) == newData);
    QCOMPARE(downloader.statistics().bytesReused, uint64_t(0));
    QCOMPARE(downloader.statistics().wholeDownload, whole);
    QCOMPARE(statusContains("Could not read the old version (No such file or directory)"), oldMissing);
}

void DeltaDownloaderTest::unusableAddressIsReportedWithoutCredentials() {
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir->file("www"));
    ControlFile control = parseControlFile(controlText);
    control.url = "http://user:secret@bad host/new.bin";
    DeltaDownloader downloader(control);
    const DownloadResult result = download(downloader, server, "new.bin");
    QVERIFY(result.status == DownloadResult::Status::Failed);
    QVERIFY2(result.message.find("is not a valid URL") != std::string::npos, result.message.c_str());
    QVERIFY2(result.message.find("secret") == std::string::npos, result.message.c_str());
    QCOMPARE(downloader.statistics().requests, decltype(downloader.statistics().requests)(0));
}

// Answers that never end by themselves: the download stops on its own, with a reason.
void DeltaDownloaderTest::endlessMultipartAnswersAreCutOff_data() {
    QTest::addColumn<QString>("message"); // each row is named by the server's fault
    QTest::newRow("endless-headers") << QString("endless headers");
    QTest::newRow("endless-parts") << QString("more data than requested");
}

void DeltaDownloaderTest::endlessMultipartAnswersAreCutOff() {
    QFETCH(QString, message);
    const std::string fault = QTest::currentDataTag();
    UpdateServer server(UPDATE_SERVER_SCRIPT, dir->file("www"), {"--multipart-fault", fault});
    DeltaDownloader downloader(parseControlFile(controlText));
    const DownloadResult result = download(downloader, server, "new.bin");
    QVERIFY(result.status == DownloadResult::Status::Failed);
    QVERIFY2(result.message.find(message.toStdString()) != std::string::npos, result.message.c_str());
    QVERIFY(downloader.statistics().bytesDownloaded < 1024u * 1024u);
}

QTEST_GUILESS_MAIN(DeltaDownloaderTest)
#include "test_zsync_downloader.moc"
