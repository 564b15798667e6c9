// The updater's HTTP client: the rules that need no network library here, the requests
// themselves in the module that links libcurl, loaded on the first one (httptransport_p.h).

#include "io/http.h"
#include "io/httptransport_p.h"
#include "io/text.h"

#include "common/loadablemodule.h"

namespace appimage {
namespace update {
namespace http {

namespace {

// Gives the loaded module, or a null table with an error text. The static keeps a failed load as
// well, so later requests get the same error without another attempt. connect runs while that
// static is still being initialized, so it must not call host.downgradeRefusal: that comes back
// here through redactUrl.
const skiffmate::LoadedModule<TransportTable>& transport() {
    // Loaded once, by the first caller; the others wait for it (a function-local static).
    static const auto loaded = [] {
        auto result = skiffmate::loadModule<TransportTable>(reinterpret_cast<const void*>(&limits),
                                                            SKIFFMATE_HTTP_TRANSPORT_MODULE,
                                                            SKIFFMATE_HTTP_TRANSPORT_ENTRY, TRANSPORT_TABLE_VERSION);
        // Static because connect takes it by reference and the module may use it for as long as it
        // is loaded.
        static const TransportHost host{&limits, &isDowngrade, &downgradeRefusal};
        if (result.table != nullptr)
            result.table->connect(host);
        return result;
    }();
    return loaded;
}

} // namespace

// One object for the whole process. The module reaches it through TransportHost, so a changed
// value applies there too.
Limits& limits() {
    static Limits values;
    return values;
}

// Only the target is trimmed, since leading white space would hide its scheme. A relative target
// such as "/file" has no scheme and is no downgrade.
bool isDowngrade(const std::string& from, const std::string& to) {
    return hasScheme(from, "https") && hasScheme(trim(to), "http");
}

std::string downgradeRefusal(const std::string& from, const std::string& to) {
    return "The secure address " + redactUrl(from) + " leads to the insecure address " + redactUrl(trim(to)) +
           "; it was refused because plain http would give up the protection of https";
}

std::string Response::header(const std::string& lowercaseName) const {
    const auto it = headers.find(lowercaseName);
    return it == headers.end() ? std::string() : it->second;
}

Response get(const Request& request) {
    const auto& loaded = transport();
    if (loaded.table != nullptr)
        return loaded.table->get(request);
    Response response;
    response.error = "The network library could not be loaded (" + loaded.error + ")";
    return response;
}

// After any other failure body may still hold the part received, so the outcome has to be looked
// at first.
Response getToString(const std::string& url, std::string& body, std::size_t maxBytes, const std::atomic<bool>* cancel,
                     const std::vector<std::pair<std::string, std::string>>& headers) {
    body.clear();
    bool tooLong = false;
    Request request;
    request.url = url;
    request.headers = headers;
    request.cancel = cancel;
    request.onBody = [&](const char* data, std::size_t size) {
        // With maxBytes 10 and 8 bytes held, a piece of 2 still fits and a piece of 3 stops the
        // transfer.
        if (body.size() + size > maxBytes) {
            tooLong = true;
            return false;
        }
        body.append(data, size);
        return true;
    };
    Response response = get(request);
    // Stopping from the callback counts as Aborted, like a cancel; the flag tells the two apart.
    if (tooLong) {
        response.outcome = Response::Outcome::Failed;
        response.error = "The server sent more data than expected";
        body.clear();
    }
    return response;
}

std::string resolveUrl(const std::string& base, const std::string& reference) {
    const auto* table = transport().table;
    return table != nullptr ? table->resolveUrl(base, reference) : std::string();
}

// A missing module and an unparsable address both give the placeholder, so the raw address never
// gets into a message.
std::string redactUrl(const std::string& url) {
    const auto* table = transport().table;
    const std::string redacted = table != nullptr ? table->redactUrl(url) : std::string();
    return redacted.empty() ? "(invalid address)" : redacted;
}

} // namespace http
} // namespace update
} // namespace appimage
