#include "elf_runtime.h"

#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <linux/elf.h>

#include "common/elffile.h"
#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "logging.h"

namespace {

// Asks question of the named file, or answers failed when it cannot be opened (the size
// question reports that without the name). It opens without blocking: a FIFO in a file's
// place must not hold the caller.
template <typename Answer>
Answer ask_of_file(const std::string& filename, Answer (*question)(int), Answer failed, bool name_in_error = true) {
    const skiffmate::FileDescriptor fd(::open(filename.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.valid()) {
        if (name_in_error)
            log_error("could not open file: %s\n", filename.c_str());
        else
            log_error("could not open file\n");
        return failed;
    }
    return question(fd.get());
}

// Asks question of the runtime's ELF headers read from fd, or answers failed when they
// cannot be read (said in the log).
template <typename Answer>
Answer ask_of_runtime(int fd, Answer (*question)(const skiffmate::ElfFile&), Answer failed) {
    const auto elf = read_runtime_elf(fd);
    return elf ? question(*elf) : failed;
}

} // namespace

std::optional<skiffmate::ElfFile> read_runtime_elf(int fd) {
    auto elf = skiffmate::ElfFile::read(fd);
    if (!elf) {
        // the identification tells why, as it does when read on its own
        is_32bit_elf(fd);
        log_error("failed to read ELF header\n");
    }
    return elf;
}

bool is_32bit_elf(const skiffmate::ElfFile& elf) {
    return !elf.header().is64;
}

bool is_32bit_elf(int fd) {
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

bool is_32bit_elf(const std::string& filename) {
    return ask_of_file<bool>(filename, is_32bit_elf, false);
}

// Statically linked means: no PT_INTERP, so no dynamic loader that would honour LD_PRELOAD.
// That holds for classic static executables and for static-pie ones (PT_DYNAMIC, no PT_INTERP).
bool is_statically_linked_elf(const skiffmate::ElfFile& elf) {
    const auto program_headers = elf.programHeaders();
    if (!program_headers) {
        log_error("failed to read ELF program headers\n");
        return false;
    }
    for (const auto& program_header : *program_headers) {
        if (program_header.type == skiffmate::elf::programTypeInterpreter)
            return false;
    }
    return true;
}

bool is_statically_linked_elf(int fd) {
    return ask_of_runtime<bool>(fd, is_statically_linked_elf, false);
}

bool is_statically_linked_elf(const std::string& filename) {
    return ask_of_file<bool>(filename, is_statically_linked_elf, false);
}

// A corrupt or hostile header must not yield a size outside what off_t can hold.
ssize_t elf_binary_size(const skiffmate::ElfFile& elf) {
    const auto size = elf.appendedDataOffset();
    if (!size) {
        log_error("failed to read ELF section header\n");
        return -1;
    }
    return static_cast<ssize_t>(*size);
}

ssize_t elf_binary_size(int fd) {
    return ask_of_runtime<ssize_t>(fd, elf_binary_size, -1);
}

ssize_t elf_binary_size(const std::string& filename) {
    return ask_of_file<ssize_t>(filename, elf_binary_size, -1, false);
}
