/*
 * Builds the new version in the caller's output descriptor from blocks found in local files and
 * byte ranges fetched over HTTP, then checks the result against the control file's SHA-1. The
 * download runs in a fixed order: a one-byte probe of the server, the search of local files,
 * requests for the gaps that remain, the verification. A step that returns a result ends the
 * download, and one that returns nothing passes control to the next. The block matcher keeps track
 * of which parts are known, one running hash is handed from the fetching step to the verification,
 * and the statistics decide how progress is shown and whether a mismatch is worth a second try.
 */
#include "download/deltadownloader.h"

#include "download/partialfiles.h"
#include "download/wholefiledownloader.h"
#include "io/http.h"
#include "io/sha1.h"
#include "io/unixfile.h"
#include "zsync/blockmatcher.h"
#include "zsync/byteranges.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace appimage {
namespace update {

using zsync::BlockMatcher;
using zsync::ByteRange;
using zsync::ByteRangesParser;

// Units are decimal, and KB are rounded to the nearest: 1499 bytes give "1 KB", 1500 give "2 KB".
// Below 10 MB one decimal is kept, so 2500000 gives "2.5 MB" and 12600000 gives "13 MB".
std::string formatSize(uint64_t bytes) {
    char text[32];
    if (bytes < 1000)
        std::snprintf(text, sizeof text, "%llu bytes", static_cast<unsigned long long>(bytes));
    else if (bytes < 1000 * 1000)
        std::snprintf(text, sizeof text, "%llu KB", static_cast<unsigned long long>((bytes + 500) / 1000));
    else if (bytes < 10 * 1000 * 1000)
        std::snprintf(text, sizeof text, "%.1f MB", double(bytes) / 1e6);
    else
        std::snprintf(text, sizeof text, "%.0f MB", double(bytes) / 1e6);
    return text;
}

namespace {

// ByteRange ends are exclusive while HTTP counts the last byte in, hence the - 1: {0, 2048} and
// {4096, 6144} become "bytes=0-2047,4096-6143". count must not exceed the number of ranges, and an
// empty range cannot be expressed.
std::string rangeHeader(const std::vector<ByteRange>& ranges, size_t count) {
    std::string header = "bytes=";
    for (size_t i = 0; i < count; ++i) {
        if (i)
            header += ',';
        header += std::to_string(ranges[i].begin) + "-" + std::to_string(ranges[i].end - 1);
    }
    return header;
}

// Rounds down, so 999 of 1000 is 99 and 100 means complete. An empty whole counts as complete
// instead of dividing by zero.
int percent(uint64_t part, uint64_t whole) {
    return whole ? int(part * 100 / whole) : 100;
}

// What one Range request brought.
struct Exchange {
    // None is the state until an answer's head has been accepted; it also remains when a 206
    // answer is rejected for its Content-Range, and then error is set.
    enum class Kind { None, Multipart, Single, Whole, Refused };
    Kind kind = Kind::None;
    std::string error; // why the answer could not be used
};

DownloadResult cancelledResult() {
    DownloadResult result;
    result.status = DownloadResult::Status::Cancelled;
    return result;
}

// The flag is optional: a request without one cannot be cancelled.
bool cancelled(const DownloadRequest& request) {
    return request.cancel && request.cancel->load();
}

void reportStatus(const DownloadRequest& request, const std::string& message) {
    if (request.onStatus)
        request.onStatus(message);
}

constexpr uint64_t earlySyncMinimum = 1 << 20;

// Leaves the status at its default, which therefore has to stand for failure.
DownloadResult failedResult(const std::string& message) {
    DownloadResult result;
    result.message = message;
    return result;
}

} // namespace

DeltaDownloader::DeltaDownloader(zsync::ControlFile controlFile) : _controlFile(std::move(controlFile)) {}

// Starts over without local data. Setting wholeDownload and clearing bytesReused here keeps later
// messages from claiming reuse of blocks that are about to be discarded.
DownloadResult DeltaDownloader::downloadWhole(const DownloadRequest& request, const std::string& reason) {
    reportStatus(request, reason);
    _statistics.wholeDownload = true;
    _statistics.bytesReused = 0;
    // Both are needed: truncating does not move the descriptor's offset, and positioned writes do
    // not either, so the start is set explicitly.
    if (::ftruncate(request.outputFd, 0) != 0 || ::lseek(request.outputFd, 0, SEEK_SET) != 0)
        return failedResult("Could not write " + request.outputPath + ": " + systemErrorText(errno) + ".");
    ++_statistics.requests;
    // The inner downloader reports its own bytes from zero. Adding what came before keeps the
    // total right: after 5 MB of ranges, 2 MB of the whole file make 7 MB downloaded.
    const uint64_t before = _statistics.bytesDownloaded;
    DownloadRequest whole = request;
    whole.onProgress = [&](uint64_t done, uint64_t total) {
        _statistics.bytesDownloaded = before + done;
        if (request.onProgress)
            request.onProgress(done, total);
    };
    return WholeFileDownloader(_controlFile.url, _controlFile.length).download(whole);
}

DownloadResult DeltaDownloader::download(const DownloadRequest& request) {
    // Figures of an earlier run on the same object must not leak in: verify() decides from them
    // whether to retry.
    _statistics = Statistics();
    const zsync::ControlFile& cf = _controlFile;
    // A control file without a URL still names the file, which is then resolved as a relative
    // reference against the control file's own address.
    const std::string reference = cf.url.empty() ? cf.filename : cf.url;
    const std::string url = http::resolveUrl(request.controlFileUrl, reference);
    if (url.empty())
        return failedResult("The address of the new version (\"" + http::redactUrl(reference) +
                            "\") is not a valid URL.");
    // Checked before the first request for the file itself, so a refused address is not contacted
    // by the steps below.
    if (http::isDowngrade(request.controlFileUrl, url))
        return failedResult(http::downgradeRefusal(request.controlFileUrl, url) + ".");
    // Matching needs one checksum per block. The zero test also protects the modulo by the block
    // size in fetchMissingRanges().
    if (cf.blocksize == 0 || cf.blocks.size() != cf.blockCount())
        return downloadWhole(request, "The update description has no block checksums; downloading the whole file");

    // Comes before the search because a server that ignores Range makes searching the old file
    // pointless.
    if (auto ended = probeRanges(request, url))
        return *ended;

    InOrderSha1 sha1;
    // The new file goes to the disk while it is searched for, downloaded and verified, instead
    // of all at once in the caller's fsync at the end. Small files need no help.
    std::optional<BackgroundSync> earlySync;
    if (cf.length >= earlySyncMinimum)
        earlySync.emplace(request.outputFd);
    {
        // Its tables go before the verification reads the file.
        BlockMatcher matcher(cf, request.outputFd);
        // Must precede the fetching step, which requests just the gaps the matcher still has after
        // this.
        if (auto ended = seedFromLocalFiles(request, matcher))
            return *ended;
        if (auto ended = fetchMissingRanges(request, matcher, url, sha1))
            return *ended;
    }
    DownloadResult result = verify(request, sha1);
    // Data is written back after the write calls returned, so an error can surface this late. It
    // turns even a verified file into a failure, because its bytes may not have reached the disk.
    if (earlySync && result.status == DownloadResult::Status::Succeeded) {
        if (const int error = earlySync->stop())
            return failedResult("Could not write " + request.outputPath + ": " + systemErrorText(error) + ".");
    }
    return result;
}

// Requests the first byte to see how the server treats Range. A 206 answer, an error status or a
// failed transfer returns nothing and the normal path goes on; a 200 answer is already the whole
// file, so it is stored as it arrives and no second request is made.
std::optional<DownloadResult> DeltaDownloader::probeRanges(const DownloadRequest& request, const std::string& url) {
    if (cancelled(request))
        return cancelledResult();
    const uint64_t length = _controlFile.length;
    InOrderSha1 sha1;
    bool whole = false;
    uint64_t offset = 0, received = 0;
    std::string writeError, error;
    http::Request get;
    get.url = url;
    get.cancel = request.cancel;
    get.headers = {{"Range", "bytes=0-0"}};
    get.onResponse = [&](const http::Response& head) {
        if (head.status == 206)
            return true;
        // Other answers are left to the range requests, which report them.
        if (head.status != 200)
            return false;
        whole = true;
        reportStatus(request, "The server does not send parts of files; downloading the whole file");
        _statistics.wholeDownload = true;
        // The output may hold what an earlier attempt wrote; the whole answer goes into an emptied
        // file from offset 0.
        if (::ftruncate(request.outputFd, 0) != 0) {
            writeError = systemErrorText(errno);
            return false;
        }
        return true;
    };
    get.onBody = [&](const char* data, size_t size) {
        _statistics.bytesDownloaded += size;
        // The probe's byte is discarded, as the range requests fetch it if it is missing. A 206
        // answer with more than 64 KiB of body is cut off, which does not end the download.
        if (!whole)
            return (received += size) <= 64 * 1024;
        // Compared by subtraction because offset never exceeds length here, while offset + size
        // could wrap. With length 1000 and offset 900, a piece of 101 bytes is refused before it
        // is written.
        if (size > length - offset) {
            error = "the server sent more data than requested";
            return false;
        }
        if (!pwriteAll(request.outputFd, data, size, off_t(offset))) {
            writeError = systemErrorText(errno);
            return false;
        }
        // The file arrives from its start: hashed on the way, never read again.
        sha1.written(request.outputFd, offset, data, size, [](uint64_t, uint64_t) { return false; });
        offset += size;
        if (request.onProgress)
            request.onProgress(offset, length);
        return true;
    };
    ++_statistics.requests;
    const http::Response response = http::get(get);

    // Looked at first, since a cancelled transfer may otherwise pass for a failed or short one.
    if (cancelled(request))
        return cancelledResult();
    if (!whole)
        return std::nullopt;
    // Reasons noted by the callbacks go before the transfer's own error, so that a full disk is
    // not reported as a network problem.
    if (!writeError.empty())
        return failedResult("Could not write " + request.outputPath + ": " + writeError + ".");
    if (!error.empty())
        return failedResult("The download of " + http::redactUrl(url) + " failed: " + error + ".");
    if (response.outcome == http::Response::Outcome::Failed)
        return failedResult("The download of " + http::redactUrl(url) + " failed: " + response.error + ".");
    // A transfer can end without an error and still be short, for example when the server closes
    // early and states no length.
    if (offset != length)
        return failedResult("The download ended after " + std::to_string(offset) + " of " + std::to_string(length) +
                            " bytes.");
    // The hash already covers the bytes received, so verify() gets this one and not the one
    // download() prepares for ranges.
    return verify(request, sha1);
}

// Local data first: what a resumed download already wrote, then the old AppImage, then
// what earlier interrupted attempts left.
std::optional<DownloadResult> DeltaDownloader::seedFromLocalFiles(const DownloadRequest& request,
                                                                  BlockMatcher& matcher) {
    const uint64_t length = _controlFile.length;
    struct stat outputStat {};
    // Only a file with contents is worth searching; a fresh output is empty.
    if (::fstat(request.outputFd, &outputStat) == 0 && outputStat.st_size > 0)
        matcher.seedFromOutputInPlace(request.cancel);
    reportStatus(request, "Looking for unchanged parts in the old version");
    const auto seedProgress = [&](uint64_t known) {
        if (request.onProgress)
            request.onProgress(known, length);
    };
    // The order matters because the loop stops once every block is known: the old version comes
    // first, and leftovers are opened only for what it lacks.
    std::vector<std::string> seeds = {request.oldFilePath};
    for (const std::string& partial : siblingPartialFiles(request.outputPath))
        seeds.push_back(partial);
    for (const std::string& seed : seeds) {
        if (matcher.complete())
            break;
        // The old version may be reached through a symbolic link, as the user named it. Leftovers
        // are found by name beside the output, and a link among them is not followed.
        const bool isOld = seed == request.oldFilePath;
        // O_NONBLOCK: a FIFO in place of a file must not hang the update on open().
        const FileDescriptor fd(::open(seed.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (isOld ? 0 : O_NOFOLLOW)));
        struct stat seedStat {};
        int error = 0;
        if (!fd.valid() || ::fstat(fd.get(), &seedStat) != 0)
            error = errno;
        else if (!S_ISREG(seedStat.st_mode))
            error = EINVAL;
        // An unusable seed costs download volume but is no failure. Only the old version's absence
        // is reported; leftovers are skipped silently.
        if (error) {
            if (isOld)
                reportStatus(request,
                             "Could not read the old version (" + systemErrorText(error) + "); downloading everything");
            continue;
        }
        if (!isOld)
            reportStatus(request, "Looking for usable parts in " + seed + ", left by an interrupted update");
        _statistics.searched = true;
        if (!matcher.seedFromFile(fd.get(), request.cancel, seedProgress)) {
            // Saved at once, because the calls below may overwrite errno before the messages use
            // it.
            const int error = errno;
            if (cancelled(request))
                return cancelledResult();
            // Tells the two causes apart: if pending blocks cannot be written, the output is at
            // fault and the download ends. Otherwise reading the seed failed, and the blocks found
            // up to there stay usable.
            if (!matcher.flush())
                return failedResult("Could not write " + request.outputPath + ": " + systemErrorText(error) + ".");
            if (isOld)
                reportStatus(request, "Could not read all of the old version (" + systemErrorText(error) +
                                          "); downloading the rest");
        }
    }
    if (cancelled(request))
        return cancelledResult();
    // Counts every known byte, including those a resumed output already held. With 7500000 of
    // 10000000 known, the message below says 75% reused and 2.5 MB of 10 MB left.
    _statistics.bytesReused = matcher.knownBytes();
    if (request.onProgress)
        request.onProgress(_statistics.bytesReused, length);
    reportStatus(request, "Reused " + std::to_string(percent(_statistics.bytesReused, length)) + "% of the old file, " +
                              formatSize(length - _statistics.bytesReused) + " of " + formatSize(length) +
                              " left to download");
    return std::nullopt;
}

// Then the server: several ranges per request while it answers them, single ranges when
// it does not, and the whole file when it ignores Range altogether.
std::optional<DownloadResult> DeltaDownloader::fetchMissingRanges(const DownloadRequest& request, BlockMatcher& matcher,
                                                                  const std::string& url, InOrderSha1& sha1) {
    const uint64_t length = _controlFile.length;
    // Goes from true to false at most once and is not set back, so the fallback to single ranges
    // cannot alternate with multipart requests.
    bool multiRange = true;
    std::string writeError;
    // Each round asks anew what is missing, so an answer covering only some of the ranges is
    // simply followed by another request. A round either adds known bytes, switches to single
    // ranges or leaves the loop, which bounds the number of requests.
    while (!matcher.complete()) {
        const std::vector<ByteRange> missing = matcher.missingRanges();
        const size_t count = multiRange ? std::min(_maxRanges, missing.size()) : 1;
        const uint64_t knownBefore = matcher.knownBytes();
        // What the answer may bring at most: the ranges, multipart framing, an error page.
        uint64_t allowance = 64 * 1024 + 1024 * count;
        // Two ranges of 2048 bytes give 65536 + 2048 + 4096 = 71680 bytes.
        for (size_t i = 0; i < count; ++i)
            allowance += missing[i].end - missing[i].begin;
        uint64_t received = 0;

        Exchange exchange;
        std::unique_ptr<ByteRangesParser> parser;
        // Positions in the new file, fresh for each request. For a whole answer partBegin and
        // offset stay 0 at the start, which is where its body belongs.
        uint64_t partBegin = 0, offset = 0, remaining = 0;
        // Between ranges lie blocks found locally, written before any download.
        const auto gapWritten = [&](uint64_t begin, uint64_t end) { return matcher.knownBetween(begin, end); };
        // Shared by the multipart parser and the plain bodies: begin is where the current part
        // starts, at where this piece goes. The write comes first, so the matcher is not told of
        // bytes that failed to reach the file.
        auto store = [&](uint64_t begin, uint64_t at, const char* data, size_t size) {
            if (!pwriteAll(request.outputFd, data, size, off_t(at))) {
                writeError = systemErrorText(errno);
                return false;
            }
            sha1.written(request.outputFd, at, data, size, gapWritten);
            // Ranges arrive in order: blocks before the one holding `at` were recorded with
            // the earlier pieces, so each piece costs only its own blocks.
            const uint64_t blockOfAt = at - at % _controlFile.blocksize;
            // With blocks of 4096 bytes and a part starting at 8192, a piece of 1000 bytes at
            // 13000 is recorded as 12288 to 14000, reaching back to its block's start because
            // those bytes came earlier. The max keeps the record from claiming bytes before a part
            // that starts inside a block.
            matcher.markWritten(std::max(begin, blockOfAt), at + size);
            return true;
        };

        http::Request get;
        get.url = url;
        get.cancel = request.cancel;
        get.headers = {{"Range", rangeHeader(missing, count)}};
        // Classifies the answer before its body arrives; returning false gives the body up.
        get.onResponse = [&](const http::Response& head) {
            if (head.status == 200) {
                exchange.kind = Exchange::Kind::Whole;
                return true;
            }
            if (head.status != 206) {
                exchange.kind = Exchange::Kind::Refused;
                return false;
            }
            // A server may answer several ranges with one plain part, so the form is taken from
            // the answer and not from the number of ranges requested.
            const std::string boundary = zsync::byteRangesBoundary(head.header("content-type"));
            if (!boundary.empty()) {
                exchange.kind = Exchange::Kind::Multipart;
                parser = std::make_unique<ByteRangesParser>(boundary, length, store);
                return true;
            }
            uint64_t first = 0, last = 0, complete = 0;
            // last is checked against the length because store() would otherwise write past the
            // end of the new file.
            if (!zsync::parseContentRange(head.header("content-range"), first, last, complete) || last >= length) {
                exchange.error = "the server sent an unusable Content-Range (\"" +
                                 head.header("content-range").substr(0, 80) + "\")";
                return false;
            }
            // A total of 0 is not compared; a different one means the server holds another file
            // than the control file describes.
            if (complete && complete != length) {
                exchange.error = zsync::sizeMismatch(complete, length);
                return false;
            }
            exchange.kind = Exchange::Kind::Single;
            // The position comes from the answer, not from the request, so a different range than
            // asked for still lands in its place. "bytes 4096-6143/10000" sets offset to 4096 and
            // remaining to 2048.
            partBegin = offset = first;
            remaining = last - first + 1;
            return true;
        };
        get.onBody = [&](const char* data, size_t size) {
            _statistics.bytesDownloaded += size;
            // A whole answer is exempt because it rightly exceeds the requested ranges; the room
            // check below bounds it instead.
            if ((received += size) > allowance && exchange.kind != Exchange::Kind::Whole) {
                exchange.error = "the server sent more data than requested";
                return false;
            }
            bool ok = true;
            switch (exchange.kind) {
                case Exchange::Kind::Multipart:
                    ok = parser->feed(data, size);
                    // feed() also fails when store() could not write; then writeError is set and
                    // the server is not blamed.
                    if (!ok && writeError.empty())
                        exchange.error = parser->error();
                    break;
                case Exchange::Kind::Single:
                case Exchange::Kind::Whole: {
                    // A whole answer is the file from its start; extra bytes are not ours.
                    const uint64_t room = exchange.kind == Exchange::Kind::Whole ? length - offset : remaining;
                    if (size > room) {
                        exchange.error = "the server sent more data than requested";
                        return false;
                    }
                    ok = store(partBegin, offset, data, size);
                    offset += size;
                    remaining -= exchange.kind == Exchange::Kind::Single ? size : 0;
                    break;
                }
                default:
                    break;
            }
            // Multipart framing counts as downloaded, so the sum can exceed the file's length and
            // is capped.
            if (request.onProgress)
                request.onProgress(std::min(length, _statistics.bytesReused + _statistics.bytesDownloaded), length);
            return ok;
        };
        ++_statistics.requests;
        const http::Response response = http::get(get);

        if (cancelled(request))
            return cancelledResult();
        if (!writeError.empty())
            return failedResult("Could not write " + request.outputPath + ": " + writeError + ".");
        if (!exchange.error.empty())
            return failedResult("The download of " + http::redactUrl(url) + " failed: " + exchange.error + ".");
        if (response.outcome == http::Response::Outcome::Failed)
            return failedResult("The download of " + http::redactUrl(url) + " failed: " + response.error + ".");
        if (exchange.kind == Exchange::Kind::Refused) {
            // Some servers reject several ranges but serve one. Retrying makes no sense when one
            // range was already all that was asked for, or when the file does not exist.
            if (multiRange && count > 1 && response.status != 404) {
                multiRange = false;
                continue;
            }
            if (response.status == 404)
                return failedResult("The new version was not found on the server (" + http::redactUrl(url) +
                                    " answered 404 Not Found).");
            return failedResult("The server refused the download: " + http::redactUrl(url) +
                                " answered with HTTP status " + std::to_string(response.status) + ".");
        }
        // The body has overwritten the blocks found locally, so nothing counts as reused. That
        // also keeps verify() from fetching the whole file a second time after a mismatch.
        if (exchange.kind == Exchange::Kind::Whole) {
            _statistics.wholeDownload = true;
            _statistics.bytesReused = 0;
            if (offset != length)
                return failedResult("The download ended after " + std::to_string(offset) + " of " +
                                    std::to_string(length) + " bytes.");
            break;
        }
        // Catches answers that are well formed but bring no missing block, which would otherwise
        // repeat the same request forever.
        if (matcher.knownBytes() == knownBefore) {
            // Nothing usable came back: try one range at a time before giving up.
            if (multiRange) {
                multiRange = false;
                continue;
            }
            return failedResult("The server did not send the requested parts of " + http::redactUrl(url) + ".");
        }
    }
    return std::nullopt;
}

// The block checksums are short; the whole file's SHA-1 has the last word. A mismatch
// after reusing local data is retried as a plain download before anyone gives up.
DownloadResult DeltaDownloader::verify(const DownloadRequest& request, InOrderSha1& inOrderSha1) {
    const uint64_t length = _controlFile.length;
    // Gives the file exactly the published length: a longer leftover loses its tail, and a shorter
    // file is filled with zeros that the checksum then exposes.
    if (::ftruncate(request.outputFd, off_t(length)) != 0)
        return failedResult("Could not write " + request.outputPath + ": " + systemErrorText(errno) + ".");
    const std::string sha1 = inOrderSha1.finish(request.outputFd, length, request.cancel);
    // Must come before the comparison: an interrupted hash would look like a damaged file and
    // could start a full download.
    if (cancelled(request))
        return cancelledResult();
    if (sha1 != _controlFile.sha1) {
        // A retry helps only where local blocks may have been matched wrongly. If all bytes came
        // from the server, the mismatch is final.
        if (!_statistics.wholeDownload && _statistics.bytesReused > 0)
            return downloadWhole(request,
                                 "The reassembled file does not match its checksum; downloading the whole file");
        return failedResult("The downloaded file is damaged (its SHA-1 checksum does not match).");
    }

    // Counts bytes of the new file, unlike the statistics' bytesDownloaded, which includes framing
    // and the probe.
    const uint64_t downloaded = length - _statistics.bytesReused;
    reportStatus(request, "Reused " + std::to_string(percent(_statistics.bytesReused, length)) +
                              "% of the old file, downloaded " +
                              formatSize(_statistics.wholeDownload ? length : downloaded) + " of " +
                              formatSize(length));
    DownloadResult result;
    result.status = DownloadResult::Status::Succeeded;
    result.sha1 = sha1;
    return result;
}

} // namespace update
} // namespace appimage
