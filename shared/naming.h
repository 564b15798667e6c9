#pragma once

// Integrated file names: base name, "_" and the AppImage's MD5 digest, suffix.

#include <QString>

#include <atomic>
#include <optional>

// 32 lowercase hexadecimal digits of a type-2 AppImage's MD5 digest (the stored
// ".digest_md5" section when it is non-zero, computed otherwise); empty for anything else.
// Computing reads the whole file; setting *cancel stops it, and the result is then empty.
QString getAppImageDigestMd5(const QString& path, const std::atomic<bool>* cancel = nullptr);

// getAppImageDigestMd5 without reading the whole file: nothing when the digest is not stored
// and must be computed.
std::optional<QString> storedAppImageDigestMd5(const QString& path);

// The path the AppImage gets inside integratedAppImagesDestination().
QString buildPathToIntegratedAppImage(const QString& pathToAppImage);
// The same for its digest as getAppImageDigestMd5 gives it.
QString buildPathToIntegratedAppImage(const QString& pathToAppImage, const QString& digest);
