#pragma once

// Files a user relies on (AppImages, desktop entries, icons) are replaced, never rewritten
// in place: written beside their target under a hidden temporary name, flushed to disk,
// then renamed over it. An interruption leaves the old file or the new one, never half of
// one. A SIGINT, SIGTERM or SIGHUP that arrives while a temporary file exists removes it
// before the signal takes its usual course (for programs that leave these signals at their
// default action).

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// Replaces (or creates) path with content, with the permission bits mode.
bool writeFileAtomically(const QString& path, const QByteArray& content, mode_t mode, QString* error = nullptr);

// Copies source to target, which must not exist yet; the copy gets the source's permission
// bits. Nothing is left at target or beside it when the copy fails or is interrupted.
bool copyFileAtomically(const QString& source, const QString& target, QString* error = nullptr);

// Moves source to target, which must not exist yet: a rename where both lie on one file
// system, otherwise copyFileAtomically and the source removed; when the source cannot be
// removed the copy is removed again and the move fails.
bool moveFileAtomically(const QString& source, const QString& target, QString* error = nullptr);
