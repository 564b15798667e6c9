#pragma once

// Reading files whose path comes from outside (desktop entries, AppImages named by the user)
// without blocking on a FIFO or a device in their place, and without holding more than a bound.

#include <QByteArray>
#include <QString>

#include <optional>

// Desktop entries are a few kilobytes, and even those with translations for every language
// stay far below this; anything larger is refused before it is read.
constexpr qint64 MAX_DESKTOP_ENTRY_SIZE = 1024 * 1024;

// True when path (symbolic links followed) is a regular file. It is opened without blocking,
// so a FIFO in its place is told apart instead of waiting for a writer.
bool isRegularFile(const QString& path);

// The whole content of the regular file at path; nothing when it is not a regular file,
// cannot be read, or holds more than maxBytes.
std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);
