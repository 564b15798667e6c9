// Benchmark, not a test: a whole update of a large AppImage over loopback against
// `curl -o` of the same file followed by `sync` of it (the floor: an update must have the
// file on disk), both in the same run, and the peak memory. Also the update by the zsync
// road from a server that ignores Range (it sends the whole file whatever is asked for),
// with the old version at hand: it must cost no more than the whole-file road.
//
// usage: appimageupdate-benchmark [SIZE_MB=100] [ROUNDS=3]
// Needs the fixture environment (FIXTURE_MAKE_APPIMAGE, FIXTURE_RUNTIME_DYN64, PYTHON3).

#include "download/deltadownloader.h"
#include "download/wholefiledownloader.h"
#include "testsupport.h"
#include "updatecheck.h"
#include "updateinstall.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

long maxRssKiB(int who) {
    struct rusage usage {};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

// Runs a program from PATH; true when it exited 0. (Its ru_maxrss is not reported: a
// spawned child's peak includes the parent's memory before exec.)
bool run(std::vector<QByteArray> arguments) {
    std::vector<char*> argv;
    for (QByteArray& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    pid_t waited;
    do {
        waited = waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    return waited == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// curl -s -f -o output url, then sync output.
bool runCurlAndSync(const QString& url, const QString& output) {
    const QByteArray out = QFile::encodeName(output);
    return run({"curl", "-s", "-f", "-o", out, url.toUtf8()}) && run({"sync", out});
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qint64 sizeMiB = args.size() > 1 ? args[1].toLongLong() : 100;
    const int rounds = args.size() > 2 ? args[2].toInt() : 3;
    if (sizeMiB <= 0 || rounds <= 0 || qEnvironmentVariableIsEmpty("FIXTURE_MAKE_APPIMAGE")) {
        std::fprintf(stderr, "usage: appimageupdate-benchmark [SIZE_MB] [ROUNDS] (with the fixture environment)\n");
        return 2;
    }

    QTemporaryDir dir;
    const QString root = dir.filePath("server");
    QDir().mkpath(root);
    testsupport::UpdateServer server(root);
    testsupport::UpdateServer wholeServer(root, {"--ignore-range"});
    if (!server.start() || !wholeServer.start())
        return 1;
    QString v1, v2;
    std::printf("building two %lld MiB AppImages and the control file...\n", sizeMiB);
    std::fflush(stdout);
    if (!testsupport::makeServedVersions(dir.filePath("app"), server, root, &v1, &v2,
                                         {"--payload-size", QString::number(sizeMiB * 1024 * 1024)}))
        return 1;
    const qint64 fileSize = QFile(v2).size();
    const long rssBefore = maxRssKiB(RUSAGE_SELF);

    std::vector<double> curlTimes, downloadTimes, checkTimes, updateTimes, noRangeTimes;
    for (int round = 0; round < rounds; ++round) {
        const QString curlOutput = dir.filePath("curl-output");
        QElapsedTimer timer;
        timer.start();
        if (!runCurlAndSync(server.url(testsupport::APPIMAGE_NAME), curlOutput))
            return 1;
        curlTimes.push_back(timer.nsecsElapsed() / 1e9);
        QFile::remove(curlOutput);

        const QString local = dir.filePath(QString("local-%1").arg(round));
        QDir().mkpath(local);
        const QString path = local + "/" + testsupport::APPIMAGE_NAME;
        QFile::copy(v1, path);
        timer.restart();
        const auto check = appimage::update::checkForUpdate(path.toStdString(), {});
        checkTimes.push_back(timer.nsecsElapsed() / 1e9);
        if (check.status != appimage::update::CheckResult::Status::UpdateAvailable) {
            std::fprintf(stderr, "check failed: %s\n", check.message.c_str());
            return 1;
        }
        appimage::update::WholeFileDownloader downloader(check.release.fileUrl, check.release.size);
        {
            // The transfer alone, into a plain file: the like of curl -o.
            const QByteArray output = QFile::encodeName(dir.filePath("download-output"));
            appimage::update::DownloadRequest request;
            request.controlFileUrl = check.release.controlFileUrl;
            request.outputPath = output.toStdString();
            request.outputFd = ::open(output.constData(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
            timer.restart();
            downloader.download(request);
            downloadTimes.push_back(timer.nsecsElapsed() / 1e9);
            ::close(request.outputFd);
            ::unlink(output.constData());
        }
        timer.restart();
        const auto result = appimage::update::installUpdate(path.toStdString(), check, true, downloader, {}, {});
        updateTimes.push_back(timer.nsecsElapsed() / 1e9);
        if (result.status != appimage::update::UpdateResult::Status::Succeeded) {
            std::fprintf(stderr, "update failed: %s\n", result.message.c_str());
            return 1;
        }

        // The zsync road from the server that ignores Range, the old version in place.
        QFile::remove(path);
        QFile::copy(v1, path);
        auto noRange = appimage::update::checkForUpdate(path.toStdString(), {});
        noRange.release.controlFileUrl = wholeServer.url("App-x86_64.AppImage.zsync").toStdString();
        appimage::update::DeltaDownloader delta(*noRange.release.controlFile);
        timer.restart();
        const auto noRangeResult = appimage::update::installUpdate(path.toStdString(), noRange, true, delta, {}, {});
        noRangeTimes.push_back(timer.nsecsElapsed() / 1e9);
        if (noRangeResult.status != appimage::update::UpdateResult::Status::Succeeded ||
            !delta.statistics().wholeDownload) {
            std::fprintf(stderr, "update from the server without ranges failed: %s\n", noRangeResult.message.c_str());
            return 1;
        }
        QDir(local).removeRecursively();
    }

    const double curlTime = median(curlTimes);
    const double updateTime = median(updateTimes);
    const double downloadTime = median(downloadTimes);
    const double checkTime = median(checkTimes);
    const double mib = fileSize / 1048576.0;
    std::printf("file size                      %.1f MiB, %d rounds, medians\n", mib, rounds);
    std::printf("curl -o + sync (floor)         %.3f s  (%.0f MiB/s)\n", curlTime, mib / curlTime);
    std::printf("download step alone            %.3f s  (%.0f MiB/s)  ratio to the floor %.2f\n", downloadTime,
                mib / downloadTime, downloadTime / curlTime);
    std::printf("update: download+verify+place  %.3f s  (%.0f MiB/s)  ratio to the floor %.2f (aim <= 1.6)\n",
                updateTime, mib / updateTime, updateTime / curlTime);
    const double noRangeTime = median(noRangeTimes);
    std::printf(
        "update: zsync road, server ignores Range  %.3f s  (%.0f MiB/s)  ratio to the floor %.2f (aim <= 1.3)\n",
        noRangeTime, mib / noRangeTime, noRangeTime / curlTime);
    std::printf("check: control file (+ SHA-1 when the sizes are equal) %.3f s\n", checkTime);
    std::printf("check + update                 %.3f s  ratio to the floor %.2f\n", checkTime + updateTime,
                (checkTime + updateTime) / curlTime);
    std::printf("peak RSS: before the updates %ld KiB, after them %ld KiB (grew %ld KiB for a %.0f MiB file)\n",
                rssBefore, maxRssKiB(RUSAGE_SELF), maxRssKiB(RUSAGE_SELF) - rssBefore, mib);
    return 0;
}
