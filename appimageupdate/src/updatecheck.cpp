#include "updatecheck.h"
#include "appimageversion.h"
#include "github.h"
#include "io/http.h"
#include "io/sha1.h"
#include "io/text.h"
#include "io/unixfile.h"
#include "updateinformation.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>

namespace appimage {
namespace update {

namespace {

class Check {
public:
    Check(const StatusCallback& onStatus, const std::atomic<bool>* cancel) : _onStatus(onStatus), _cancel(cancel) {}

    void status(const std::string& message) const {
        if (_onStatus)
            _onStatus(message);
    }

    bool cancelled() const { return _cancel && _cancel->load(); }

    CheckResult fail(CheckResult result, const std::string& message) const {
        if (cancelled()) {
            result.status = CheckResult::Status::Cancelled;
            result.message = "The update check was cancelled.";
        } else {
            result.status = CheckResult::Status::Failed;
            result.message = message;
        }
        status(result.message);
        return result;
    }

    CheckResult run(const std::string& path) const {
        CheckResult result;
        struct stat st {};
        const FileDescriptor fd = openRegularFile(path, &st);
        if (!fd.valid() && errno == EINVAL)
            return fail(result, "The AppImage " + path + " is not a regular file.");
        if (!fd.valid())
            return fail(result, "Could not read the AppImage " + path + ": " + systemErrorText(errno) + ".");
        result.checkedFile = FileIdentity::of(st);
        status("Reading the update information of " + path);
        result.updateInformation = readUpdateInformation(path);
        if (result.updateInformation.empty()) {
            result.status = CheckResult::Status::NoUpdateInformation;
            result.message = "The AppImage carries no update information.";
            status(result.message);
            return result;
        }
        std::string error;
        const auto source = parseUpdateInformation(result.updateInformation, error);
        if (!source)
            return fail(result, error);
        result.currentVersion = appImageVersion(path);
        status("Update information: " + (source->kind == UpdateSource::Kind::Zsync
                                             ? "zsync|" + http::redactUrl(source->url)
                                             : result.updateInformation));

        std::string controlFileUrl;
        if (source->kind == UpdateSource::Kind::GitHubReleases) {
            status("Looking up release \"" + source->release + "\" of " + source->owner + "/" + source->repo + " on " +
                   http::redactUrl(gitHubApiBaseUrl()));
            const auto release = findGitHubRelease(*source, _cancel, error);
            if (!release)
                return fail(result, error);
            if (http::isDowngrade(gitHubApiBaseUrl(), release->controlFileUrl))
                return fail(result, http::downgradeRefusal(gitHubApiBaseUrl(), release->controlFileUrl) + ".");
            result.newVersion = release->tagName;
            controlFileUrl = release->controlFileUrl;
            status("Release " + release->tagName + " offers " + release->assetName);
        } else {
            controlFileUrl = source->url;
        }

        status("Fetching the update description from " + http::redactUrl(controlFileUrl));
        // Parsed as it arrives, so that what is held is the block table, never the file's text.
        zsync::ControlFileReader reader;
        std::string damage;
        bool tooLong = false;
        bool success = false;
        std::size_t received = 0;
        http::Request request;
        request.url = controlFileUrl;
        request.cancel = _cancel;
        request.onResponse = [&](const http::Response& head) {
            success = head.status >= 200 && head.status < 300;
            return true;
        };
        request.onBody = [&](const char* data, std::size_t size) {
            received += size;
            if (received > MAX_CONTROL_FILE_BYTES) {
                tooLong = true;
                return false;
            }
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
        if (!damage.empty())
            return fail(result, "The update description is damaged: " + damage);
        if (tooLong) {
            response.outcome = http::Response::Outcome::Failed;
            response.error = "The server sent more data than expected";
        }
        if (response.outcome == http::Response::Outcome::Aborted)
            return fail(result, "The update check was cancelled.");
        if (response.outcome == http::Response::Outcome::Failed)
            return fail(result, "Could not fetch the update description from " + http::redactUrl(controlFileUrl) +
                                    ": " + response.error + ".");
        if (response.status == 404)
            return fail(result, "The update description was not found on the server (" +
                                    http::redactUrl(controlFileUrl) + " answered 404 Not Found).");
        if (!response.ok())
            return fail(result, "The server refused the update description: " + http::redactUrl(controlFileUrl) +
                                    " answered with HTTP status " + std::to_string(response.status) + ".");
        // A relative "URL" is resolved against the address as published, not a redirect
        // target: release hosts redirect to signed one-off storage addresses.
        result.controlFileUrl = controlFileUrl;

        try {
            result.controlFile = reader.finish();
        } catch (const zsync::ControlFileError& e) {
            return fail(result, std::string("The update description is damaged: ") + e.what());
        }
        if (result.controlFile.sha1.size() != 40)
            return fail(result, "The update description does not state the new version's SHA-1 checksum.");
        status("New version: " + result.controlFile.filename + " (" + std::to_string(result.controlFile.length) +
               " bytes, " + result.controlFile.mtime + ")");

        // A file of another length cannot be the new version: no need to read it here, the
        // update reads it once for its unchanged parts.
        if (uint64_t(st.st_size) != result.controlFile.length) {
            result.status = CheckResult::Status::UpdateAvailable;
            status("An update is available.");
            return result;
        }
        status("Computing the checksum of the local file");
        const std::string localSha1 = sha1OfDescriptor(fd.get(), _cancel);
        if (localSha1.empty())
            return fail(result, "Could not read the AppImage " + path + " to compute its checksum.");
        if (lowercase(result.controlFile.sha1) == localSha1) {
            result.status = CheckResult::Status::UpToDate;
            status("The AppImage is up to date.");
        } else {
            result.status = CheckResult::Status::UpdateAvailable;
            status("An update is available.");
        }
        return result;
    }

private:
    const StatusCallback& _onStatus;
    const std::atomic<bool>* _cancel;
};

} // namespace

CheckResult checkForUpdate(const std::string& pathToAppImage, const StatusCallback& onStatus,
                           const std::atomic<bool>* cancel) {
    return Check(onStatus, cancel).run(pathToAppImage);
}

} // namespace update
} // namespace appimage
