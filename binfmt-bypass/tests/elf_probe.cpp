// Answers one ELF question about a file with the interpreter's own code:
//   elf_probe is32|static|size FILE
// prints the answer, or "logic_error: <text>" when the inspection throws.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "elf_runtime.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s is32|static|size FILE\n", argv[0]);
        return 2;
    }
    const std::string question = argv[1];
    const std::string file = argv[2];
    try {
        if (question == "is32")
            std::printf("%d\n", is_32bit_elf(file) ? 1 : 0);
        else if (question == "static")
            std::printf("%d\n", is_statically_linked_elf(file) ? 1 : 0);
        else if (question == "size")
            std::printf("%ld\n", static_cast<long>(elf_binary_size(file)));
        else
            return 2;
    } catch (const std::logic_error& e) {
        std::printf("logic_error: %s\n", e.what());
    }
    return 0;
}
