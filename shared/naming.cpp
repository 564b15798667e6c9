// Integrated file names: base name, "_" and the AppImage's MD5 digest, suffix.

#include "naming.h"

#include "configuration.h"
#include "elfsections_p.h"
#include "glibhandles_p.h"
#include "type2digest_p.h"

#include <QFileInfo>

#include "common/appimagemagic.h"
#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/regularfile.h"

#include <algorithm>
#include <array>

#include <appimage/appimage_shared.h>

namespace {

using Digest = Md5Digest;

// libappimage's digest of the whole file: our own large reads where they reproduce it,
// libappimage itself otherwise (not once stopped).
bool computeDigest(int fd, const QByteArray& path, Digest& digest, const std::atomic<bool>* cancel) {
    if (const auto computed = type2DigestMd5(fd, cancel)) {
        digest = *computed;
        return true;
    }
    return !(cancel && *cancel) && appimage_type2_digest_md5(path.constData(), digest.data());
}

QString hexadecimal(const Digest& digest) {
    const MallocString hex(appimage_hexlify(digest.data(), digest.size()));
    return hex ? QString::fromLatin1(hex.get()) : QString();
}

// The digest's text; nothing when it is not stored and compute is false.
std::optional<QString> readDigest(const QString& path, bool compute, const std::atomic<bool>* cancel) {
    const auto pathUtf8 = path.toUtf8();

    // One descriptor for every look at the file: a FIFO in its place is refused without
    // blocking, and all answers are about the same file.
    const auto file = skiffmate::openRegularFile(pathUtf8.constData());
    if (!file.valid() || skiffmate::appImageMagicType(file.get()) != 2)
        return QString();

    // The digest falls back on libappimage, whose section lookup follows the file's own
    // offsets: a damaged or hostile header must not reach it.
    const auto elf = skiffmate::ElfFile::read(file.get());
    if (!elf || !elfSectionTableIsSound(*elf))
        return QString();

    Digest digest{};
    const auto section = elf->findSection(".digest_md5");
    if (section && section->offset != 0 && section->size != 0) {
        if (skiffmate::preadRetrying(file.get(), digest.data(), digest.size(), static_cast<off_t>(section->offset)) <=
            0)
            return QString();
    }

    // An all-zero section is a reserved, never filled one: compute the digest instead.
    if (std::any_of(digest.begin(), digest.end(), [](char c) { return c != 0; }))
        return hexadecimal(digest);
    if (!compute)
        return std::nullopt;
    if (!computeDigest(file.get(), pathUtf8, digest, cancel) || (cancel && *cancel))
        return QString();
    return hexadecimal(digest);
}

} // namespace

QString getAppImageDigestMd5(const QString& path, const std::atomic<bool>* cancel) {
    return *readDigest(path, true, cancel);
}

std::optional<QString> storedAppImageDigestMd5(const QString& path) {
    return readDigest(path, false, nullptr);
}

QString buildPathToIntegratedAppImage(const QString& pathToAppImage) {
    return buildPathToIntegratedAppImage(pathToAppImage, getAppImageDigestMd5(pathToAppImage));
}

QString buildPathToIntegratedAppImage(const QString& pathToAppImage, const QString& digest) {
    const QFileInfo fileInfo(pathToAppImage);

    auto baseName = fileInfo.completeBaseName();

    if (!digest.isEmpty()) {
        const auto digestSuffix = "_" + digest;
        // An AppImage that already lies under its integrated name keeps it.
        if (!pathToAppImage.contains(digestSuffix))
            baseName += digestSuffix;
    }

    auto fileName = baseName;
    if (!fileInfo.suffix().isEmpty())
        fileName += "." + fileInfo.suffix();

    return integratedAppImagesDestination().path() + "/" + fileName;
}
