// ELF inspection of the interpreter on arbitrary bytes: word size, static linking and the
// size of the ELF part. The only exception allowed out is the one for a class byte other
// than ELFCLASS32 or ELFCLASS64.

#include "elf_runtime.h"
#include "memoryfile.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <stdexcept>

namespace {

const char UNKNOWN_CLASS_MESSAGE[] = "ELF binary is neither 32-bit nor 64-bit";

// Runs one inspection; an unknown class must be reported exactly as documented, and only
// for such a class byte (EI_CLASS, index 4 of e_ident).
template <typename Inspection>
void inspect(Inspection inspection, const uint8_t* data, size_t size) {
    try {
        inspection();
    } catch (const std::logic_error& error) {
        const bool unknownClass = size > 4 && data[4] != 1 && data[4] != 2;
        if (std::strcmp(error.what(), UNKNOWN_CLASS_MESSAGE) != 0 || !unknownClass) {
            std::cerr << "unexpected logic_error: " << error.what() << std::endl;
            std::abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const MemoryFile file("fuzz-elf");
    file.replace(data, size);
    const auto path = file.path();

    inspect([&] { is_32bit_elf(path); }, data, size);
    inspect([&] { is_statically_linked_elf(path); }, data, size);
    inspect(
        [&] {
            const auto elfSize = elf_binary_size(path);
            if (elfSize < -1) {
                std::cerr << "negative ELF size " << elfSize << std::endl;
                std::abort();
            }
        },
        data, size);
    return 0;
}
