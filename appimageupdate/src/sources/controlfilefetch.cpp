/*
 * Downloads a zsync control file and copies what it states into a Release. The body goes to the
 * parser piece by piece inside the HTTP callbacks, which note damage and excess size in local
 * variables. Once the request has ended, these notes are weighed first, then the response's
 * outcome and status, and last what the parser says on finishing. The Release is written only
 * after these checks have passed, so a failed call leaves it as it was.
 */
#include "sources/controlfilefetch.h"
#include "io/http.h"
#include "io/text.h"

namespace appimage {
namespace update {

// error must be empty on entry: after the request, any text in it counts as a failure, even text
// left by an earlier call.
bool fetchControlFile(const std::string& url, const ResolveContext& context, Release& release, std::string& error) {
    context.status("Fetching the update description from " + http::redactUrl(url));
    // Parsed as it arrives, so that what is held is the block table, never the file's text.
    zsync::ControlFileReader reader;
    std::string damage;
    bool tooLong = false;
    bool success = false;
    std::size_t received = 0;
    http::Request request;
    request.url = url;
    request.cancel = context.cancel;
    request.onResponse = [&](const http::Response& head) {
        success = head.status >= 200 && head.status < 300;
        return true;
    };
    request.onBody = [&](const char* data, std::size_t size) {
        // Counted before the status is looked at, so the limit also holds for the body of an error
        // answer.
        received += size;
        if (received > context.maxControlFileBytes) {
            tooLong = true;
            return false;
        }
        // An error page is no control file; parsing it would report damage and hide the HTTP
        // status.
        if (!success)
            return true;
        try {
            reader.feed(data, size);
        } catch (const zsync::ControlFileError& e) {
            damage = e.what();
            return false;
        }
        return true;
    };
    http::Response response = http::get(request);
    if (!damage.empty()) {
        error = "The update description is damaged: " + damage;
        return false;
    }
    if (tooLong) {
        // Set to Failed so that a stop made by onBody is not reported below as a cancelled check.
        response.outcome = http::Response::Outcome::Failed;
        response.error = "The server sent more data than expected";
    }
    if (response.outcome == http::Response::Outcome::Aborted)
        error = "The update check was cancelled.";
    else if (response.outcome == http::Response::Outcome::Failed)
        error = "Could not fetch the update description from " + http::redactUrl(url) + ": " + response.error + ".";
    else if (response.status == 404)
        error =
            "The update description was not found on the server (" + http::redactUrl(url) + " answered 404 Not Found).";
    else if (!response.ok())
        error = "The server refused the update description: " + http::redactUrl(url) + " answered with HTTP status " +
                std::to_string(response.status) + ".";
    if (!error.empty())
        return false;

    zsync::ControlFile control;
    try {
        control = reader.finish();
    } catch (const zsync::ControlFileError& e) {
        error = std::string("The update description is damaged: ") + e.what();
        return false;
    }
    // A SHA-1 checksum written in hex has 40 digits; an absent one fails here too.
    if (control.sha1.size() != 40) {
        error = "The update description does not state the new version's SHA-1 checksum.";
        return false;
    }
    // A relative "URL" is resolved against the address as published, not a redirect
    // target: release hosts redirect to signed one-off storage addresses.
    release.controlFileUrl = url;
    // These replace what the caller had filled in; version, sourceUrl and sha256 are not touched.
    release.fileName = control.filename;
    release.size = control.length;
    release.date = control.mtime;
    release.fileUrl = control.url;
    release.sha1 = lowercase(control.sha1);
    // Moved last, because the lines above still read from control.
    release.controlFile = std::move(control);
    return true;
}

} // namespace update
} // namespace appimage
