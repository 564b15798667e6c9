#include "elfsections_p.h"

bool elfSectionTableIsSound(const skiffmate::ElfFile& file) {
    const auto& header = file.header();
    // Only the host's byte order: the AppImage runtimes this serves are little-endian x86.
    if (header.bigEndian)
        return false;
    // libappimage steps through the table by the record size, not by e_shentsize.
    if (header.sectionHeaderEntrySize != file.sectionHeaderSize() || !file.sectionTableFits())
        return false;

    const auto names = file.sectionNames(file.fileSize());
    if (!names || names->empty())
        return false;
    for (std::uint64_t i = 0; i < header.sectionHeaderCount; ++i) {
        const auto section = file.section(i);
        if (!section || !skiffmate::ElfFile::nameAt(*names, section->name))
            return false;
    }
    return true;
}
