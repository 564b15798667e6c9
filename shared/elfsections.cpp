#include "elfsections_p.h"

#include "common/elffile.h"
#include "common/filedescriptor.h"

#include <fcntl.h>

bool elfSectionTableIsSound(const QByteArray& path) {
    const skiffmate::FileDescriptor fd(::open(path.constData(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid())
        return false;
    const auto file = skiffmate::ElfFile::read(fd.get());
    if (!file)
        return false;
    const auto& header = file->header();
    // Only the host's byte order: the AppImage runtimes this serves are little-endian x86.
    if (header.bigEndian)
        return false;
    // libappimage steps through the table by the record size, not by e_shentsize.
    if (header.sectionHeaderEntrySize != file->sectionHeaderSize() || !file->sectionTableFits())
        return false;

    const auto names = file->sectionNames(file->fileSize());
    if (!names || names->empty())
        return false;
    for (std::uint64_t i = 0; i < header.sectionHeaderCount; ++i) {
        const auto section = file->section(i);
        if (!section || !skiffmate::ElfFile::nameAt(*names, section->name))
            return false;
    }
    return true;
}
