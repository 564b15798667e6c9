#pragma once

// The launcher's decision for the usual start, made without Qt and libappimage: an AppImage
// that needs no question runs at once; everything else goes to the windowed part.

#include <string>

// True when the file is an AppImage (type 1 or 2) this system can run, and it runs without a
// question: it is integrated, lies in the destination or a watched directory, the settings
// say not to ask, or there is surely no display to ask on. Writes the default configuration file on the
// very first start, as the windowed part does.
bool runsAtOnce(const std::string& pathToAppImage);
