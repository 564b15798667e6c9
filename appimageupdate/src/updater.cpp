#include "appimage/update.h"
#include "updateinformation.h"

namespace appimage {
namespace update {

class Updater::Private {
public:
    std::string pathToAppImage;
    bool overwrite = false;
};

Updater::Updater(const std::string& pathToAppImage, bool overwrite)
    : d(std::make_unique<Private>())
{
    d->pathToAppImage = pathToAppImage;
    d->overwrite = overwrite;
}

Updater::~Updater() = default;

std::string Updater::updateInformation() const
{
    return readUpdateInformation(d->pathToAppImage);
}

} // namespace update
} // namespace appimage
