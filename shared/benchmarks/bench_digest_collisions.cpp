// Speed of the digest used in integrated file names and of the collision search, each
// against a baseline measured in the same run:
//   - getAppImageDigestMd5 and libappimage's own digest on a large type-2 AppImage without a
//     stored digest, each against md5sum over the same file (time ratio), and with a stored
//     digest (bytes read);
//   - findCollisions over N desktop entries against grep -h -m1 ^Name= over the same files.
// Usage: bench-digest-collisions [--payload-bytes N] [--entries N,M,...]

#include "shared.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

extern "C" {
#include <appimage/appimage_shared.h>
}

namespace {

// Bytes this process has read through read-like calls so far (/proc/self/io "rchar").
qint64 bytesReadSoFar() {
    QFile io("/proc/self/io");
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const auto& line : io.readAll().split('\n')) {
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    }
    return -1;
}

bool makeAppImage(const QString& output, qint64 payloadBytes, const QStringList& extra) {
    QProcess builder;
    builder.setProcessChannelMode(QProcess::ForwardedChannels);
    builder.start(SKIFFMATE_PYTHON3,
                  QStringList{SKIFFMATE_MAKE_APPIMAGE, "--runtime", SKIFFMATE_FIXTURE_RUNTIME, "--output", output,
                              "--name", "Bench", "--payload-size", QString::number(payloadBytes)} +
                      extra);
    return builder.waitForFinished(-1) && builder.exitCode() == 0;
}

double secondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e9;
}

// libappimage's own digest, the value ours must equal.
QString libappimageDigest(const QString& path) {
    char digest[16] = {};
    if (!appimage_type2_digest_md5(path.toUtf8().constData(), digest))
        return {};
    return QString::fromLatin1(QByteArray(digest, sizeof digest).toHex());
}

void benchmarkDigest(const QString& dir, qint64 payloadBytes) {
    const auto plain = dir + "/plain.AppImage";
    const auto stored = dir + "/stored.AppImage";
    std::cout << "building fixtures with " << payloadBytes << " payload bytes..." << std::endl;
    if (!makeAppImage(plain, payloadBytes, {"--seed", "7"}) ||
        !makeAppImage(stored, payloadBytes, {"--seed", "7", "--digest-md5", "0123456789abcdef0123456789abcdef"})) {
        std::cerr << "could not build the fixtures" << std::endl;
        std::exit(1);
    }
    const auto size = QFileInfo(plain).size();

    // Warm the page cache so that every side reads from memory.
    QProcess warm;
    warm.start("md5sum", {plain});
    warm.waitForFinished(-1);

    // Interleaved rounds, best of each: the least disturbed by other work on the machine.
    double md5sumSeconds = 1e300, libappimageSeconds = 1e300, digestSeconds = 1e300;
    QString digest, reference;
    qint64 readByDigest = 0;
    for (int round = 0; round < 3; ++round) {
        md5sumSeconds = std::min(md5sumSeconds, secondsOf([&] {
                                     QProcess md5sum;
                                     md5sum.start("md5sum", {plain});
                                     md5sum.waitForFinished(-1);
                                 }));
        libappimageSeconds = std::min(libappimageSeconds, secondsOf([&] { reference = libappimageDigest(plain); }));
        const auto before = bytesReadSoFar();
        digestSeconds = std::min(digestSeconds, secondsOf([&] { digest = getAppImageDigestMd5(plain); }));
        readByDigest = bytesReadSoFar() - before;
    }

    const double mib = double(size) / (1024 * 1024);
    std::printf("digest, no stored value: file %.0f MiB, digest %s\n", mib, digest.toUtf8().constData());
    std::printf("  md5sum (baseline):           %8.3f s  %8.1f MiB/s\n", md5sumSeconds, mib / md5sumSeconds);
    std::printf("  libappimage's own digest:    %8.3f s  %8.1f MiB/s  time ratio to md5sum %.2f\n", libappimageSeconds,
                mib / libappimageSeconds, libappimageSeconds / md5sumSeconds);
    std::printf("  getAppImageDigestMd5:        %8.3f s  %8.1f MiB/s  time ratio to md5sum %.2f\n", digestSeconds,
                mib / digestSeconds, digestSeconds / md5sumSeconds);
    std::printf("  same digest as libappimage: %s\n", digest == reference ? "yes" : "NO");
    std::printf("  bytes read by one call: %lld (%.2f x the file size)\n", (long long)readByDigest,
                double(readByDigest) / double(size));

    const auto storedBefore = bytesReadSoFar();
    QString storedDigest;
    const auto storedSeconds = secondsOf([&] { storedDigest = getAppImageDigestMd5(stored); });
    const auto storedRead = bytesReadSoFar() - storedBefore;
    std::printf("digest, stored value: %s in %.6f s, bytes read %lld of a %lld-byte file\n",
                storedDigest.toUtf8().constData(), storedSeconds, (long long)storedRead,
                (long long)QFileInfo(stored).size());
    if (digest != reference)
        std::exit(1);
}

void writeEntries(const QString& applications, int entries) {
    QDir(applications).removeRecursively();
    QDir().mkpath(applications);
    for (int i = 0; i < entries; ++i) {
        QFile file(applications + QString("/entry-%1.desktop").arg(i));
        file.open(QIODevice::WriteOnly);
        // A tenth of the entries collide with the searched name.
        const auto name = i % 10 == 0 ? QString("Bench (%1)").arg(i) : QString("Other %1").arg(i);
        file.write("[Desktop Entry]\nType=Application\nName=" + name.toUtf8() +
                   "\nName[de]=Anderes\nComment=An application\nExec=app %F\nIcon=app\nCategories=Utility;\n");
    }
}

// The entries findCollisions reads, for the baseline to read the same.
QStringList entryFiles(const QStringList& directories) {
    QStringList files;
    for (const auto& directory : directories) {
        for (const auto& name : QDir(directory).entryList({"*.desktop"}, QDir::Files))
            files << directory + "/" + name;
    }
    return files;
}

// grep -h -m1 ^Name= over the same files, its output read through a pipe (grep stops at the
// first match when it sees its output is /dev/null).
double grepSeconds(const QStringList& files) {
    return secondsOf([&] {
        QProcess grep;
        grep.start("grep", QStringList{"-h", "-m1", "^Name="} + files);
        grep.waitForFinished(-1);
        grep.readAllStandardOutput();
    });
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void benchmarkCollisions(const QString& dir, const QList<int>& counts, bool systemDirReplaced) {
    const auto applications = dir + "/data/applications";
    qputenv("XDG_DATA_HOME", (dir + "/data").toUtf8());
    const auto systemEntries = QDir("/usr/share/applications").entryList({"*.desktop"}).size();
    std::printf("findCollisions against grep -h -m1 ^Name= over the same files (%s, %d system entries),\n"
                "medians of 9 interleaved rounds:\n",
                systemDirReplaced ? "/usr/share/applications replaced by an empty tmpfs"
                                  : "machine's /usr/share/applications included",
                systemEntries);
    for (const int count : counts) {
        writeEntries(applications, count);
        const auto files = entryFiles({"/usr/share/applications", applications});
        findCollisions("Bench"); // warm the caches
        grepSeconds(files);
        std::vector<double> grep, scan;
        std::size_t found = 0;
        for (int round = 0; round < 9; ++round) {
            grep.push_back(grepSeconds(files));
            scan.push_back(secondsOf([&] { found = findCollisions("Bench").size(); }));
        }
        const auto grepMedian = median(grep);
        const auto scanMedian = median(scan);
        std::printf("  %6d entries: grep %8.3f ms, findCollisions %8.3f ms (%6.2f us per entry, %zu found), "
                    "ratio %.2f\n",
                    count, grepMedian * 1e3, scanMedian * 1e3, scanMedian * 1e6 / files.size(), found,
                    scanMedian / grepMedian);
    }
}

// Hides the machine's desktop entries behind an empty tmpfs in a private mount namespace,
// when allowed; done first, while the process has a single thread.
bool replaceSystemApplications() {
    if (::unshare(CLONE_NEWNS) != 0)
        return false;
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return false;
    return ::mount("tmpfs", "/usr/share/applications", "tmpfs", 0, "mode=0755") == 0;
}

} // namespace

int main(int argc, char** argv) {
    const bool replaced = replaceSystemApplications();

    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption payloadOption("payload-bytes", "Payload of the large AppImage.", "bytes", "1073741824");
    QCommandLineOption entriesOption("entries", "Desktop entries of each collision run, comma-separated.", "counts",
                                     "2000,10000");
    parser.addOptions({payloadOption, entriesOption});
    parser.process(app);

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    benchmarkDigest(dir.path(), parser.value(payloadOption).toLongLong());
    QList<int> counts;
    for (const auto& count : parser.value(entriesOption).split(','))
        counts << count.toInt();
    benchmarkCollisions(dir.path(), counts, replaced);
    return 0;
}
