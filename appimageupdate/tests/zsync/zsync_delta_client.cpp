// Command-line driver of the delta download step, for the HTTP tests and the benchmark.
//
//   zsync_delta_client delta <control-file-url> <old-file> <output> [--max-ranges N]
//       fetches and parses the control file, builds <output> from <old-file> and the server
//   zsync_delta_client install <appimage>
//       the library's whole update (check, delta download, verification, put in place);
//       the report lists the shared libraries the process had mapped by then
//   zsync_delta_client whole <control-file-url> <output>
//       the new file downloaded whole and verified, as an update without reuse does it
//   zsync_delta_client scan <control-file-url> <old-file>
//       only the search of the old file for reusable blocks (nothing is written); prints
//       the bytes found and the seconds the search took
//
// Prints one JSON line with the outcome and statistics on standard output, status messages
// on standard error. Exit status 0 on success, 1 on failure, 2 on bad usage.

#include "download/deltadownloader.h"
#include "download/wholefiledownloader.h"
#include "io/http.h"
#include "io/sha1.h"
#include "io/unixfile.h"
#include "updatecheck.h"
#include "updateinstall.h"
#include "zsync/blockmatcher.h"
#include "zsync/controlfile.h"

#include <chrono>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

using namespace appimage::update;

namespace {

std::string jsonString(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// The last progress report and whether the reports only ever grew.
uint64_t lastProgress = 0;
bool progressGrew = true;

void progress(uint64_t done, uint64_t total) {
    if (done < lastProgress || done > total)
        progressGrew = false;
    lastProgress = done;
}

// File names of the shared libraries this process has mapped, as a JSON list.
std::string mappedLibraries() {
    std::ifstream maps("/proc/self/maps");
    std::set<std::string> names;
    std::string line;
    while (std::getline(maps, line)) {
        const auto slash = line.rfind('/');
        if (slash != std::string::npos && line.find(".so", slash) != std::string::npos)
            names.insert(line.substr(slash + 1));
    }
    std::string list = "[";
    for (const std::string& name : names)
        list += (list.size() > 1 ? ", " : "") + jsonString(name);
    return list + "]";
}

void report(bool ok, const std::string& message, const DeltaDownloader::Statistics& s = {},
            const std::string& libraries = {}) {
    std::cout << "{\"ok\": " << (ok ? "true" : "false") << ", \"message\": " << jsonString(message)
              << ", \"progress\": " << lastProgress << ", \"progress_grew\": " << (progressGrew ? "true" : "false")
              << ", \"reused\": " << s.bytesReused << ", \"downloaded\": " << s.bytesDownloaded
              << ", \"requests\": " << s.requests << ", \"whole\": " << (s.wholeDownload ? "true" : "false")
              << ", \"searched\": " << (s.searched ? "true" : "false")
              << (libraries.empty() ? "" : ", \"libraries\": " + libraries) << "}" << std::endl;
}

void printStatus(const std::string& message) {
    std::cerr << message << std::endl;
}

// The control file at url, parsed as it arrives, as the update check does; reports the
// failure and returns false otherwise.
bool fetchControlFile(const std::string& url, zsync::ControlFile& control, std::string& effectiveUrl) {
    zsync::ControlFileReader reader;
    std::string damage;
    bool success = false;
    http::Request request;
    request.url = url;
    request.onResponse = [&](const http::Response& head) {
        success = head.status >= 200 && head.status < 300;
        return true;
    };
    request.onBody = [&](const char* data, std::size_t size) {
        if (!success)
            return true; // an error page
        try {
            reader.feed(data, size);
        } catch (const zsync::ControlFileError& e) {
            damage = e.what();
            return false;
        }
        return true;
    };
    const http::Response response = http::get(request);
    if (!damage.empty()) {
        report(false, damage);
        return false;
    }
    if (!response.ok()) {
        report(false,
               "could not fetch the control file: " + response.error + " status " + std::to_string(response.status));
        return false;
    }
    effectiveUrl = response.effectiveUrl.empty() ? url : response.effectiveUrl;
    try {
        control = reader.finish();
    } catch (const zsync::ControlFileError& e) {
        report(false, e.what());
        return false;
    }
    return true;
}

// The new file's SHA-1 checked as an update does it: the downloader's own when it has one.
bool verified(const DownloadResult& result, int fd, const zsync::ControlFile& control) {
    return (result.sha1.empty() ? sha1OfDescriptor(fd) : result.sha1) == control.sha1;
}

int delta(int argc, char** argv) {
    std::size_t maxRanges = 0;
    for (int i = 5; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--max-ranges") == 0)
            maxRanges = std::strtoul(argv[i + 1], nullptr, 10);
    }
    zsync::ControlFile control;
    std::string controlUrl;
    if (!fetchControlFile(argv[2], control, controlUrl))
        return 1;
    DeltaDownloader downloader(control);
    if (maxRanges)
        downloader.setMaxRangesPerRequest(maxRanges);
    const FileDescriptor output(::open(argv[4], O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output.valid()) {
        report(false, std::string("cannot create the output: ") + std::strerror(errno));
        return 1;
    }
    DownloadRequest request;
    request.controlFileUrl = controlUrl;
    request.oldFilePath = argv[3];
    request.outputPath = argv[4];
    request.outputFd = output.get();
    request.onStatus = printStatus;
    request.onProgress = progress;
    const DownloadResult result = downloader.download(request);
    if (result.status != DownloadResult::Status::Succeeded) {
        report(false, result.message, downloader.statistics());
        return 1;
    }
    if (!verified(result, output.get(), control)) {
        report(false, "The downloaded file is damaged (its SHA-1 checksum does not match).", downloader.statistics());
        return 1;
    }
    report(true, "", downloader.statistics());
    return 0;
}

int whole(const std::string& controlUrl, const std::string& outputPath) {
    zsync::ControlFile control;
    std::string effectiveUrl;
    if (!fetchControlFile(controlUrl, control, effectiveUrl))
        return 1;
    const FileDescriptor output(::open(outputPath.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output.valid()) {
        report(false, std::string("cannot create the output: ") + std::strerror(errno));
        return 1;
    }
    DownloadRequest request;
    request.controlFileUrl = effectiveUrl;
    request.outputPath = outputPath;
    request.outputFd = output.get();
    request.onProgress = progress;
    const DownloadResult result = WholeFileDownloader(control.url, control.length).download(request);
    const bool ok = result.status == DownloadResult::Status::Succeeded && verified(result, output.get(), control);
    report(ok, ok ? "" : result.message);
    return ok ? 0 : 1;
}

int scan(const std::string& controlUrl, const std::string& oldPath) {
    zsync::ControlFile control;
    std::string effectiveUrl;
    if (!fetchControlFile(controlUrl, control, effectiveUrl))
        return 1;
    const FileDescriptor sink(::open("/dev/null", O_WRONLY | O_CLOEXEC));
    const FileDescriptor old(::open(oldPath.c_str(), O_RDONLY | O_CLOEXEC));
    if (!sink.valid() || !old.valid()) {
        report(false, std::string("cannot open: ") + std::strerror(errno));
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    zsync::BlockMatcher matcher(control, sink.get());
    const bool ok = matcher.seedFromFile(old.get());
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::cout << "{\"ok\": " << (ok ? "true" : "false") << ", \"found\": " << matcher.knownBytes()
              << ", \"seconds\": " << seconds.count() << "}" << std::endl;
    return ok ? 0 : 1;
}

int install(const std::string& appImage) {
    const CheckResult check = checkForUpdate(appImage, printStatus);
    if (check.status != CheckResult::Status::UpdateAvailable) {
        report(false, "no update available: " + check.message);
        return 1;
    }
    DeltaDownloader downloader(*check.release.controlFile);
    const UpdateResult result = installUpdate(appImage, check, false, downloader, nullptr, printStatus);
    const bool ok = result.status == UpdateResult::Status::Succeeded;
    // What an update loaded, its version reading of the new file included.
    report(ok, ok ? result.newFilePath : result.message, downloader.statistics(), mappedLibraries());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 5 && std::strcmp(argv[1], "delta") == 0)
        return delta(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "install") == 0)
        return install(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "whole") == 0)
        return whole(argv[2], argv[3]);
    if (argc == 4 && std::strcmp(argv[1], "scan") == 0)
        return scan(argv[2], argv[3]);
    std::cerr << "usage: " << argv[0] << " delta <control-file-url> <old-file> <output> [--max-ranges N]\n"
              << "       " << argv[0] << " install <appimage>\n"
              << "       " << argv[0] << " whole <control-file-url> <output>\n"
              << "       " << argv[0] << " scan <control-file-url> <old-file>\n";
    return 2;
}
