// Integrated file names: base name, "_" and the AppImage's MD5 digest, suffix.

#include "naming.h"

#include "configuration.h"
#include "elfsections_p.h"
#include "glibhandles_p.h"
#include "outsidefiles.h"
#include "type2digest_p.h"

#include <QFileInfo>

#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/regularfile.h"

#include <algorithm>
#include <array>

#include <fcntl.h>

extern "C" {
#include <appimage/appimage.h>
#include <appimage/appimage_shared.h>
}

namespace {

using Digest = Md5Digest;

// Reads up to 16 bytes at offset into digest; false when the file cannot be opened or
// read, or nothing is there to read.
bool readStoredDigest(const QByteArray& path, off_t offset, Digest& digest) {
    const skiffmate::FileDescriptor file(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    return file.valid() && skiffmate::preadRetrying(file.get(), digest.data(), digest.size(), offset) > 0;
}

// libappimage's digest of the whole file: our own large reads where they reproduce it,
// libappimage itself otherwise.
bool computeDigest(const QByteArray& path, Digest& digest) {
    const auto file = skiffmate::openRegularFile(path.constData());
    if (file.valid()) {
        if (const auto computed = type2DigestMd5(file.get())) {
            digest = *computed;
            return true;
        }
    }
    return appimage_type2_digest_md5(path.constData(), digest.data());
}

} // namespace

QString getAppImageDigestMd5(const QString& path) {
    const auto pathUtf8 = path.toUtf8();

    if (!isRegularFile(path) || appimage_get_type(pathUtf8.constData(), false) != 2)
        return {};

    // The type test reads only the magic; libappimage's section lookup follows the file's
    // own offsets, so a damaged or hostile header must not reach it.
    if (!elfSectionTableIsSound(pathUtf8))
        return {};

    unsigned long offset = 0;
    unsigned long length = 0;
    const bool sectionFound =
        appimage_get_elf_section_offset_and_length(pathUtf8.constData(), ".digest_md5", &offset, &length);

    Digest digest{};

    if (sectionFound && offset != 0 && length != 0) {
        if (!readStoredDigest(pathUtf8, static_cast<off_t>(offset), digest))
            return {};
    }

    // An all-zero section is a reserved, never filled one: compute the digest instead.
    const bool stored = std::any_of(digest.begin(), digest.end(), [](char c) { return c != 0; });
    if (!stored && !computeDigest(pathUtf8, digest))
        return {};

    const MallocString hex(appimage_hexlify(digest.data(), digest.size()));
    if (!hex)
        return {};
    return QString::fromLatin1(hex.get());
}

QString buildPathToIntegratedAppImage(const QString& pathToAppImage) {
    const auto digest = getAppImageDigestMd5(pathToAppImage);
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
