// Benchmark, not a test: a whole update of a large AppImage over loopback against
// `curl -o` of the same file in the same run, and the peak memory of both.
//
// usage: appimageupdate-benchmark [SIZE_MB=100] [ROUNDS=3]
// Needs the fixture environment (FIXTURE_MAKE_APPIMAGE, FIXTURE_RUNTIME_DYN64, PYTHON3).

#include "testsupport.h"
#include "updatecheck.h"
#include "updateinstall.h"
#include "wholefiledownloader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <sys/resource.h>
#include <vector>

namespace {

long maxRssKiB(int who)
{
    struct rusage usage {};
    getrusage(who, &usage);
    return usage.ru_maxrss;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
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
    if (!server.start())
        return 1;
    QString v1, v2;
    std::printf("building two %lld MiB AppImages and the control file...\n", sizeMiB);
    std::fflush(stdout);
    if (!testsupport::makeVersions(dir.filePath("app"), "zsync|" + server.url("App-x86_64.AppImage.zsync"), &v1, &v2,
                                   {"--payload-size", QString::number(sizeMiB * 1024 * 1024)})
        || !testsupport::publish(v2, root))
        return 1;
    const qint64 fileSize = QFile(v2).size();
    const long rssBefore = maxRssKiB(RUSAGE_SELF);

    std::vector<double> curlTimes, checkTimes, updateTimes;
    for (int round = 0; round < rounds; ++round) {
        const QString curlOutput = dir.filePath("curl-output");
        QElapsedTimer timer;
        timer.start();
        if (!testsupport::run("curl", {"-s", "-f", "-o", curlOutput, server.url(testsupport::APPIMAGE_NAME)}))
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
        appimage::update::WholeFileDownloader downloader;
        timer.restart();
        const auto result = appimage::update::installUpdate(path.toStdString(), check, true, downloader, {}, {});
        updateTimes.push_back(timer.nsecsElapsed() / 1e9);
        if (result.status != appimage::update::UpdateResult::Status::Succeeded) {
            std::fprintf(stderr, "update failed: %s\n", result.message.c_str());
            return 1;
        }
        QDir(local).removeRecursively();
    }

    const double curlTime = median(curlTimes);
    const double updateTime = median(updateTimes);
    const double checkTime = median(checkTimes);
    const double mib = fileSize / 1048576.0;
    std::printf("file size                      %.1f MiB, %d rounds, medians\n", mib, rounds);
    std::printf("curl -o (baseline)             %.3f s  (%.0f MiB/s)\n", curlTime, mib / curlTime);
    std::printf("update: download+verify+place  %.3f s  (%.0f MiB/s)  ratio to curl %.2f\n", updateTime,
                mib / updateTime, updateTime / curlTime);
    std::printf("check: control file + SHA-1    %.3f s\n", checkTime);
    std::printf("check + update                 %.3f s  ratio to curl %.2f\n", checkTime + updateTime,
                (checkTime + updateTime) / curlTime);
    std::printf("peak RSS: benchmark before %ld KiB, after updates %ld KiB (grew %ld KiB); curl %ld KiB\n", rssBefore,
                maxRssKiB(RUSAGE_SELF), maxRssKiB(RUSAGE_SELF) - rssBefore, maxRssKiB(RUSAGE_CHILDREN));
    return 0;
}
