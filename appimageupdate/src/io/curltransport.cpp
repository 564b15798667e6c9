// The module that links libcurl: the updater's HTTP requests (httptransport_p.h).

#include "io/httptransport_p.h"
#include "io/text.h"

#include "common/loadablemodule.h"
#include "common/noncopyable.h"
#include "common/releasewith.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace appimage {
namespace update {
namespace http {

namespace {

using CurlEasy = std::unique_ptr<CURL, skiffmate::ReleaseWith<curl_easy_cleanup>>;
using CurlSlist = std::unique_ptr<curl_slist, skiffmate::ReleaseWith<curl_slist_free_all>>;
using CurlUrl = std::unique_ptr<CURLU, skiffmate::ReleaseWith<curl_url_cleanup>>;
using CurlString = std::unique_ptr<char, skiffmate::ReleaseWith<curl_free>>;

// Set once by connect(), before the first request.
const TransportHost* host = nullptr;

// Only the pointer is kept, so the object must outlive all requests. The callbacks and curlGet()
// use it without a null check.
void connect(const TransportHost& from) {
    host = &from;
}

// Every function that may be the first to use libcurl calls this. Threads arriving together wait
// until the one initialisation is done.
void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A variable that is set but empty counts as unset, so an empty CURL_CA_BUNDLE still lets
// SSL_CERT_FILE be used.
const char* environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return (value && *value) ? value : nullptr;
}

// State shared with libcurl's callbacks during one transfer.
struct Transfer {
    const Request* request = nullptr;
    Response response;
    // Lets onHeaderLine() ask which URL the current response came from.
    CURL* handle = nullptr;
    bool headDelivered = false;
    bool abortedByCallback = false;
    // Runs from before the connection is made, so the average rate in onProgress() includes
    // connecting and redirects.
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    // Never reset, unlike headerBytes: it adds up over all responses of one transfer.
    uint64_t received = 0;       // header and body bytes
    std::size_t headerBytes = 0; // of the current response
    std::string failure;         // why a callback ended the transfer, when it was not the caller

    // Called before body data and once more after a successful transfer, so that a response
    // without a body is reported too. The flag is set before the caller is asked, hence onResponse
    // runs at most once; a refusal is remembered in abortedByCallback.
    bool deliverHead() {
        if (headDelivered)
            return true;
        headDelivered = true;
        if (request->onResponse && !request->onResponse(response)) {
            abortedByCallback = true;
            return false;
        }
        return true;
    }
};

// libcurl hands over one whole header line at a time, not ended by a zero byte. Returning anything
// but its length ends the transfer with a write error, and failure then holds the real reason.
size_t onHeaderLine(char* data, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const size_t length = size * count;
    transfer->received += length;
    const std::string line(data, length);
    if (line.rfind("HTTP/", 0) == 0) {
        // A new response begins (a redirect or an interim 1xx answer came before it).
        transfer->response.headers.clear();
        transfer->headerBytes = 0;
        const auto space = line.find(' ');
        // "HTTP/1.1 206 Partial Content" gives 206; a line without a space gives 0.
        transfer->response.status = space == std::string::npos ? 0 : std::atol(line.c_str() + space + 1);
        return length;
    }
    const auto colon = line.find(':');
    // The empty line that ends the headers comes through here, too.
    if (colon == std::string::npos)
        return length;
    if ((transfer->headerBytes += length) > host->limits().maxHeaderBytes) {
        transfer->failure = "The server sent endless response headers";
        return 0;
    }
    // Header names are case-insensitive; in lower case, "Content-Length" and "content-length"
    // share one key.
    const std::string name = lowercase(trim(line.substr(0, colon)));
    const std::string value = trim(line.substr(colon + 1));
    // A redirect from https to http is refused before it is followed.
    const long status = transfer->response.status;
    // Outside a redirect that will be followed, Location is an ordinary header and is just stored
    // for the caller.
    if (name == "location" && status >= 300 && status < 400 && transfer->request->followRedirects) {
        char* current = nullptr;
        // During a redirect chain this is the address of the present hop, so every step is
        // compared with the one before it and not with the first address.
        curl_easy_getinfo(transfer->handle, CURLINFO_EFFECTIVE_URL, &current);
        const std::string from = current ? current : transfer->request->url;
        if (host->isDowngrade(from, value)) {
            transfer->failure = host->downgradeRefusal(from, value);
            return 0;
        }
    }
    // Repeated headers are joined as a list: "a" and then "b" give "a, b".
    auto& slot = transfer->response.headers[name];
    slot = slot.empty() ? value : slot + ", " + value;
    return length;
}

// The caller learns status and headers through onResponse before it gets the first bytes. The
// error value cannot be mistaken for a number of bytes taken, and abortedByCallback tells
// curlGet() that the caller wanted to stop.
size_t onBodyData(char* data, size_t size, size_t count, void* userData) {
    auto* transfer = static_cast<Transfer*>(userData);
    const size_t length = size * count;
    transfer->received += length;
    if (!transfer->deliverHead())
        return CURL_WRITEFUNC_ERROR;
    if (transfer->request->onBody && length > 0 && !transfer->request->onBody(data, length)) {
        transfer->abortedByCallback = true;
        return CURL_WRITEFUNC_ERROR;
    }
    return length;
}

// libcurl calls this regularly even when nothing arrives, so a cancellation is noticed on a silent
// connection as well. It leaves failure empty, whereas the rate check fills it; curlGet() tells
// the two apart by that.
int onProgress(void* userData, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(userData);
    const auto* cancel = transfer->request->cancel;
    if (cancel && cancel->load())
        return 1;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - transfer->start).count();
    const Limits& bounds = host->limits();
    // The average covers the whole transfer: with a minimum of 1000 bytes per second, 20000 bytes
    // must have arrived after 20 seconds. During the grace period nothing is judged, as connecting
    // alone brings no bytes.
    if (elapsed > bounds.graceSeconds && double(transfer->received) < double(bounds.minimumRate) * elapsed) {
        transfer->failure = "The server sends too slowly (under " + std::to_string(bounds.minimumRate) +
                            " bytes per second on average)";
        return 1;
    }
    return 0;
}

// Words a user understands for the usual failures; libcurl's own text follows for detail.
std::string describeFailure(CURLcode code, const char* detail) {
    std::string text;
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            text = "The server's name could not be resolved";
            break;
        case CURLE_COULDNT_CONNECT:
            text = "Could not connect to the server";
            break;
        case CURLE_OPERATION_TIMEDOUT:
            text = "The server did not answer in time";
            break;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
            text = "The secure connection to the server could not be established (its certificate was not accepted)";
            break;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_GOT_NOTHING:
        case CURLE_SEND_ERROR:
            text = "The connection to the server broke off";
            break;
        case CURLE_UNSUPPORTED_PROTOCOL:
            text = "Only http:// and https:// addresses are supported";
            break;
        case CURLE_TOO_MANY_REDIRECTS:
            text = "The server redirected too many times";
            break;
        case CURLE_URL_MALFORMAT:
            text = "The address is not a valid URL";
            break;
        default:
            text = "The download failed";
            break;
    }
    // The buffer stays empty when libcurl has nothing to add, and then no brackets appear.
    if (detail && *detail)
        text += std::string(" (") + detail + ")";
    return text;
}

// The calling thread's handle, reset for each request: its connection cache keeps the last
// connections open, so the next request to the same server (the ranges of one download,
// many checks on one worker thread) needs no new connection or TLS handshake. A request
// made from within another one's callback gets a handle of its own.
class ThreadHandle : skiffmate::NonCopyable {
public:
    ThreadHandle() {
        // An outer request on this thread is still inside curl_easy_perform() with the cached
        // handle, which must not be reset or reused meanwhile. The separate handle is freed with
        // this object, along with its connections.
        if (busy()) {
            _own.reset(curl_easy_init());
            _handle = _own.get();
            return;
        }
        CurlEasy& cached = threadCached();
        if (!cached)
            cached.reset(curl_easy_init());
        _handle = cached.get();
        // If no handle could be made, nothing is marked busy, get() returns null and the next
        // request tries again.
        if (_handle) {
            // Clears all options but keeps the open connections, which is what makes the cached
            // handle worthwhile.
            curl_easy_reset(_handle);
            busy() = true;
            _leased = true;
        }
    }
    ~ThreadHandle() {
        // Only the object that leased the cached handle may clear the mark; a nested request must
        // leave it set for the outer one.
        if (!_leased)
            return;
        // No option may keep pointing at the finished request's memory.
        curl_easy_reset(_handle);
        busy() = false;
    }

    CURL* get() const { return _handle; }

private:
    // One handle per thread, because libcurl does not allow a handle to be used by two threads at
    // once. It is cleaned up when the thread ends.
    static CurlEasy& threadCached() {
        thread_local CurlEasy handle;
        return handle;
    }
    static bool& busy() {
        thread_local bool value = false;
        return value;
    }

    CurlEasy _own;
    CURL* _handle = nullptr;
    bool _leased = false;
};

// Blocks until the transfer is over; the request's callbacks run on the calling thread meanwhile.
// The request is only pointed to, so it must stay unchanged until then.
Response curlGet(const Request& request) {
    initialiseOnce();
    Transfer transfer;
    transfer.request = &request;

    // Declared after transfer and so destroyed before it: the handle is reset while the object its
    // options point to still exists.
    ThreadHandle handle;
    if (!handle.get()) {
        transfer.response.error = "The network library could not be initialised";
        return transfer.response;
    }
    char errorBuffer[CURL_ERROR_SIZE] = {};
    CURL* h = handle.get();
    transfer.handle = h;
    const Limits& bounds = host->limits();
    const bool secure = hasScheme(request.url, "https");
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // Settled once by the scheme of the first address. A chain that goes from http to https and
    // back to http is therefore left to the check of each hop in onHeaderLine().
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    // When redirects are not followed, a 3xx answer is an ordinary completed response and its
    // Location is among the headers.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, request.followRedirects ? 1L : 0L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, 10L);
    // Keeps libcurl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_USERAGENT, "Skiffmate-appimageupdate/1");
    // No Accept-Encoding: byte ranges must refer to the file itself, not to a compressed
    // representation of it (RFC 9110, 14.1.1), and AppImages are compressed already.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    // The value 2 demands that the certificate names the host that was asked for.
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT, bounds.connectSeconds);
    // A stalled connection (under 1 byte/s for stallSeconds) is given up; a slow trickle
    // is ended by the average rate check in onProgress.
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, bounds.stallSeconds);
    // libcurl does not read these variables by itself. CURL_CA_BUNDLE goes before SSL_CERT_FILE,
    // and with neither set the library's built-in choice stays; the directory below is set
    // independently of them.
    if (const char* bundle = environmentValue("CURL_CA_BUNDLE"))
        curl_easy_setopt(h, CURLOPT_CAINFO, bundle);
    else if (const char* file = environmentValue("SSL_CERT_FILE"))
        curl_easy_setopt(h, CURLOPT_CAINFO, file);
    if (const char* dir = environmentValue("SSL_CERT_DIR"))
        curl_easy_setopt(h, CURLOPT_CAPATH, dir);

    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, onHeaderLine);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, onBodyData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    // Progress reports are off by default; without this line onProgress() would never run, and
    // neither cancelling nor the rate check would work.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);

    // libcurl does not copy the list, so it has to live until the transfer has ended.
    CurlSlist headerList;
    for (const auto& [name, value] : request.headers) {
        const std::string line = name + ": " + value;
        // The text is copied, so line may go. On failure the old list is untouched and headerList
        // still frees it.
        curl_slist* appended = curl_slist_append(headerList.get(), line.c_str());
        if (!appended) {
            transfer.response.error = "Out of memory";
            return transfer.response;
        }
        // Appending returns the head of the same list, so from the second header on it equals the
        // pointer already held. Released first, because reset() would otherwise free the list it
        // is about to keep.
        headerList.release();
        headerList.reset(appended);
    }
    if (headerList)
        curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList.get());

    const CURLcode code = curl_easy_perform(h);

    char* effective = nullptr;
    // The string belongs to the handle and is copied before the handle is reset.
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective)
        transfer.response.effectiveUrl = effective;
    long status = 0;
    // Zero means that no response code was received; the status read by onHeaderLine() is then
    // kept.
    if (curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status) == CURLE_OK && status != 0)
        transfer.response.status = status;

    const bool cancelled = request.cancel && request.cancel->load();
    // Success is tested first, so a cancellation that comes after the last byte does not undo it.
    // HTTP errors such as 404 also end here as completed, and the caller has to look at the
    // status.
    if (code == CURLE_OK) {
        if (!transfer.deliverHead()) {
            transfer.response.outcome = Response::Outcome::Aborted;
            return transfer.response;
        }
        transfer.response.outcome = Response::Outcome::Completed;
    } else if (!transfer.failure.empty() && !cancelled) {
        // Our own reason replaces libcurl's code, which would only say that a callback stopped the
        // transfer. A cancelled request skips this and counts as aborted.
        transfer.response.outcome = Response::Outcome::Failed;
        transfer.response.error = transfer.failure;
    } else if (transfer.abortedByCallback || cancelled || code == CURLE_ABORTED_BY_CALLBACK) {
        transfer.response.outcome = Response::Outcome::Aborted;
    } else {
        transfer.response.outcome = Response::Outcome::Failed;
        transfer.response.error = describeFailure(code, errorBuffer);
    }
    return transfer.response;
}

// Returns an empty string on any failure. For a base ending in "/a/b/old.zsync", the reference
// "new.zsync" leads to "/a/b/new.zsync", while a complete URL replaces the base.
std::string curlResolveUrl(const std::string& base, const std::string& reference) {
    initialiseOnce();
    CurlUrl url(curl_url());
    if (!url)
        return {};
    if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK)
        return {};
    // Setting a URL on a handle that holds one resolves it as a relative reference.
    if (curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), 0) != CURLUE_OK)
        return {};
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    // libcurl allocated the text and owned frees it; the return value is a copy made before that.
    CurlString owned(text);
    return owned.get();
}

// Empty when url cannot be parsed.
std::string curlRedactUrl(const std::string& url) {
    initialiseOnce();
    CurlUrl parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return {};
    // A null value removes a part. Scheme, host, port and path remain, without the parts that may
    // carry a password or an access token.
    curl_url_set(parsed.get(), CURLUPART_USER, nullptr, 0);
    curl_url_set(parsed.get(), CURLUPART_PASSWORD, nullptr, 0);
    curl_url_set(parsed.get(), CURLUPART_OPTIONS, nullptr, 0);
    curl_url_set(parsed.get(), CURLUPART_QUERY, nullptr, 0);
    curl_url_set(parsed.get(), CURLUPART_FRAGMENT, nullptr, 0);
    char* text = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    CurlString owned(text);
    return owned.get();
}

// Filled by position, so the order must follow the members of TransportTable.
const TransportTable transportTable{&connect, &curlGet, &curlResolveUrl, &curlRedactUrl};

} // namespace
} // namespace http
} // namespace update
} // namespace appimage

SKIFFMATE_MODULE_ENTRY(skiffmate_http_transport, appimage::update::http::TransportTable,
                       appimage::update::http::transportTable, appimage::update::http::TRANSPORT_TABLE_VERSION)
