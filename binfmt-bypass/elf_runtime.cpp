#include "elf_runtime.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include <fcntl.h>
#include <linux/elf.h>
#include <sys/stat.h>

#include "logging.h"
#include "posix_io.h"

namespace {

template <typename T>
T bswap(T value)
{
    static_assert(std::is_unsigned<T>::value, "only unsigned values are swapped");
    if constexpr (sizeof(T) == 2)
        return static_cast<T>(__builtin_bswap16(value));
    else if constexpr (sizeof(T) == 4)
        return static_cast<T>(__builtin_bswap32(value));
    else {
        static_assert(sizeof(T) == 8, "ELF fields are 2, 4 or 8 bytes wide");
        return static_cast<T>(__builtin_bswap64(value));
    }
}

// Multi-byte fields are stored in the byte order named by EI_DATA; this host is little-endian.
template <typename EhdrT, typename T>
void swap_data_if_necessary(const EhdrT& ehdr, T& val)
{
    if (ehdr.e_ident[EI_DATA] != ELFDATA2LSB)
        val = bswap(val);
}

// Size of the descriptor's file, or false.
bool file_size(int fd, std::uint64_t& size)
{
    struct stat info = {};
    if (::fstat(fd, &info) != 0 || info.st_size < 0)
        return false;
    size = static_cast<std::uint64_t>(info.st_size);
    return true;
}

// One record at an offset taken from the file; an offset that off_t cannot hold is past any
// end.
template <typename RecordT>
bool read_record_at(int fd, std::uint64_t offset, RecordT& record)
{
    record = RecordT{};
    if (offset > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max()))
        return false;
    return skiffmate::preadExact(fd, &record, sizeof(record), static_cast<off_t>(offset));
}

// A table of count entries of entsize bytes at offset must lie inside a file of file_size
// bytes, and each entry must hold at least one record. Sums are formed in 64 bits, where
// values taken from 16- and 32/64-bit fields of a bounded file cannot wrap unnoticed.
bool table_fits(std::uint64_t offset, std::uint64_t entsize, std::uint64_t count, std::size_t record_size,
                std::uint64_t file_size)
{
    if (entsize < record_size || offset > file_size)
        return false;
    return entsize * count <= file_size - offset;
}

template <typename EhdrT>
bool read_elf_header(int fd, EhdrT& elf_header)
{
    if (read_record_at(fd, 0, elf_header))
        return true;
    log_error("failed to read ELF header\n");
    return false;
}

template <typename EhdrT, typename ShdrT>
off_t get_elf_size(int fd)
{
    EhdrT elf_header{};
    if (!read_elf_header(fd, elf_header))
        return -1;

    auto e_shoff = elf_header.e_shoff;
    auto e_shentsize = elf_header.e_shentsize;
    auto e_shnum = elf_header.e_shnum;
    swap_data_if_necessary(elf_header, e_shoff);
    swap_data_if_necessary(elf_header, e_shentsize);
    swap_data_if_necessary(elf_header, e_shnum);

    // A corrupt or hostile header must not yield a size outside the file: without a section
    // header table, or with one that does not lie in the file, there is no last section.
    std::uint64_t size = 0;
    if (!file_size(fd, size) || e_shnum == 0 || !table_fits(e_shoff, e_shentsize, e_shnum, sizeof(ShdrT), size)) {
        log_error("failed to read ELF section header\n");
        return -1;
    }

    const std::uint64_t sht_end = std::uint64_t{e_shoff} + std::uint64_t{e_shentsize} * e_shnum;
    const std::uint64_t last_shdr_offset = sht_end - e_shentsize;

    ShdrT section_header{};
    if (!read_record_at(fd, last_shdr_offset, section_header)) {
        log_error("failed to read ELF section header\n");
        return -1;
    }

    auto sh_offset = section_header.sh_offset;
    auto sh_size = section_header.sh_size;
    swap_data_if_necessary(elf_header, sh_offset);
    swap_data_if_necessary(elf_header, sh_size);

    const std::uint64_t last_section_end = std::uint64_t{sh_offset} + std::uint64_t{sh_size};
    if (last_section_end < sh_offset
        || last_section_end > static_cast<std::uint64_t>(std::numeric_limits<off_t>::max())) {
        log_error("failed to read ELF section header\n");
        return -1;
    }

    return static_cast<off_t>(std::max(sht_end, last_section_end));
}

// Statically linked means: no PT_INTERP, so no dynamic loader that would honour LD_PRELOAD.
// That holds for classic static executables and for static-pie ones (PT_DYNAMIC, no PT_INTERP).
template <typename EhdrT, typename PhdrT>
bool has_no_program_interpreter(int fd)
{
    EhdrT elf_header{};
    if (!read_elf_header(fd, elf_header))
        return false;

    auto e_phoff = elf_header.e_phoff;
    auto e_phentsize = elf_header.e_phentsize;
    auto e_phnum = elf_header.e_phnum;
    swap_data_if_necessary(elf_header, e_phoff);
    swap_data_if_necessary(elf_header, e_phentsize);
    swap_data_if_necessary(elf_header, e_phnum);

    std::uint64_t size = 0;
    if (!file_size(fd, size) || !table_fits(e_phoff, e_phentsize, e_phnum, sizeof(PhdrT), size)) {
        log_error("failed to read ELF program headers\n");
        return false;
    }

    // the table comes in batches of one read each; a runtime's whole table is one batch
    unsigned char batch[4096];
    const std::uint64_t per_batch = std::max<std::uint64_t>(1, sizeof(batch) / e_phentsize);
    for (std::uint64_t first = 0; first < e_phnum;) {
        const std::uint64_t count = std::min<std::uint64_t>(per_batch, e_phnum - first);
        // of the last entry only its record is needed
        const std::size_t bytes = static_cast<std::size_t>((count - 1) * e_phentsize + sizeof(PhdrT));
        if (!skiffmate::preadExact(fd, batch, bytes, static_cast<off_t>(e_phoff + first * e_phentsize))) {
            log_error("failed to read ELF program headers\n");
            return false;
        }
        for (std::uint64_t i = 0; i < count; ++i) {
            PhdrT program_header{};
            std::memcpy(&program_header, batch + i * e_phentsize, sizeof(program_header));
            auto p_type = program_header.p_type;
            swap_data_if_necessary(elf_header, p_type);
            if (p_type == PT_INTERP)
                return false;
        }
        first += count;
    }
    return true;
}

// The name forms open without blocking: a FIFO in a file's place must not hold the caller.
int open_for_inspection(const std::string& filename)
{
    return ::open(filename.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

}  // namespace

bool is_32bit_elf(int fd)
{
    unsigned char e_ident[EI_NIDENT] = {};
    if (!skiffmate::preadExact(fd, e_ident, sizeof(e_ident), 0)) {
        log_error("failed to read e_ident from ELF file\n");
        return false;
    }

    switch (e_ident[EI_CLASS]) {
        case ELFCLASS32:
            return true;
        case ELFCLASS64:
            return false;
        default:
            throw std::logic_error("ELF binary is neither 32-bit nor 64-bit");
    }
}

bool is_32bit_elf(const std::string& filename)
{
    const skiffmate::FileDescriptor fd(open_for_inspection(filename));
    if (!fd.valid()) {
        log_error("could not open file: %s\n", filename.c_str());
        return false;
    }
    return is_32bit_elf(fd.get());
}

bool is_statically_linked_elf(int fd)
{
    if (is_32bit_elf(fd))
        return has_no_program_interpreter<elf32_hdr, elf32_phdr>(fd);
    return has_no_program_interpreter<elf64_hdr, elf64_phdr>(fd);
}

bool is_statically_linked_elf(const std::string& filename)
{
    const skiffmate::FileDescriptor fd(open_for_inspection(filename));
    if (!fd.valid()) {
        log_error("could not open file: %s\n", filename.c_str());
        return false;
    }
    return is_statically_linked_elf(fd.get());
}

ssize_t elf_binary_size(int fd)
{
    if (is_32bit_elf(fd))
        return get_elf_size<elf32_hdr, elf32_shdr>(fd);
    return get_elf_size<elf64_hdr, elf64_shdr>(fd);
}

ssize_t elf_binary_size(const std::string& filename)
{
    const skiffmate::FileDescriptor fd(open_for_inspection(filename));
    if (!fd.valid()) {
        log_error("could not open file\n");
        return -1;
    }
    return elf_binary_size(fd.get());
}
