#pragma once

// Integrated file names: base name, "_" and the AppImage's MD5 digest, suffix.

#include <QString>

// 32 lowercase hexadecimal digits of a type-2 AppImage's MD5 digest (the stored
// ".digest_md5" section when it is non-zero, computed otherwise); empty for anything else.
QString getAppImageDigestMd5(const QString& path);

// The path the AppImage gets inside integratedAppImagesDestination().
QString buildPathToIntegratedAppImage(const QString& pathToAppImage);
