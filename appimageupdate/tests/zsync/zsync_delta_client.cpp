// Command-line driver of the delta download step, for the HTTP tests and the benchmark.
//
//   zsync_delta_client delta <control-file-url> <old-file> <output> [--max-ranges N]
//       fetches and parses the control file, builds <output> from <old-file> and the server
//   zsync_delta_client install <appimage>
//       the library's whole update (check, delta download, verification, put in place)
//
// Prints one JSON line with the outcome and statistics on standard output, status messages
// on standard error. Exit status 0 on success, 1 on failure, 2 on bad usage.

#include "download/deltadownloader.h"
#include "io/http.h"
#include "io/sha1.h"
#include "io/unixfile.h"
#include "updatecheck.h"
#include "updateinstall.h"
#include "zsync/controlfile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <string>

using namespace appimage::update;

namespace {

std::string jsonString(const std::string& s)
{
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

void progress(uint64_t done, uint64_t total)
{
    if (done < lastProgress || done > total)
        progressGrew = false;
    lastProgress = done;
}

void report(bool ok, const std::string& message, const DeltaDownloader::Statistics& s = {})
{
    std::cout << "{\"ok\": " << (ok ? "true" : "false") << ", \"message\": " << jsonString(message)
              << ", \"progress\": " << lastProgress << ", \"progress_grew\": " << (progressGrew ? "true" : "false")
              << ", \"reused\": " << s.bytesReused << ", \"downloaded\": " << s.bytesDownloaded
              << ", \"requests\": " << s.requests << ", \"whole\": " << (s.wholeDownload ? "true" : "false") << "}"
              << std::endl;
}

void printStatus(const std::string& message)
{
    std::cerr << message << std::endl;
}

int delta(int argc, char** argv)
{
    std::size_t maxRanges = 0;
    for (int i = 5; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--max-ranges") == 0)
            maxRanges = std::strtoul(argv[i + 1], nullptr, 10);
    }
    const std::string controlUrl = argv[2];
    std::string body;
    const http::Response response = http::getToString(controlUrl, body, MAX_CONTROL_FILE_BYTES);
    if (!response.ok()) {
        report(false, "could not fetch the control file: " + response.error + " status " + std::to_string(response.status));
        return 1;
    }
    zsync::ControlFile control;
    try {
        control = zsync::parseControlFile(body);
    } catch (const zsync::ControlFileError& e) {
        report(false, e.what());
        return 1;
    }
    DeltaDownloader downloader(control);
    if (maxRanges)
        downloader.setMaxRangesPerRequest(maxRanges);
    const FileDescriptor output(::open(argv[4], O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!output.valid()) {
        report(false, std::string("cannot create the output: ") + std::strerror(errno));
        return 1;
    }
    DownloadRequest request;
    request.controlFileUrl = response.effectiveUrl.empty() ? controlUrl : response.effectiveUrl;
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
    if (sha1OfDescriptor(output.get()) != control.sha1) {
        report(false, "The downloaded file is damaged (its SHA-1 checksum does not match).", downloader.statistics());
        return 1;
    }
    report(true, "", downloader.statistics());
    return 0;
}

int install(const std::string& appImage)
{
    const CheckResult check = checkForUpdate(appImage, printStatus);
    if (check.status != CheckResult::Status::UpdateAvailable) {
        report(false, "no update available: " + check.message);
        return 1;
    }
    DeltaDownloader downloader(check.controlFile);
    const UpdateResult result = installUpdate(appImage, check, false, downloader, nullptr, printStatus);
    const bool ok = result.status == UpdateResult::Status::Succeeded;
    report(ok, ok ? result.newFilePath : result.message, downloader.statistics());
    return ok ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 5 && std::strcmp(argv[1], "delta") == 0)
        return delta(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "install") == 0)
        return install(argv[2]);
    std::cerr << "usage: " << argv[0] << " delta <control-file-url> <old-file> <output> [--max-ranges N]\n"
              << "       " << argv[0] << " install <appimage>\n";
    return 2;
}
