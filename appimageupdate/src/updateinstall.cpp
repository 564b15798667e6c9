#include "updateinstall.h"
#include "appimageversion.h"
#include "download/partialfiles.h"
#include "io/sha1.h"
#include "io/sha256.h"
#include "io/text.h"
#include "io/unixfile.h"
#include "trust/signaturecheck.h"

#include "common/noncopyable.h"
#include "common/rename.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace appimage {
namespace update {

namespace {

// A file created next to the target that is removed again unless it was renamed into place.
class TemporaryFile : skiffmate::NonCopyable {
public:
    explicit TemporaryFile(const std::string& pattern) {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        _fd = FileDescriptor(mkostemp(name.data(), O_CLOEXEC));
        if (_fd.valid())
            _path = name.data();
        // Held while the update runs, so that no other update removes it as left over.
        if (_fd.valid())
            ::flock(_fd.get(), LOCK_EX | LOCK_NB);
    }
    ~TemporaryFile() {
        if (!_path.empty())
            ::unlink(_path.c_str());
    }

    bool valid() const { return _fd.valid(); }
    int fd() const { return _fd.get(); }
    const std::string& path() const { return _path; }
    bool close() { return _fd.close(); }
    void keep() { _path.clear(); }

private:
    FileDescriptor _fd;
    std::string _path;
};

std::string directoryOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string realPath(const std::string& path) {
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}

void syncDirectory(const std::string& directory) {
    const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

std::string fileNameOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

// "<name>.zs-old", with name shortened (not inside a UTF-8 sequence) when it would not fit NAME_MAX.
std::string backupPathFor(const std::string& directory, const std::string& name) {
    const std::size_t suffix = std::char_traits<char>::length(BACKUP_SUFFIX);
    std::size_t size = std::min(name.size(), std::size_t(NAME_MAX) - suffix);
    while (size > 0 && size < name.size() && (static_cast<unsigned char>(name[size]) & 0xC0) == 0x80)
        --size;
    return (directory == "/" ? "" : directory) + "/" + name.substr(0, size) + BACKUP_SUFFIX;
}

UpdateResult failure(const std::string& message, const StatusCallback& onStatus) {
    UpdateResult result;
    result.message = message;
    if (onStatus)
        onStatus(message);
    return result;
}

UpdateResult cancelledResult() {
    UpdateResult result;
    result.status = UpdateResult::Status::Cancelled;
    result.message = "The update was cancelled.";
    return result;
}

// A result only when the digest taken of the new file is not the one stated: empty, as
// the digest functions leave it, when the reading was cancelled.
std::optional<UpdateResult> refusedDigest(const std::string& taken, const std::string& stated,
                                          const std::atomic<bool>* cancel, const std::string& mismatch,
                                          const StatusCallback& onStatus) {
    if (taken.empty() && cancel && cancel->load())
        return cancelledResult();
    if (taken != stated)
        return failure(mismatch, onStatus);
    return std::nullopt;
}

// The checksums the source stated for the new file; a result only when it is refused.
std::optional<UpdateResult> verifyChecksums(int fd, const Release& release, const DownloadResult& downloaded,
                                            const std::atomic<bool>* cancel, const StatusCallback& onStatus) {
    if (!release.sha1.empty()) {
        // One pass over the new file: the downloader's own checksum when it computed one.
        const std::string newSha1 = downloaded.sha1.empty() ? sha1OfDescriptor(fd, cancel) : downloaded.sha1;
        if (auto refused = refusedDigest(newSha1, release.sha1, cancel,
                                         "The downloaded file is damaged (its SHA-1 checksum does not match); "
                                         "the update was not installed.",
                                         onStatus))
            return refused;
    }
    if (!release.sha256.empty()) {
        if (auto refused = refusedDigest(sha256OfDescriptor(fd, cancel), release.sha256, cancel,
                                         "The downloaded file does not match the SHA-256 digest the release "
                                         "states; the update was not installed.",
                                         onStatus))
            return refused;
    }
    if (release.sha1.empty() && release.sha256.empty() && onStatus)
        onStatus("The source states no checksum for the new version; it was checked for its size only.");
    return std::nullopt;
}

} // namespace

bool isSafeFileName(const std::string& name) {
    // No paths and no hidden files: an update writes a visible file next to the AppImage.
    if (name.empty() || name.front() == '.' || name.find('/') != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    if (name.size() > NAME_MAX)
        return false;
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

UpdateResult installUpdate(const std::string& pathToAppImage, const CheckResult& check, bool overwrite,
                           Downloader& downloader, const ProgressCallback& onProgress, const StatusCallback& onStatus,
                           const std::atomic<bool>* cancel, bool allowKeyChange) {
    const Release& release = check.release;
    if (check.status != CheckResult::Status::UpdateAvailable)
        return failure("There is no update to install.", onStatus);
    if (!isSafeFileName(release.fileName))
        return failure("The update description names the new file \"" + release.fileName +
                           "\", which is not a plain file name; the update was refused.",
                       onStatus);

    const std::string oldPath = realPath(pathToAppImage);
    struct stat oldStat {};
    const FileDescriptor old = oldPath.empty() ? FileDescriptor() : openRegularFile(oldPath, &oldStat);
    if (!old.valid() && !oldPath.empty() && errno == EINVAL)
        return failure("The AppImage " + pathToAppImage + " is not a regular file.", onStatus);
    if (!old.valid())
        return failure("Could not find the AppImage " + pathToAppImage + ": " + systemErrorText(errno) + ".", onStatus);
    // The AppImage is held for the whole update: a second update of it is refused instead
    // of racing this one for the file and its kept old version.
    if (::flock(old.get(), LOCK_EX | LOCK_NB) != 0)
        return failure("Another update of " + pathToAppImage + " is already running.", onStatus);
    const std::string changed = "The AppImage " + pathToAppImage +
                                " was changed or replaced after the update check; the update was not installed.";
    const auto stillChecked = [&] {
        struct stat now {};
        return !check.checkedFile.known() ||
               (::stat(oldPath.c_str(), &now) == 0 && FileIdentity::of(now) == check.checkedFile &&
                FileIdentity::of(oldStat) == check.checkedFile);
    };
    if (!stillChecked())
        return failure(changed, onStatus);

    const std::string directory = directoryOf(oldPath);
    const std::string targetPath = (directory == "/" ? "" : directory) + "/" + release.fileName;
    // Only the AppImage itself is replaced; any other existing name is left alone.
    const bool replacesItself = release.fileName == fileNameOf(oldPath);
    struct stat targetStat {};
    if (!replacesItself && ::lstat(targetPath.c_str(), &targetStat) == 0)
        return failure("The update description names the new file \"" + release.fileName + "\", but " + targetPath +
                           " already exists; the update was refused.",
                       onStatus);

    TemporaryFile temporary(partialFileTemplate(directory, release.fileName));
    if (!temporary.valid())
        return failure("Could not create a file in " + directory + ": " + systemErrorText(errno) + ".", onStatus);

    DownloadRequest request;
    request.controlFileUrl = release.baseUrl();
    request.oldFilePath = oldPath;
    request.outputPath = temporary.path();
    request.outputFd = temporary.fd();
    request.onProgress = onProgress;
    request.onStatus = onStatus;
    request.cancel = cancel;
    const DownloadResult downloaded = downloader.download(request);
    if (downloaded.status == DownloadResult::Status::Cancelled || (cancel && cancel->load())) {
        UpdateResult result;
        result.status = UpdateResult::Status::Cancelled;
        result.message = "The update was cancelled.";
        if (onStatus)
            onStatus(result.message);
        return result;
    }
    if (downloaded.status != DownloadResult::Status::Succeeded)
        return failure(downloaded.message, onStatus);

    if (onStatus)
        onStatus("Verifying the new version");
    struct stat newStat {};
    if (::fstat(temporary.fd(), &newStat) != 0 ||
        (release.size && static_cast<uint64_t>(newStat.st_size) != release.size))
        return failure("The downloaded file has the wrong size; the update was not installed.", onStatus);
    if (const auto refused = verifyChecksums(temporary.fd(), release, downloaded, cancel, onStatus))
        return *refused;
    // The promise to users of signed applications: the same key, or a deliberate change.
    const Signature newSignature = readSignature(temporary.fd(), cancel);
    if (cancel && cancel->load())
        return cancelledResult();
    bool keyChangeRefused = false;
    if (const auto refusal = signatureRefusal(check.signature, newSignature, allowKeyChange, &keyChangeRefused)) {
        UpdateResult refused = failure(*refusal, onStatus);
        refused.newSignature = newSignature;
        refused.keyChangeRefused = keyChangeRefused;
        return refused;
    }
    if (onStatus)
        onStatus(signatureAcceptance(check.signature, newSignature));
    if (::fchmod(temporary.fd(), oldStat.st_mode & 07777) != 0)
        return failure("Could not set the permissions of the new file: " + systemErrorText(errno) + ".", onStatus);
    if (::fsync(temporary.fd()) != 0 || !temporary.close())
        return failure("Could not write the new file: " + systemErrorText(errno) + ".", onStatus);

    // Right before replacing: still the file that was checked.
    if (!stillChecked())
        return failure(changed, onStatus);
    UpdateResult result;
    bool backupByRename = false;
    if (replacesItself && !overwrite) {
        // Keep the replaced file: a hard link keeps the name pointing at a whole file at
        // every moment; where links are impossible, fall back to renaming it away.
        const std::string backupPath = backupPathFor(directory, release.fileName);
        if (::unlink(backupPath.c_str()) != 0 && errno != ENOENT)
            return failure("Could not replace " + backupPath + ": " + systemErrorText(errno) + ".", onStatus);
        if (::link(targetPath.c_str(), backupPath.c_str()) != 0) {
            if (::rename(targetPath.c_str(), backupPath.c_str()) != 0)
                return failure("Could not keep the old version as " + backupPath + ": " + systemErrorText(errno) + ".",
                               onStatus);
            backupByRename = true;
        }
        result.backupPath = backupPath;
    }
    const bool renamed = replacesItself
                             ? ::rename(temporary.path().c_str(), targetPath.c_str()) == 0
                             : skiffmate::renameWithoutReplacing(temporary.path().c_str(), targetPath.c_str());
    if (!renamed) {
        const int error = errno;
        if (backupByRename)
            ::rename(result.backupPath.c_str(), targetPath.c_str());
        return failure("Could not put the new version in place at " + targetPath + ": " + systemErrorText(error) + ".",
                       onStatus);
    }
    const std::string partialPath = temporary.path();
    temporary.keep();
    syncDirectory(directory);
    // What interrupted updates of this file left is of no use any more; still under the lock.
    removeSiblingPartialFiles(partialPath);

    result.status = UpdateResult::Status::Succeeded;
    result.newSignature = newSignature;
    result.newFilePath = targetPath;
    result.newVersion = appImageVersion(targetPath);
    if (onStatus)
        onStatus("Update successful: " + targetPath);
    return result;
}

} // namespace update
} // namespace appimage
