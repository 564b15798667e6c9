#include "imagecompleteness.h"

#include "common/appimagemagic.h"
#include "common/elffile.h"
#include "common/fileio.h"
#include "common/regularfile.h"

#include <QFile>
#include <QObject>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>

namespace {

std::uint64_t littleEndian(const unsigned char* bytes, int count) {
    std::uint64_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

// Where the runtime ends and the image begins: after the section header table or the last
// section's contents, whichever lies further.
std::uint64_t runtimeEnd(const skiffmate::ElfFile& elf) {
    auto end = elf.sectionTableEnd();
    for (std::uint64_t i = 0; i < elf.header().sectionHeaderCount; ++i) {
        const auto section = elf.section(i);
        if (section && section->type != skiffmate::elf::sectionTypeNoBits)
            end = std::max(end, section->offset + section->size);
    }
    return end;
}

// squashfs superblock: "hsqs", and at byte 40 the image's size in bytes ("bytes_used").
bool squashfsImageFits(int fd, std::uint64_t fileSize) {
    const auto elf = skiffmate::ElfFile::read(fd);
    if (!elf || !elf->sectionTableFits())
        return false;
    const auto offset = runtimeEnd(*elf);
    unsigned char superblock[48] = {};
    if (offset > fileSize || !skiffmate::preadExact(fd, superblock, sizeof superblock, static_cast<off_t>(offset)) ||
        std::memcmp(superblock, "hsqs", 4) != 0)
        return false;
    const auto bytesUsed = littleEndian(superblock + 40, 8);
    return bytesUsed <= fileSize - offset;
}

// ISO 9660 primary volume descriptor at 32768: type 1, "CD001"; the volume space size
// (blocks, both byte orders, little-endian first) at byte 80 and the logical block size at
// byte 128.
bool isoVolumeFits(int fd, std::uint64_t fileSize) {
    unsigned char descriptor[132] = {};
    if (!skiffmate::preadExact(fd, descriptor, sizeof descriptor, 32768) || descriptor[0] != 1 ||
        std::memcmp(descriptor + 1, "CD001", 5) != 0)
        return false;
    const auto blocks = littleEndian(descriptor + 80, 4);
    const auto blockSize = littleEndian(descriptor + 128, 2);
    return blockSize > 0 && blocks * blockSize <= fileSize;
}

} // namespace

bool appImageIsComplete(const QString& path) {
    struct stat status {};
    const auto fd = skiffmate::openRegularFile(QFile::encodeName(path).constData(), &status);
    if (!fd.valid())
        return false;
    const auto fileSize = static_cast<std::uint64_t>(status.st_size);
    // Type-1 AppImages, also those without the magic, are ISO 9660 images.
    return skiffmate::appImageMagicType(fd.get()) == 2 ? squashfsImageFits(fd.get(), fileSize)
                                                         : isoVolumeFits(fd.get(), fileSize);
}

std::optional<QString> incompleteAppImageProblem(const QString& path) {
    const auto fd = skiffmate::openRegularFile(QFile::encodeName(path).constData());
    if (!fd.valid() || skiffmate::appImageMagicType(fd.get()) == 0 || appImageIsComplete(path))
        return std::nullopt;
    return QObject::tr("The AppImage %1 is incomplete: its file system image does not lie within the file, perhaps "
                       "because the download was cut off.")
        .arg(path);
}
