/*
 * Decides whether an AppImage on disk differs from the newest release its update information leads
 * to. checkForUpdate makes a short-lived Check and calls run, which opens the file, finds the
 * update source, resolves it to a release, reads the installed signature and leaves the verdict to
 * compare. One CheckResult passes through these steps by value and is filled on the way, so a
 * failed result still holds what was learned before the failure. The descriptor opened first
 * serves the ELF header, the signature and the comparison; update information and version are read
 * by path.
 */
#include "updatecheck.h"
#include "appimageversion.h"
#include "io/http.h"
#include "io/sha1.h"
#include "io/sha256.h"
#include "io/unixfile.h"
#include "trust/signaturecheck.h"
#include "updateinformation.h"
#include "zsync/inplacecompare.h"

#include "common/elffile.h"

#include <cerrno>
#include <fcntl.h>

namespace appimage {
namespace update {

namespace {

// "v1.2" and "1.2" name the same release.
std::string withoutVersionPrefix(const std::string& version) {
    // The digit test keeps names such as "vista" whole, while "v1.2" becomes "1.2". The cast
    // matters because isdigit is undefined for negative char values.
    return (version.size() > 1 && (version[0] == 'v' || version[0] == 'V') && std::isdigit((unsigned char)version[1]))
               ? version.substr(1)
               : version;
}

class Check {
public:
    Check(const StatusCallback& onStatus, const std::atomic<bool>* cancel, const CheckOptions& options)
        : _onStatus(onStatus), _cancel(cancel), _options(options) {}

    void status(const std::string& message) const {
        if (_onStatus)
            _onStatus(message);
    }

    bool cancelled() const { return _cancel && _cancel->load(); }

    // Cancellation wins over the given message: a step stopped by the flag can look like a read
    // error, so callers report any failure here and let this sort it out.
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
        // Taken from the stat of the opened file before its contents are read; installUpdate later
        // compares it to refuse a file that changed in between.
        result.checkedFile = FileIdentity::of(st);
        status("Reading the update information of " + path);
        result.updateInformation = readUpdateInformation(path);
        // Information stored in the file takes precedence. The fallback also steps in when the
        // stored text could not be read, since both cases give an empty string.
        if (result.updateInformation.empty())
            result.updateInformation = _options.fallbackUpdateInformation;
        if (result.updateInformation.empty()) {
            result.status = CheckResult::Status::NoUpdateInformation;
            result.message = "The AppImage carries no update information.";
            status(result.message);
            return result;
        }
        std::string error;
        const auto resolver = makeResolver(result.updateInformation, error, &result.unsupported);
        if (!resolver)
            return fail(result, error);
        result.currentVersion = appImageVersion(path);
        status("Update information: " + resolver->describe());

        ResolveContext context;
        context.onStatus = _onStatus;
        context.cancel = _cancel;
        context.maxControlFileBytes = _options.maxControlFileBytes;
        // A file without a readable ELF header is no error here; elfMachine then keeps its
        // default.
        if (const auto elf = skiffmate::ElfFile::read(fd.get()))
            context.elfMachine = elf->header().machine;
        auto release = resolver->resolve(context, error);
        if (!release)
            return fail(result, error);
        result.release = std::move(*release);
        const Release& offered = result.release;
        status("New version: " + offered.fileName + " (" +
               (offered.size ? std::to_string(offered.size) + " bytes" : std::string("size not stated")) +
               (offered.date.empty() ? std::string() : ", " + offered.date) + ")");
        // What an update must keep: the key the installed version is signed with.
        result.signature = readSignature(fd.get(), _cancel);
        // The message can stay empty because fail puts its own text in place for a cancelled
        // check.
        if (cancelled())
            return fail(std::move(result), {});
        status("The installed version is " + toString(result.signature) +
               (result.signature.problem.empty() ? "." : " (" + result.signature.problem + ")."));
        // The result is moved in and assigned back, so the reference offered must not be relied on
        // for the old contents during the call.
        result = compare(fd.get(), uint64_t(st.st_size), path, std::move(result));
        return result;
    }

private:
    CheckResult available(CheckResult result) const {
        result.status = CheckResult::Status::UpdateAvailable;
        status("An update is available.");
        return result;
    }

    // Tests run from cheap to costly: size, block checksums, whole digest. With 1000 local bytes
    // and 1200 offered, the answer comes without reading the file; an offered size of 0 means not
    // stated and skips that test.
    CheckResult compare(int fd, uint64_t localSize, const std::string& path, CheckResult result) const {
        const Release& offered = result.release;
        // A file of another length cannot be the new version: no need to read it here, the
        // update reads it once for its unchanged parts.
        if (offered.size && localSize != offered.size)
            return available(std::move(result));
        bool same = false;
        if (!offered.sha1.empty() || !offered.sha256.empty()) {
            status("Computing the checksum of the local file");
            // The block checksums usually show a difference after a few blocks; only a file
            // that matches them all is read whole for its digest.
            if (offered.controlFile && !offered.sha1.empty()) {
                const auto inPlace = zsync::compareInPlace(*offered.controlFile, fd, _cancel);
                // Asked before the outcome is used, since a comparison that was stopped early
                // proves nothing.
                if (cancelled())
                    return fail(std::move(result), {});
                if (inPlace == zsync::InPlaceComparison::Differs)
                    return available(std::move(result));
            }
            // SHA-1 is preferred when both digests are stated. The choice here and in the
            // comparison below must stay the same, or digests of two kinds would be compared.
            const std::string local =
                offered.sha1.empty() ? sha256OfDescriptor(fd, _cancel) : sha1OfDescriptor(fd, _cancel);
            if (local.empty())
                return fail(result, "Could not read the AppImage " + path + " to compute its checksum.");
            same = local == (offered.sha1.empty() ? offered.sha256 : offered.sha1);
        } else {
            // Nothing to compare the bytes with: the release is this file when it states the
            // same version (and size, where the source states one).
            same = !offered.version.empty() && !result.currentVersion.empty() &&
                   withoutVersionPrefix(offered.version) == withoutVersionPrefix(result.currentVersion);
        }
        // Without digests, "v1.2" offered against "1.2" installed counts as the same, but a
        // version missing on either side leaves same false and the release is offered.
        if (!same)
            return available(std::move(result));
        result.status = CheckResult::Status::UpToDate;
        status("The AppImage is up to date.");
        return result;
    }

    // Held by reference, so the callback and options must outlive the Check; the temporary in
    // checkForUpdate meets this.
    const StatusCallback& _onStatus;
    const std::atomic<bool>* _cancel;
    const CheckOptions& _options;
};

} // namespace

CheckResult checkForUpdate(const std::string& pathToAppImage, const StatusCallback& onStatus,
                           const std::atomic<bool>* cancel, const CheckOptions& options) {
    return Check(onStatus, cancel, options).run(pathToAppImage);
}

} // namespace update
} // namespace appimage
