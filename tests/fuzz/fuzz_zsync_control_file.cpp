// The zsync control file reader on arbitrary bytes: anything malformed must end in
// ControlFileError, and an accepted file must be self-consistent.

#include "zsync/controlfile.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace appimage::update::zsync;

namespace {

void check(const ControlFile& control, bool headerOnly) {
    const bool powerOfTwo = control.blocksize != 0 && (control.blocksize & (control.blocksize - 1)) == 0;
    const bool lengthsValid = control.seqMatches >= 1 && control.seqMatches <= 2 && control.rsumBytes >= 1 &&
                              control.rsumBytes <= 4 && control.checksumBytes >= 3 && control.checksumBytes <= 16;
    bool blocksValid = headerOnly || control.blocks.size() == control.blockCount();
    if (!control.blocks.empty()) {
        blocksValid = blocksValid && control.blocks.checksumBytes() == control.checksumBytes;
        const uint64_t rsumLimit = uint64_t(1) << (8 * control.rsumBytes);
        for (size_t i = 0; i < control.blocks.size(); ++i) {
            // The last checksum byte of every block read: the sanitizer sees a table too short.
            volatile uint8_t last = control.blocks.checksum(i)[control.checksumBytes - 1];
            (void)last;
            blocksValid = blocksValid && control.blocks.rsum(i) < rsumLimit;
        }
    }
    if (!powerOfTwo || !lengthsValid || !blocksValid) {
        std::cerr << "accepted an inconsistent control file: blocksize " << control.blocksize << ", lengths "
                  << control.seqMatches << "," << control.rsumBytes << "," << control.checksumBytes << ", "
                  << control.blocks.size() << " of " << control.blockCount() << " blocks" << std::endl;
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const bool headerOnly : {true, false}) {
        try {
            check(parseControlFile(bytes, headerOnly), headerOnly);
        } catch (const ControlFileError&) {
            // the documented way to refuse input
        }
    }
    return 0;
}
