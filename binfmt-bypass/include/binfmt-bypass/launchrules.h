#pragma once

// Whether an AppImage runs without the launcher's question, decided without Qt and
// libappimage: the interpreter hands an AppImage to the launcher only when it does not, and
// the launcher asks the same for the starts that do not come through binfmt_misc.

#include <string>

namespace skiffmate {

// True when the file is an AppImage (type 1 or 2) this system can run: a 32-bit one where no
// 32-bit program runs is not, so that the launcher says so plainly.
bool isRunnableAppImage(const std::string& path);

// True when the file is a runnable AppImage and it runs without a question: it is integrated,
// lies in the destination or a watched directory, the settings say not to ask, or there is
// surely no display to ask on. False while there is no configuration file yet: the very first
// start is the launcher's, which writes it.
bool runsWithoutQuestion(const std::string& pathToAppImage);

} // namespace skiffmate
