#pragma once

// The "Name" (and other values) of a desktop entry's main group, read in one pass over the
// file's bytes.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

enum class ValuesOutcome {
    Loaded,    // values holds the decoded value of each key, nothing for a missing one
    NotLoaded, // the file does not parse
    Undecided, // something this reader leaves to GKeyFile (NUL bytes, non-ASCII locales)
};

struct QuickValues {
    ValuesOutcome outcome = ValuesOutcome::Undecided;
    std::vector<std::optional<std::string>> values;
};

// The untranslated values of keys in the [Desktop Entry] group, with the key-file escapes
// decoded, as g_key_file_get_string gives them after GKeyFile loaded the whole file: nothing
// for a key that is missing or not UTF-8.
QuickValues quickDesktopEntryValues(std::string_view data, const std::vector<std::string_view>& keys);

// quickDesktopEntryValues, and GKeyFile itself where that is undecided; nothing when the file
// does not load.
std::optional<std::vector<std::optional<std::string>>> desktopEntryValues(std::string_view data,
                                                                          const std::vector<std::string_view>& keys);
