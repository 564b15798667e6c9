#include "updateinstall.h"
#include "appimageversion.h"
#include "io/sha1.h"
#include "io/text.h"
#include "io/unixfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace appimage {
namespace update {

namespace {

// A file created next to the target that is removed again unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& pattern)
    {
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        _fd = FileDescriptor(mkostemp(name.data(), O_CLOEXEC));
        if (_fd.valid())
            _path = name.data();
    }
    ~TemporaryFile()
    {
        if (!_path.empty())
            ::unlink(_path.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool valid() const { return _fd.valid(); }
    int fd() const { return _fd.get(); }
    const std::string& path() const { return _path; }
    bool close() { return _fd.close(); }
    void keep() { _path.clear(); }

private:
    FileDescriptor _fd;
    std::string _path;
};

std::string directoryOf(const std::string& path)
{
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string realPath(const std::string& path)
{
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr), &std::free);
    return resolved ? std::string(resolved.get()) : std::string();
}


void syncDirectory(const std::string& directory)
{
    const FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.valid())
        ::fsync(fd.get());
}

UpdateResult failure(const std::string& message, const StatusCallback& onStatus)
{
    UpdateResult result;
    result.message = message;
    if (onStatus)
        onStatus(message);
    return result;
}

} // namespace

bool isSafeFileName(const std::string& name)
{
    if (name.empty() || name == "." || name.find('/') != std::string::npos || name.find("..") != std::string::npos)
        return false;
    return std::none_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

UpdateResult installUpdate(const std::string& pathToAppImage, const CheckResult& check, bool overwrite,
                           Downloader& downloader, const ProgressCallback& onProgress,
                           const StatusCallback& onStatus, const std::atomic<bool>* cancel)
{
    const zsync::ControlFile& control = check.controlFile;
    if (check.status != CheckResult::Status::UpdateAvailable)
        return failure("There is no update to install.", onStatus);
    if (!isSafeFileName(control.filename))
        return failure("The update description names the new file \"" + control.filename
                           + "\", which is not a plain file name; the update was refused.",
                       onStatus);

    const std::string oldPath = realPath(pathToAppImage);
    struct stat oldStat {};
    if (oldPath.empty() || ::stat(oldPath.c_str(), &oldStat) != 0)
        return failure("Could not find the AppImage " + pathToAppImage + ": " + systemErrorText(errno) + ".", onStatus);
    const std::string directory = directoryOf(oldPath);
    const std::string targetPath = (directory == "/" ? "" : directory) + "/" + control.filename;

    TemporaryFile temporary(directory + "/." + control.filename + ".part-XXXXXX");
    if (!temporary.valid())
        return failure("Could not create a file in " + directory + ": " + systemErrorText(errno) + ".", onStatus);

    DownloadRequest request;
    request.controlFileUrl = check.controlFileUrl;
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
    if (::fstat(temporary.fd(), &newStat) != 0 || static_cast<uint64_t>(newStat.st_size) != control.length)
        return failure("The downloaded file has the wrong size; the update was not installed.", onStatus);
    const std::string newSha1 = sha1OfDescriptor(temporary.fd(), cancel);
    if (newSha1.empty() && cancel && cancel->load()) {
        UpdateResult result;
        result.status = UpdateResult::Status::Cancelled;
        result.message = "The update was cancelled.";
        return result;
    }
    if (newSha1 != lowercase(control.sha1))
        return failure("The downloaded file is damaged (its SHA-1 checksum does not match); "
                       "the update was not installed.",
                       onStatus);

    if (::fchmod(temporary.fd(), oldStat.st_mode & 07777) != 0)
        return failure("Could not set the permissions of the new file: " + systemErrorText(errno) + ".", onStatus);
    if (::fsync(temporary.fd()) != 0 || !temporary.close())
        return failure("Could not write the new file: " + systemErrorText(errno) + ".", onStatus);

    UpdateResult result;
    bool backupByRename = false;
    struct stat targetStat {};
    const bool targetExists = ::lstat(targetPath.c_str(), &targetStat) == 0;
    if (targetExists && !overwrite) {
        // Keep the replaced file: a hard link keeps the name pointing at a whole file at
        // every moment; where links are impossible, fall back to renaming it away.
        const std::string backupPath = targetPath + BACKUP_SUFFIX;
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
    if (::rename(temporary.path().c_str(), targetPath.c_str()) != 0) {
        const int error = errno;
        if (backupByRename)
            ::rename(result.backupPath.c_str(), targetPath.c_str());
        return failure("Could not put the new version in place at " + targetPath + ": " + systemErrorText(error) + ".",
                       onStatus);
    }
    temporary.keep();
    syncDirectory(directory);

    result.status = UpdateResult::Status::Succeeded;
    result.newFilePath = targetPath;
    result.newVersion = appImageVersion(targetPath);
    if (onStatus)
        onStatus("Update successful: " + targetPath);
    return result;
}

} // namespace update
} // namespace appimage
