#pragma once

// Keeps of an AppImage's desktop entry only what the Desktop Entry Specification allows, so
// that every entry written validates (desktop-file-validate) and menus read what the
// publisher meant: a key given twice keeps the value GLib reads (the last), groups and keys
// the format does not know are dropped, as are values of the wrong form (booleans,
// categories, MIME types, desktop names, relative paths), actions without a complete group,
// and markup in names; texts an AppImage supplies are bounded in length.

#include "glibhandles_p.h"

#include <QString>

#include <optional>

// Longest name (Name, GenericName) and other texts (Comment, Keywords) kept, in characters;
// longer ones are cut. Any other value longer than MAX_ENTRY_VALUE_LENGTH is dropped.
constexpr int MAX_ENTRY_NAME_LENGTH = 200;
constexpr int MAX_ENTRY_TEXT_LENGTH = 1000;
constexpr int MAX_ENTRY_VALUE_LENGTH = 16 * 1024;

// The entry made valid, or nothing when it cannot be: then problem says why, for the user.
// fallbackName becomes "Name" when the entry has none.
std::optional<GKeyFileHandle> sanitizedDesktopEntry(GKeyFile* entry, const QString& fallbackName, QString* problem);

// Whether value is an "Exec" value desktops can read: quotes closed, reserved characters
// quoted, escapes inside quotes and field codes as the Desktop Entry Specification has them.
bool isValidDesktopExec(const QString& value);

// text without markup tags ("<b>", "<img ...>"), cut to maxLength characters.
QString plainBoundedText(const QString& text, int maxLength);
