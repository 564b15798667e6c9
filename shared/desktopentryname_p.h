#pragma once

// The "Name" of a desktop entry's main group, read in one pass over the file's bytes.

#include <optional>
#include <string>
#include <string_view>

enum class NameOutcome {
    Found,     // name holds the decoded value
    NoName,    // the file does not parse, or its main group has no usable Name
    Undecided, // something this reader leaves to GKeyFile (NUL bytes, non-ASCII locales)
};

struct QuickName {
    NameOutcome outcome = NameOutcome::Undecided;
    std::string name;
};

// The untranslated Name of the [Desktop Entry] group, with the key-file escapes decoded, as
// GKeyFile would give it after loading the whole file: a file with any line GKeyFile refuses
// has none.
QuickName quickDesktopEntryName(std::string_view data);

// quickDesktopEntryName, and GKeyFile itself where that is undecided.
std::optional<std::string> desktopEntryName(std::string_view data);
