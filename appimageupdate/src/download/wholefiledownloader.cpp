/*
 * Fetches the new version with a single GET and streams it to the caller's descriptor, hashing and
 * counting the bytes on the way. The address is resolved and checked before any request is made.
 * The response callbacks then stop the transfer early when needed and leave their reason in local
 * variables, which are turned into the final status and message after the request returns.
 */
#include "download/wholefiledownloader.h"
#include "io/http.h"
#include "io/sha1.h"
#include "io/unixfile.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <utility>

namespace appimage {
namespace update {

WholeFileDownloader::WholeFileDownloader(std::string url, uint64_t length) : _url(std::move(url)), _length(length) {}

DownloadResult WholeFileDownloader::download(const DownloadRequest& request) {
    DownloadResult result;
    if (_url.empty()) {
        result.message = "The update description offers the new version only compressed (Z-URL), "
                         "which is not supported.";
        return result;
    }
    const std::string url = http::resolveUrl(request.controlFileUrl, _url);
    if (url.empty()) {
        result.message = "The address of the new version (\"" + http::redactUrl(_url) + "\") is not a valid URL.";
        return result;
    }
    // This needs the resolved address, because a relative one takes its scheme from the control
    // file's URL.
    if (http::isDowngrade(request.controlFileUrl, url)) {
        result.message = http::downgradeRefusal(request.controlFileUrl, url) + ".";
        return result;
    }
    if (request.onStatus)
        request.onStatus("Downloading " + http::redactUrl(url));

    uint64_t received = 0;
    // A source that states no size still gets a bound; progress then follows Content-Length.
    const uint64_t limit = _length ? _length : MAX_UNSTATED_LENGTH;
    // Used for progress only; the amount accepted is governed by limit.
    uint64_t total = _length;
    // The file arrives in order: hashing it on the way saves reading it again.
    Sha1 sha1;
    std::string writeError;
    bool tooLong = false;
    http::Request get;
    get.url = url;
    get.cancel = request.cancel;
    // The callbacks hold references to this function's locals, so they must not be used after it
    // returns.
    get.onResponse = [&](const http::Response& head) {
        // Without a usable header this gives 0, and progress then reports the received count as
        // the total too, such as 500 of 500.
        if (!_length)
            total = std::strtoull(head.header("content-length").c_str(), nullptr, 10);
        // The body of an error answer is not the new version and must not reach the output file.
        return head.status >= 200 && head.status < 300;
    };
    get.onBody = [&](const char* data, std::size_t size) {
        // Since received never exceeds limit, the subtraction cannot wrap, whereas received + size
        // could. With a limit of 100 and 90 received, a piece of 11 bytes is refused before any of
        // it is written.
        if (size > limit - received) {
            tooLong = true;
            return false;
        }
        if (!writeAll(request.outputFd, data, size)) {
            writeError = systemErrorText(errno);
            return false;
        }
        sha1.add(data, size);
        received += size;
        if (request.onProgress)
            request.onProgress(received, std::max(total, received));
        return true;
    };
    if (request.onProgress)
        request.onProgress(0, _length);
    const http::Response response = http::get(get);

    // Tested first, so a cancelled download is reported as such and not as a failed one.
    if (request.cancel && request.cancel->load()) {
        result.status = DownloadResult::Status::Cancelled;
        return result;
    }
    // The reasons noted by onBody come before the response's own outcome, so that the user reads
    // about the full disk or the excess data rather than a general transfer failure.
    if (!writeError.empty()) {
        result.message = "Could not write " + request.outputPath + ": " + writeError + ".";
    } else if (tooLong) {
        result.message =
            "The server sent more data than the new version's size of " + std::to_string(limit) + " bytes.";
    } else if (response.outcome == http::Response::Outcome::Failed) {
        result.message = "The download of " + http::redactUrl(url) + " failed: " + response.error + ".";
    } else if (response.status == 404) {
        result.message =
            "The new version was not found on the server (" + http::redactUrl(url) + " answered 404 Not Found).";
    } else if (!response.ok()) {
        result.message = "The server refused the download: " + http::redactUrl(url) + " answered with HTTP status " +
                         std::to_string(response.status) + ".";
    } else if (_length && received != _length) {
        result.message =
            "The download ended after " + std::to_string(received) + " of " + std::to_string(_length) + " bytes.";
    } else {
        // When no size was stated, a successful response of any length within the limit ends here.
        result.status = DownloadResult::Status::Succeeded;
        result.sha1 = sha1.hexDigest();
    }
    return result;
}

} // namespace update
} // namespace appimage
