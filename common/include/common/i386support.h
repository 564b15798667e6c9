#pragma once

// Whether this system executes i386 programs at all. A kernel may be built or booted without
// IA-32 support, and no binfmt_misc emulator may stand in for it; every 32-bit program then
// fails with "Exec format error", which alone tells a user nothing. Asked only about an
// AppImage whose runtime is an i386 program.

#include "common/elffile.h"
#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/spawn.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace skiffmate {

namespace i386_detail {

// A complete static i386 ELF executable: the ELF header, one PT_LOAD program header that maps
// the file at 0x08048000, and the code "mov eax, 1; xor ebx, ebx; int 0x80" (exit(0)).
constexpr std::uint32_t LOAD_ADDRESS = 0x08048000;
constexpr std::uint32_t HEADERS_SIZE = 52 + 32;

inline void put16(unsigned char* at, std::uint16_t value) {
    at[0] = value & 0xff;
    at[1] = value >> 8;
}

inline void put32(unsigned char* at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        at[i] = (value >> (8 * i)) & 0xff;
}

struct ExitProgram {
    unsigned char bytes[HEADERS_SIZE + 9] = {};

    ExitProgram() {
        const unsigned char ident[] = {0x7f, 'E', 'L', 'F', 1 /* 32-bit */, 1 /* little endian */, 1 /* version */};
        std::memcpy(bytes, ident, sizeof ident);
        put16(bytes + 16, 2);                           // e_type: ET_EXEC
        put16(bytes + 18, 3);                           // e_machine: EM_386
        put32(bytes + 20, 1);                           // e_version
        put32(bytes + 24, LOAD_ADDRESS + HEADERS_SIZE); // e_entry: the code after the headers
        put32(bytes + 28, 52);                          // e_phoff
        put16(bytes + 40, 52);                          // e_ehsize
        put16(bytes + 42, 32);                          // e_phentsize
        put16(bytes + 44, 1);                           // e_phnum

        unsigned char* program = bytes + 52;
        put32(program + 0, 1);             // p_type: PT_LOAD
        put32(program + 8, LOAD_ADDRESS);  // p_vaddr
        put32(program + 12, LOAD_ADDRESS); // p_paddr
        put32(program + 16, sizeof bytes); // p_filesz
        put32(program + 20, sizeof bytes); // p_memsz
        put32(program + 24, 5);            // p_flags: read and execute
        put32(program + 28, 0x1000);       // p_align

        const unsigned char code[] = {0xb8, 1, 0, 0, 0, 0x31, 0xdb, 0xcd, 0x80};
        std::memcpy(bytes + HEADERS_SIZE, code, sizeof code);
    }
};

} // namespace i386_detail

// True when the file open at fd starts with an i386 ELF header (class 32, EM_386), as the
// runtime of a 32-bit AppImage does.
inline bool isI386Program(int fd) {
    const auto elf = ElfFile::read(fd);
    return elf && !elf->header().is64 && elf->header().machine == 3;
}

// Executes a tiny i386 program (it only exits) from an in-memory file: true when the system
// refuses it with "Exec format error". False when it runs, and when the question cannot be
// asked (nothing is then blamed on the system). Costs one short child process.
inline bool systemRefusesI386Programs() {
    using namespace i386_detail;
    static const ExitProgram program;
    const FileDescriptor fd(memfd_create("i386-probe", MFD_CLOEXEC));
    if (!fd.valid() || !writeAll(fd.get(), program.bytes, sizeof program.bytes))
        return false;

    // dup2 onto itself keeps the probe open across the execution: an emulator that
    // binfmt_misc starts for it opens it by this name
    RunOptions options;
    options.searchPath = false;
    options.duplicates = {{fd.get(), fd.get()}};
    const auto result = runAndWait({"/proc/self/fd/" + std::to_string(fd.get())}, options);
    return !result.started && result.error == ENOEXEC;
}

} // namespace skiffmate
