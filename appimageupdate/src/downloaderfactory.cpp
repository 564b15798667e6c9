#include "downloader.h"
#include "wholefiledownloader.h"

namespace appimage {
namespace update {

std::unique_ptr<Downloader> makeDownloader()
{
    return std::make_unique<WholeFileDownloader>();
}

} // namespace update
} // namespace appimage
