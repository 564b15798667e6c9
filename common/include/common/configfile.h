#pragma once

// Skiffmate's configuration file ("skiffmate.cfg"): the one reader and the one writer every
// program uses, the Qt ones through QSettings and the launcher without Qt.
//
// The form: UTF-8 text; "[section]" lines; "#" and ";" comment lines; "key = value" with the
// key and the value trimmed of blanks and the value taken whole to the end of its line. A
// value in double quotes keeps its outer blanks; inside, "\n" is a line break and a
// backslash makes the next character stand for itself. A key given twice counts once, the
// later line winning.

#include "common/filedescriptor.h"
#include "common/fileio.h"
#include "common/regularfile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skiffmate::config {

struct Setting {
    std::string section;
    std::string key;
    std::string value;
};

// One value set (or, without a value, removed) by the writer.
struct Change {
    std::string section;
    std::string key;
    std::optional<std::string> value;
};

// A key of the file: its section and name for this reader and writer, and the same as one
// "section/name" path for QSettings.
struct Key {
    const char* section;
    const char* name;
    const char* path;
};

// Every key the programs read or write, in one table.
namespace keys {
inline constexpr Key askToMove{"Skiffmate", "ask_to_move", "Skiffmate/ask_to_move"};
inline constexpr Key destination{"Skiffmate", "destination", "Skiffmate/destination"};
inline constexpr Key enableDaemon{"Skiffmate", "enable_daemon", "Skiffmate/enable_daemon"};
inline constexpr Key additionalDirectoriesToWatch{"skiffmated", "additional_directories_to_watch",
                                                  "skiffmated/additional_directories_to_watch"};
inline constexpr Key monitorMountedFilesystems{"skiffmated", "monitor_mounted_filesystems",
                                               "skiffmated/monitor_mounted_filesystems"};
inline constexpr Key checkForUpdates{"skiffmated", "check_for_updates", "skiffmated/check_for_updates"};
inline constexpr Key updateCheckInterval{"skiffmated", "update_check_interval", "skiffmated/update_check_interval"};
} // namespace keys

inline Change change(const Key& key, std::optional<std::string> value) {
    return {key.section, key.name, std::move(value)};
}

namespace detail {

inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

inline bool isSectionLine(std::string_view trimmedLine) {
    return trimmedLine.size() >= 2 && trimmedLine.front() == '[' && trimmedLine.back() == ']';
}

inline std::string_view sectionName(std::string_view trimmedLine) {
    return trimmed(trimmedLine.substr(1, trimmedLine.size() - 2));
}

inline bool isComment(std::string_view trimmedLine) {
    return !trimmedLine.empty() && (trimmedLine.front() == '#' || trimmedLine.front() == ';');
}

// The key and the raw value of a "key = value" line; nothing for any other line.
inline std::optional<std::pair<std::string_view, std::string_view>> keyAndValue(std::string_view trimmedLine) {
    if (trimmedLine.empty() || isComment(trimmedLine) || isSectionLine(trimmedLine))
        return std::nullopt;
    const auto equals = trimmedLine.find('=');
    if (equals == std::string_view::npos || equals == 0)
        return std::nullopt;
    return std::make_pair(trimmed(trimmedLine.substr(0, equals)), trimmed(trimmedLine.substr(equals + 1)));
}

inline std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace detail

// The value a "key = value" line holds, its quotes and escapes undone.
inline std::string unquoted(std::string_view raw) {
    if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"')
        return std::string(raw);
    std::string text;
    const auto inner = raw.substr(1, raw.size() - 2);
    for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\\' && i + 1 < inner.size()) {
            ++i;
            text += inner[i] == 'n' ? '\n' : inner[i];
            continue;
        }
        text += inner[i];
    }
    return text;
}

// How the writer puts a value on its line so that unquoted() gives it back byte for byte:
// as it is, or in quotes when it has outer blanks, begins with a quote or holds a line break.
inline std::string quotedIfNeeded(std::string_view value) {
    const bool plain = detail::trimmed(value).size() == value.size() && (value.empty() || value.front() != '"') &&
                       value.find('\n') == std::string_view::npos;
    if (plain)
        return std::string(value);
    std::string text = "\"";
    for (const char c : value) {
        if (c == '\n') {
            text += "\\n";
            continue;
        }
        if (c == '"' || c == '\\')
            text += '\\';
        text += c;
    }
    return text + '"';
}

// Every "key = value" line of the text, in file order, with its section.
inline std::vector<Setting> parse(std::string_view text) {
    std::vector<Setting> settings;
    std::string section;
    for (const auto line : detail::splitLines(text)) {
        const auto trimmedLine = detail::trimmed(line);
        if (detail::isSectionLine(trimmedLine)) {
            section = std::string(detail::sectionName(trimmedLine));
            continue;
        }
        if (const auto pair = detail::keyAndValue(trimmedLine))
            settings.push_back({section, std::string(pair->first), unquoted(pair->second)});
    }
    return settings;
}

// The settings of one file.
class Settings {
public:
    Settings() = default;
    explicit Settings(std::vector<Setting> all) : _all(std::move(all)) {}

    // The value of the key's last line; nothing when the key is absent.
    std::optional<std::string> value(std::string_view section, std::string_view key) const {
        for (auto it = _all.rbegin(); it != _all.rend(); ++it) {
            if (it->section == section && it->key == key)
                return it->value;
        }
        return std::nullopt;
    }
    std::optional<std::string> value(const Key& key) const { return value(key.section, key.name); }

    const std::vector<Setting>& all() const { return _all; }

private:
    std::vector<Setting> _all;
};

// A value read as a switch: false for an empty value, "0" and "false" in any letter case, true
// for any other text (the reading Qt's conversion of text to bool gives).
inline bool switchValue(std::string_view value) {
    if (value.empty() || value == "0")
        return false;
    static constexpr std::string_view no = "false";
    if (value.size() != no.size())
        return true;
    for (std::size_t i = 0; i < no.size(); ++i) {
        if ((value[i] | 0x20) != no[i])
            return true;
    }
    return false;
}

// The switch's value, or fallback when the key is absent.
inline bool switchValue(const Settings& settings, const Key& key, bool fallback) {
    const auto value = settings.value(key);
    return value ? switchValue(*value) : fallback;
}

// The text with the changes made. Lines of other keys, comments and blank lines stay as they
// are; a key whose value reads back the same keeps its line untouched. A key set anew goes
// below its commented-out line ("# key = ...") when its section has one, else after the
// section's last line; a missing section is added at the end. When nothing changes, the
// text is returned byte for byte.
inline std::string edit(std::string_view original, const std::vector<Change>& changes) {
    std::vector<std::string> lines;
    for (const auto line : detail::splitLines(original))
        lines.emplace_back(line);
    bool changed = false;

    for (const auto& change : changes) {
        // where the key is, where its section is, and the last commented-out line of the key
        std::vector<std::size_t> active;
        std::optional<std::size_t> commented;
        std::optional<std::size_t> sectionEnd; // one past the section's last non-blank line
        std::string section;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto trimmedLine = detail::trimmed(lines[i]);
            if (detail::isSectionLine(trimmedLine)) {
                section = std::string(detail::sectionName(trimmedLine));
                if (section == change.section)
                    sectionEnd = i + 1;
                continue;
            }
            if (section != change.section)
                continue;
            if (i == 0 && change.section.empty())
                sectionEnd = 0;
            if (!trimmedLine.empty())
                sectionEnd = i + 1;
            if (const auto pair = detail::keyAndValue(trimmedLine)) {
                if (pair->first == change.key)
                    active.push_back(i);
            } else if (detail::isComment(trimmedLine)) {
                if (const auto inner = detail::keyAndValue(detail::trimmed(trimmedLine.substr(1)));
                    inner && inner->first == change.key)
                    commented = i;
            }
        }

        if (!active.empty() && change.value) {
            const auto current = detail::keyAndValue(detail::trimmed(lines[active.back()]));
            if (unquoted(current->second) == *change.value)
                continue;
        }
        if (active.empty() && !change.value)
            continue;
        changed = true;

        const auto newLine = change.value ? change.key + " = " + quotedIfNeeded(*change.value) : std::string();
        std::optional<std::size_t> insertAt;
        if (!active.empty()) {
            insertAt = active.back();
        } else if (commented) {
            insertAt = *commented + 1;
        } else if (sectionEnd) {
            insertAt = *sectionEnd;
        }
        // removed from the end, so that the earlier positions stay valid
        for (auto it = active.rbegin(); it != active.rend(); ++it)
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*it));
        if (!change.value)
            continue;
        if (!active.empty())
            *insertAt -= active.size() - 1;
        if (insertAt) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*insertAt), newLine);
            continue;
        }
        if (change.section.empty()) {
            lines.insert(lines.begin(), newLine);
            continue;
        }
        if (!lines.empty() && !detail::trimmed(lines.back()).empty())
            lines.emplace_back();
        lines.push_back("[" + change.section + "]");
        lines.push_back(newLine);
    }

    if (!changed)
        return std::string(original);
    std::string text;
    for (const auto& line : lines)
        text += line + '\n';
    return text;
}

// The text of a new configuration file. The switches: negative writes the key's commented-out
// default line, zero "false", positive "true"; an empty destination or directory list writes
// its commented-out line.
inline std::string defaultText(int askToMove, std::string_view destination, int enableDaemon,
                               std::string_view additionalDirectories, int monitorMountedFilesystems) {
    const auto line = [](const Key& key, std::string_view value) {
        return std::string(key.name) + " = " + std::string(value) + "\n";
    };
    const auto switchLine = [&line](int value, const Key& key, bool fallback) -> std::string {
        if (value < 0)
            return "# " + line(key, fallback ? "true" : "false");
        return line(key, value != 0 ? "true" : "false");
    };
    const auto textLine = [&line](std::string_view value, const Key& key, std::string_view example) {
        return value.empty() ? "# " + line(key, example) : line(key, value);
    };
    std::string text = std::string("[") + keys::askToMove.section + "]\n";
    text += switchLine(askToMove, keys::askToMove, true);
    text += textLine(destination, keys::destination, "~/Applications");
    text += switchLine(enableDaemon, keys::enableDaemon, true);
    text += std::string("\n\n[") + keys::additionalDirectoriesToWatch.section + "]\n";
    text += textLine(additionalDirectories, keys::additionalDirectoriesToWatch,
                     "~/otherApplications:/even/more/applications");
    text += switchLine(monitorMountedFilesystems, keys::monitorMountedFilesystems, false);
    return text;
}

// The warning for a configuration file that is no regular file (a FIFO, a device, a
// directory), which is not read: it could hold the reader forever.
inline void warnNotRegular(const char* path) {
    std::fprintf(stderr,
                 "[Skiffmate] Warning: the configuration file %s is not a regular file; it is not read, the "
                 "default settings apply\n",
                 path);
}

// The file's bytes. Opened without blocking; anything but a regular file is refused (errno
// EINVAL), as is a file that cannot be opened or read (errno from the system).
inline std::optional<std::string> readText(const char* path) {
    const auto fd = openRegularFile(path);
    if (!fd.valid())
        return std::nullopt;
    std::string text;
    char buffer[8192];
    for (;;) {
        const auto n = readRetrying(fd.get(), buffer, sizeof buffer);
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// The settings of the file at path. A missing or unreadable file has none; one that is not a
// regular file has none either and gets a warning line.
inline Settings readFile(const char* path) {
    const auto text = readText(path);
    if (!text) {
        if (errno == EINVAL)
            warnNotRegular(path);
        return {};
    }
    return Settings(parse(*text));
}

// Where the file lies: $XDG_CONFIG_HOME/skiffmate.cfg, or $HOME/.config/skiffmate.cfg when that
// is unset or empty (a home of "/" when HOME is empty too).
inline std::string filePath() {
    const char* configHome = std::getenv("XDG_CONFIG_HOME");
    if (configHome != nullptr && *configHome != '\0')
        return std::string(configHome) + "/skiffmate.cfg";
    const char* home = std::getenv("HOME");
    const std::string homePath = home != nullptr && *home != '\0' ? home : "/";
    return (homePath == "/" ? std::string() : homePath) + "/.config/skiffmate.cfg";
}

// Writes text as a new file at path, only when nothing is there yet: a temporary file beside
// it, linked into place, so that a reader sees either no file or the whole text.
inline bool createFileOnce(const std::string& path, std::string_view text) {
    auto temporary = path.substr(0, path.rfind('/') + 1) + ".skiffmate.cfg.XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.valid())
        return false;
    // the mode a plain creation would give it
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool written =
        ::fchmod(fd.get(), 0666 & ~mask) == 0 && writeAll(fd.get(), text.data(), text.size()) && fd.close();
    const bool linked = written && ::link(temporary.c_str(), path.c_str()) == 0;
    ::unlink(temporary.c_str());
    return linked;
}

} // namespace skiffmate::config
