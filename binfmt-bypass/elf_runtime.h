// Facts about the ELF executable at the start of an AppImage: word size, static linking, and
// the number of bytes it occupies before the appended filesystem image.
//
// The descriptor forms read with pread from a file the caller opened once; the name forms
// open the file themselves. No stream library: the interpreter is a small static program.
#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

#include "common/elffile.h"

// True for a 32-bit ELF file, from the identification at offset 0. Throws std::logic_error
// for a class byte other than 1 or 2.
bool is_32bit_elf(int fd);
bool is_32bit_elf(const std::string& filename);

// True when the program has no dynamic loader (no PT_INTERP program header): nobody would
// read LD_PRELOAD in it. Static-pie programs count as statically linked.
bool is_statically_linked_elf(int fd);
bool is_statically_linked_elf(const std::string& filename);

// Bytes occupied by the ELF part: where an AppImage's filesystem image begins. -1 on failure.
ssize_t elf_binary_size(int fd);
ssize_t elf_binary_size(const std::string& filename);

// The forms on a header read once: the runner asks all three questions of one AppImage.
// read_runtime_elf reports, as the other forms do, a file too short for an identification,
// a class other than 32 or 64 bit (std::logic_error) and an unreadable header; nothing then.
std::optional<skiffmate::ElfFile> read_runtime_elf(int fd);
bool is_32bit_elf(const skiffmate::ElfFile& elf);
bool is_statically_linked_elf(const skiffmate::ElfFile& elf);
ssize_t elf_binary_size(const skiffmate::ElfFile& elf);
