#pragma once

// Which names in a watched directory may be AppImages worth looking at.

#include <QString>

// False for hidden files and for the names browsers and download tools give files while
// they are still being written (".part", ".crdownload", ...), and for the old version an
// update keeps (".zs-old").
bool isCandidateName(const QString& name);

// Whether the name says it is an AppImage (".AppImage" in any letter case), so that a
// file that turns out not to be one deserves a warning rather than silence.
bool looksLikeAppImageName(const QString& name);
