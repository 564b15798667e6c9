// Reading update information out of an arbitrary file that may or may not be an AppImage:
// the AppImage magic, the ".upd_info" ELF section of type 2 and the ISO 9660 field of type 1;
// and the stated version, from the squashfs or ISO 9660 image the file claims to carry.

#include "appimageversion.h"
#include "memoryfile.h"
#include "updateinformation.h"

#include "common/appimagemagic.h"

#include <cstdlib>
#include <iostream>
#include <string>

using namespace appimage::update;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const MemoryFile file("fuzz-update-information");
    file.replace(data, size);

    const int type = skiffmate::appImageMagicType(file.fd());
    if (type < 0 || type > 2) {
        std::cerr << "AppImage type out of range: " << type << std::endl;
        std::abort();
    }

    const auto text = readUpdateInformation(file.path());
    if (!text.empty()) {
        std::string error;
        parseUpdateInformation(text, error);
    }
    appImageVersion(file.path());
    return 0;
}
